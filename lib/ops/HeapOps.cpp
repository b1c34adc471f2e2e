//===- HeapOps.cpp - C++ heap objects and member access -------------------===//
//
// The operations are described completely by their definitions; what is left
// here is the member-access kind they use, and the accessors of their
// pointers, which need EmitC's pointer type.
//
//===----------------------------------------------------------------------===//

#include "systemc/SystemCEnums.h"
#include "systemc/SystemCOps.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "llvm/ADT/StringSwitch.h"

#include "systemc/SystemCEnums.cpp.inc"

using namespace mlir;
using namespace trelm::systemc;

// Declared, not defined, in the operations' header, which leaves the type
// incomplete.
TypedValue<emitc::PointerType> NewOp::getPointer() {
  return cast<TypedValue<emitc::PointerType>>(getResult());
}

TypedValue<emitc::PointerType> DeleteOp::getPointer() {
  return cast<TypedValue<emitc::PointerType>>(getOperand());
}
