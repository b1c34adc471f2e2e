//===- HWDialect.cpp - Hardware dialect stand-in --------------------------===//

#include "hw/HWDialect.h"
#include "hw/HWTypes.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace trelm::hw;

#include "hw/HWDialect.cpp.inc"

void HWDialect::initialize() { registerTypes(); }

#define GET_TYPEDEF_CLASSES
#include "hw/HWTypes.cpp.inc"

void HWDialect::registerTypes() {
  addTypes<
#define GET_TYPEDEF_LIST
#include "hw/HWTypes.cpp.inc"
      >();
}
