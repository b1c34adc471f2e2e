//===- FilePlan.h - Which file of split output holds what -------*- C++ -*-===//
//
// Split output is a header of declarations and source files of
// definitions. The plan puts each top-level operation's definitions in a
// file chosen by its name alone, so that adding, removing or changing one
// operation moves no other to another file, and joins the files' texts.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_LIB_EXPORT_FILEPLAN_H
#define TRELM_SYSTEMC_LIB_EXPORT_FILEPLAN_H

#include "systemc/ExportSystemC.h"

#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/StringRef.h"

#include <string>
#include <vector>

namespace trelm {
namespace systemc {

class EmissionOutput;

/// A definition of split output, as the plan sees it.
struct PlannedDefinition {
  /// The name of the top-level operation that wrote it (the C++ class of a
  /// module, a function's name): the definitions of one name stay together.
  std::string unit;
  /// The program's entry point, which goes into a file of its own.
  bool entryPoint;
  std::string text;
};

/// The files of a split output: the header `<name>.h`, the source files
/// `<name>-<n>.cpp` of the definitions that fit `fileSize`,
/// `<name>-<unit>-<n>.cpp` of a unit that alone exceeds it,
/// `<name>-main.cpp` of the entry point, the build fragments `<name>.cmake`
/// and `<name>.mk`, and the list `<name>.files`, in that order.
std::vector<SplitOutputFile>
planSplitFiles(llvm::StringRef header,
               llvm::ArrayRef<PlannedDefinition> definitions,
               const SplitOutputOptions &options);

/// The definitions that `output`, split, holds, as the plan sees them.
std::vector<PlannedDefinition> getPlannedDefinitions(EmissionOutput &output);

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_LIB_EXPORT_FILEPLAN_H
