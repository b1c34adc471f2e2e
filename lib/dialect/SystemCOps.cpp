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

#define GET_OP_CLASSES
#include "systemc/SystemCOps.cpp.inc"

void SystemCDialect::registerOperations() {
  addOperations<
#define GET_OP_LIST
#include "systemc/SystemCOps.cpp.inc"
      >();
}
