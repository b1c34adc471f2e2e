//===- SystemCOps.cpp - ODS-generated SystemC operation classes -----------===//
//
// The operation classes as ODS generates them: properties, accessors,
// builders, adaptors, invariant checks and declarative assembly formats. The
// hand-written parts of each operation family live in lib/ops.
//
//===----------------------------------------------------------------------===//

#include "systemc/SystemCOps.h"

#include "hw/ParsingUtils.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/OpImplementation.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

//===----------------------------------------------------------------------===//
// Custom directives of the declarative formats
//===----------------------------------------------------------------------===//

/// The type of a function handle: `() -> ()` unless the text names another
/// (a type alias of it) after a colon.
static ParseResult parseFunctionHandleType(OpAsmParser &parser, Type &type) {
  if (failed(parser.parseOptionalColon())) {
    type = parser.getBuilder().getFunctionType({}, {});
    return success();
  }
  return parser.parseType(type);
}

static void printFunctionHandleType(OpAsmPrinter &printer, Operation *,
                                    Type type) {
  if (type == FunctionType::get(type.getContext(), {}, {}))
    return;
  printer << " : ";
  printer.printType(type);
}

#define GET_OP_CLASSES
#include "systemc/SystemCOps.cpp.inc"

void SystemCDialect::registerOperations() {
  addOperations<
#define GET_OP_LIST
#include "systemc/SystemCOps.cpp.inc"
      >();
}
