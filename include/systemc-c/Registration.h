//===- Registration.h - The dialects of the SystemC tools, from C -*- C -*-===//
//
// What a host in C registers to read, verify, rewrite and emit every model
// that systemc-opt, systemc-translate and systemc-lsp-server take.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_C_REGISTRATION_H
#define TRELM_SYSTEMC_C_REGISTRATION_H

#include "mlir-c/IR.h"

#ifdef __cplusplus
extern "C" {
#endif

/// The handle of the hardware dialect that models name their Verilator
/// models in (`hw.module.extern`).
MLIR_DECLARE_CAPI_DIALECT_REGISTRATION(HW, hw);

/// Inserts into `registry` the dialects of the SystemC tools (`systemc`,
/// `hw`, `emitc`, `func`, `cf` and `arith`) with the extensions that MLIR's
/// passes need of them. A context that the registry is appended to loads
/// each dialect when the IR first names it.
MLIR_CAPI_EXPORTED void
mlirRegisterSystemCDialects(MlirDialectRegistry registry);

#ifdef __cplusplus
}
#endif

#endif // TRELM_SYSTEMC_C_REGISTRATION_H
