//===- HeapOps.cpp - C++ heap objects and member access -------------------===//
//
// The operations are described completely by their definitions; what is left
// here is the member-access kind they use.
//
//===----------------------------------------------------------------------===//

#include "systemc/SystemCEnums.h"

#include "llvm/ADT/StringSwitch.h"

#include "systemc/SystemCEnums.cpp.inc"
