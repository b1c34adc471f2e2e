//===- EmissionDriver.cpp - The C++ emitter's driver ----------------------===//
//
// Walks the module and hands every operation to its rule. At file scope it
// collects the symbols the rules declare, names them and orders the
// top-level operations so that each comes after what it depends on. Before
// a top-level operation is written it prepares it and everything nested in
// it: the scopes and names the rules ask for, the parts they add to classes,
// the includes and preamble they need, the symbols they use before their
// definition (whose forward declarations come first). While writing it
// decides which values fold into their users. The header's sections are
// joined once everything is written, and reach the caller's stream only
// then.
//
// The driver knows no dialect: what a class, a member or a function is in
// the IR is the rules' to say.
//
//===----------------------------------------------------------------------===//

#include "EmissionRules.h"

#include "systemc/CppNames.h"
#include "systemc/ExportSystemC.h"

#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/Verifier.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/MapVector.h"
#include "llvm/ADT/SetVector.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/StringSet.h"
#include "llvm/Support/Allocator.h"
#include "llvm/Support/StringSaver.h"
#include "llvm/Support/raw_ostream.h"

#include <array>
#include <optional>
#include <queue>

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;
using llvm::StringRef;

namespace {
//===----------------------------------------------------------------------===//
// Output
//===----------------------------------------------------------------------===//

/// The body of the header: a buffered stream into chunks of text, which
/// starts every line with the indentation in force where the line starts.
/// Indentation is recorded where it changes, by the offset of the
/// unindented text, and given to the lines as the buffer is flushed, so that
/// changing it costs no flush. Chunks are never moved: the text grows without
/// being copied.
class BodyStream : public llvm::raw_ostream {
public:
  BodyStream() { SetBufferSize(65536); }
  ~BodyStream() override { flush(); }

  void changeIndent(int levels) {
    level += levels;
    changes.push_back({tell(), level});
  }

  /// Where the text written next starts.
  struct Position {
    size_t chunk;
    size_t offset;
  };
  /// Flushes, and writes the indentation of a line not begun yet, so that
  /// what is written next starts at the position returned.
  Position beginText() {
    flush();
    if (atLineStart) {
      for (;
           nextChange != changes.size() && changes[nextChange].first <= written;
           ++nextChange)
        indentation = 2 * changes[nextChange].second;
      appendSpaces(indentation);
      atLineStart = false;
    }
    return {chunks.size(), chunks.empty() ? 0 : chunks.back().size()};
  }
  /// What was written since `start`.
  std::string textSince(Position start) {
    flush();
    std::string text;
    for (size_t i = start.chunk ? start.chunk - 1 : 0; i < chunks.size(); ++i) {
      StringRef chunk = chunks[i];
      if (i + 1 == start.chunk)
        chunk = chunk.drop_front(start.offset);
      text += chunk;
    }
    return text;
  }

  void print(raw_ostream &os) {
    flush();
    for (const std::string &chunk : chunks)
      os << chunk;
  }

private:
  static constexpr size_t kChunkSize = 1 << 20;

  void append(const char *ptr, size_t size) {
    while (size) {
      if (chunks.empty() || chunks.back().size() == kChunkSize) {
        chunks.emplace_back();
        chunks.back().reserve(kChunkSize);
      }
      std::string &out = chunks.back();
      size_t length = std::min(size, kChunkSize - out.size());
      out.append(ptr, length);
      ptr += length;
      size -= length;
    }
  }
  void appendSpaces(unsigned count) {
    static const std::string spaces(256, ' ');
    while (count) {
      unsigned length = std::min<unsigned>(count, spaces.size());
      append(spaces.data(), length);
      count -= length;
    }
  }

  void write_impl(const char *ptr, size_t size) override {
    const char *end = ptr + size;
    uint64_t offset = written;
    written += size;
    while (ptr != end) {
      if (atLineStart) {
        for (; nextChange != changes.size() &&
               changes[nextChange].first <= offset;
             ++nextChange)
          indentation = 2 * changes[nextChange].second;
        if (*ptr != '\n')
          appendSpaces(indentation);
      }
      const char *newline =
          static_cast<const char *>(memchr(ptr, '\n', end - ptr));
      const char *stop = newline ? newline + 1 : end;
      append(ptr, stop - ptr);
      offset += stop - ptr;
      ptr = stop;
      atLineStart = newline != nullptr;
    }
    // What is behind is needed no more.
    if (nextChange > 1024) {
      changes.erase(changes.begin(), changes.begin() + nextChange);
      nextChange = 0;
    }
  }
  uint64_t current_pos() const override { return written; }

  std::vector<std::string> chunks;
  /// The unindented text written so far.
  uint64_t written = 0;
  int level = 0;
  unsigned indentation = 0;
  bool atLineStart = true;
  /// Where the level changes, by offset in the unindented text.
  SmallVector<std::pair<uint64_t, int>> changes;
  unsigned nextChange = 0;
};

//===----------------------------------------------------------------------===//
// Scopes and classes
//===----------------------------------------------------------------------===//

/// A name that a rule asked for.
struct NameRequest {
  const void *key;
  StringRef irName;
  /// Whether the emitter made the name up, rather than take it from the IR.
  bool madeUp = false;
  /// What the value is, for a block argument (`declareInnerName`).
  StringRef what = {};
};

/// A scope of C++ names that an operation opened, with the names asked for
/// in it, handed out once its top-level operation is prepared.
struct ScopeInfo {
  ScopeInfo(llvm::StringSaver &saver, const CppNameScope *parent,
            CppNameScope::TakenNames taken, ScopeKind kind)
      : names(saver, parent, taken), kind(kind) {}

  CppNameScope names;
  ScopeKind kind;
  SmallVector<NameRequest> requests;
  /// Requests placed before `requests[position]`, in order of position.
  SmallVector<std::pair<unsigned, NameRequest>> requestsBefore;
};

/// What operations nested in a class added to it.
struct ClassInfo {
  /// The members added, by the member that holds the operation adding them.
  llvm::DenseMap<Operation *, SmallVector<Operation *, 2>> membersBefore;
  SmallVector<Operation *> constructorParts;
  SmallVector<Operation *> destructorParts;

  SmallVectorImpl<Operation *> &partsOf(ClassPart part) {
    return part == ClassPart::ConstructorStatement ? constructorParts
                                                   : destructorParts;
  }
};

class Driver;

/// The driver's face in each step of the emission; the state lives in the
/// driver.
template <typename Base> class SessionOf : public Base {
public:
  explicit SessionOf(Driver &driver) : driver(driver) {}

  const EmissionRuleSet &getRules() const override;
  const OpEmissionRule *getRule(Operation *op) override;
  void requirePreamble(StringRef text) override;
  void requirePrologue(StringRef text) override;
  void requireInclude(StringRef header) override;
  StringRef getDeclaredSymbolName(StringRef symbol) override;

protected:
  EmissionState &getStateSlot(
      TypeID id,
      llvm::function_ref<std::unique_ptr<EmissionState>()> make) override;

  Driver &driver;
};

class Declarations final : public SessionOf<FileDeclarations> {
public:
  using SessionOf::SessionOf;
  void reserveName(StringRef name) override;
  void reserveNamesEverywhere(bool (*taken)(StringRef)) override;
  void reserveFileScopeNames(bool (*taken)(StringRef)) override;
  void declareSymbol(StringAttr symbol, Operation *op,
                     bool (*alsoTaken)(StringRef)) override;
  void declareExactSymbol(StringAttr symbol, Operation *op,
                          StringRef takenMessage) override;
  void declareProgram() override;
};

class Dependencies final : public SessionOf<FileDependencies> {
public:
  using SessionOf::SessionOf;
  Operation *lookupSymbol(StringRef symbol) override;
  void addDependency(Operation *dependency, Operation *where) override;

  SmallVectorImpl<std::pair<Operation *, Operation *>> *current = nullptr;
};

class Preparation final : public SessionOf<EmissionPreparation> {
public:
  using SessionOf::SessionOf;
  void openScope(ScopeKind kind, bool (*taken)(StringRef)) override;
  void reserveName(StringRef name, StringRef what) override;
  void declareName(Value value, StringRef irName) override;
  void declareInnerName(Value value, StringRef irName, StringRef what) override;
  void declareMadeUpName(Value value, StringRef base) override;
  LogicalResult declareClassMemberName(const void *key,
                                       StringRef irName) override;
  LogicalResult addClassPart(ClassPart part) override;
  Operation *getEnclosingClass() override;
  Operation *getEnclosingMember() override;
  void noteSymbolUse(StringRef symbol) override;
  void noteOpaqueText(StringRef text) override;
  StringRef getValueName(Value value) override;
};

class Printer final : public SessionOf<EmissionPrinter> {
public:
  using SessionOf::SessionOf;
  raw_ostream &stream() override;
  LogicalResult emitType(Type type, Location loc) override;
  LogicalResult emitDeclaration(Type type, StringRef name,
                                Location loc) override;
  using EmissionPrinter::emitValue;
  LogicalResult emitValue(Value value, Precedence context,
                          Type convertedTo) override;
  Type getConvertedType() override;
  Precedence getPrecedence(Value value, Type convertedTo) override;
  LogicalResult foldBlock(Block &block, ValueRange arguments) override;
  StringRef getName(Value value) override;
  StringRef getName(const void *key) override;
  bool isFolded(Value value) override;
  bool isWrittenUse(OpOperand &use) override;
  std::string getSymbolName(StringRef symbol) override;
  std::string getFileScopeReference(StringRef name, bool byBase) override;
  LogicalResult emitBlock(Block &block) override;
  LogicalResult emitBracedRegion(Region &region) override;
  LogicalResult emitOperation(Operation *op) override;
  LogicalResult emitResultDeclaration(Operation *op, Type type) override;
  bool hasClassParts(Operation *classOp, ClassPart part) override;
  LogicalResult emitClassParts(Operation *classOp, ClassPart part) override;
  StringRef declareName(Value value) override;
  StringRef claimNumberedName(StringRef prefix) override;

protected:
  void changeIndent(int levels) override;
  void enterScope(Operation *op) override;
  void leaveScope() override;
};

//===----------------------------------------------------------------------===//
// The driver
//===----------------------------------------------------------------------===//

class Driver {
public:
  Driver(ModuleOp module, const EmissionRuleSet &rules,
         const ValueNames *valueNames)
      : module(module), rules(rules), valueNames(valueNames), saver(allocator),
        fileScope(saver, nullptr, nullptr, ScopeKind::Body),
        globalScope(fileScope.names), declarations(*this), dependencies(*this),
        preparation(*this), printer(*this) {}

  LogicalResult run();
  /// The header, once `run` succeeded.
  void print(raw_ostream &os);

private:
  friend class SessionOf<FileDeclarations>;
  friend class SessionOf<FileDependencies>;
  friend class SessionOf<EmissionPreparation>;
  friend class SessionOf<EmissionPrinter>;
  friend class Declarations;
  friend class Dependencies;
  friend class Preparation;
  friend class Printer;

  const OpEmissionRule *getRule(Operation *op);
  StringRef getSuggestedName(Value value);
  /// The rule of `op`; null, with an error at `op`, when there is none.
  const OpEmissionRule *requireRule(Operation *op);

  /// What each top-level operation depends on, and where.
  using DependencyMap =
      llvm::DenseMap<Operation *,
                     SmallVector<std::pair<Operation *, Operation *>>>;
  LogicalResult declareFileScope();
  LogicalResult emitInOrder();
  LogicalResult checkDependencyCycles(ArrayRef<Operation *> ops,
                                      const DependencyMap &deps);
  LogicalResult emitTopLevel(Operation *op);
  LogicalResult prepareTopLevel(Operation *op);
  void visitForPreparation(Operation *op);
  void noteTypeUses(Type type, ScopeInfo *scope);
  /// Takes the identifiers that `text` looks up for the names made up in
  /// `scope` and the scopes around it.
  void takeTextNames(StringRef text, ScopeInfo *scope);
  /// Warns that the member asked for by `request` in a class is named `name`
  /// in C++, which is not its IR name.
  void warnRenamedMember(const ScopeInfo &scope, const NameRequest &request,
                         StringRef name);
  void leaveAfterPreparation(Operation *op);
  void makeUpNames();
  void nameScopes();
  void claimNow(CppNameScope &scope, const void *key, StringRef irName);

  /// An operation with its rule.
  using RuledOp = std::pair<Operation *, const OpEmissionRule *>;
  void analyzeFolding(Block &block, SmallVectorImpl<RuledOp> &toWrite);

  /// A scope for the top-level operation being written; scopes are kept for
  /// the next one.
  ScopeInfo *newScope(const CppNameScope *parent,
                      CppNameScope::TakenNames taken, ScopeKind kind) {
    if (scopesUsed == scopePool.size()) {
      scopePool.push_back(
          std::make_unique<ScopeInfo>(saver, parent, taken, kind));
    } else {
      ScopeInfo &scope = *scopePool[scopesUsed];
      scope.names.reset(parent, taken);
      scope.kind = kind;
      scope.requests.clear();
      scope.requestsBefore.clear();
    }
    return scopePool[scopesUsed++].get();
  }
  ArrayRef<std::unique_ptr<ScopeInfo>> usedScopes() const {
    return ArrayRef<std::unique_ptr<ScopeInfo>>(scopePool).take_front(
        scopesUsed);
  }
  CppNameScope &currentScope() { return *scopes.back(); }

  ModuleOp module;
  const EmissionRuleSet &rules;
  /// The names the IR's text gave its values; null when there are none.
  const ValueNames *valueNames;
  /// What C++ converts the expression being written to (see
  /// `EmissionPrinter::getConvertedType`).
  Type convertedType;
  llvm::BumpPtrAllocator allocator;
  llvm::StringSaver saver;

  // The file scope.
  ScopeInfo fileScope;
  CppNameScope &globalScope;
  llvm::StringMap<Operation *> symbolOps;
  llvm::StringMap<StringRef> symbolNames;
  struct SymbolRequest {
    StringAttr symbol;
    Operation *op;
    std::string takenMessage; // for exact names
    CppNameScope::TakenNames alsoTaken = nullptr;
  };
  SmallVector<std::string> reservedNames;
  SmallVector<CppNameScope::TakenNames> reservedEverywhere;
  SmallVector<CppNameScope::TakenNames> reservedAtFileScope;
  SmallVector<SymbolRequest> exactSymbols;
  SmallVector<SymbolRequest> symbols;
  /// Whether the output is a program rather than a header.
  bool program = false;

  // The header's sections.
  SmallVector<std::string> preamble;
  llvm::StringSet<> preambleSeen;
  SmallVector<std::string> prologue;
  llvm::StringSet<> prologueSeen;
  SmallVector<StringRef> includes;
  llvm::StringSet<> includeSeen;
  BodyStream body;

  llvm::DenseMap<TypeID, std::unique_ptr<EmissionState>> states;
  /// The rules of the operation names met, in a direct-mapped table.
  struct RuleSlot {
    void *name = nullptr;
    const OpEmissionRule *rule = nullptr;
    /// Whether operations of the name suggest names for their results.
    bool suggestsNames = false;
  };
  RuleSlot &getSlot(Operation *op);
  std::array<RuleSlot, 256> ruleOf;
  /// Top-level operations written or declared ahead.
  llvm::DenseSet<Operation *> declared;

  // The top-level operation being prepared and written; cleared after it.
  std::vector<std::unique_ptr<ScopeInfo>> scopePool;
  unsigned scopesUsed = 0;
  llvm::DenseMap<Operation *, ScopeInfo *> scopeOf;
  llvm::DenseMap<Operation *, ClassInfo> classes;
  llvm::DenseMap<const void *, StringRef> names;
  llvm::DenseSet<Value> folded;
  /// The pure expressions asked about by `isWrittenUse`: whether a written
  /// use takes one of their results.
  llvm::DenseMap<Operation *, bool> takenExpressions;
  /// Whether `op` is written wherever it stands, whether or not its results
  /// are used: what its rule says (`OpEmissionRule::isWrittenUnused`).
  bool isWrittenAnyway(Operation *op);
  /// Whether `op` is a constant: written as itself at each use, so that none
  /// of its operands is written (a comparison whose result its operands'
  /// types decide, say).
  bool isConstant(Operation *op);
  /// Whether a written use takes a result of `expression`, a pure
  /// expression or reference, directly or through others.
  bool isTakenExpression(Operation *expression);
  /// Block arguments written as the values they stand for (`foldBlock`).
  llvm::DenseMap<Value, Value> boundArguments;
  llvm::SetVector<Operation *> forwardDeclarations;
  /// What the folding analysis of a block uses, kept between blocks.
  struct {
    SmallVector<RuledOp, 32> ops;
    SmallVector<bool, 32> candidate;
    llvm::DenseMap<Operation *, unsigned> position;
    SmallVector<unsigned, 32> lastEffect;
    SmallVector<unsigned, 32> lastSuspension;
    SmallVector<unsigned, 32> evaluatedAt;
  } foldScratch;
  /// The made-up names asked for, in the order asked: where they are.
  struct MadeUpName {
    ScopeInfo *scope;
    /// In `requestsBefore` rather than `requests`.
    bool before;
    unsigned index;
  };
  SmallVector<MadeUpName> madeUpNames;
  bool preparationFailed = false;

  // While preparing: the operation being prepared, the scope it stands in,
  // the one it opened, and the classes around it with their current
  // member.
  Operation *preparing = nullptr;
  ScopeInfo *opened = nullptr;
  SmallVector<ScopeInfo *> prepScopes;
  /// The operations that opened the scopes in `prepScopes` but the file's.
  SmallVector<Operation *> scopeOwners;
  struct ClassFrame {
    Operation *op;
    ScopeInfo *scope;
    Operation *member;
    /// Where names asked for members before `member` go in `scope`.
    unsigned anchor;
  };
  SmallVector<ClassFrame> classStack;

  // While writing: the scopes entered.
  SmallVector<CppNameScope *> scopes;
  /// What the spellings of types refer to: the file-scope symbols they name
  /// and the text of the model's own they write.
  struct TypeUses {
    SmallVector<StringRef, 1> symbols;
    SmallVector<StringRef, 1> texts;
  };
  llvm::DenseMap<Type, TypeUses> typeUses;
  /// The spellings of types as they read where none of the names of file
  /// scope they refer to is hidden, with those names.
  struct TypeSpelling {
    std::string text;
    SmallVector<StringRef, 1> names;
  };
  llvm::DenseMap<Type, TypeSpelling> typeSpellings;
  /// While a type is spelled: the names of file scope it refers to, and
  /// whether one of them was written qualified.
  SmallVector<StringRef, 4> spellingNames;
  bool spellingQualified = false;
  unsigned spellingDepth = 0;
  /// Whether a reference to `name` of file scope is written qualified here.
  bool isHiddenHere(StringRef name, bool byBase = true) {
    return scopes.back()->hidesFileScopeName(name, byBase);
  }

  Declarations declarations;
  Dependencies dependencies;
  Preparation preparation;
  Printer printer;
};
} // namespace

//===----------------------------------------------------------------------===//
// What every step offers
//===----------------------------------------------------------------------===//

template <typename Base>
const EmissionRuleSet &SessionOf<Base>::getRules() const {
  return driver.rules;
}

template <typename Base>
const OpEmissionRule *SessionOf<Base>::getRule(Operation *op) {
  return driver.getRule(op);
}

template <typename Base> void SessionOf<Base>::requirePreamble(StringRef text) {
  if (driver.preambleSeen.insert(text).second)
    driver.preamble.push_back(text.str());
}

template <typename Base> void SessionOf<Base>::requirePrologue(StringRef text) {
  if (driver.prologueSeen.insert(text).second)
    driver.prologue.push_back(text.str());
}

template <typename Base>
void SessionOf<Base>::requireInclude(StringRef header) {
  auto [it, inserted] = driver.includeSeen.insert(header);
  if (inserted)
    driver.includes.push_back(it->getKey());
}

template <typename Base>
StringRef SessionOf<Base>::getDeclaredSymbolName(StringRef symbol) {
  return driver.symbolNames.lookup(symbol);
}

template <typename Base>
EmissionState &SessionOf<Base>::getStateSlot(
    TypeID id, llvm::function_ref<std::unique_ptr<EmissionState>()> make) {
  std::unique_ptr<EmissionState> &slot = driver.states[id];
  if (!slot)
    slot = make();
  return *slot;
}

//===----------------------------------------------------------------------===//
// File scope
//===----------------------------------------------------------------------===//

void Declarations::reserveName(StringRef name) {
  driver.reservedNames.push_back(name.str());
}

void Declarations::reserveNamesEverywhere(bool (*taken)(StringRef)) {
  if (!llvm::is_contained(driver.reservedEverywhere, taken))
    driver.reservedEverywhere.push_back(taken);
}

void Declarations::reserveFileScopeNames(bool (*taken)(StringRef)) {
  if (!llvm::is_contained(driver.reservedAtFileScope, taken))
    driver.reservedAtFileScope.push_back(taken);
}

void Declarations::declareSymbol(StringAttr symbol, Operation *op,
                                 bool (*alsoTaken)(StringRef)) {
  driver.symbolOps[symbol.getValue()] = op;
  driver.symbols.push_back({symbol, op, {}, alsoTaken});
}

void Declarations::declareExactSymbol(StringAttr symbol, Operation *op,
                                      StringRef takenMessage) {
  driver.symbolOps[symbol.getValue()] = op;
  driver.exactSymbols.push_back({symbol, op, takenMessage.str()});
}

void Declarations::declareProgram() { driver.program = true; }

Operation *Dependencies::lookupSymbol(StringRef symbol) {
  return driver.symbolOps.lookup(symbol);
}

void Dependencies::addDependency(Operation *dependency, Operation *where) {
  current->push_back({dependency, where});
}

/// Every top-level operation declares what it defines; then the names that
/// others' headers declare are taken, the names that must stand as they are
/// claimed, and the rest handed out, the ones that can stand as they are
/// first.
LogicalResult Driver::declareFileScope() {
  for (Operation &op : *module.getBody())
    if (const OpEmissionRule *rule = getRule(&op))
      if (failed(rule->declareSymbols(&op, declarations)))
        return failure();

  for (CppNameScope::TakenNames taken : reservedEverywhere)
    globalScope.reserveEverywhere(taken);
  for (CppNameScope::TakenNames taken : reservedAtFileScope)
    globalScope.reserveAtFileScope(taken);
  for (const std::string &name : reservedNames)
    globalScope.reserve(name);
  for (SymbolRequest &request : exactSymbols) {
    StringRef name = request.symbol.getValue();
    // The headers declare the entry point for the model to define.
    bool taken = isCppEntryPointName(name) ? globalScope.isTakenHere(name)
                                           : globalScope.isTaken(name);
    if (taken)
      return request.op->emitError() << request.takenMessage;
    globalScope.reserve(name);
    symbolNames[name] = name;
  }
  // The names that can stand as they are first, then the others.
  SmallVector<SymbolRequest *> rest;
  for (SymbolRequest &request : symbols) {
    StringRef name = request.symbol.getValue();
    StringRef exact = globalScope.claimExact(name, request.alsoTaken);
    if (exact.empty())
      rest.push_back(&request);
    else
      symbolNames[name] = exact;
  }
  for (SymbolRequest *request : rest)
    symbolNames[request->symbol.getValue()] =
        globalScope.claim(request->symbol.getValue(), request->alsoTaken);
  return success();
}

/// Writes the top-level operations, each after those it depends on, keeping
/// the IR order otherwise: an operation whose dependencies come later in the
/// IR waits until they are out, so nothing moves ahead of what precedes it
/// in the IR (the helper types of an `emitc.verbatim` before it, say). An
/// operation's dependencies are collected when the IR order reaches it, just
/// before it is written. What still waits at the end waits on a cycle.
LogicalResult Driver::emitInOrder() {
  SmallVector<Operation *> ops;
  llvm::DenseMap<Operation *, unsigned> position;
  for (Operation &op : *module.getBody()) {
    position[&op] = ops.size();
    ops.push_back(&op);
  }
  // The operations that may come out, first in IR order first.
  auto later = [&](Operation *a, Operation *b) {
    return position[a] > position[b];
  };
  std::priority_queue<Operation *, std::vector<Operation *>, decltype(later)>
      ready(later);
  llvm::DenseSet<Operation *> done;
  llvm::DenseMap<Operation *, unsigned> waitingFor;
  llvm::DenseMap<Operation *, SmallVector<Operation *>> dependents;
  DependencyMap waiting;
  SmallVector<std::pair<Operation *, Operation *>> deps;
  for (Operation *op : ops) {
    deps.clear();
    if (const OpEmissionRule *rule = getRule(op)) {
      dependencies.current = &deps;
      if (failed(rule->collectDependencies(op, dependencies)))
        return failure();
    }
    llvm::SmallSetVector<Operation *, 4> pending;
    for (auto &[dependency, where] : deps)
      if (!done.contains(dependency))
        pending.insert(dependency);
    if (!pending.empty()) {
      waitingFor[op] = pending.size();
      for (Operation *dependency : pending)
        dependents[dependency].push_back(op);
      waiting[op] = deps;
      continue;
    }
    ready.push(op);
    while (!ready.empty()) {
      Operation *next = ready.top();
      ready.pop();
      if (failed(emitTopLevel(next)))
        return failure();
      done.insert(next);
      waiting.erase(next);
      for (Operation *dependent : dependents.lookup(next))
        if (--waitingFor[dependent] == 0)
          ready.push(dependent);
    }
  }
  if (waiting.empty())
    return success();
  SmallVector<Operation *> stuck;
  for (Operation *op : ops)
    if (waiting.count(op))
      stuck.push_back(op);
  if (failed(checkDependencyCycles(stuck, waiting)))
    return failure();
  return stuck.front()->emitError()
         << "'" << stuck.front()->getName() << "' waits on what never comes";
}

/// Reports, through the rule of the operation that closes it, a cycle of
/// dependencies: an operation that would have to come after itself.
LogicalResult Driver::checkDependencyCycles(ArrayRef<Operation *> ops,
                                            const DependencyMap &deps) {
  enum class State { Unvisited, Active, Done };
  llvm::DenseMap<Operation *, State> state;
  struct Frame {
    Operation *op;
    ArrayRef<std::pair<Operation *, Operation *>> deps;
    unsigned next = 0;
  };
  auto depsOf = [&](Operation *op) {
    auto it = deps.find(op);
    return it == deps.end()
               ? ArrayRef<std::pair<Operation *, Operation *>>()
               : ArrayRef<std::pair<Operation *, Operation *>>(it->second);
  };

  for (Operation *root : ops) {
    if (state[root] != State::Unvisited || depsOf(root).empty())
      continue;
    // An explicit stack: chains of dependencies may be long.
    SmallVector<Frame> stack;
    stack.push_back({root, depsOf(root)});
    state[root] = State::Active;
    while (!stack.empty()) {
      Frame &frame = stack.back();
      if (frame.next == frame.deps.size()) {
        state[frame.op] = State::Done;
        stack.pop_back();
        continue;
      }
      auto [target, where] = frame.deps[frame.next++];
      State &targetState = state[target];
      if (targetState == State::Done)
        continue;
      if (targetState == State::Active) {
        SmallVector<Operation *> cycle;
        bool inCycle = false;
        for (Frame &f : stack) {
          inCycle |= f.op == target;
          if (inCycle)
            cycle.push_back(f.op);
        }
        return getRule(cycle.back())->reportDependencyCycle(where, cycle);
      }
      targetState = State::Active;
      stack.push_back({target, depsOf(target)});
    }
  }
  return success();
}

//===----------------------------------------------------------------------===//
// Preparing a top-level operation
//===----------------------------------------------------------------------===//

void Preparation::openScope(ScopeKind kind, bool (*taken)(StringRef)) {
  Driver &d = driver;
  d.opened = d.newScope(&d.prepScopes.back()->names, taken, kind);
  d.scopeOf[d.preparing] = d.opened;
}

void Preparation::reserveName(StringRef name, StringRef what) {
  Driver &d = driver;
  (d.opened ? d.opened : d.prepScopes.back())
      ->names.reserve(name, d.saver.save(what));
}

void Driver::claimNow(CppNameScope &scope, const void *key, StringRef irName) {
  names[key] = scope.claim(irName);
}

void Preparation::declareName(Value value, StringRef irName) {
  Driver &d = driver;
  ScopeInfo *scope = d.prepScopes.back();
  // The file scope's names are the symbols', handed out before.
  if (scope == &d.fileScope)
    return d.claimNow(scope->names, value.getAsOpaquePointer(), irName);
  scope->requests.push_back({value.getAsOpaquePointer(), d.saver.save(irName)});
}

void Preparation::declareInnerName(Value value, StringRef irName,
                                   StringRef what) {
  Driver &d = driver;
  ScopeInfo *scope = d.opened ? d.opened : d.prepScopes.back();
  scope->requests.push_back({value.getAsOpaquePointer(), d.saver.save(irName),
                             /*madeUp=*/false, d.saver.save(what)});
}

void Preparation::declareMadeUpName(Value value, StringRef base) {
  Driver &d = driver;
  ScopeInfo *scope = d.prepScopes.back();
  if (scope == &d.fileScope)
    return d.claimNow(scope->names, value.getAsOpaquePointer(), base);
  d.madeUpNames.push_back(
      {scope, false, static_cast<unsigned>(scope->requests.size())});
  scope->requests.push_back(
      {value.getAsOpaquePointer(), d.saver.save(base), /*madeUp=*/true});
}

LogicalResult Preparation::declareClassMemberName(const void *key,
                                                  StringRef base) {
  Driver &d = driver;
  if (d.classStack.empty())
    return d.preparing->emitError()
           << '\'' << d.preparing->getName()
           << "' adds a member to a class, but stands in none";
  Driver::ClassFrame &frame = d.classStack.back();
  d.madeUpNames.push_back(
      {frame.scope, true,
       static_cast<unsigned>(frame.scope->requestsBefore.size())});
  frame.scope->requestsBefore.push_back(
      {frame.anchor, {key, d.saver.save(base), /*madeUp=*/true}});
  return success();
}

LogicalResult Preparation::addClassPart(ClassPart part) {
  Driver &d = driver;
  if (d.classStack.empty())
    return d.preparing->emitError() << '\'' << d.preparing->getName()
                                    << "' adds to a class, but stands in none";
  Driver::ClassFrame &frame = d.classStack.back();
  ClassInfo &info = d.classes[frame.op];
  if (part == ClassPart::Member)
    info.membersBefore[frame.member].push_back(d.preparing);
  else
    info.partsOf(part).push_back(d.preparing);
  return success();
}

Operation *Preparation::getEnclosingClass() {
  return driver.classStack.empty() ? nullptr : driver.classStack.back().op;
}

Operation *Preparation::getEnclosingMember() {
  return driver.classStack.empty() ? nullptr : driver.classStack.back().member;
}

StringRef Preparation::getValueName(Value value) {
  return driver.valueNames ? driver.valueNames->lookup(value) : StringRef();
}

void Preparation::noteSymbolUse(StringRef symbol) {
  Operation *definition = driver.symbolOps.lookup(symbol);
  if (definition && !driver.declared.contains(definition))
    driver.forwardDeclarations.insert(definition);
}

void Preparation::noteOpaqueText(StringRef text) {
  Driver &d = driver;
  d.takeTextNames(text, d.opened ? d.opened : d.prepScopes.back());
}

void Driver::takeTextNames(StringRef text, ScopeInfo *scope) {
  // The scopes around `scope`: the ones being prepared, and the one `scope`
  // itself is when the operation opened it.
  auto takeInAll = [&](StringRef name) {
    if (isReservedCppName(name))
      return;
    if (scope == opened && scope != &fileScope)
      scope->names.takeForMadeUpNames(name);
    for (ScopeInfo *around : prepScopes)
      if (around != &fileScope)
        around->names.takeForMadeUpNames(name);
  };
  forEachLookedUpIdentifier(text, takeInAll);
}

void Driver::visitForPreparation(Operation *op) {
  preparing = op;
  opened = nullptr;
  // A member of the class around: the names its operations ask for the
  // class go before its own.
  if (!classStack.empty() && op->getParentOp() == classStack.back().op) {
    ClassFrame &frame = classStack.back();
    frame.member = op;
    frame.anchor = frame.scope->requests.size();
  }
  if (const OpEmissionRule *rule = getRule(op))
    if (failed(rule->prepare(op, preparation)))
      preparationFailed = true;
  // The types of the values it defines may name symbols defined later, and
  // write text of the model's own.
  ScopeInfo *scope = opened ? opened : prepScopes.back();
  for (Type type : op->getResultTypes())
    noteTypeUses(type, scope);
  for (Region &region : op->getRegions())
    if (!region.empty())
      for (Type type : region.front().getArgumentTypes())
        noteTypeUses(type, scope);
  if (!opened)
    return;
  prepScopes.push_back(opened);
  scopeOwners.push_back(op);
  if (opened->kind == ScopeKind::Class)
    classStack.push_back({op, opened, nullptr, 0});
}

void Driver::noteTypeUses(Type type, ScopeInfo *scope) {
  auto [it, inserted] = typeUses.try_emplace(type);
  if (inserted)
    type.walk([&, &uses = it->second](Type nested) {
      if (const TypeEmissionRule *rule = rules.lookup(nested.getTypeID())) {
        rule->collectSymbolUses(nested, uses.symbols);
        rule->collectOpaqueText(nested, uses.texts);
      }
    });
  const TypeUses &uses = typeUses.find(type)->second;
  for (StringRef symbol : uses.symbols)
    preparation.noteSymbolUse(symbol);
  for (StringRef text : uses.texts)
    takeTextNames(text, scope);
}

void Driver::leaveAfterPreparation(Operation *op) {
  if (!scopeOwners.empty() && scopeOwners.back() == op) {
    if (!classStack.empty() && classStack.back().op == op)
      classStack.pop_back();
    prepScopes.pop_back();
    scopeOwners.pop_back();
  }
  if (!classStack.empty() && classStack.back().member == op)
    classStack.back().member = nullptr;
}

/// The first operation nested in `op`, if any.
static Operation *getFirstNested(Operation *op) {
  for (Region &region : op->getRegions())
    for (Block &block : region)
      if (!block.empty())
        return &block.front();
  return nullptr;
}

/// The operation after `op` in the walk of its parent, if any.
static Operation *getNextInParent(Operation *op) {
  if (Operation *next = op->getNextNode())
    return next;
  Block *block = op->getBlock();
  for (Block *next = block->getNextNode(); next; next = next->getNextNode())
    if (!next->empty())
      return &next->front();
  Region *region = block->getParent();
  Operation *parent = region->getParentOp();
  for (unsigned i = region->getRegionNumber() + 1, e = parent->getNumRegions();
       i != e; ++i)
    for (Block &next : parent->getRegion(i))
      if (!next.empty())
        return &next.front();
  return nullptr;
}

/// Prepares `top` and everything nested in it, outer before inner, then
/// hands out the names asked for. Every operation is prepared even after
/// one failed, so that every error is reported.
LogicalResult Driver::prepareTopLevel(Operation *top) {
  prepScopes.assign({&fileScope});
  preparationFailed = false;
  // A walk without a stack: IR may nest deeply.
  Operation *op = top;
  while (op) {
    visitForPreparation(op);
    if (Operation *nested = getFirstNested(op)) {
      op = nested;
      continue;
    }
    // Leave `op` and every operation whose last nested operation it is.
    for (;;) {
      leaveAfterPreparation(op);
      if (op == top) {
        op = nullptr;
        break;
      }
      if (Operation *next = getNextInParent(op)) {
        op = next;
        break;
      }
      op = op->getParentOp();
    }
  }
  prepScopes.clear();
  preparing = nullptr;
  opened = nullptr;
  if (preparationFailed)
    return failure();
  if (!madeUpNames.empty())
    makeUpNames();
  nameScopes();
  return success();
}

/// Makes each made-up name differ from every name the IR gives in the
/// top-level operation and from the made-up names before it: the base, or
/// the base with the first numeric suffix that is free.
void Driver::makeUpNames() {
  llvm::DenseSet<StringRef> taken;
  for (const std::unique_ptr<ScopeInfo> &scope : usedScopes())
    for (const NameRequest &request : scope->requests)
      if (!request.madeUp)
        taken.insert(request.irName);
  std::string name;
  for (const MadeUpName &where : madeUpNames) {
    NameRequest &request = where.before
                               ? where.scope->requestsBefore[where.index].second
                               : where.scope->requests[where.index];
    name = request.irName.str();
    for (unsigned i = 1; taken.contains(name); ++i)
      name = (request.irName + "_" + Twine(i)).str();
    request.irName = saver.save(name);
    taken.insert(request.irName);
  }
}

/// Hands out the names of every scope, outer scopes first: in each, the
/// names that can stand as they are first, then the others made legal and
/// unique, in the order asked for.
void Driver::nameScopes() {
  SmallVector<NameRequest> ordered;
  SmallVector<unsigned> rest;
  for (const std::unique_ptr<ScopeInfo> &scope : usedScopes()) {
    ArrayRef<NameRequest> requests = scope->requests;
    if (!scope->requestsBefore.empty()) {
      ordered.clear();
      auto before = scope->requestsBefore.begin();
      auto end = scope->requestsBefore.end();
      for (unsigned i = 0, e = scope->requests.size(); i <= e; ++i) {
        for (; before != end && before->first == i; ++before)
          ordered.push_back(before->second);
        if (i != e)
          ordered.push_back(scope->requests[i]);
      }
      requests = ordered;
    }
    if (requests.empty())
      continue;
    // Made-up names hide no name of the file scope, which the scope may use.
    rest.clear();
    for (auto [index, request] : llvm::enumerate(requests)) {
      StringRef exact = scope->names.claimExact(request.irName, nullptr,
                                                /*madeUp=*/request.madeUp);
      if (exact.empty())
        rest.push_back(index);
      else
        names[request.key] = exact;
    }
    for (unsigned index : rest) {
      const NameRequest &request = requests[index];
      StringRef name = scope->names.claim(request.irName, nullptr,
                                          /*madeUp=*/request.madeUp);
      names[request.key] = name;
      // A member that code outside the class reaches by name.
      if (scope->kind == ScopeKind::Class && !request.madeUp)
        warnRenamedMember(*scope, request, name);
    }
  }
}

void Driver::warnRenamedMember(const ScopeInfo &scope,
                               const NameRequest &request, StringRef name) {
  Value value = Value::getFromOpaquePointer(request.key);
  // A port built without a location of its own is told at its module.
  Location loc = value.getLoc();
  if (auto arg = dyn_cast<BlockArgument>(value); arg && isa<UnknownLoc>(loc))
    loc = arg.getOwner()->getParentOp()->getLoc();
  InFlightDiagnostic diag = emitWarning(loc);
  if (auto arg = dyn_cast<BlockArgument>(value))
    diag << '\'' << arg.getOwner()->getParentOp()->getName() << "' "
         << (request.what.empty() ? StringRef("argument") : request.what);
  else
    diag << '\'' << value.getDefiningOp()->getName() << '\'';
  std::string irName;
  llvm::raw_string_ostream os(irName);
  llvm::printEscapedString(request.irName, os);
  diag << " \"" << irName << "\" is named '" << name
       << "' in C++: " << scope.names.explainTaken(request.irName);
}

//===----------------------------------------------------------------------===//
// Writing
//===----------------------------------------------------------------------===//

Driver::RuleSlot &Driver::getSlot(Operation *op) {
  // Looked up by name once per operation name, unless two names take turns
  // in one slot.
  void *name = op->getName().getAsOpaquePointer();
  auto bits = reinterpret_cast<uintptr_t>(name);
  RuleSlot &slot = ruleOf[((bits >> 4) ^ (bits >> 12)) % ruleOf.size()];
  if (slot.name != name)
    slot = {name, rules.lookup(op->getName()), isa<OpAsmOpInterface>(op)};
  return slot;
}

const OpEmissionRule *Driver::getRule(Operation *op) {
  return getSlot(op).rule;
}

const OpEmissionRule *Driver::requireRule(Operation *op) {
  const OpEmissionRule *rule = getRule(op);
  if (!rule)
    op->emitError() << '\'' << op->getName() << "' has no C++ emission rule";
  return rule;
}

raw_ostream &Printer::stream() { return driver.body; }

void Printer::changeIndent(int levels) { driver.body.changeIndent(levels); }

void Printer::enterScope(Operation *op) {
  Driver &d = driver;
  if (!op) {
    d.scopes.push_back(
        &d.newScope(d.scopes.back(), nullptr, ScopeKind::Body)->names);
    return;
  }
  ScopeInfo *scope = d.scopeOf.lookup(op);
  d.scopes.push_back(scope ? &scope->names : d.scopes.back());
}

void Printer::leaveScope() { driver.scopes.pop_back(); }

LogicalResult Printer::emitType(Type type, Location loc) {
  Driver &d = driver;
  if (d.spellingDepth == 0)
    d.spellingNames.clear();
  // A spelling kept reads the same wherever none of the names of file scope
  // it refers to (a class, `int32_t`) is hidden.
  auto it = d.typeSpellings.find(type);
  bool known = it != d.typeSpellings.end();
  if (known && llvm::none_of(it->second.names, [&](StringRef name) {
        return d.isHiddenHere(name);
      })) {
    d.body << it->second.text;
    if (d.spellingDepth)
      d.spellingNames.append(it->second.names);
    return success();
  }
  const TypeEmissionRule *rule = d.rules.lookup(type.getTypeID());
  if (!rule)
    return emitError(loc) << "type " << type << " has no C++ form";

  // The spelling is kept if it qualifies none of the names it refers to.
  std::optional<BodyStream::Position> start;
  if (!known)
    start = d.body.beginText();
  size_t firstName = d.spellingNames.size();
  bool outerQualified = d.spellingQualified;
  d.spellingQualified = false;
  ++d.spellingDepth;
  LogicalResult result = rule->emitType(type, loc, *this);
  --d.spellingDepth;
  bool qualified = d.spellingQualified;
  d.spellingQualified = outerQualified || qualified;
  if (failed(result))
    return failure();
  if (start && !qualified) {
    Driver::TypeSpelling &spelling = d.typeSpellings[type];
    spelling.text = d.body.textSince(*start);
    for (StringRef name :
         ArrayRef<StringRef>(d.spellingNames).drop_front(firstName))
      if (!llvm::is_contained(spelling.names, name))
        spelling.names.push_back(name);
  }
  return success();
}

LogicalResult Printer::emitDeclaration(Type type, StringRef name,
                                       Location loc) {
  const TypeEmissionRule *rule = driver.rules.lookup(type.getTypeID());
  if (!rule)
    return emitError(loc) << "type " << type << " has no C++ form";
  return rule->emitDeclaration(type, name, loc, *this);
}

StringRef Printer::getName(Value value) {
  return driver.names.lookup(value.getAsOpaquePointer());
}

StringRef Printer::getName(const void *key) { return driver.names.lookup(key); }

bool Printer::isFolded(Value value) { return driver.folded.contains(value); }

bool Printer::isWrittenUse(OpOperand &use) {
  Operation *user = use.getOwner();
  return !driver.isConstant(user) &&
         (driver.isWrittenAnyway(user) || driver.isTakenExpression(user));
}

bool Driver::isConstant(Operation *op) {
  const OpEmissionRule *rule = getRule(op);
  return rule && rule->getResultKind(op) == ResultKind::Constant;
}

bool Driver::isWrittenAnyway(Operation *op) {
  const OpEmissionRule *rule = getRule(op);
  return !rule || rule->isWrittenUnused(op);
}

bool Driver::isTakenExpression(Operation *expression) {
  if (auto it = takenExpressions.find(expression); it != takenExpressions.end())
    return it->second;
  // Depth first through the users, without recursion: chains of expressions
  // may be long. An expression on the stack is taken as soon as one of its
  // users is; one whose users are all done is not (nor is one met again
  // through a cycle of a graph region while it is on the stack).
  struct Frame {
    Operation *op;
    Operation::use_iterator next, end;
  };
  SmallVector<Frame, 8> stack;
  auto push = [&](Operation *op) {
    takenExpressions[op] = false;
    stack.push_back({op, op->use_begin(), op->use_end()});
  };
  push(expression);
  while (!stack.empty()) {
    Frame &frame = stack.back();
    if (frame.next == frame.end) {
      stack.pop_back();
      continue;
    }
    Operation *user = (frame.next++)->getOwner();
    bool taken;
    if (isConstant(user)) {
      continue;
    } else if (isWrittenAnyway(user)) {
      taken = true;
    } else if (auto it = takenExpressions.find(user);
               it != takenExpressions.end()) {
      taken = it->second;
    } else {
      push(user);
      continue;
    }
    if (taken) {
      for (Frame &onStack : stack)
        takenExpressions[onStack.op] = true;
      return true;
    }
  }
  return false;
}

Type Printer::getConvertedType() { return driver.convertedType; }

Precedence Printer::getPrecedence(Value value, Type convertedTo) {
  Driver &d = driver;
  if (!d.names.lookup(value.getAsOpaquePointer()).empty())
    return Precedence::Primary;
  if (!d.boundArguments.empty())
    if (Value bound = d.boundArguments.lookup(value))
      return getPrecedence(bound, convertedTo);
  Operation *op = value.getDefiningOp();
  const OpEmissionRule *rule = op ? d.getRule(op) : nullptr;
  if (!rule)
    return Precedence::Primary;
  Type outer = d.convertedType;
  d.convertedType = convertedTo;
  Precedence precedence = rule->getPrecedenceWhere(op, *this);
  d.convertedType = outer;
  return precedence;
}

LogicalResult Printer::emitValue(Value value, Precedence context,
                                 Type convertedTo) {
  Driver &d = driver;
  if (StringRef name = d.names.lookup(value.getAsOpaquePointer());
      !name.empty()) {
    d.body << name;
    return success();
  }
  if (!d.boundArguments.empty())
    if (Value bound = d.boundArguments.lookup(value))
      return emitValue(bound, context, convertedTo);
  Operation *op = value.getDefiningOp();
  const OpEmissionRule *rule = op ? d.getRule(op) : nullptr;
  ResultKind kind = rule ? rule->getResultKind(op) : ResultKind::Statement;
  // A folded value or a constant is the operation's expression; a result
  // written at each use is the rule's to write.
  bool isExpression =
      rule && (d.folded.contains(value) || kind == ResultKind::Constant);
  unsigned index = op ? cast<OpResult>(value).getResultNumber() : 0;
  if (!rule || !(isExpression || rule->isResultReference(op, index))) {
    // Only a value whose definition was not written yet gets here: a use
    // before its definition in a graph region, say.
    Location loc = op ? op->getLoc() : value.getParentRegion()->getLoc();
    return emitError(loc) << "value is used where its C++ definition is not "
                             "visible";
  }
  // The rule sees where its expression stands while it decides its
  // precedence and writes it; what it writes nested sees its own place.
  Type outer = d.convertedType;
  d.convertedType = convertedTo;
  bool parenthesize = rule->getPrecedenceWhere(op, *this) < context;
  if (parenthesize)
    d.body << '(';
  LogicalResult written = isExpression
                              ? rule->emitExpression(op, *this)
                              : rule->emitResultReference(op, index, *this);
  if (parenthesize)
    d.body << ')';
  d.convertedType = outer;
  return written;
}

std::string Printer::getSymbolName(StringRef symbol) {
  StringRef name = driver.symbolNames.lookup(symbol);
  if (name.empty())
    return {};
  return getFileScopeReference(name, /*byBase=*/true);
}

std::string Printer::getFileScopeReference(StringRef name, bool byBase) {
  Driver &d = driver;
  if (d.spellingDepth)
    d.spellingNames.push_back(name);
  // A member or local of the same name hides it, and so may a name that the
  // scope keeps free (a member of a base class).
  if (!d.isHiddenHere(name, byBase))
    return name.str();
  d.spellingQualified = true;
  return ("::" + name).str();
}

LogicalResult Printer::emitResultDeclaration(Operation *op, Type type) {
  if (op->getNumResults() == 0)
    return success();
  if (op->getNumResults() > 1)
    return op->emitError() << '\'' << op->getName()
                           << "' with more than one result has no C++ form";
  Value result = op->getResult(0);
  if (!type)
    type = result.getType();
  if (failed(emitDeclaration(type, declareName(result), op->getLoc())))
    return failure();
  driver.body << " = ";
  // The expression that follows initialises a local of that type.
  driver.convertedType = type;
  return success();
}

/// The name that the operation defining `value` suggests for it, as the IR
/// printer would print it; empty when there is none.
StringRef Driver::getSuggestedName(Value value) {
  StringRef suggested;
  auto setName = [&](Value named, StringRef name) {
    if (named == value)
      suggested = name;
  };
  if (Operation *op = value.getDefiningOp()) {
    if (getSlot(op).suggestsNames)
      cast<OpAsmOpInterface>(op).getAsmResultNames(setName);
  } else if (Operation *parent = value.getParentBlock()->getParentOp()) {
    if (auto asmOp = dyn_cast<OpAsmOpInterface>(parent))
      for (Region &region : parent->getRegions())
        asmOp.getAsmBlockArgumentNames(region, setName);
  }
  return suggested;
}

StringRef Printer::declareName(Value value) {
  // A value takes the name its operation suggests, else the one the IR's
  // text gave it; like a made-up name, either hides no symbol and captures
  // nothing that text looks up. Values without either are numbered in their
  // body: `v0`, `v1`, ...
  Driver &d = driver;
  StringRef suggested = d.getSuggestedName(value);
  StringRef name;
  if (!suggested.empty()) {
    name = d.currentScope().claim(suggested, nullptr, /*madeUp=*/true);
  } else if (StringRef irName =
                 d.valueNames ? d.valueNames->lookup(value) : StringRef();
             !irName.empty()) {
    name = d.currentScope().claim(irName, nullptr, /*madeUp=*/true);
  } else {
    name = d.currentScope().claimNumbered("v");
  }
  d.names[value.getAsOpaquePointer()] = name;
  return name;
}

StringRef Printer::claimNumberedName(StringRef prefix) {
  return driver.currentScope().claimNumbered(prefix);
}

LogicalResult Printer::emitOperation(Operation *op) {
  const OpEmissionRule *rule = driver.requireRule(op);
  return rule ? rule->emitStatement(op, *this) : failure();
}

/// Decides which values of `block` fold into their user, and lists the
/// operations to write with their rules (null where there is none). An
/// expression folds when it has one use, in an operation of the same block
/// that takes a folded operand there, and no evaluation barrier stands
/// between the expression and the place where its user is evaluated: the
/// fold must not move the evaluation across anything that could change what
/// it reads.
void Driver::analyzeFolding(Block &block, SmallVectorImpl<RuledOp> &toWrite) {
  // The candidates: expressions with one use, in an operation of this block
  // that takes a folded operand there.
  SmallVectorImpl<RuledOp> &ops = foldScratch.ops;
  SmallVectorImpl<bool> &candidate = foldScratch.candidate;
  ops.clear();
  candidate.clear();
  bool anyCandidate = false;
  for (Operation &op : block) {
    const OpEmissionRule *rule = getRule(&op);
    ops.push_back({&op, rule});
    candidate.push_back(false);
    if (!rule || op.getNumResults() != 1 || !op.getResult(0).hasOneUse() ||
        rule->getResultKind(&op) != ResultKind::Expression)
      continue;
    OpOperand &use = *op.getResult(0).use_begin();
    Operation *owner = use.getOwner();
    if (owner->getBlock() != &block)
      continue;
    const OpEmissionRule *userRule = getRule(owner);
    ResultKind userKind =
        userRule ? userRule->getResultKind(owner) : ResultKind::Statement;
    if (!userRule || userKind == ResultKind::Reference ||
        userKind == ResultKind::Constant ||
        !userRule->acceptsFoldedOperand(owner, use.getOperandNumber()))
      continue;
    candidate.back() = true;
    anyCandidate = true;
  }
  if (!anyCandidate) {
    toWrite.append(ops.begin(), ops.end());
    return;
  }

  llvm::DenseMap<Operation *, unsigned> &position = foldScratch.position;
  position.clear();
  for (auto [index, op] : llvm::enumerate(ops))
    position[op.first] = index;
  // lastEffect[i]: one past the position of the last evaluation barrier
  // before position i; 0 when there is none. lastSuspension[i] the same for
  // the barriers that may suspend the process.
  SmallVectorImpl<unsigned> &lastEffect = foldScratch.lastEffect;
  SmallVectorImpl<unsigned> &lastSuspension = foldScratch.lastSuspension;
  lastEffect.assign(ops.size() + 1, 0);
  lastSuspension.assign(ops.size() + 1, 0);
  for (unsigned i = 0; i < ops.size(); ++i) {
    auto [op, rule] = ops[i];
    bool barrier = rule ? rule->isEvaluationBarrier(op) : hasSideEffects(op);
    bool suspends = barrier && (!rule || rule->maySuspend(op));
    lastEffect[i + 1] = barrier ? i + 1 : lastEffect[i];
    lastSuspension[i + 1] = suspends ? i + 1 : lastSuspension[i];
  }

  // Where each operation is evaluated, filled from the back so that a
  // user's place is known before its operands are looked at. An expression
  // with effects that folds takes its effects to where it is evaluated: for
  // what is evaluated there too, it no longer stands between.
  SmallVectorImpl<unsigned> &evaluatedAt = foldScratch.evaluatedAt;
  evaluatedAt.assign(ops.size(), 0);
  auto lastBarrierBefore = [&](SmallVectorImpl<unsigned> &barriers,
                               unsigned at) {
    unsigned last = barriers[at];
    while (last && evaluatedAt[last - 1] == at && last - 1 != at)
      last = barriers[last - 1];
    return last;
  };
  for (unsigned i = ops.size(); i-- > 0;) {
    evaluatedAt[i] = i;
    if (!candidate[i])
      continue;
    auto [op, rule] = ops[i];
    OpOperand &use = *op->getResult(0).use_begin();
    unsigned userAt = position[use.getOwner()];
    unsigned at = evaluatedAt[userAt];
    bool fold = at >= i;
    if (fold && lastEffect[i + 1] == i + 1) {
      // An expression with effects of its own folds only into what its user
      // evaluates first, with nothing evaluated between the two.
      fold = at == userAt && lastBarrierBefore(lastEffect, at) == i + 1 &&
             ops[userAt].second->evaluatesFirst(use.getOwner(),
                                                use.getOperandNumber());
      for (unsigned k = i + 1; fold && k < userAt; ++k)
        fold = evaluatedAt[k] >= userAt;
    } else if (fold) {
      // What reads only the channels may pass what does not suspend.
      SmallVectorImpl<unsigned> &barriers =
          rule->readsOnlyStableState(op) ? lastSuspension : lastEffect;
      fold = lastBarrierBefore(barriers, at) <= i + 1;
    }
    if (!fold) {
      candidate[i] = false;
      continue;
    }
    folded.insert(op->getResult(0));
    evaluatedAt[i] = at;
  }
  for (auto [index, op] : llvm::enumerate(ops))
    if (!candidate[index])
      toWrite.push_back(op);
}

LogicalResult Printer::foldBlock(Block &block, ValueRange arguments) {
  Driver &d = driver;
  for (auto [argument, value] : llvm::zip(block.getArguments(), arguments))
    d.boundArguments[argument] = value;
  for (Operation &op : block.without_terminator()) {
    const OpEmissionRule *rule = d.requireRule(&op);
    if (!rule)
      return failure();
    if (rule->getResultKind(&op) == ResultKind::Statement)
      return op.emitError()
             << '\'' << op.getName() << "' has no C++ expression form";
    for (Value result : op.getResults())
      d.folded.insert(result);
  }
  return success();
}

LogicalResult Printer::emitBlock(Block &block) {
  Driver &d = driver;
  SmallVector<Driver::RuledOp, 16> toWrite;
  d.analyzeFolding(block, toWrite);
  // In a class, the members that operations nested in a member add come
  // before that member.
  ClassInfo *info = nullptr;
  if (!d.classes.empty())
    if (auto it = d.classes.find(block.getParentOp()); it != d.classes.end())
      if (!it->second.membersBefore.empty())
        info = &it->second;
  for (auto [op, rule] : toWrite) {
    if (info)
      if (auto it = info->membersBefore.find(op);
          it != info->membersBefore.end())
        for (Operation *contributor : it->second)
          if (failed(
                  d.getRule(contributor)
                      ->emitClassPart(contributor, ClassPart::Member, *this)))
            return failure();
    if (!rule)
      return op->emitError()
             << '\'' << op->getName() << "' has no C++ emission rule";
    // A statement converts nothing until it says so.
    d.convertedType = {};
    if (failed(rule->emitStatement(op, *this)))
      return failure();
  }
  d.convertedType = {};
  return success();
}

LogicalResult Printer::emitBracedRegion(Region &region) {
  driver.body << "{\n";
  {
    Indent indent(*this);
    if (!region.empty()) {
      if (!region.hasOneBlock())
        return emitError(region.getLoc())
               << "a region of more than one block has no C++ form";
      if (failed(emitBlock(region.front())))
        return failure();
    }
  }
  driver.body << '}';
  return success();
}

bool Printer::hasClassParts(Operation *classOp, ClassPart part) {
  auto it = driver.classes.find(classOp);
  if (it == driver.classes.end())
    return false;
  if (part == ClassPart::Member)
    return !it->second.membersBefore.empty();
  return !it->second.partsOf(part).empty();
}

LogicalResult Printer::emitClassParts(Operation *classOp, ClassPart part) {
  auto it = driver.classes.find(classOp);
  if (it == driver.classes.end() || part == ClassPart::Member)
    return success();
  for (Operation *contributor : it->second.partsOf(part))
    if (failed(driver.getRule(contributor)
                   ->emitClassPart(contributor, part, *this)))
      return failure();
  return success();
}

/// Prepares and writes a top-level operation, after the forward
/// declarations of what it uses before its place.
LogicalResult Driver::emitTopLevel(Operation *op) {
  declared.insert(op);
  LogicalResult result = prepareTopLevel(op);
  const OpEmissionRule *rule = succeeded(result) ? requireRule(op) : nullptr;
  if (!rule)
    result = failure();
  scopes.assign({&globalScope});
  for (unsigned i = 0; succeeded(result) && i < forwardDeclarations.size();
       ++i) {
    Operation *used = forwardDeclarations[i];
    if (!declared.insert(used).second)
      continue;
    if (const OpEmissionRule *usedRule = getRule(used))
      result = usedRule->emitForwardDeclaration(used, printer);
  }
  if (succeeded(result))
    result = rule->emitStatement(op, printer);

  // Every table is as small as one top-level operation.
  scopesUsed = 0;
  scopeOf.clear();
  classes.clear();
  names.clear();
  folded.clear();
  boundArguments.clear();
  forwardDeclarations.clear();
  madeUpNames.clear();
  return result;
}

LogicalResult Driver::run() {
  if (failed(declareFileScope()))
    return failure();
  return emitInOrder();
}

void Driver::print(raw_ostream &os) {
  os << "// Generated by systemc-translate --export-systemc.\n";
  if (!program)
    os << "#pragma once\n";
  os << '\n';
  for (const std::string &text : prologue)
    os << text;
  for (const std::string &text : rules.getPreamble())
    os << text;
  for (const std::string &text : preamble)
    os << text;
  for (StringRef header : includes)
    os << "#include \"" << header << "\"\n";
  body.print(os);
}

//===----------------------------------------------------------------------===//
// Entry points
//===----------------------------------------------------------------------===//

LogicalResult trelm::systemc::exportSystemC(ModuleOp module, raw_ostream &os,
                                            const EmissionRuleSet &rules,
                                            const ValueNames *valueNames) {
  if (failed(verify(module)))
    return failure();
  return exportVerifiedSystemC(module, os, rules, valueNames);
}

LogicalResult
trelm::systemc::exportVerifiedSystemC(ModuleOp module, raw_ostream &os,
                                      const EmissionRuleSet &rules,
                                      const ValueNames *valueNames) {
  Driver driver(module, rules, valueNames);
  if (failed(driver.run()))
    return failure();
  driver.print(os);
  return success();
}

LogicalResult trelm::systemc::exportSystemC(ModuleOp module, raw_ostream &os,
                                            const ValueNames *valueNames) {
  EmissionRuleSet rules(module.getContext());
  populateSystemCEmissionRules(rules);
  return exportSystemC(module, os, rules, valueNames);
}
