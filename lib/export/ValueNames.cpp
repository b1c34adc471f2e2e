//===- ValueNames.cpp - The SSA names of parsed IR ------------------------===//

#include "systemc/ExportSystemC.h"

#include "mlir/AsmParser/AsmParserState.h"
#include "mlir/IR/Block.h"
#include "llvm/ADT/StringExtras.h"

using namespace mlir;

/// The name in `loc`, which spans `%name`; empty for a number, which the
/// text had from a printer that had no name either.
static StringRef getNameAt(llvm::SMRange loc) {
  const char *start = loc.Start.getPointer();
  const char *end = loc.End.getPointer();
  if (!start || end <= start || *start != '%')
    return {};
  StringRef name(start + 1, end - start - 1);
  if (name.empty() || llvm::all_of(name, llvm::isDigit))
    return {};
  return name;
}

void trelm::systemc::collectValueNames(const AsmParserState &state,
                                       ValueNames &names) {
  for (const AsmParserState::OperationDefinition &def : state.getOpDefs()) {
    // `%a:2` names a group of results; only a group of one names its value.
    for (auto [index, group] : llvm::enumerate(def.resultGroups)) {
      unsigned end = index + 1 < def.resultGroups.size()
                         ? def.resultGroups[index + 1].startIndex
                         : def.op->getNumResults();
      if (end != group.startIndex + 1)
        continue;
      if (StringRef name = getNameAt(group.definition.loc); !name.empty())
        names[def.op->getResult(group.startIndex)] = name;
    }
  }
  for (const AsmParserState::BlockDefinition &def : state.getBlockDefs())
    for (auto [arg, argDef] :
         llvm::zip(def.block->getArguments(), def.arguments))
      if (StringRef name = getNameAt(argDef.loc); !name.empty())
        names[arg] = name;
}
