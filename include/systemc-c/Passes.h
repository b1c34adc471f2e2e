//===- Passes.h - The SystemC passes, from C ----------------------*- C -*-===//
//
// mlirRegisterSystemCPasses, and mlirCreateSystemC<Pass> for each pass, as
// MLIR's C API gives its dialects' passes.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_C_PASSES_H
#define TRELM_SYSTEMC_C_PASSES_H

#include "mlir-c/Pass.h"

#include "systemc-c/Passes.capi.h.inc"

#endif // TRELM_SYSTEMC_C_PASSES_H
