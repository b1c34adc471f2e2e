//===- CppNames.cpp - C++ names and text that IR names become ------------===//

#include "systemc/CppNames.h"

#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/StringExtras.h"

#include <array>
#include <iterator>

using namespace trelm::systemc;
using llvm::StringRef;

bool trelm::systemc::isCppIdentifier(StringRef name) {
  if (name.empty() || !(llvm::isAlpha(name.front()) || name.front() == '_'))
    return false;
  return llvm::all_of(name,
                      [](char c) { return llvm::isAlnum(c) || c == '_'; });
}

namespace {
/// The characters a string literal holds as they are, but `?` (which two of
/// would begin a trigraph): printable, and neither a quote nor a backslash.
struct PlainLiteralCharacters {
  constexpr PlainLiteralCharacters() {
    for (unsigned c = ' '; c <= '~'; ++c)
      plain[c] = c != '"' && c != '\\' && c != '?';
  }
  bool plain[256] = {};
};
constexpr PlainLiteralCharacters kPlainLiteralCharacters;
} // namespace

void trelm::systemc::writeStringLiteral(llvm::raw_ostream &os, StringRef text) {
  // Most names need no escape: one look at each character tells.
  if (llvm::all_of(
          text,
          [](unsigned char c) { return kPlainLiteralCharacters.plain[c]; }) ||
      (llvm::all_of(text,
                    [](unsigned char c) {
                      return kPlainLiteralCharacters.plain[c] || c == '?';
                    }) &&
       !text.contains("??"))) {
    os << '"' << text << '"';
    return;
  }
  os << '"';
  char last = 0;
  for (unsigned char c : text) {
    // `??` and a third character would read as a trigraph, of which
    // compilers warn.
    if (c == '?' && last == '?')
      os << "\\?";
    else if (c == '"' || c == '\\')
      os << '\\' << c;
    else if (c == '\n')
      os << "\\n";
    else if (c == '\t')
      os << "\\t";
    else if (llvm::isPrint(c))
      os << c;
    else
      // Three octal digits end the escape whatever follows.
      os << '\\' << char('0' + (c >> 6)) << char('0' + ((c >> 3) & 7))
         << char('0' + (c & 7));
    last = c;
  }
  os << '"';
}

namespace {
/// C++ keywords and alternative tokens.
const char *const kKeywords[] = {
    "alignas",
    "alignof",
    "and",
    "and_eq",
    "asm",
    "auto",
    "bitand",
    "bitor",
    "bool",
    "break",
    "case",
    "catch",
    "char",
    "char16_t",
    "char32_t",
    "char8_t",
    "class",
    "co_await",
    "co_return",
    "co_yield",
    "compl",
    "concept",
    "const",
    "const_cast",
    "consteval",
    "constexpr",
    "constinit",
    "continue",
    "decltype",
    "default",
    "delete",
    "do",
    "double",
    "dynamic_cast",
    "else",
    "enum",
    "explicit",
    "export",
    "extern",
    "false",
    "final",
    "float",
    "for",
    "friend",
    "goto",
    "if",
    "import",
    "inline",
    "int",
    "long",
    "module",
    "mutable",
    "namespace",
    "new",
    "noexcept",
    "not",
    "not_eq",
    "nullptr",
    "operator",
    "or",
    "or_eq",
    "override",
    "private",
    "protected",
    "public",
    "register",
    "reinterpret_cast",
    "requires",
    "return",
    "short",
    "signed",
    "sizeof",
    "static",
    "static_assert",
    "static_cast",
    "struct",
    "switch",
    "template",
    "this",
    "thread_local",
    "throw",
    "true",
    "try",
    "typedef",
    "typeid",
    "typename",
    "union",
    "unsigned",
    "using",
    "virtual",
    "void",
    "volatile",
    "wchar_t",
    "while",
    "xor",
    "xor_eq",
};

const char *const kMacros[] = {
#include "ReservedMacros.inc"
};

const char *const kFileScopeNames[] = {
#include "ReservedNames.inc"
    // SystemC's library defines `main`, which calls the model's `sc_main`;
    // the header makes `sc_time_stamp` visible for Verilator's headers.
    "main",
    "sc_time_stamp",
};

const char *const kVerilatorMacros[] = {
#include "VerilatorMacros.inc"
};

const char *const kVerilatorNames[] = {
#include "VerilatorNames.inc"
};

const char *const kModelMacros[] = {
#include "ModelMacros.inc"
};

/// What `sc_core::sc_module` and its bases declare, and the callbacks a
/// module may override.
const char *const kSCModuleMembers[] = {
    "SC_CURRENT_USER_MODULE",
    "add_attribute",
    "add_child_event",
    "add_child_object",
    "append_port",
    "async_reset_signal_is",
    "at_negedge",
    "at_posedge",
    "attr_cltn",
    "basename",
    "before_end_of_elaboration",
    "construction_done",
    "defunct",
    "detach",
    "dont_initialize",
    "dump",
    "elaboration_done",
    "end_module",
    "end_of_elaboration",
    "end_of_simulation",
    "gen_unique_name",
    "get_attribute",
    "get_child_events",
    "get_child_objects",
    "get_parent",
    "get_parent_object",
    "halt",
    "kind",
    "name",
    "next_trigger",
    "num_attributes",
    "orphan_child_events",
    "orphan_child_objects",
    "positional_bind",
    "print",
    "register_simulation_phase_callback",
    "remove_all_attributes",
    "remove_attribute",
    "remove_child_event",
    "remove_child_object",
    "reset_signal_is",
    "sc_module",
    "sc_module_init",
    "sc_object",
    "sc_object_init",
    "sensitive",
    "sensitive_neg",
    "sensitive_pos",
    "set_stack_size",
    "simcontext",
    "simulation_done",
    "start_of_simulation",
    "start_simulation",
    "timed_out",
    "trace",
    "unregister_simulation_phase_callback",
    "wait",
    "watching",
};

/// A name with its hash, made here rather than through LLVM's string hash:
/// names are short, and the hash is taken of every name claimed.
llvm::CachedHashStringRef hashed(StringRef name) {
  // FNV-1a.
  uint32_t hash = 2166136261u;
  for (unsigned char c : name)
    hash = (hash ^ c) * 16777619u;
  return llvm::CachedHashStringRef(name, hash);
}

/// What the tables say of a name.
enum NameFlags : uint8_t {
  Keyword = 1,
  Macro = 2,
  FileScope = 4,
  SCModuleMember = 8,
  VerilatorMacro = 16,
  VerilatorFileScope = 32,
  ModelMacro = 64,
};

/// The names of the tables with their flags, hashed once. Most names asked
/// about are in none of the tables; a small filter by hash, which stays in
/// cache, answers for most of them without the table.
struct NameTable {
  NameTable() {
    auto add = [&](const char *name, uint8_t flag) {
      llvm::CachedHashStringRef key = hashed(name);
      flags[key] |= flag;
      filter[bit(key) / 64] |= uint64_t(1) << (bit(key) % 64);
    };
    for (const char *name : kKeywords)
      add(name, Keyword);
    for (const char *name : kMacros)
      add(name, Macro);
    for (const char *name : kFileScopeNames)
      add(name, FileScope);
    for (const char *name : kSCModuleMembers)
      add(name, SCModuleMember);
    for (const char *name : kVerilatorMacros)
      add(name, VerilatorMacro);
    for (const char *name : kVerilatorNames)
      add(name, VerilatorFileScope);
    for (const char *name : kModelMacros)
      add(name, ModelMacro);
  }
  uint8_t lookup(llvm::CachedHashStringRef name) const {
    if (!(filter[bit(name) / 64] & (uint64_t(1) << (bit(name) % 64))))
      return 0;
    return flags.lookup(name);
  }

private:
  static constexpr unsigned kFilterBits = 1 << 15;
  static unsigned bit(llvm::CachedHashStringRef name) {
    return (name.hash() ^ (name.hash() >> 17)) % kFilterBits;
  }
  llvm::DenseMap<llvm::CachedHashStringRef, uint8_t> flags;
  std::array<uint64_t, kFilterBits / 64> filter = {};
};

const NameTable nameTable;
const NameTable &getNameTable() { return nameTable; }

/// Identifiers with a double underscore, or an underscore and a capital
/// letter first, belong to the implementation.
bool isImplementationName(StringRef name) {
  if (name.size() > 1 && name[0] == '_' && llvm::isUpper(name[1]))
    return true;
  for (size_t i = 1, e = name.size(); i < e; ++i)
    if (name[i] == '_' && name[i - 1] == '_')
      return true;
  return false;
}
} // namespace

bool trelm::systemc::isReservedCppName(StringRef name) {
  return isImplementationName(name) ||
         (getNameTable().lookup(hashed(name)) & (Keyword | Macro));
}

bool trelm::systemc::isFileScopeCppName(StringRef name) {
  return getNameTable().lookup(hashed(name)) & FileScope;
}

bool trelm::systemc::isFreeFileScopeName(StringRef name) {
  return isCppIdentifier(name) && !isReservedCppName(name) &&
         !isFileScopeCppName(name);
}

bool trelm::systemc::isCppEntryPointName(StringRef name) {
  return name == "sc_main";
}

bool trelm::systemc::isSCModuleMemberName(StringRef name) {
  return getNameTable().lookup(hashed(name)) & SCModuleMember;
}

bool trelm::systemc::isVerilatorMacro(StringRef name) {
  return getNameTable().lookup(hashed(name)) & VerilatorMacro;
}

bool trelm::systemc::isVerilatorFileScopeName(StringRef name) {
  return getNameTable().lookup(hashed(name)) & VerilatorFileScope;
}

bool trelm::systemc::isVerilatorModelMacro(StringRef name) {
  return getNameTable().lookup(hashed(name)) & ModelMacro;
}

//===----------------------------------------------------------------------===//
// Identifiers in text
//===----------------------------------------------------------------------===//

static bool isIdentifierStart(char c) { return llvm::isAlpha(c) || c == '_'; }
static bool isIdentifierChar(char c) { return llvm::isAlnum(c) || c == '_'; }

/// Where the literal that starts at `at` (its quote) ends: past its closing
/// quote, or at the end of `text`. A raw string's delimiter ends it.
static size_t skipQuoted(StringRef text, size_t at, bool raw) {
  char quote = text[at];
  if (raw && quote == '"') {
    size_t open = text.find('(', at);
    if (open == StringRef::npos)
      return text.size();
    std::string close = (")" + text.slice(at + 1, open) + "\"").str();
    size_t end = text.find(close, open);
    return end == StringRef::npos ? text.size() : end + close.size();
  }
  for (size_t i = at + 1, e = text.size(); i < e; ++i) {
    if (text[i] == '\\')
      ++i;
    else if (text[i] == quote)
      return i + 1;
  }
  return text.size();
}

void trelm::systemc::forEachLookedUpIdentifier(
    StringRef text, llvm::function_ref<void(StringRef)> visit) {
  // After `.`, `->` or `::` a name is found in what is before it.
  bool afterAccess = false;
  size_t i = 0, e = text.size();
  while (i < e) {
    char c = text[i];
    char next = i + 1 < e ? text[i + 1] : '\0';
    if (llvm::isSpace(c)) {
      ++i;
    } else if (c == '/' && next == '/') {
      size_t end = text.find('\n', i);
      i = end == StringRef::npos ? e : end;
    } else if (c == '/' && next == '*') {
      size_t end = text.find("*/", i + 2);
      i = end == StringRef::npos ? e : end + 2;
    } else if (c == '"' || c == '\'') {
      i = skipQuoted(text, i, /*raw=*/false);
      afterAccess = false;
    } else if (llvm::isDigit(c) || (c == '.' && llvm::isDigit(next))) {
      // A number, with its suffix and exponent signs.
      for (++i; i < e; ++i) {
        char d = text[i];
        if ((d == '+' || d == '-') && llvm::is_contained("eEpP", text[i - 1]))
          continue;
        if (!isIdentifierChar(d) && d != '.' && d != '\'')
          break;
      }
      afterAccess = false;
    } else if (isIdentifierStart(c)) {
      size_t start = i;
      while (i < e && isIdentifierChar(text[i]))
        ++i;
      StringRef word = text.slice(start, i);
      // An encoding prefix of a string or character literal.
      if (i < e && (text[i] == '"' || text[i] == '\'') &&
          llvm::is_contained(
              {"L", "u", "U", "u8", "R", "LR", "uR", "UR", "u8R"}, word)) {
        i = skipQuoted(text, i, /*raw=*/word.back() == 'R');
      } else if (!afterAccess) {
        visit(word);
      }
      afterAccess = false;
    } else if (c == '.' && next != '.') {
      afterAccess = true;
      ++i;
    } else if ((c == '-' && next == '>') || (c == ':' && next == ':')) {
      afterAccess = true;
      i += 2;
    } else {
      afterAccess = false;
      ++i;
    }
  }
}

StringRef trelm::systemc::getLeadingLookedUpName(StringRef text) {
  for (;;) {
    text = text.ltrim();
    size_t length = 0;
    while (length < text.size() && isIdentifierChar(text[length]))
      ++length;
    StringRef word = text.take_front(length);
    if (word.empty() || !isIdentifierStart(word.front()))
      return {};
    if (word == "const" || word == "volatile") {
      text = text.drop_front(length);
      continue;
    }
    if (isReservedCppName(word) ||
        text.drop_front(length).ltrim().starts_with("::"))
      return {};
    return word;
  }
}

//===----------------------------------------------------------------------===//
// Scopes
//===----------------------------------------------------------------------===//

bool CppNameScope::isTaken(StringRef name) const {
  return isTaken(hashed(name));
}

bool CppNameScope::isTaken(llvm::CachedHashStringRef name) const {
  // A name may hide one of the file scope (references to that one are
  // qualified then), but not one of a class or body it is nested in.
  if (isImplementationName(name.val()))
    return true;
  uint8_t flags = getNameTable().lookup(name);
  if (flags & (Keyword | Macro))
    return true;
  bool atFileScope = outermost == this;
  if (atFileScope && (flags & FileScope))
    return true;
  if (taken && (taken == &isSCModuleMemberName ? (flags & SCModuleMember)
                                               : taken(name.val())))
    return true;
  for (TakenNames reserved : outermost->reservedEverywhere)
    if (reserved == &isVerilatorMacro ? (flags & VerilatorMacro)
                                      : reserved(name.val()))
      return true;
  if (atFileScope)
    for (TakenNames reserved : reservedAtFileScope)
      if (reserved == &isVerilatorFileScopeName ? (flags & VerilatorFileScope)
                                                : reserved(name.val()))
        return true;
  return isTakenBelow(name, atFileScope ? nullptr : outermost);
}

bool CppNameScope::isTakenBelow(StringRef name,
                                const CppNameScope *outer) const {
  return isTakenBelow(hashed(name), outer);
}

bool CppNameScope::isTakenBelow(llvm::CachedHashStringRef name,
                                const CppNameScope *outer) const {
  for (const CppNameScope *scope = this; scope && scope != outer;
       scope = scope->parent)
    if (scope->names.contains(name))
      return true;
  return false;
}

bool CppNameScope::isTakenHere(StringRef name) const {
  return names.contains(hashed(name));
}

llvm::CachedHashStringRef trelm::systemc::hashCppName(StringRef name) {
  return hashed(name);
}

bool CppNameScope::hidesFileScopeName(StringRef name, bool byBase) const {
  return hidesFileScopeName(hashed(name), byBase);
}

bool CppNameScope::hidesFileScopeName(llvm::CachedHashStringRef key,
                                      bool byBase) const {
  if (isTakenBelow(key, outermost))
    return true;
  if (!byBase || !taken)
    return false;
  if (taken == &isSCModuleMemberName)
    return getNameTable().lookup(key) & SCModuleMember;
  return taken(key.val());
}

std::string CppNameScope::explainTaken(StringRef name) const {
  auto says = [&](const llvm::Twine &what) {
    return ("'" + name + "' " + what).str();
  };
  if (!isCppIdentifier(name))
    return "the name is no C++ identifier";
  if (isImplementationName(name))
    return says("is reserved for the C++ implementation");
  llvm::CachedHashStringRef key = hashed(name);
  uint8_t flags = getNameTable().lookup(key);
  if (flags & Keyword)
    return says("is a C++ keyword");
  if (flags & Macro)
    return says("is a macro of the headers the code includes");
  bool atFileScope = outermost == this;
  if (atFileScope && (flags & FileScope))
    return says("is declared at file scope by the headers the code includes");
  if (taken &&
      (taken == &isSCModuleMemberName ? (flags & SCModuleMember) : taken(name)))
    return says(taken == &isSCModuleMemberName
                    ? "is a member of sc_core::sc_module"
                    : "is a member of the class's base");
  for (TakenNames reserved : outermost->reservedEverywhere)
    if (reserved(name))
      return says(reserved == &isVerilatorMacro
                      ? "is a macro of Verilator's headers"
                      : "is taken by a header the code includes");
  if (atFileScope)
    for (TakenNames reserved : reservedAtFileScope)
      if (reserved(name))
        return says("is declared at file scope by a header the code "
                    "includes");
  for (const CppNameScope *scope = this;
       scope && (atFileScope || scope != outermost); scope = scope->parent) {
    if (!scope->names.contains(key))
      continue;
    for (auto [reserved, what] : scope->reservedFor)
      if (reserved == name)
        return says("is " + what);
    return says("is the C++ name of another declaration there");
  }
  return {};
}

void CppNameScope::reserve(StringRef name, StringRef what) {
  StringRef saved = take(name);
  if (!what.empty())
    reservedFor.push_back({saved, what});
}

void CppNameScope::takeForMadeUpNames(StringRef name) {
  // Text is looked at once per use: most of its names are known already.
  if (!lookedUpByText.contains(hashed(name)))
    lookedUpByText.insert(hashed(saver.save(name)));
}

bool CppNameScope::isLookedUpByText(llvm::CachedHashStringRef name) const {
  for (const CppNameScope *scope = this; scope && scope != outermost;
       scope = scope->parent)
    if (!scope->lookedUpByText.empty() && scope->lookedUpByText.contains(name))
      return true;
  return false;
}

/// Appends `number` in decimal.
static void appendNumber(llvm::SmallVectorImpl<char> &text, unsigned number) {
  char digits[16];
  char *first = std::end(digits);
  do
    *--first = '0' + number % 10;
  while (number /= 10);
  text.append(first, std::end(digits));
}

bool CppNameScope::isFree(llvm::CachedHashStringRef name, TakenNames alsoTaken,
                          bool madeUp) const {
  if (isTaken(name) || (alsoTaken && alsoTaken(name.val())))
    return false;
  return !madeUp || outermost == this ||
         (!outermost->names.contains(name) && !isLookedUpByText(name));
}

StringRef CppNameScope::claimExact(StringRef name, TakenNames alsoTaken,
                                   bool madeUp) {
  llvm::CachedHashStringRef key = hashed(name);
  if (!isCppIdentifier(name) || !isFree(key, alsoTaken, madeUp))
    return {};
  names.insert(key);
  return name;
}

StringRef CppNameScope::claim(StringRef name, TakenNames alsoTaken,
                              bool madeUp) {
  llvm::SmallString<32> base;
  for (char c : name)
    base.push_back(llvm::isAlnum(c) || c == '_' ? c : '_');
  // No double underscores, which are reserved.
  for (size_t at = base.find("__"); at != StringRef::npos; at = base.find("__"))
    base.erase(base.begin() + at);
  if (base.empty() || llvm::isDigit(base.front()))
    base.insert(base.begin(), 'v');
  if (base.size() > 1 && base[0] == '_' && llvm::isUpper(base[1]))
    base.insert(base.begin(), 'v');
  if (isFree(hashed(base), alsoTaken, madeUp))
    return take(base);

  // `name_1`, `name_2`, ...; a trailing `_` already there is not doubled.
  // The search for a base goes on where it last stopped: what it passed is
  // taken for good.
  if (base.back() != '_')
    base.push_back('_');
  size_t stem = base.size();
  unsigned &suffix = nextSuffix[hashed(take(base.str(), /*claim=*/false))];
  for (suffix = std::max(suffix, 1u);; ++suffix) {
    base.resize(stem);
    appendNumber(base, suffix);
    if (isFree(hashed(base), alsoTaken, madeUp))
      return take(base);
  }
}

StringRef CppNameScope::take(StringRef name, bool claim) {
  StringRef saved = saver.save(name);
  if (claim)
    names.insert(hashed(saved));
  return saved;
}

void CppNameScope::claimAll(
    llvm::ArrayRef<StringRef> all,
    llvm::function_ref<void(unsigned, StringRef)> claimed) {
  llvm::SmallVector<unsigned> rest;
  for (auto [index, name] : llvm::enumerate(all)) {
    if (StringRef exact = claimExact(name); !exact.empty())
      claimed(index, exact);
    else
      rest.push_back(index);
  }
  for (unsigned index : rest)
    claimed(index, claim(all[index]));
}

StringRef CppNameScope::claimNumbered(StringRef prefix) {
  llvm::SmallString<16> name(prefix);
  for (;; ++nextNumber) {
    name.resize(prefix.size());
    appendNumber(name, nextNumber);
    if (isFree(hashed(name), nullptr, /*madeUp=*/true)) {
      ++nextNumber;
      return take(name);
    }
  }
}

void CppNameScope::reset(const CppNameScope *newParent, TakenNames newTaken) {
  parent = newParent;
  outermost = newParent ? newParent->outermost : this;
  taken = newTaken ? newTaken : (newParent ? newParent->taken : nullptr);
  nextNumber = 0;
  nextSuffix.clear();
  reservedEverywhere.clear();
  reservedAtFileScope.clear();
  reservedFor.clear();
  lookedUpByText.clear();
  // A large table is freed rather than swept.
  if (names.getMemorySize() > 4096)
    names = {};
  else
    names.clear();
}
