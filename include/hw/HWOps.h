//===- HWOps.h - Hardware dialect operations --------------------*- C++ -*-===//

#ifndef TRELM_HW_HWOPS_H
#define TRELM_HW_HWOPS_H

#include "hw/HWDialect.h"
#include "hw/HWOpInterfaces.h"
#include "hw/HWTypes.h"

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/SymbolTable.h"

#define GET_OP_CLASSES
#include "hw/HWOps.h.inc"

#endif // TRELM_HW_HWOPS_H
