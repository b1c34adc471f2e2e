//===- ExportSystemC.h - SystemC C++ from the dialect, from C -----*- C -*-===//
//
// The C++ emitter's entry points: one header, written through a callback as
// MLIR's C printing functions do, or split output, written into a
// directory.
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

/// Verifies `module` and writes it as split output into `directory` (made
/// if missing): a header of declarations, source files of definitions of
/// about `fileSize` bytes each (a default size when 0), a CMake and a make
/// fragment and the list of the files, all named after `name` ("model"
/// when empty). Only the files whose text changed are written. On any
/// failure it reports the diagnostics to the module's context, leaves the
/// directory's files as they were and returns failure.
MLIR_CAPI_EXPORTED MlirLogicalResult
mlirExportSplitSystemC(MlirModule module, MlirStringRef directory,
                       MlirStringRef name, size_t fileSize);

#ifdef __cplusplus
}
#endif

#endif // TRELM_SYSTEMC_C_EXPORTSYSTEMC_H
