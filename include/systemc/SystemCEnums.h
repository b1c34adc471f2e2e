//===- SystemCEnums.h - SystemC dialect enumerations ------------*- C++ -*-===//

#ifndef TRELM_SYSTEMC_SYSTEMCENUMS_H
#define TRELM_SYSTEMC_SYSTEMCENUMS_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/BuiltinTypes.h"

#include "systemc/ProcessEnums.h.inc"
#include "systemc/SystemCEnums.h.inc"
#include "systemc/ValueEnums.h.inc"

#endif // TRELM_SYSTEMC_SYSTEMCENUMS_H
