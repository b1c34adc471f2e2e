//===- EmissionDriver.h - The C++ emitter's driver --------------*- C++ -*-===//

#ifndef TRELM_SYSTEMC_LIB_EXPORT_EMISSIONDRIVER_H
#define TRELM_SYSTEMC_LIB_EXPORT_EMISSIONDRIVER_H

#include "systemc/ValueNames.h"

#include "mlir/IR/BuiltinOps.h"

namespace trelm {
namespace systemc {

class EmissionOutput;
class EmissionRuleSet;

/// Writes the C++ of `module`, which verified, to `os` with `rules`; on any
/// failure, reports the diagnostics and writes nothing.
mlir::LogicalResult runEmissionDriver(mlir::ModuleOp module,
                                      llvm::raw_ostream &os,
                                      const EmissionRuleSet &rules,
                                      const ValueNames *valueNames);
/// Writes the C++ of `module` into `output`, which may be split; on any
/// failure, reports the diagnostics (what `output` holds then is no
/// output).
mlir::LogicalResult runEmissionDriver(mlir::ModuleOp module,
                                      EmissionOutput &output,
                                      const EmissionRuleSet &rules,
                                      const ValueNames *valueNames);

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_LIB_EXPORT_EMISSIONDRIVER_H
