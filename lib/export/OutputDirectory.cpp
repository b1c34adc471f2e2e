//===- OutputDirectory.cpp - Split output put into its directory ----------===//
//
// A directory of split output changes as one: every file that changes is
// written in full beside its place before any is renamed into it, and a
// file whose text stays is not touched, so that a build recompiles only what
// changed.
//
//===----------------------------------------------------------------------===//

#include "systemc/ExportSystemC.h"

#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/StringSet.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/Path.h"
#include "llvm/Support/raw_ostream.h"

using namespace trelm;
using namespace trelm::systemc;
using llvm::StringRef;
namespace fs = llvm::sys::fs;

namespace {
/// A name that an earlier list may give and that may be removed: a file of
/// the directory itself, not one of the temporary files.
bool isPlainFileName(StringRef name) {
  return !name.empty() && !name.starts_with(".") &&
         name.find_first_of("/\\") == StringRef::npos;
}

llvm::Error makeError(std::error_code ec, const llvm::Twine &what) {
  return llvm::createStringError(ec, what + ": " + ec.message());
}

/// A changed file, written beside the file it replaces.
struct Replacement {
  fs::TempFile file;
  std::string target;
};
} // namespace

llvm::Error
trelm::systemc::writeSplitOutput(llvm::ArrayRef<SplitOutputFile> files,
                                 StringRef directory) {
  if (std::error_code ec = fs::create_directories(directory))
    return makeError(ec, "cannot make the directory '" + directory + "'");
  auto pathOf = [&](StringRef name) {
    llvm::SmallString<256> path(directory);
    llvm::sys::path::append(path, name);
    return std::string(path);
  };

  // What the earlier list names and the new output no longer holds goes
  // once the new output is in place.
  llvm::StringSet<> names;
  for (const SplitOutputFile &file : files)
    names.insert(file.name);
  llvm::SmallVector<std::string> stale;
  if (!files.empty())
    if (auto list = llvm::MemoryBuffer::getFile(pathOf(files.back().name))) {
      llvm::SmallVector<StringRef> lines;
      (*list)->getBuffer().split(lines, '\n', /*MaxSplit=*/-1,
                                 /*KeepEmpty=*/false);
      for (StringRef line : lines)
        if (isPlainFileName(line) && !names.contains(line))
          stale.push_back(line.str());
    }

  std::vector<Replacement> replacements;
  auto discardAll = [&] {
    for (Replacement &replacement : replacements)
      llvm::consumeError(replacement.file.discard());
  };
  for (const SplitOutputFile &file : files) {
    std::string target = pathOf(file.name);
    // What cannot be replaced by a file fails the run before any file is.
    fs::file_status status;
    if (!fs::status(target, status) && fs::exists(status) &&
        !fs::is_regular_file(status)) {
      discardAll();
      return makeError(std::make_error_code(std::errc::is_a_directory),
                       "cannot replace '" + target + "'");
    }
    auto existing = llvm::MemoryBuffer::getFile(
        target, /*IsText=*/false, /*RequiresNullTerminator=*/false);
    if (existing && (*existing)->getBuffer() == file.text)
      continue;
    llvm::Expected<fs::TempFile> temporary =
        fs::TempFile::create(pathOf("." + file.name + ".tmp-%%%%%%"));
    if (!temporary) {
      discardAll();
      return llvm::handleErrors(
          temporary.takeError(), [&](const llvm::ECError &failure) {
            return makeError(failure.convertToErrorCode(),
                             "cannot write '" + target + "'");
          });
    }
    std::error_code ec;
    {
      llvm::raw_fd_ostream os(temporary->FD, /*shouldClose=*/false);
      os << file.text;
      os.flush();
      ec = os.error();
      os.clear_error();
    }
    replacements.push_back({std::move(*temporary), std::move(target)});
    if (ec) {
      std::string failed = replacements.back().target;
      discardAll();
      return makeError(ec, "cannot write '" + failed + "'");
    }
  }

  for (size_t i = 0, e = replacements.size(); i != e; ++i) {
    Replacement &replacement = replacements[i];
    if (llvm::Error error = replacement.file.keep(replacement.target)) {
      for (size_t j = i + 1; j != e; ++j)
        llvm::consumeError(replacements[j].file.discard());
      return llvm::handleErrors(
          std::move(error), [&](const llvm::ECError &failure) {
            return makeError(failure.convertToErrorCode(),
                             "cannot replace '" + replacement.target + "'");
          });
    }
  }
  for (const std::string &name : stale)
    (void)fs::remove(pathOf(name));
  return llvm::Error::success();
}
