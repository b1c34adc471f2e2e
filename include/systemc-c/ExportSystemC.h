//===- ExportSystemC.h - SystemC C++ from the dialect, from C -----*- C -*-===//
//
// The C++ emitter's entry point, writing through a callback as MLIR's C
// printing functions do.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_C_EXPORTSYSTEMC_H
#define TRELM_SYSTEMC_C_EXPORTSYSTEMC_H

#include "mlir-c/IR.h"
#include "mlir-c/Support.h"

#ifdef __cplusplus
extern "C" {
#endif

/// Verifies `module` and writes it as one self-contained SystemC C++ header,
/// handing the text to `callback` with `userData`. On any failure it reports
/// the diagnostics to the module's context, hands nothing to `callback` and
/// returns failure.
MLIR_CAPI_EXPORTED MlirLogicalResult mlirExportSystemC(
    MlirModule module, MlirStringCallback callback, void *userData);

#ifdef __cplusplus
}
#endif

#endif // TRELM_SYSTEMC_C_EXPORTSYSTEMC_H
