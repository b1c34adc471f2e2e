//===- FilePlan.cpp - Which file of split output holds what ---------------===//

#include "FilePlan.h"
#include "EmissionOutput.h"

#include "llvm/ADT/MapVector.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/Support/xxhash.h"

#include <map>

using namespace trelm;
using namespace trelm::systemc;
using llvm::StringRef;

// Cuts split output into named definitions and distributes them over source files, then writes the
// build fragments that compile those files. The first function copies each definition's text out
// of the output and labels it with its unit; the second groups the definitions by unit, picks a
// file for each group and joins the texts. Small units share files chosen by a hash of their name,
// large ones are cut into files of their own, and the entry point is kept apart. The lists of
// sources gathered on the way feed the CMake and make text, so the files must be planned first.
std::vector<PlannedDefinition>
trelm::systemc::getPlannedDefinitions(EmissionOutput &output) {
  std::vector<PlannedDefinition> planned;
  // The definitions of one top-level operation are one unit, named after
  // the first one's class or function (`counter::update` is of `counter`).
  llvm::DenseMap<mlir::Operation *, std::string> units;
  for (const EmissionOutput::Definition &definition : output.getDefinitions()) {
    // A reference into the map: the first definition of an operation finds an empty string and
    // fills it, and later ones reuse that name whatever their own key says.
    std::string &unit = units[definition.op];
    if (unit.empty())
      unit = StringRef(definition.key)
                 .take_until([](char c) { return c == ':' || c == '#'; })
                 .str();
    std::string text;
    llvm::raw_string_ostream os(text);
    output.getDefinitionText().print(os, definition.start, definition.end);
    planned.push_back({unit, definition.entryPoint, std::move(text)});
  }
  return planned;
}

namespace {
/// The bucket of `key` among `buckets`, by Lamping and Veach's jump
/// consistent hash: one more bucket takes a share of the keys from the
/// others and moves no key between them.
unsigned getBucket(uint64_t key, unsigned buckets) {
  // With one bucket the loop runs once and returns 0. `buckets` must be at least 1, since with 0
  // the loop never runs and the -1 would be returned.
  int64_t bucket = -1, next = 0;
  while (next < static_cast<int64_t>(buckets)) {
    bucket = next;
    key = key * 2862933555777941757ULL + 1;
    // `key >> 33` is below 2^31, so the quotient is at least 1 and `next` always passes `bucket`;
    // this is what makes the loop end.
    next = static_cast<int64_t>((bucket + 1) *
                                (static_cast<double>(1LL << 31) /
                                 static_cast<double>((key >> 33) + 1)));
  }
  return static_cast<unsigned>(bucket);
}

/// `name` with what a file name had better not hold made `_`.
std::string getFileNamePart(StringRef name) {
  std::string part = name.str();
  for (char &c : part)
    if (!llvm::isAlnum(c) && c != '_')
      c = '_';
  return part;
}

// The definitions of one unit and the sum of their text lengths. The pointers refer to the
// caller's array, which must stay in place while the plan is made.
struct Unit {
  size_t size = 0;
  llvm::SmallVector<const PlannedDefinition *> definitions;
};

/// The text of a source file of the definitions `definitions`.
std::string getSourceText(StringRef header,
                          llvm::ArrayRef<const PlannedDefinition *> list) {
  std::string text = EmissionOutput::kFirstLine;
  text += "\n#include \"";
  text += header;
  text += "\"\n";
  // Every definition after a blank line, as in the header.
  if (!list.empty() && !StringRef(list.front()->text).starts_with("\n"))
    text += '\n';
  for (const PlannedDefinition *definition : list)
    text += definition->text;
  return text;
}
} // namespace

std::vector<SplitOutputFile>
trelm::systemc::planSplitFiles(StringRef header,
                               llvm::ArrayRef<PlannedDefinition> definitions,
                               const SplitOutputOptions &options) {
  const std::string &name = options.name;
  // At least 1, because the bucket count below divides by it.
  size_t fileSize = std::max<size_t>(options.fileSize, 1);
  // Iterates in order of first insertion, which keeps units in the order they were written.
  llvm::MapVector<StringRef, Unit> units;
  llvm::SmallVector<const PlannedDefinition *> entryPoint;
  for (const PlannedDefinition &definition : definitions) {
    // Skipped before the sizes are added up, so the entry point affects neither the bucket count
    // nor any unit's size.
    if (definition.entryPoint) {
      entryPoint.push_back(&definition);
      continue;
    }
    Unit &unit = units[definition.unit];
    unit.size += definition.text.size();
    unit.definitions.push_back(&definition);
  }

  // Units that fit a file share the files by their names alone; each file
  // holds its units in the order they were written.
  size_t shared = 0;
  for (auto &[unitName, unit] : units)
    if (unit.size <= fileSize)
      shared += unit.size;
  // Rounds up: 2500 bytes shared at a file size of 1000 give (2500 + 999) / 1000 = 3 buckets. With
  // nothing to share the result is still 1.
  unsigned buckets = std::max<size_t>(1, (shared + fileSize - 1) / fileSize);
  // Only buckets that receive a unit get an entry, so the numbers in the file names may have gaps.
  std::map<unsigned, llvm::SmallVector<const PlannedDefinition *>> sharedFiles;
  // A unit that alone exceeds the size has files of its own, filled in
  // order.
  std::map<std::string, llvm::SmallVector<const PlannedDefinition *>> ownFiles;
  for (auto &[unitName, unit] : units) {
    if (unit.size <= fileSize) {
      // This hash depends only on the bytes of the name, so a unit gets the same bucket in every
      // run as long as the bucket count is unchanged.
      auto &file = sharedFiles[getBucket(llvm::xxh3_64bits(unitName), buckets)];
      file.append(unit.definitions.begin(), unit.definitions.end());
      continue;
    }
    std::string prefix = name + "-" + getFileNamePart(unitName) + "-";
    unsigned index = 0;
    size_t filled = 0;
    for (const PlannedDefinition *definition : unit.definitions) {
      // Definitions are never cut. At a file size of 100, texts of 60, 50 and 120 go to files 0, 1
      // and 2: 60 + 50 is too much, and so is 50 + 120. Testing `filled` first lets an oversized
      // definition stay in a file that is still empty, instead of leaving an index unused.
      if (filled && filled + definition->text.size() > fileSize) {
        ++index;
        filled = 0;
      }
      filled += definition->text.size();
      ownFiles[prefix + std::to_string(index) + ".cpp"].push_back(definition);
    }
  }

  std::vector<SplitOutputFile> files;
  std::string headerName = name + ".h";
  files.push_back({headerName, header.str()});
  // The files that make up the library. The entry point's file is not added, so the library holds
  // no `sc_main` and the build fragments name that file separately.
  llvm::SmallVector<std::string> sources;
  for (auto &[bucket, list] : sharedFiles) {
    sources.push_back(name + "-" + std::to_string(bucket) + ".cpp");
    files.push_back({sources.back(), getSourceText(headerName, list)});
  }
  for (auto &[fileName, list] : ownFiles) {
    sources.push_back(fileName);
    files.push_back({fileName, getSourceText(headerName, list)});
  }
  std::string main;
  if (!entryPoint.empty()) {
    main = name + "-main.cpp";
    files.push_back({main, getSourceText(headerName, entryPoint)});
  }

  // What builds the sources into a library, for CMake and for make.
  std::string cmake = std::string("# ") + (EmissionOutput::kFirstLine + 3) +
                      "#\n# include() this file: it adds the target " + name +
                      ", a static library of the\n# model's definitions "
                      "(which need SystemC's and the Verilator models'\n# "
                      "include directories), and sets " +
                      name +
                      "_ENTRY_POINT to the source file of\n# sc_main (empty "
                      "when there is none).\n";
  // With no source there is nothing to compile, so the target is an INTERFACE library that only
  // passes on the include directory and the C++17 requirement.
  if (sources.empty()) {
    cmake += "add_library(" + name + " INTERFACE)\n";
    cmake += "target_include_directories(" + name +
             " INTERFACE ${CMAKE_CURRENT_LIST_DIR})\n";
    cmake += "target_compile_features(" + name + " INTERFACE cxx_std_17)\n";
  } else {
    cmake += "add_library(" + name + " STATIC";
    for (const std::string &source : sources)
      cmake += "\n  ${CMAKE_CURRENT_LIST_DIR}/" + source;
    cmake += ")\n";
    cmake += "target_include_directories(" + name +
             " PUBLIC ${CMAKE_CURRENT_LIST_DIR})\n";
    cmake += "target_compile_features(" + name + " PUBLIC cxx_std_17)\n";
  }
  // Without a value, CMake's `set` unsets the variable, which then reads as empty; a value left
  // from an earlier include does not survive.
  cmake += "set(" + name + "_ENTRY_POINT";
  if (!main.empty())
    cmake += " ${CMAKE_CURRENT_LIST_DIR}/" + main;
  cmake += ")\n";

  std::string mk = std::string("# ") + (EmissionOutput::kFirstLine + 3) +
                   "#\n# include this file: $(" + name +
                   "_LIBRARY) is the static library of the model's\n"
                   "# definitions, compiled by make's rule for C++ "
                   "($(CXX) $(CPPFLAGS) $(CXXFLAGS),\n# which need "
                   "-std=c++17 and SystemC's and the Verilator models' "
                   "include\n# directories), and $(" +
                   name +
                   "_ENTRY_POINT) the source file of sc_main (empty\n"
                   "# when there is none).\n";
  std::string var = name + "_";
  // `:=` expands at once, while the last word of MAKEFILE_LIST is still this fragment; expanded
  // later, it could name another makefile. The `patsubst` drops the slash that `dir` leaves at the
  // end.
  mk += var + "DIR := $(patsubst %/,%,$(dir $(lastword $(MAKEFILE_LIST))))\n";
  mk += var + "SOURCES :=";
  for (const std::string &source : sources)
    mk += " \\\n  $(" + var + "DIR)/" + source;
  mk += "\n" + var + "OBJECTS := $(" + var + "SOURCES:.cpp=.o)\n";
  mk += var + "ENTRY_POINT :=";
  if (!main.empty())
    mk += " $(" + var + "DIR)/" + main;
  mk += "\n" + var + "LIBRARY := $(" + var + "DIR)/lib" + name + ".a\n";
  // The archive is removed first because `ar rcs` replaces and adds members but keeps old ones, so
  // objects of sources no longer planned would stay in it.
  mk += "$(" + var + "LIBRARY): $(" + var + "OBJECTS)\n\trm -f $@\n\t$(AR) " +
        "rcs $@ $^\n";
  // Each source includes the header, so a newer header makes all objects out of date.
  mk += "$(" + var + "OBJECTS): $(" + var + "DIR)/" + headerName + "\n";
  files.push_back({name + ".cmake", std::move(cmake)});
  files.push_back({name + ".mk", std::move(mk)});

  std::string list;
  for (const SplitOutputFile &file : files)
    list += file.name + "\n";
  // The list also names itself, added by hand because it is not yet in `files`.
  list += name + ".files\n";
  files.push_back({name + ".files", std::move(list)});
  return files;
}
