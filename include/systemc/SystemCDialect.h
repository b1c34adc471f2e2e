//===- SystemCDialect.h - SystemC dialect declaration -----------*- C++ -*-===//

#ifndef TRELM_SYSTEMC_SYSTEMCDIALECT_H
#define TRELM_SYSTEMC_SYSTEMCDIALECT_H

#include "mlir/IR/Dialect.h"

#include "systemc/SystemCDialect.h.inc"

#endif // TRELM_SYSTEMC_SYSTEMCDIALECT_H
