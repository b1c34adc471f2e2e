//===- HWDialect.h - Hardware dialect stand-in ------------------*- C++ -*-===//

#ifndef TRELM_HW_HWDIALECT_H
#define TRELM_HW_HWDIALECT_H

#include "mlir/IR/Dialect.h"

#include "hw/HWDialect.h.inc"

#endif // TRELM_HW_HWDIALECT_H
