//===- ValueNames.cpp - The SSA names of parsed IR ------------------------===//

#include "systemc/ValueNames.h"

#include "mlir/AsmParser/AsmParserState.h"
#include "mlir/IR/Block.h"
#include "mlir/IR/Location.h"
#include "mlir/IR/Operation.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/Support/SourceMgr.h"

using namespace mlir;

namespace {
/// The text of a buffer by line and column, as the parser's locations count
/// them (from 1).
class LineTable {
public:
  explicit LineTable(StringRef text) : text(text) {
    starts.push_back(0);
    for (size_t at = text.find('\n'); at != StringRef::npos;
         at = text.find('\n', at + 1))
      starts.push_back(at + 1);
  }
  /// The text of `line` before `column` and from it on; empty when there is
  /// no such place.
  std::pair<StringRef, StringRef> split(unsigned line, unsigned column) const {
    if (line == 0 || line > starts.size() || column == 0)
      return {};
    size_t start = starts[line - 1];
    size_t end = line < starts.size() ? starts[line] : text.size();
    if (start + column - 1 >= end)
      return {};
    return {text.slice(start, start + column - 1),
            text.slice(start + column - 1, end)};
  }

private:
  StringRef text;
  std::vector<size_t> starts;
};

/// Whether `c` may stand in an SSA name after its `%`.
bool isNameChar(char c) {
  return llvm::isAlnum(c) || c == '$' || c == '.' || c == '_' || c == '-';
}

/// Takes `%name` from the front of `text`: the name without its `%`, or
/// nothing when `text` does not start with one.
std::optional<StringRef> takeName(StringRef &text) {
  if (!text.starts_with("%"))
    return std::nullopt;
  size_t length = 1;
  while (length < text.size() && isNameChar(text[length]))
    ++length;
  if (length == 1)
    return std::nullopt;
  StringRef name = text.slice(1, length);
  text = text.drop_front(length);
  return name;
}

/// A name of the text, or empty for a number (no name of its own).
StringRef ownName(StringRef name) {
  return llvm::all_of(name, llvm::isDigit) ? StringRef() : name;
}

/// The name in `loc`, which spans `%name`; empty for a number.
StringRef getNameAt(llvm::SMRange loc) {
  const char *start = loc.Start.getPointer();
  const char *end = loc.End.getPointer();
  if (!start || end <= start)
    return {};
  StringRef text(start, end - start);
  std::optional<StringRef> name = takeName(text);
  return name ? ownName(*name) : StringRef();
}
} // namespace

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

void trelm::systemc::collectValueNames(Operation *root,
                                       const llvm::SourceMgr &sourceMgr,
                                       ValueNames &names) {
  const llvm::MemoryBuffer *buffer =
      sourceMgr.getMemoryBuffer(sourceMgr.getMainFileID());
  // The parser calls a buffer without a name "-".
  StringRef file = buffer->getBufferIdentifier();
  if (file.empty())
    file = "-";
  LineTable lines(buffer->getBuffer());
  // The text of the line of `loc` before it and from it on, when it points
  // into the main buffer.
  auto textAround = [&](Location loc) -> std::pair<StringRef, StringRef> {
    auto fileLoc = dyn_cast<FileLineColRange>(loc);
    if (!fileLoc || fileLoc.getFilename() != file)
      return {};
    return lines.split(fileLoc.getStartLine(), fileLoc.getStartColumn());
  };
  root->walk([&](Operation *op) {
    // A block argument's location is its `%name`.
    for (Region &region : op->getRegions())
      for (Block &block : region)
        for (BlockArgument arg : block.getArguments()) {
          StringRef text = textAround(arg.getLoc()).second;
          if (std::optional<StringRef> name = takeName(text))
            if (StringRef own = ownName(*name); !own.empty())
              names[arg] = own;
        }
    if (op->getNumResults() == 0)
      return;
    // An operation's location is its name; its results stand before it on
    // its line, `%a, %b:2, %c = `. The groups must account for every result
    // and nothing else may stand there, or the text is not this
    // operation's.
    StringRef text = textAround(op->getLoc()).first.ltrim();
    SmallVector<std::pair<StringRef, unsigned>, 2> groups;
    unsigned count = 0;
    while (std::optional<StringRef> name = takeName(text)) {
      unsigned size = 1;
      if (text.consume_front(":") &&
          (text.consumeInteger(10, size) || size == 0))
        return;
      groups.push_back({*name, size});
      count += size;
      text = text.ltrim();
      if (!text.consume_front(","))
        break;
      text = text.ltrim();
    }
    if (count != op->getNumResults() || !text.consume_front("=") ||
        !text.trim().empty())
      return;
    unsigned index = 0;
    for (auto [name, size] : groups) {
      if (size == 1)
        if (StringRef own = ownName(name); !own.empty())
          names[op->getResult(index)] = own;
      index += size;
    }
  });
}
