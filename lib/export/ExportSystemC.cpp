//===- ExportSystemC.cpp - The SystemC C++ emitter's driver ---------------===//
//
// Names every value and symbol, decides which values fold into their user,
// orders the classes so that a module comes after the modules it
// instantiates, and writes the header through the emission rules. The
// output goes to a buffer and reaches the caller's stream only when the
// whole module was emitted.
//
//===----------------------------------------------------------------------===//

#include "systemc/ExportSystemC.h"

#include "CppNames.h"
#include "EmitterSupport.h"
#include "systemc/NameScopes.h"
#include "systemc/Passes.h"
#include "systemc/SystemCOps.h"

#include "hw/HWOps.h"
#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/ScopeExit.h"
#include "llvm/ADT/SetVector.h"
#include "llvm/ADT/StringMap.h"
#include "llvm/ADT/StringSet.h"
#include "llvm/Support/Allocator.h"
#include "llvm/Support/StringSaver.h"
#include "llvm/Support/raw_ostream.h"

#include <queue>

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;
using llvm::StringRef;

//===----------------------------------------------------------------------===//
// Rules and rule sets
//===----------------------------------------------------------------------===//

OpEmissionRule::OpEmissionRule(StringRef operationName, MLIRContext *context)
    : operationName(operationName, context) {}

OpEmissionRule::~OpEmissionRule() = default;

LogicalResult OpEmissionRule::emitExpression(Operation *op,
                                             EmissionPrinter &printer) const {
  return op->emitError() << "'" << op->getName()
                         << "' has no C++ expression form";
}

LogicalResult OpEmissionRule::emitStatement(Operation *op,
                                            EmissionPrinter &printer) const {
  switch (getResultKind(op)) {
  case ResultKind::Reference:
    return success();
  case ResultKind::Expression:
    if (failed(printer.emitResultDeclaration(op)) ||
        failed(emitExpression(op, printer)))
      return failure();
    printer.stream() << ";\n";
    return success();
  case ResultKind::Statement:
    break;
  }
  return op->emitError() << "'" << op->getName() << "' has no C++ form here";
}

TypeEmissionRule::~TypeEmissionRule() = default;

EmissionRuleSet &
EmissionRuleSet::addOpRule(std::unique_ptr<OpEmissionRule> rule) {
  opRules[rule->getOperationName().getStringRef()] = rule.get();
  ownedOpRules.push_back(std::move(rule));
  return *this;
}

EmissionRuleSet &
EmissionRuleSet::addTypeRule(std::unique_ptr<TypeEmissionRule> rule) {
  typeRules[rule->getTypeID()] = rule.get();
  ownedTypeRules.push_back(std::move(rule));
  return *this;
}

EmissionPrinter::~EmissionPrinter() = default;

LogicalResult EmissionPrinter::emitValueList(ValueRange values) {
  bool first = true;
  for (Value value : values) {
    if (!first)
      stream() << ", ";
    first = false;
    // An argument of a call is an assignment expression: only the comma
    // operator needs parentheses there.
    if (failed(emitValue(value, Precedence::Assignment)))
      return failure();
  }
  return success();
}

std::string EmissionPrinter::getObjectName(StringRef name) {
  std::string result = name.str();
  for (char &c : result)
    if (c == ' ' || c == '.')
      c = '_';
  return result;
}

//===----------------------------------------------------------------------===//
// The emitter
//===----------------------------------------------------------------------===//

namespace {
/// A buffered stream into a string that starts every line with the current
/// indentation. The indentation only changes with the buffer flushed.
class IndentedStream : public llvm::raw_ostream {
public:
  explicit IndentedStream(std::string &out) : out(&out) { SetBufferSize(8192); }
  ~IndentedStream() override { flush(); }

  /// Writes what follows to `target` instead.
  void setTarget(std::string &target) {
    flush();
    out = &target;
  }

  void indent() {
    flush();
    indentation += 2;
  }
  void unindent() {
    flush();
    indentation -= 2;
  }
  /// Back at the start of a line at file scope.
  void reset() {
    flush();
    indentation = 0;
    atLineStart = true;
  }

private:
  void write_impl(const char *ptr, size_t size) override {
    llvm::StringRef text(ptr, size);
    while (!text.empty()) {
      if (atLineStart && text.front() != '\n')
        out->append(indentation, ' ');
      size_t end = text.find('\n');
      if (end == llvm::StringRef::npos) {
        out->append(text.data(), text.size());
        atLineStart = false;
        return;
      }
      out->append(text.data(), end + 1);
      atLineStart = true;
      text = text.drop_front(end + 1);
    }
  }
  uint64_t current_pos() const override { return out->size(); }

  std::string *out;
  unsigned indentation = 0;
  bool atLineStart = true;
};

class Emitter : public EmissionPrinter {
public:
  Emitter(ModuleOp module, const EmissionRuleSet &rules)
      : module(module), rules(rules), saver(allocator), globalScope(saver), indented(buffer),
        current(&indented) {}

  LogicalResult run();
  std::string &getOutput() {
    indented.flush();
    return buffer;
  }

  // EmissionPrinter
  raw_ostream &stream() override { return *current; }
  void indent() override { indented.indent(); }
  void unindent() override { indented.unindent(); }
  LogicalResult emitType(Type type, Location loc) override;
  LogicalResult emitValue(Value value, Precedence context) override;
  StringRef getName(Value value) override;
  bool isFolded(Value value) override { return folded.contains(value); }
  std::string getSymbolName(StringRef symbol) override;
  StringRef getPortName(StringRef moduleName, unsigned index) override;
  LogicalResult emitBlock(Block &block) override;
  LogicalResult emitBracedRegion(Region &region) override;
  LogicalResult emitOperation(Operation *op) override;
  LogicalResult emitResultDeclaration(Operation *op) override;
  StringRef declareName(Value value) override;
  const EmissionRuleSet &getRules() const override { return rules; }

  StringRef getClassName(StringRef moduleName) override {
    return symbolNames.lookup(moduleName);
  }
  void pushScope(Operation *op) override {
    CppNameScope *scope = scopeOf.lookup(op);
    scopes.push_back(scope ? scope : scopes.back());
  }
  void popScope() override { scopes.pop_back(); }

private:
  LogicalResult nameSymbols();
  LogicalResult nameModule(SCModuleOp op);
  void nameFunction(FuncOp op);
  CppNameScope *newScope(const CppNameScope *parent,
                         bool inModuleClass = false) {
    ownedScopes.push_back(
        std::make_unique<CppNameScope>(saver, parent, inModuleClass));
    return ownedScopes.back().get();
  }
  /// Claims the names of `entries` in `scope` (`CppNameScope::claimAll`).
  void claimNames(CppNameScope &scope,
                  ArrayRef<std::pair<Value, StringRef>> entries);

  LogicalResult orderModules(SmallVectorImpl<Operation *> &order);
  FailureOr<Operation *> lowerCopy(Operation *op);
  LogicalResult emitTopLevel(Operation *op);
  LogicalResult checkInstanceGraph(SmallVectorImpl<Operation *> &order);
  void analyzeFolding(Block &block);
  bool isSideEffectFree(Operation *op);
  const OpEmissionRule *getRule(Operation *op);
  /// The rule of `op`; null, with an error at `op`, when there is none.
  const OpEmissionRule *requireRule(Operation *op);

  ModuleOp module;
  const EmissionRuleSet &rules;
  /// A copy of the top-level operation being written with its instances of
  /// Verilator models lowered, in a module of its own beside copies of the
  /// hardware modules.
  OwningOpRef<ModuleOp> loweredCopy;
  /// The hardware modules, which the copies are lowered beside; with any,
  /// the header includes Verilator's.
  SmallVector<Operation *> hwModules;
  /// The models' headers, each once, and where in the output they go.
  llvm::StringSet<> modelHeaders;
  size_t modelIncludesAt = 0;

  llvm::BumpPtrAllocator allocator;
  llvm::StringSaver saver;
  CppNameScope globalScope;
  SmallVector<CppNameScope *> scopes;
  std::vector<std::unique_ptr<CppNameScope>> ownedScopes;
  /// The scopes of classes, members' bodies and functions.
  llvm::DenseMap<Operation *, CppNameScope *> scopeOf;
  llvm::StringMap<StringRef> symbolNames;
  llvm::StringMap<SmallVector<StringRef>> portNames;
  llvm::StringMap<Operation *> modules;
  llvm::StringMap<FuncOp> functions;
  llvm::DenseMap<Value, StringRef> valueNames;
  llvm::DenseSet<Value> folded;

  /// The spellings of types that read the same everywhere.
  llvm::DenseMap<Type, std::string> typeSpellings;
  /// Set while a type is spelled with a name that depends on the scope.
  bool spellingDependsOnScope = false;
  /// Whether operations of a name are free of side effects, where that does
  /// not depend on the operation itself.
  llvm::DenseMap<void *, bool> sideEffectFree;
  /// The rule of each operation name met.
  llvm::DenseMap<void *, const OpEmissionRule *> ruleOf;

  std::string buffer;
  IndentedStream indented;
  /// Where `stream()` writes: the output, or the spelling of a type.
  raw_ostream *current;
  llvm::DenseSet<Operation *> declaredFunctions;
  /// Functions that the definition being written uses before their place.
  llvm::SetVector<FuncOp> missingPrototypes;
};
} // namespace

const OpEmissionRule *Emitter::getRule(Operation *op) {
  // Looked up by name once per operation name.
  void *name = op->getName().getAsOpaquePointer();
  auto [it, inserted] = ruleOf.try_emplace(name, nullptr);
  if (inserted)
    it->second = rules.lookup(op->getName());
  return it->second;
}

LogicalResult Emitter::emitType(Type type, Location loc) {
  if (auto it = typeSpellings.find(type); it != typeSpellings.end()) {
    stream() << it->second;
    return success();
  }
  const TypeEmissionRule *rule = rules.lookup(type.getTypeID());
  if (!rule)
    return emitError(loc) << "type " << type << " has no C++ form";

  // Spell it aside, and keep the spelling unless a name in it depends on
  // where it is written (a class that a member may hide).
  std::string spelling;
  llvm::raw_string_ostream spellingStream(spelling);
  raw_ostream *outer = current;
  bool outerDependsOnScope = spellingDependsOnScope;
  current = &spellingStream;
  spellingDependsOnScope = false;
  LogicalResult result = rule->emitType(type, loc, *this);
  current = outer;
  bool dependsOnScope = spellingDependsOnScope;
  spellingDependsOnScope = outerDependsOnScope || dependsOnScope;
  if (failed(result))
    return failure();
  stream() << spelling;
  if (!dependsOnScope)
    typeSpellings.try_emplace(type, std::move(spelling));
  return success();
}

StringRef Emitter::getName(Value value) { return valueNames.lookup(value); }

LogicalResult Emitter::emitValue(Value value, Precedence context) {
  if (StringRef name = valueNames.lookup(value); !name.empty()) {
    stream() << name;
    return success();
  }
  Operation *op = value.getDefiningOp();
  const OpEmissionRule *rule = op ? getRule(op) : nullptr;
  if (!rule || !(folded.contains(value) ||
                 rule->getResultKind(op) == ResultKind::Reference)) {
    // Only a value whose definition was not written yet gets here: a use
    // before its definition in a graph region, say.
    Location loc = op ? op->getLoc() : value.getParentRegion()->getLoc();
    return emitError(loc) << "value is used where its C++ definition is not "
                             "visible";
  }
  bool parenthesize = rule->getPrecedence(op) < context;
  if (parenthesize)
    stream() << "(";
  if (failed(rule->emitExpression(op, *this)))
    return failure();
  if (parenthesize)
    stream() << ")";
  return success();
}

std::string Emitter::getSymbolName(StringRef symbol) {
  spellingDependsOnScope = true;
  StringRef name = symbolNames.lookup(symbol);
  if (name.empty())
    return {};
  // A function used before its place in the file needs a prototype.
  if (FuncOp func = functions.lookup(symbol);
      func && !declaredFunctions.contains(func))
    missingPrototypes.insert(func);
  // A member or local of the same name hides the class or function, and so
  // does a member that every module class inherits from sc_core::sc_module
  // (a function `wait` called in a process).
  if (!scopes.empty() &&
      (scopes.back()->isTakenBelow(name, &globalScope) ||
       (scopes.back()->isInModuleClass() && isSCModuleMemberName(name))))
    return ("::" + name).str();
  return name.str();
}

StringRef Emitter::getPortName(StringRef moduleName, unsigned index) {
  auto it = portNames.find(moduleName);
  if (it == portNames.end() || index >= it->second.size())
    return {};
  return it->second[index];
}

LogicalResult Emitter::emitResultDeclaration(Operation *op) {
  if (op->getNumResults() == 0)
    return success();
  if (op->getNumResults() > 1)
    return op->emitError() << "'" << op->getName()
                           << "' with more than one result has no C++ form";
  Value result = op->getResult(0);
  if (failed(emitType(result.getType(), op->getLoc())))
    return failure();
  stream() << " " << declareName(result) << " = ";
  return success();
}

/// The name that the operation defining `value` suggests for it, as the IR
/// printer would print it; empty when there is none.
static StringRef getSuggestedName(Value value) {
  StringRef suggested;
  auto setName = [&](Value named, StringRef name) {
    if (named == value)
      suggested = name;
  };
  if (Operation *op = value.getDefiningOp()) {
    if (auto asmOp = dyn_cast<OpAsmOpInterface>(op))
      asmOp.getAsmResultNames(setName);
  } else if (Operation *parent = value.getParentBlock()->getParentOp()) {
    if (auto asmOp = dyn_cast<OpAsmOpInterface>(parent))
      for (Region &region : parent->getRegions())
        asmOp.getAsmBlockArgumentNames(region, setName);
  }
  return suggested;
}

StringRef Emitter::declareName(Value value) {
  // Values without a name of their own are numbered in their body, as the
  // printer numbers them: `v0`, `v1`, ...
  StringRef suggested = getSuggestedName(value);
  StringRef name = suggested.empty() ? scopes.back()->claimNumbered("v")
                                     : scopes.back()->claim(suggested);
  valueNames[value] = name;
  return name;
}

const OpEmissionRule *Emitter::requireRule(Operation *op) {
  const OpEmissionRule *rule = getRule(op);
  if (!rule)
    op->emitError() << "'" << op->getName() << "' has no C++ emission rule";
  return rule;
}

LogicalResult Emitter::emitOperation(Operation *op) {
  const OpEmissionRule *rule = requireRule(op);
  return rule ? rule->emitStatement(op, *this) : failure();
}

bool Emitter::isSideEffectFree(Operation *op) {
  // An emitc expression's effects depend on its operands' types, and those
  // of an operation with regions on what they hold; the others' only on the
  // operation's name.
  void *name = op->getName().getAsOpaquePointer();
  if (auto it = sideEffectFree.find(name); it != sideEffectFree.end())
    return it->second;
  if (auto expression = dyn_cast<emitc::CExpressionInterface>(op))
    return !expression.hasSideEffects();
  bool free = isMemoryEffectFree(op);
  if (op->getNumRegions() == 0)
    sideEffectFree[name] = free;
  return free;
}

/// Decides which values of `block` fold into their user. An expression
/// folds when it has one use, in an operation of the same block that takes
/// a folded operand there, and no operation with side effects stands
/// between the expression and the place where its user is evaluated: the
/// fold must not move the evaluation across anything that could change what
/// it reads.
void Emitter::analyzeFolding(Block &block) {
  SmallVector<Operation *, 32> ops;
  llvm::DenseMap<Operation *, unsigned> position;
  position.reserve(block.getOperations().size());
  for (Operation &op : block) {
    position[&op] = ops.size();
    ops.push_back(&op);
  }
  // lastEffect[i]: one past the position of the last operation with side
  // effects before position i; 0 when there is none.
  SmallVector<unsigned, 32> lastEffect(ops.size() + 1, 0);
  // Declaring a variable changes nothing that another expression reads.
  for (unsigned i = 0; i < ops.size(); ++i)
    lastEffect[i + 1] = isSideEffectFree(ops[i]) || isa<VariableOp>(ops[i])
                            ? lastEffect[i]
                            : i + 1;

  // Where each operation is evaluated, filled from the back so that a
  // user's place is known before its operands are looked at.
  SmallVector<unsigned, 32> evaluatedAt(ops.size());
  for (unsigned i = ops.size(); i-- > 0;) {
    Operation *op = ops[i];
    evaluatedAt[i] = i;
    if (op->getNumResults() != 1 || !op->getResult(0).hasOneUse())
      continue;
    const OpEmissionRule *rule = getRule(op);
    if (!rule || rule->getResultKind(op) != ResultKind::Expression ||
        !isSideEffectFree(op))
      continue;
    OpOperand &use = *op->getResult(0).use_begin();
    Operation *user = use.getOwner();
    if (user->getBlock() != &block)
      continue;
    const OpEmissionRule *userRule = getRule(user);
    if (!userRule || userRule->getResultKind(user) == ResultKind::Reference ||
        !userRule->acceptsFoldedOperand(user, use.getOperandNumber()))
      continue;
    unsigned at = evaluatedAt[position[user]];
    if (at < i || lastEffect[at] > i + 1)
      continue;
    folded.insert(op->getResult(0));
    evaluatedAt[i] = at;
  }
}

LogicalResult Emitter::emitBlock(Block &block) {
  analyzeFolding(block);
  for (Operation &op : block) {
    if (op.getNumResults() == 1 && folded.contains(op.getResult(0)))
      continue;
    if (failed(emitOperation(&op)))
      return failure();
  }
  return success();
}

LogicalResult Emitter::emitBracedRegion(Region &region) {
  stream() << "{\n";
  indent();
  if (!region.empty()) {
    if (!region.hasOneBlock())
      return emitError(region.getLoc())
             << "a region of more than one block has no C++ form";
    if (failed(emitBlock(region.front())))
      return failure();
  }
  unindent();
  stream() << "}";
  return success();
}

//===----------------------------------------------------------------------===//
// Names
//===----------------------------------------------------------------------===//

void Emitter::claimNames(CppNameScope &scope,
                         ArrayRef<std::pair<Value, StringRef>> entries) {
  SmallVector<StringRef> names;
  names.reserve(entries.size());
  for (auto &entry : entries)
    names.push_back(entry.second);
  scope.claimAll(names, [&](unsigned index, StringRef claimed) {
    valueNames[entries[index].first] = claimed;
  });
}

LogicalResult Emitter::nameSymbols() {
  // Verilator names the model of hardware module M `VM`.
  for (auto hwModule : module.getOps<hw::HWModuleExternOp>()) {
    globalScope.reserve(("V" + hwModule.getSymName()).str());
    hwModules.push_back(hwModule);
  }

  // Functions with C linkage keep their names: they are what the linker
  // looks for.
  for (auto func : module.getOps<FuncOp>()) {
    if (!func.getExternC())
      continue;
    StringRef name = func.getSymName();
    if (!isCppIdentifier(name) || isReservedCppName(name))
      return func.emitError()
             << "function '" << name
             << "' has C linkage, so its name must be a C identifier that no "
                "keyword or macro takes";
    if (globalScope.isTaken(name))
      return func.emitError()
             << "function '" << name << "' has C linkage and its name is taken";
    globalScope.reserve(name);
    symbolNames[name] = name;
  }

  // Then every class and the other functions.
  SmallVector<StringRef> symbols;
  for (Operation &op : *module.getBody()) {
    if (auto sc = dyn_cast<SCModuleOp>(op)) {
      symbols.push_back(sc.getModuleName());
      modules[sc.getModuleName()] = sc;
    } else if (auto func = dyn_cast<FuncOp>(op)) {
      functions[func.getSymName()] = func;
      if (!func.getExternC())
        symbols.push_back(func.getSymName());
    }
  }
  globalScope.claimAll(symbols, [&](unsigned index, StringRef claimed) {
    symbolNames[symbols[index]] = claimed;
  });

  return success();
}

LogicalResult Emitter::nameModule(SCModuleOp op) {
  CppNameScope *scope = newScope(&globalScope, /*inModuleClass=*/true);
  scopeOf[op] = scope;
  // A member must neither take the class's own name nor hide or override
  // what `sc_core::sc_module` has.
  scope->reserve(symbolNames.lookup(op.getModuleName()));

  SmallVector<std::pair<Value, StringRef>> members;
  Block &body = op.getBody().front();
  for (auto [arg, name] : llvm::zip(body.getArguments(), op.getPortNames()))
    members.push_back({arg, cast<StringAttr>(name).getValue()});

  // Names declared in members are locals of the member's body.
  llvm::MapVector<Operation *, SmallVector<std::pair<Value, StringRef>>> locals;
  walkNameDeclarations(
      op, /*rootIsMember=*/false, [&](const NameDeclaration &decl) {
        if (decl.op->getNumResults() != 1)
          return true;
        auto entry =
            std::make_pair(decl.op->getResult(0), decl.name.getValue());
        if (decl.isMember())
          members.push_back(entry);
        else if (decl.member)
          locals[decl.member].push_back(entry);
        return true;
      });

  claimNames(*scope, members);

  SmallVector<StringRef> &ports = portNames[op.getModuleName()];
  ports.clear();
  for (BlockArgument arg : body.getArguments())
    ports.push_back(valueNames.lookup(arg));

  for (Operation &member : body) {
    if (member.getNumRegions() == 0)
      continue;
    CppNameScope *local = newScope(scope);
    scopeOf[&member] = local;
    auto it = locals.find(&member);
    if (it == locals.end())
      continue;
    claimNames(*local, it->second);
  }
  return success();
}

void Emitter::nameFunction(FuncOp op) {
  CppNameScope *scope = newScope(&globalScope);
  scopeOf[op] = scope;
  if (op.isDeclaration())
    return;
  SmallVector<std::pair<Value, StringRef>> names;
  Block &body = op.getBody().front();
  for (auto [arg, name] : llvm::zip(body.getArguments(), op.getArgNames()))
    names.push_back({arg, cast<StringAttr>(name).getValue()});
  walkNameDeclarations(
      op, /*rootIsMember=*/false, [&](const NameDeclaration &decl) {
        if (decl.op->getNumResults() == 1)
          names.push_back({decl.op->getResult(0), decl.name.getValue()});
        return true;
      });
  claimNames(*scope, names);
}

//===----------------------------------------------------------------------===//
// Order
//===----------------------------------------------------------------------===//

/// Orders the top-level operations so that every module comes after the
/// modules it instantiates, keeping the IR order otherwise: a module whose
/// instances' modules come later in the IR waits until they are out, so no
/// module moves ahead of what precedes it in the IR (the helper types of an
/// `emitc.verbatim` before it, say). A module that instantiates itself
/// through any chain of instances is an error at the instance that closes
/// the cycle.
LogicalResult Emitter::orderModules(SmallVectorImpl<Operation *> &order) {
  // Check first: every instance names a module, and there is no cycle.
  SmallVector<Operation *> dependencyOrder;
  if (failed(checkInstanceGraph(dependencyOrder)))
    return failure();

  llvm::DenseMap<Operation *, unsigned> position, waitingFor;
  llvm::DenseMap<Operation *, SmallVector<Operation *>> dependents;
  llvm::DenseSet<Operation *> done;
  unsigned index = 0;
  for (Operation &op : *module.getBody())
    position[&op] = index++;
  // The modules that may come out, first in IR order first.
  auto later = [&](Operation *a, Operation *b) {
    return position[a] > position[b];
  };
  std::priority_queue<Operation *, std::vector<Operation *>, decltype(later)>
      ready(later);
  for (Operation &op : *module.getBody()) {
    auto sc = dyn_cast<SCModuleOp>(op);
    if (!sc) {
      order.push_back(&op);
      continue;
    }
    llvm::SmallSetVector<Operation *, 4> pending;
    for (auto decl : sc.getBody().front().getOps<InstanceDeclOp>())
      if (Operation *target = modules.lookup(decl.getModuleName());
          !done.contains(target))
        pending.insert(target);
    if (!pending.empty()) {
      waitingFor[sc] = pending.size();
      for (Operation *target : pending)
        dependents[target].push_back(sc);
      continue;
    }
    ready.push(sc);
    while (!ready.empty()) {
      Operation *next = ready.top();
      ready.pop();
      order.push_back(next);
      done.insert(next);
      for (Operation *dependent : dependents.lookup(next))
        if (--waitingFor[dependent] == 0)
          ready.push(dependent);
    }
  }
  return success();
}

/// Collects the modules in an order in which every module comes after the
/// modules it instantiates, or reports the instance that names no module or
/// closes a cycle.
LogicalResult Emitter::checkInstanceGraph(SmallVectorImpl<Operation *> &order) {
  enum class State { Unvisited, Active, Done };
  llvm::DenseMap<Operation *, State> state;
  struct Frame {
    SCModuleOp module;
    SmallVector<InstanceDeclOp> instances;
    unsigned next = 0;
  };

  auto instancesOf = [](SCModuleOp sc) {
    SmallVector<InstanceDeclOp> result;
    for (auto decl : sc.getBody().front().getOps<InstanceDeclOp>())
      result.push_back(decl);
    return result;
  };

  for (Operation &op : *module.getBody()) {
    auto root = dyn_cast<SCModuleOp>(op);
    if (!root)
      continue;
    if (state[root] == State::Done)
      continue;
    // An explicit stack: chains of instances may be long.
    SmallVector<Frame> stack;
    stack.push_back({root, instancesOf(root)});
    state[root] = State::Active;
    while (!stack.empty()) {
      Frame &frame = stack.back();
      if (frame.next == frame.instances.size()) {
        state[frame.module] = State::Done;
        order.push_back(frame.module);
        stack.pop_back();
        continue;
      }
      InstanceDeclOp decl = frame.instances[frame.next++];
      auto target =
          dyn_cast_or_null<SCModuleOp>(modules.lookup(decl.getModuleName()));
      if (!target)
        return decl.emitError() << "instance '" << decl.getName()
                                << "' names no 'systemc.module' '"
                                << decl.getModuleName() << "'";
      State &targetState = state[target];
      if (targetState == State::Done)
        continue;
      if (targetState == State::Active) {
        InFlightDiagnostic diag =
            decl.emitError()
            << "module '" << target.getModuleName()
            << "' instantiates itself, which no C++ class can: ";
        bool inCycle = false;
        for (Frame &f : stack) {
          inCycle |= f.module == target;
          if (inCycle)
            diag << "'" << f.module.getModuleName() << "' -> ";
        }
        diag << "'" << target.getModuleName() << "'";
        return diag;
      }
      targetState = State::Active;
      stack.push_back({target, instancesOf(target)});
    }
  }
  return success();
}

LogicalResult Emitter::run() {
  if (failed(nameSymbols()))
    return failure();
  SmallVector<Operation *> order;
  if (failed(orderModules(order)))
    return failure();

  stream() << "// Generated by systemc-translate --export-systemc.\n"
           << "#pragma once\n\n"
           << "#include <systemc>\n";
  if (!hwModules.empty())
    stream() << "\n// Verilator's headers call sc_time_stamp() unqualified.\n"
             << "using sc_core::sc_time_stamp;\n";
  modelIncludesAt = getOutput().size();

  for (Operation *op : order) {
    // What holds instances of Verilator models is written from a copy with
    // them lowered.
    bool holdsInstances = false;
    if (!hwModules.empty())
      op->walk([&](InteropVerilatedOp) {
        holdsInstances = true;
        return WalkResult::interrupt();
      });
    if (holdsInstances) {
      FailureOr<Operation *> lowered = lowerCopy(op);
      if (failed(lowered))
        return failure();
      op = *lowered;
    }
    if (failed(emitTopLevel(op)))
      return failure();
    // The copy is written; memory stays as small as one copy.
    loweredCopy = nullptr;
  }
  return success();
}

/// Instances of Verilator models come out as the C++ operations that own and
/// evaluate the models: the lowering pass's rewrite, run on a copy of the
/// top-level operation that holds them, beside copies of the hardware
/// modules, so that the user's module stays as it is and what holds no
/// instance is not copied.
FailureOr<Operation *> Emitter::lowerCopy(Operation *op) {
  loweredCopy = ModuleOp::create(module.getLoc());
  OwningOpRef<ModuleOp> &copy = loweredCopy;
  OpBuilder builder = OpBuilder::atBlockEnd(copy->getBody());
  for (Operation *hwModule : hwModules)
    builder.clone(*hwModule);
  Operation *lowered = builder.clone(*op);
  if (failed(lowerInteropVerilated(*copy)))
    return failure();

  // The models' headers go after the header's own includes.
  std::string includes;
  indented.setTarget(includes);
  LogicalResult result = success();
  for (auto include : copy->getOps<emitc::IncludeOp>())
    if (modelHeaders.insert(include.getInclude()).second &&
        failed(emitOperation(include)))
      result = failure();
  indented.setTarget(buffer);
  buffer.insert(modelIncludesAt, includes);
  modelIncludesAt += includes.size();
  if (failed(result))
    return failure();
  return lowered;
}

/// Writes a class, a function or another top-level operation.
LogicalResult Emitter::emitTopLevel(Operation *op) {
  const OpEmissionRule *rule = requireRule(op);
  if (!rule)
    return failure();
  scopes.assign({&globalScope});
  llvm::scope_exit clear([&] {
    valueNames.clear();
    folded.clear();
    scopeOf.clear();
    ownedScopes.clear();
    missingPrototypes.clear();
  });
  // Classes and functions are named one at a time, when they are written,
  // so that the tables stay as small as one of them.
  if (auto sc = dyn_cast<SCModuleOp>(op)) {
    if (failed(nameModule(sc)))
      return failure();
  } else if (auto func = dyn_cast<FuncOp>(op)) {
    nameFunction(func);
    declaredFunctions.insert(func);
  }

  // The functions that the definition uses before their place get
  // prototypes before it.
  indented.flush();
  size_t start = buffer.size();
  // A blank line before every class, as before every function.
  if (isa<SCModuleOp>(op))
    stream() << "\n";
  if (failed(rule->emitStatement(op, *this))) {
    indented.reset();
    buffer.resize(start);
    return failure();
  }
  if (missingPrototypes.empty())
    return success();
  std::string prototypes;
  indented.setTarget(prototypes);
  // Prototypes name further functions only in their own types, which are
  // declared by then.
  LogicalResult result = success();
  for (unsigned i = 0; i < missingPrototypes.size() && succeeded(result); ++i) {
    FuncOp callee = missingPrototypes[i];
    if (!declaredFunctions.insert(callee).second)
      continue;
    nameFunction(callee);
    result = emitFunctionPrototype(callee, *this);
  }
  indented.setTarget(buffer);
  buffer.insert(start, prototypes);
  return result;
}

//===----------------------------------------------------------------------===//
// Entry points
//===----------------------------------------------------------------------===//

LogicalResult trelm::systemc::exportSystemC(ModuleOp module, raw_ostream &os,
                                            const EmissionRuleSet &rules) {
  if (failed(verify(module)))
    return failure();
  return exportVerifiedSystemC(module, os, rules);
}

LogicalResult
trelm::systemc::exportVerifiedSystemC(ModuleOp module, raw_ostream &os,
                                      const EmissionRuleSet &rules) {
  Emitter emitter(module, rules);
  if (failed(emitter.run()))
    return failure();
  os << emitter.getOutput();
  return success();
}

LogicalResult trelm::systemc::exportSystemC(ModuleOp module, raw_ostream &os) {
  EmissionRuleSet rules(module.getContext());
  populateSystemCEmissionRules(rules);
  return exportSystemC(module, os, rules);
}
