//===- ExportSystemC.h - Emitting SystemC C++ from the dialect --*- C++ -*-===//
//
// What a host calls to turn a builtin module holding `systemc` IR into one
// self-contained C++ header of SystemC classes and helper functions, or, for
// a large model, into split output: a header of declarations and source
// files of definitions that build in parallel and incrementally. The
// rules that say how each operation and type comes out, and how a host adds
// its own, are in `systemc/EmissionRules.h`.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_EXPORTSYSTEMC_H
#define TRELM_SYSTEMC_EXPORTSYSTEMC_H

#include "systemc/ValueNames.h"

#include "mlir/Support/LLVM.h"

#include "llvm/Support/Error.h"

#include <cstddef>
#include <string>
#include <vector>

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

/// How split output is laid out.
struct SplitOutputOptions {
  /// What the files are named after: the header `<name>.h`, the source
  /// files `<name>-*.cpp`, the build fragments `<name>.cmake` and
  /// `<name>.mk` (which name the library `<name>`) and the list of the
  /// files `<name>.files`. Letters, digits and `_`, starting with no digit.
  std::string name = "model";
  /// The size of a source file, in bytes of C++: the definitions are shared
  /// out over as many files as their size asks for, each file the
  /// definitions of whole modules, classes and functions, except that one
  /// that alone exceeds the size has files of its own.
  size_t fileSize = kDefaultFileSize;
  static constexpr size_t kDefaultFileSize = 64 * 1024;
};

/// A file of split output: its name in the output directory and its text.
struct SplitOutputFile {
  std::string name;
  std::string text;
};

/// Writes split output of `module` to `files` with the rules `rules`: the
/// header, which any number of files may include, the source files, which
/// define everything once, the build fragments and the list of the files
/// (last). Which file holds a module's definitions depends on its name
/// alone and on how many files there are. Verifies the module first; on
/// any failure, reports the diagnostics and leaves `files` empty.
mlir::LogicalResult exportSplitSystemC(mlir::ModuleOp module,
                                       std::vector<SplitOutputFile> &files,
                                       const EmissionRuleSet &rules,
                                       const SplitOutputOptions &options = {},
                                       const ValueNames *valueNames = nullptr);
/// The same with the dialect's own rules.
mlir::LogicalResult exportSplitSystemC(mlir::ModuleOp module,
                                       std::vector<SplitOutputFile> &files,
                                       const SplitOutputOptions &options = {},
                                       const ValueNames *valueNames = nullptr);
/// The same without verifying the module again; `module` must verify.
mlir::LogicalResult exportVerifiedSplitSystemC(
    mlir::ModuleOp module, std::vector<SplitOutputFile> &files,
    const EmissionRuleSet &rules, const SplitOutputOptions &options = {},
    const ValueNames *valueNames = nullptr);

/// Puts `files` (split output, the list of the files last) into the
/// directory `directory`, made if missing: every file whose text changed is
/// written in full beside its place first, and only once all are written
/// are they renamed into place, so that a failure leaves the directory's
/// files as they were. A file whose text is the same is left alone, its
/// modification time too; a file that the directory's earlier list names
/// and `files` no longer holds is removed.
llvm::Error writeSplitOutput(llvm::ArrayRef<SplitOutputFile> files,
                             llvm::StringRef directory);

/// Registers `--export-systemc` with MLIR's translation registry.
void registerToSystemCTranslation();

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_EXPORTSYSTEMC_H
