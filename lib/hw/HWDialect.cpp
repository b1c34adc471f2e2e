//===- HWDialect.cpp - Hardware dialect stand-in --------------------------===//

#include "hw/HWDialect.h"
#include "hw/HWOps.h"
#include "hw/HWTypes.h"

using namespace mlir;
using namespace trelm::hw;

#include "hw/HWDialect.cpp.inc"

// Registers the dialect's types through `registerTypes`, then the operations listed in the
// generated operation file.
void HWDialect::initialize() {
  registerTypes();
  addOperations<
#define GET_OP_LIST
#include "hw/HWOps.cpp.inc"
      >();
}
