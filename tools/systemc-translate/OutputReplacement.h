//===- OutputReplacement.h - An output replaced on success ------*- C++ -*-===//

#ifndef TRELM_TOOLS_SYSTEMC_TRANSLATE_OUTPUTREPLACEMENT_H
#define TRELM_TOOLS_SYSTEMC_TRANSLATE_OUTPUTREPLACEMENT_H

#include "llvm/ADT/SmallVector.h"
#include "llvm/Support/Allocator.h"
#include "llvm/Support/Error.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/StringSaver.h"

#include <optional>
#include <string>

namespace trelm {

/// The output file that a run's `-o` names, written in full beside it and
/// renamed over it only once the run succeeds: a failed run (a parse error,
/// truncated bytecode, an emission error) leaves whatever was there as it
/// was, the input itself when `-o` names it.
///
/// MLIR's driver opens `-o` itself, before it translates; so the command
/// line it is given names a temporary file in the same directory instead,
/// which the driver writes and, on failure, removes.
class OutputReplacement {
public:
  /// Takes the command line (response files expanded, as the driver would)
  /// and points its `-o` at a temporary file beside the file it names.
  /// Leaves it as it is where there is no single `-o`, it names standard
  /// output or something other than a regular file, or no file can be made
  /// beside it: the driver then goes on as it would.
  OutputReplacement(int argc, char **argv);
  OutputReplacement(const OutputReplacement &) = delete;
  OutputReplacement &operator=(const OutputReplacement &) = delete;
  /// Removes the temporary file unless `commit` renamed it.
  ~OutputReplacement();

  /// The command line for the driver.
  int getArgc() const { return static_cast<int>(args.size()) - 1; }
  char **getArgv() { return const_cast<char **>(args.data()); }

  /// Puts the file that the run wrote in place of the one `-o` names, with
  /// that file's permissions; does nothing when the command line was left
  /// as it was.
  llvm::Error commit();

private:
  void replaceOutputArgument();

  llvm::BumpPtrAllocator allocator;
  llvm::StringSaver saver{allocator};
  /// The arguments, ending with a null pointer as `argv` does.
  llvm::SmallVector<const char *, 32> args;
  /// The file that `-o` names (through a symbolic link, the one it points
  /// to).
  std::string target;
  /// The permissions of the existing target, given to its replacement.
  std::optional<llvm::sys::fs::perms> targetPermissions;
  std::optional<llvm::sys::fs::TempFile> temporary;
};

} // namespace trelm

#endif // TRELM_TOOLS_SYSTEMC_TRANSLATE_OUTPUTREPLACEMENT_H
