//===- SystemCOps.cpp - ODS-generated SystemC operation classes -----------===//
//
// The operation classes as ODS generates them: properties, accessors,
// builders, adaptors, invariant checks and declarative assembly formats. The
// hand-written parts of each operation family live in lib/ops.
//
// The generated definitions come in parts, so that they compile in parallel.
// This file is no translation unit of its own: each part's file (generated
// by lib/CMakeLists.txt) defines GET_OP_DEFS_<n> and includes it, so every
// part sees the same custom directives below.
//
//===----------------------------------------------------------------------===//

#include "systemc/SystemCOps.h"

#include "hw/ParsingUtils.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/OpImplementation.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

//===----------------------------------------------------------------------===//
// Custom directives of the declarative formats
//===----------------------------------------------------------------------===//

// Every part sees these; a part whose operations use none of them leaves
// them unused.

/// The type of a function handle: `() -> ()` unless the text names another
/// (a type alias of it) after a colon.
[[maybe_unused]] static ParseResult parseFunctionHandleType(OpAsmParser &parser,
                                                            Type &type) {
  if (failed(parser.parseOptionalColon())) {
    type = parser.getBuilder().getFunctionType({}, {});
    return success();
  }
  return parser.parseType(type);
}

[[maybe_unused]] static void printFunctionHandleType(OpAsmPrinter &printer,
                                                     Operation *, Type type) {
  if (type == FunctionType::get(type.getContext(), {}, {}))
    return;
  printer << " : ";
  printer.printType(type);
}

// The first part registers the operations of every part.
#ifdef GET_OP_DEFS_0
void SystemCDialect::registerOperations() {
  registerSystemCDialectOperations(this);
  // The project's own additions come after the dialect's first operations.
  registerProcessOperations();
  registerSimulationOperations();
  registerValueOperations();
}
#endif

#include "systemc/SystemCOps.cpp.inc"
