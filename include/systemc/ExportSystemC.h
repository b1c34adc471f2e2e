//===- ExportSystemC.h - Emitting SystemC C++ from the dialect --*- C++ -*-===//
//
// What a host calls to turn a builtin module holding `systemc` IR into one
// self-contained C++ header of SystemC classes and helper functions. The
// rules that say how each operation and type comes out, and how a host adds
// its own, are in `systemc/EmissionRules.h`.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_EXPORTSYSTEMC_H
#define TRELM_SYSTEMC_EXPORTSYSTEMC_H

#include "systemc/ValueNames.h"

#include "mlir/Support/LLVM.h"

#include <string>

namespace mlir {
class ModuleOp;
} // namespace mlir

namespace trelm {
namespace systemc {

class EmissionRuleSet;

/// What an emission takes beside the IR, as MLIR's own C++ translation
/// takes it.
struct SystemCEmissionOptions {
  /// The id of the `emitc.file` operations whose bodies are written, as
  /// `mlir-translate --mlir-to-cpp --file-id` selects them; with none, an
  /// `emitc.file` writes nothing.
  std::string fileId;
};

/// Adds the rules of the `systemc` dialect and of the `emitc`, `func`, `cf`,
/// `hw` and builtin operations and types that a model uses.
void populateSystemCEmissionRules(EmissionRuleSet &rules,
                                  const SystemCEmissionOptions &options = {});

/// Writes the C++ header of `module` to `os` with the rules `rules`.
/// Verifies the module first; on any failure, reports the diagnostics and
/// writes nothing. `valueNames`, when given, names locals after the IR.
mlir::LogicalResult exportSystemC(mlir::ModuleOp module, llvm::raw_ostream &os,
                                  const EmissionRuleSet &rules,
                                  const ValueNames *valueNames = nullptr);
/// The same with the dialect's own rules.
mlir::LogicalResult exportSystemC(mlir::ModuleOp module, llvm::raw_ostream &os,
                                  const ValueNames *valueNames = nullptr);
/// Writes the C++ header of `module` as `exportSystemC` does, without
/// verifying it again: for a caller that just did (MLIR's parsers verify what
/// they read). `module` must verify.
mlir::LogicalResult
exportVerifiedSystemC(mlir::ModuleOp module, llvm::raw_ostream &os,
                      const EmissionRuleSet &rules,
                      const ValueNames *valueNames = nullptr);

/// Registers `--export-systemc` with MLIR's translation registry.
void registerToSystemCTranslation();

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_EXPORTSYSTEMC_H
