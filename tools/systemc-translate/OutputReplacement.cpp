//===- OutputReplacement.cpp - An output replaced on success --------------===//

#include "OutputReplacement.h"

#include "mlir/IR/AsmState.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Support/Timing.h"
#include "mlir/Tools/mlir-translate/Translation.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/Support/CommandLine.h"

#include <utility>

using namespace llvm;
using trelm::OutputReplacement;

/// Whether the option `name` takes its value from the next argument when
/// none follows an `=`. The registry knows the options of LLVM, and those
/// of MLIR once registered; the driver's own options it registers only as
/// it runs, and two of those take a value.
static bool takesValue(StringRef name,
                       const DenseMap<StringRef, cl::Option *> &options) {
  if (name == "o" || name == "output-split-marker")
    return true;
  auto it = options.find(name);
  return it != options.end() &&
         it->second->getValueExpectedFlag() == cl::ValueRequired;
}

/// Where in `args` the file that their one `-o` names is: the argument and
/// whether it is `-o=<file>`. None where there is no `-o` or more than one,
/// which the driver refuses.
static std::optional<std::pair<size_t, bool>>
findOutputArgument(ArrayRef<const char *> args) {
  const DenseMap<StringRef, cl::Option *> &options = cl::getRegisteredOptions();
  std::optional<std::pair<size_t, bool>> found;
  unsigned count = 0;
  for (size_t i = 1; i < args.size(); ++i) {
    StringRef arg = args[i];
    if (arg == "--")
      break;
    if (arg.size() < 2 || arg.front() != '-')
      continue;
    StringRef name =
        arg.drop_front(arg.starts_with("--") ? 2 : 1).split('=').first;
    bool valueAttached = arg.contains('=');
    if (name == "o") {
      ++count;
      if (valueAttached)
        found = {i, true};
      else if (i + 1 < args.size())
        found = {i + 1, false};
    }
    if (!valueAttached && takesValue(name, options))
      ++i;
  }
  if (count != 1)
    return std::nullopt;
  return found;
}

OutputReplacement::OutputReplacement(int argc, char **argv)
    : args(argv, argv + argc) {
  cl::ExpansionContext expansion(allocator, cl::TokenizeGNUCommandLine);
  if (Error error = expansion.expandResponseFiles(args)) {
    // The driver says what is wrong with them.
    consumeError(std::move(error));
    args.assign(argv, argv + argc);
  } else {
    replaceOutputArgument();
  }
  args.push_back(nullptr);
}

void OutputReplacement::replaceOutputArgument() {
  // What the driver registers first, so that the registry knows which of
  // its options take a value.
  mlir::registerAsmPrinterCLOptions();
  mlir::registerMLIRContextCLOptions();
  mlir::registerTranslationCLOptions();
  mlir::registerDefaultTimingManagerCLOptions();
  std::optional<std::pair<size_t, bool>> at = findOutputArgument(args);
  if (!at)
    return;
  StringRef arg = args[at->first];
  StringRef prefix;
  if (at->second)
    prefix = arg.take_front(arg.find('=') + 1);
  StringRef path = arg.drop_front(prefix.size());
  if (path.empty() || path == "-")
    return;

  SmallString<256> resolved(path);
  sys::fs::file_status status;
  if (std::error_code error = sys::fs::status(path, status)) {
    // A new file, unless a link points nowhere.
    if (error != std::errc::no_such_file_or_directory ||
        sys::fs::is_symlink_file(path))
      return;
  } else {
    // A device, a pipe or a directory is written as it is, or refused.
    if (!sys::fs::is_regular_file(status) ||
        sys::fs::access(path, sys::fs::AccessMode::Write))
      return;
    if (sys::fs::is_symlink_file(path) && sys::fs::real_path(path, resolved))
      return;
    targetPermissions = status.permissions();
  }

  Expected<sys::fs::TempFile> file =
      sys::fs::TempFile::create(resolved + ".tmp-%%%%%%");
  if (!file) {
    consumeError(file.takeError());
    targetPermissions.reset();
    return;
  }
  temporary = std::move(*file);
  target = resolved.str().str();
  args[at->first] = saver.save(prefix + temporary->TmpName).data();
}

OutputReplacement::~OutputReplacement() {
  if (temporary)
    consumeError(temporary->discard());
}

Error OutputReplacement::commit() {
  if (!temporary)
    return Error::success();
  auto failure = [&](Error error) {
    return createStringError("cannot write output file '" + target +
                             "': " + toString(std::move(error)));
  };
  if (targetPermissions) {
    if (std::error_code error =
            sys::fs::setPermissions(temporary->TmpName, *targetPermissions)) {
      consumeError(temporary->discard());
      temporary.reset();
      return failure(errorCodeToError(error));
    }
  }
  Error kept = temporary->keep(target);
  temporary.reset();
  return kept ? failure(std::move(kept)) : Error::success();
}
