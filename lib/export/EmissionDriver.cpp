//===- EmissionDriver.cpp - The C++ emitter's driver ----------------------===//
//
// Walks the module and hands every operation to its rule. At file scope it
// has the rules declare their symbols, which the naming plan names, and
// writes the top-level operations in the file-scope order. Before a
// top-level operation is written it prepares it and everything nested in
// it: the scopes and names the rules ask for (which the naming plan hands
// out), the parts they add to classes, the includes and preamble they need,
// the symbols they use before their definition (whose forward declarations
// come first). While writing it asks the folding analysis which values are
// written at their use. The header's sections are joined once everything is
// written, and reach the caller's stream only then.
//
// The driver knows no dialect: what a class, a member or a function is in
// the IR is the rules' to say.
//
//===----------------------------------------------------------------------===//

#include "EmissionDriver.h"
#include "ClassParts.h"
#include "EmissionOutput.h"
#include "FileScopeOrder.h"
#include "FoldingAnalysis.h"
#include "NamingPlan.h"
#include "RecentTable.h"
#include "RuleFamilies.h"
#include "RuleTable.h"
#include "TypeSpellings.h"

#include "systemc/CppNames.h"
#include "systemc/EmissionRules.h"
#include "systemc/ExportSystemC.h"

#include "mlir/IR/OpImplementation.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/SetVector.h"
#include "llvm/ADT/SmallPtrSet.h"

#include <deque>
#include <optional>

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;
using llvm::StringRef;

namespace {
class Driver {
public:
  Driver(ModuleOp module, EmissionOutput &output, const EmissionRuleSet &rules,
         const ValueNames *valueNames)
      : module(module), ruleSet(rules), rules(rules), valueNames(valueNames),
        output(output), folding(this->rules), declarations(*this),
        dependencies(*this), preparation(*this), printer(*this) {}

  LogicalResult run();

private:
  /// The driver's face in each step of the emission; the state lives in the
  /// driver.
  template <typename Base> class Session : public Base {
  public:
    explicit Session(Driver &driver) : driver(driver) {}

    const EmissionRuleSet &getRules() const override { return driver.ruleSet; }
    const OpEmissionRule *getRule(Operation *op) override {
      return driver.rules.getRule(op);
    }
    void requirePreamble(StringRef text) override {
      driver.output.requirePreamble(text);
    }
    void requirePrologue(StringRef text) override {
      driver.output.requirePrologue(text);
    }
    void requireInclude(StringRef header) override {
      driver.output.requireInclude(header);
    }
    StringRef getDeclaredSymbolName(StringRef symbol) override {
      return driver.plan.getSymbolName(symbol);
    }

  protected:
    EmissionState &getStateSlot(
        TypeID id,
        llvm::function_ref<std::unique_ptr<EmissionState>()> make) override {
      // Rules ask for the same state again and again.
      if (driver.lastState && id == driver.lastStateId)
        return *driver.lastState;
      std::unique_ptr<EmissionState> &slot = driver.states[id];
      if (!slot)
        slot = make();
      driver.lastStateId = id;
      driver.lastState = slot.get();
      return *slot;
    }

    Driver &driver;
  };

  class Declarations final : public Session<FileDeclarations> {
  public:
    using Session::Session;
    void reserveName(StringRef name) override {
      driver.plan.reserveFileScopeName(name);
    }
    void reserveNamesEverywhere(bool (*taken)(StringRef)) override {
      driver.plan.reserveEverywhere(taken);
    }
    void reserveFileScopeNames(bool (*taken)(StringRef)) override {
      driver.plan.reserveAtFileScope(taken);
    }
    void declareSymbol(StringAttr symbol, Operation *op,
                       bool (*alsoTaken)(StringRef)) override {
      driver.plan.declareSymbol(symbol, op, alsoTaken);
    }
    void declareExactSymbol(StringAttr symbol, Operation *op,
                            StringRef takenMessage) override {
      driver.plan.declareExactSymbol(symbol, op, takenMessage);
    }
    void declareProgram() override { driver.output.setProgram(); }
  };

  class Dependencies final : public Session<FileDependencies> {
  public:
    using Session::Session;
    Operation *lookupSymbol(StringRef symbol) override {
      return driver.plan.lookupSymbol(symbol);
    }
    void addDependency(Operation *dependency, Operation *where) override {
      current->push_back({dependency, where});
    }

    SmallVectorImpl<FileScopeDependency> *current = nullptr;
  };

  class Preparation final : public Session<EmissionPreparation> {
  public:
    using Session::Session;
    void openScope(ScopeKind kind, bool (*taken)(StringRef)) override;
    void reserveName(StringRef name, StringRef what) override;
    void declareName(Value value, StringRef irName) override;
    void declareInnerName(Value value, StringRef irName,
                          StringRef what) override;
    void declareMadeUpName(Value value, StringRef base) override;
    LogicalResult declareClassMemberName(const void *key,
                                         StringRef irName) override;
    LogicalResult addClassPart(ClassPart part) override;
    Operation *getEnclosingClass() override;
    Operation *getEnclosingMember() override;
    void noteSymbolUse(StringRef symbol) override;
    void noteOpaqueText(StringRef text) override;
    StringRef getValueName(Value value) override {
      return driver.getValueName(value);
    }
  };

  class Printer final : public Session<EmissionPrinter> {
  public:
    using Session::Session;
    raw_ostream &stream() override { return driver.output.getBody(); }
    LogicalResult emitType(Type type, Location loc) override;
    LogicalResult emitDeclaration(Type type, StringRef name,
                                  Location loc) override;
    using EmissionPrinter::emitValue;
    LogicalResult emitValue(Value value, Precedence context,
                            Type convertedTo) override;
    Type getConvertedType() override { return driver.convertedType; }
    Precedence getPrecedence(Value value, Type convertedTo) override;
    LogicalResult foldBlock(Block &block, ValueRange arguments) override;
    StringRef getName(Value value) override {
      return driver.plan.getName(value);
    }
    StringRef getName(const void *key) override {
      return driver.plan.getName(key);
    }
    bool isFolded(Value value) override {
      return driver.folding.isFolded(value);
    }
    bool isWrittenUse(OpOperand &use) override {
      return driver.folding.isWrittenUse(use);
    }
    std::string getSymbolName(StringRef symbol) override;
    std::string getFileScopeReference(StringRef name, bool byBase) override;
    LogicalResult emitBlock(Block &block) override;
    LogicalResult emitBracedRegion(Region &region) override;
    LogicalResult emitOperation(Operation *op) override;
    LogicalResult emitResultDeclaration(Operation *op, Type type) override;
    bool hasClassParts(Operation *classOp, ClassPart part) override;
    LogicalResult emitClassParts(Operation *classOp, ClassPart part) override;
    StringRef declareName(Value value) override;
    StringRef claimNumberedName(StringRef prefix) override {
      return driver.currentScope().claimNumbered(prefix);
    }
    void writeAs(Value value, StringRef text) override {
      driver.plan.setName(value, driver.plan.save(text));
    }
    bool splitsDefinitions() override { return driver.output.isSplit(); }

  protected:
    void changeIndent(int levels) override {
      driver.output.getBody().changeIndent(levels);
    }
    void enterScope(Operation *op) override;
    void leaveScope() override { driver.scopes.pop_back(); }
    void enterDefinition(StringRef key, bool entryPoint) override {
      driver.output.beginDefinition(key, entryPoint);
    }
    void leaveDefinition() override { driver.output.endDefinition(); }
  };

  /// The rule of `op`; null, with an error at `op`, when there is none.
  const OpEmissionRule *requireRule(Operation *op);
  /// The name the IR's text gave `value`; empty for none.
  StringRef getValueName(Value value) const {
    return valueNames ? valueNames->lookup(value) : StringRef();
  }
  /// The name that the operation defining `value` suggests for it, as the IR
  /// printer would print it; empty when there is none.
  StringRef getSuggestedName(Value value);

  LogicalResult declareFileScope();
  LogicalResult emitTopLevel(Operation *op);
  LogicalResult prepareTopLevel(Operation *op);
  void visitForPreparation(Operation *op);
  void leaveAfterPreparation(Operation *op);
  /// The scope that the operation being prepared opened, else the one it
  /// stands in.
  NameScope &preparedScope() { return opened ? *opened : *prepScopes.back(); }
  void noteTypeUses(Type type, NameScope &scope);
  /// Takes the identifiers that `text` looks up for the names made up in
  /// `scope` and the scopes around it.
  void takeTextNames(StringRef text, NameScope &scope);
  /// The same for one identifier that text looks up.
  void takeTextName(StringRef name, NameScope &scope);
  CppNameScope &currentScope() { return *scopes.back(); }
  /// How a reference to `name` of file scope is written here.
  std::string getFileScopeReference(llvm::CachedHashStringRef name,
                                    bool byBase);

  ModuleOp module;
  const EmissionRuleSet &ruleSet;
  RuleTable rules;
  /// The names the IR's text gave its values; null when there are none.
  const ValueNames *valueNames;
  NamingPlan plan;
  EmissionOutput &output;
  FoldingAnalysis folding;
  /// What C++ converts the expression being written to (see
  /// `EmissionPrinter::getConvertedType`).
  Type convertedType;
  llvm::DenseMap<TypeID, std::unique_ptr<EmissionState>> states;
  /// The state asked for last (kept in `states`).
  TypeID lastStateId;
  EmissionState *lastState = nullptr;
  /// Top-level operations written or declared ahead.
  llvm::DenseSet<Operation *> declared;

  // The top-level operation being prepared and written; cleared after it.
  llvm::DenseMap<Operation *, NameScope *> scopeOf;
  ClassParts classParts;
  /// Block arguments written as the values they stand for (`foldBlock`).
  llvm::DenseMap<Value, Value> boundArguments;
  llvm::SetVector<Operation *> forwardDeclarations;
  bool preparationFailed = false;

  // While preparing: the operation being prepared, the scope it opened, the
  // scopes it stands in, and the classes around it with their current
  // member.
  Operation *preparing = nullptr;
  NameScope *opened = nullptr;
  SmallVector<NameScope *> prepScopes;
  /// The operations that opened the scopes in `prepScopes` but the file's.
  SmallVector<Operation *> scopeOwners;
  struct ClassFrame {
    Operation *op;
    NameScope *scope;
    Operation *member;
    /// Where names asked for members before `member` go in `scope`.
    unsigned anchor;
  };
  SmallVector<ClassFrame> classStack;

  // While writing: the scopes entered.
  SmallVector<CppNameScope *> scopes;
  /// What the spellings of types refer to: the definitions of the file-scope
  /// symbols they name, and the identifiers that the text of the model's
  /// own they write looks up.
  struct TypeUses {
    SmallVector<Operation *, 1> definitions;
    SmallVector<StringRef, 1> names;
  };
  /// Kept where they are: `recentTypeUses` points into them.
  std::deque<TypeUses> typeUses;
  llvm::DenseMap<Type, unsigned> typeUseIndex;
  RecentTable<TypeUses *> recentTypeUses;
  TypeUses &getTypeUses(Type type);
  TypeSpellings spellings;

  Declarations declarations;
  Dependencies dependencies;
  Preparation preparation;
  Printer printer;
};
} // namespace

//===----------------------------------------------------------------------===//
// File scope
//===----------------------------------------------------------------------===//

/// Every top-level operation declares what it defines; then the naming plan
/// names it all.
LogicalResult Driver::declareFileScope() {
  for (Operation &op : *module.getBody())
    if (const OpEmissionRule *rule = rules.getRule(&op))
      if (failed(rule->declareSymbols(&op, declarations)))
        return failure();
  return plan.nameFileScope();
}

//===----------------------------------------------------------------------===//
// Preparing a top-level operation
//===----------------------------------------------------------------------===//

void Driver::Preparation::openScope(ScopeKind kind, bool (*taken)(StringRef)) {
  Driver &d = driver;
  d.opened = d.plan.openScope(&d.prepScopes.back()->names, taken, kind);
  d.scopeOf[d.preparing] = d.opened;
}

void Driver::Preparation::reserveName(StringRef name, StringRef what) {
  driver.preparedScope().names.reserve(name, driver.plan.save(what));
}

void Driver::Preparation::declareName(Value value, StringRef irName) {
  driver.plan.requestName(*driver.prepScopes.back(), value.getAsOpaquePointer(),
                          irName);
}

void Driver::Preparation::declareInnerName(Value value, StringRef irName,
                                           StringRef what) {
  driver.plan.requestName(driver.preparedScope(), value.getAsOpaquePointer(),
                          irName, what);
}

void Driver::Preparation::declareMadeUpName(Value value, StringRef base) {
  driver.plan.requestMadeUpName(*driver.prepScopes.back(),
                                value.getAsOpaquePointer(), base);
}

LogicalResult Driver::Preparation::declareClassMemberName(const void *key,
                                                          StringRef base) {
  Driver &d = driver;
  if (d.classStack.empty())
    return d.preparing->emitError()
           << '\'' << d.preparing->getName()
           << "' adds a member to a class, but stands in none";
  ClassFrame &frame = d.classStack.back();
  d.plan.requestMadeUpNameBefore(*frame.scope, frame.anchor, key, base);
  return success();
}

LogicalResult Driver::Preparation::addClassPart(ClassPart part) {
  Driver &d = driver;
  if (d.classStack.empty())
    return d.preparing->emitError() << '\'' << d.preparing->getName()
                                    << "' adds to a class, but stands in none";
  ClassFrame &frame = d.classStack.back();
  d.classParts.add(frame.op, frame.member, d.preparing, part);
  return success();
}

Operation *Driver::Preparation::getEnclosingClass() {
  return driver.classStack.empty() ? nullptr : driver.classStack.back().op;
}

Operation *Driver::Preparation::getEnclosingMember() {
  return driver.classStack.empty() ? nullptr : driver.classStack.back().member;
}

void Driver::Preparation::noteSymbolUse(StringRef symbol) {
  Operation *definition = driver.plan.lookupSymbol(symbol);
  if (definition && !driver.declared.contains(definition))
    driver.forwardDeclarations.insert(definition);
}

void Driver::Preparation::noteOpaqueText(StringRef text) {
  driver.takeTextNames(text, driver.preparedScope());
}

void Driver::takeTextNames(StringRef text, NameScope &scope) {
  forEachLookedUpIdentifier(text, [&](StringRef name) {
    if (!isReservedCppName(name))
      takeTextName(name, scope);
  });
}

void Driver::takeTextName(StringRef name, NameScope &scope) {
  // The scopes around `scope`: the ones being prepared, and the one `scope`
  // itself is when the operation opened it.
  NameScope *file = &plan.getFileScope();
  if (&scope == opened && &scope != file)
    scope.names.takeForMadeUpNames(name);
  for (NameScope *around : prepScopes)
    if (around != file)
      around->names.takeForMadeUpNames(name);
}

void Driver::visitForPreparation(Operation *op) {
  preparing = op;
  opened = nullptr;
  // A member of the class around: the names its operations ask for the
  // class go before its own.
  if (!classStack.empty() && op->getParentOp() == classStack.back().op) {
    ClassFrame &frame = classStack.back();
    frame.member = op;
    frame.anchor = frame.scope->getAnchor();
  }
  if (const OpEmissionRule *rule = rules.getRule(op))
    if (failed(rule->prepare(op, preparation)))
      preparationFailed = true;
  // The types of the values it defines may name symbols defined later, and
  // write text of the model's own.
  NameScope &scope = preparedScope();
  for (unsigned i = 0, e = op->getNumResults(); i != e; ++i)
    noteTypeUses(op->getResult(i).getType(), scope);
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

namespace {
/// Calls `fn` for a type and every type nested in it, attributes too, inner
/// before outer and each once, as `Type::walk` does, without the callbacks
/// and the table that its walker makes for each walk.
struct NestedTypeWalk {
  explicit NestedTypeWalk(llvm::function_ref<void(Type)> fn) : fn(fn) {}
  void walk(Type type) {
    if (!type || !visited.insert(type.getAsOpaquePointer()).second)
      return;
    type.walkImmediateSubElements([&](Attribute nested) { walk(nested); },
                                  [&](Type nested) { walk(nested); });
    fn(type);
  }
  void walk(Attribute attr) {
    if (!attr || !visited.insert(attr.getAsOpaquePointer()).second)
      return;
    attr.walkImmediateSubElements([&](Attribute nested) { walk(nested); },
                                  [&](Type nested) { walk(nested); });
  }

  llvm::function_ref<void(Type)> fn;
  llvm::SmallPtrSet<const void *, 16> visited;
};
} // namespace

Driver::TypeUses &Driver::getTypeUses(Type type) {
  if (TypeUses **uses = recentTypeUses.find(type.getAsOpaquePointer()))
    return **uses;
  auto [it, inserted] = typeUseIndex.try_emplace(type, typeUses.size());
  if (inserted) {
    // Found once per type: the definitions of the symbols it names, and
    // the identifiers its text looks up (which the type keeps).
    TypeUses &uses = typeUses.emplace_back();
    SmallVector<StringRef, 2> symbols, texts;
    NestedTypeWalk([&](Type nested) {
      if (const TypeEmissionRule *rule = ruleSet.lookup(nested.getTypeID())) {
        rule->collectSymbolUses(nested, symbols);
        rule->collectOpaqueText(nested, texts);
      }
    }).walk(type);
    for (StringRef symbol : symbols)
      if (Operation *definition = plan.lookupSymbol(symbol))
        uses.definitions.push_back(definition);
    for (StringRef text : texts)
      forEachLookedUpIdentifier(text, [&](StringRef name) {
        if (!isReservedCppName(name))
          uses.names.push_back(name);
      });
  }
  return *recentTypeUses.insert(type.getAsOpaquePointer(),
                                &typeUses[it->second]);
}

void Driver::noteTypeUses(Type type, NameScope &scope) {
  TypeUses &uses = getTypeUses(type);
  for (Operation *definition : uses.definitions)
    if (!declared.contains(definition))
      forwardDeclarations.insert(definition);
  for (StringRef name : uses.names)
    takeTextName(name, scope);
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
  prepScopes.assign({&plan.getFileScope()});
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
  plan.nameTopLevel();
  return success();
}

//===----------------------------------------------------------------------===//
// Writing
//===----------------------------------------------------------------------===//

const OpEmissionRule *Driver::requireRule(Operation *op) {
  const OpEmissionRule *rule = rules.getRule(op);
  if (!rule)
    op->emitError() << '\'' << op->getName() << "' has no C++ emission rule";
  return rule;
}

void Driver::Printer::enterScope(Operation *op) {
  Driver &d = driver;
  if (!op) {
    d.scopes.push_back(
        &d.plan.openScope(d.scopes.back(), nullptr, ScopeKind::Body)->names);
    return;
  }
  NameScope *scope = d.scopeOf.lookup(op);
  d.scopes.push_back(scope ? &scope->names : d.scopes.back());
}

LogicalResult Driver::Printer::emitType(Type type, Location loc) {
  Driver &d = driver;
  BodyStream &body = d.output.getBody();
  const TypeSpellings::Spelling *kept = d.spellings.find(type);
  if (kept && llvm::none_of(kept->names, [&](llvm::CachedHashStringRef name) {
        return d.scopes.back()->hidesFileScopeName(name);
      })) {
    body << kept->text;
    d.spellings.noteReferences(kept->names);
    return success();
  }
  const TypeEmissionRule *rule = d.ruleSet.lookup(type.getTypeID());
  if (!rule)
    return emitError(loc) << "type " << type << " has no C++ form";
  std::optional<BodyStream::Position> start;
  if (!kept)
    start = body.beginText();
  TypeSpellings::Frame frame = d.spellings.begin();
  LogicalResult result = rule->emitType(type, loc, *this);
  bool qualified = d.spellings.end(frame);
  if (failed(result))
    return failure();
  if (start && !qualified)
    d.spellings.keep(type, body.textSince(*start), frame);
  return success();
}

LogicalResult Driver::Printer::emitDeclaration(Type type, StringRef name,
                                               Location loc) {
  const TypeEmissionRule *rule = driver.ruleSet.lookup(type.getTypeID());
  if (!rule)
    return emitError(loc) << "type " << type << " has no C++ form";
  return rule->emitDeclaration(type, name, loc, *this);
}

Precedence Driver::Printer::getPrecedence(Value value, Type convertedTo) {
  Driver &d = driver;
  if (!d.plan.getName(value).empty())
    return Precedence::Primary;
  if (!d.boundArguments.empty())
    if (Value bound = d.boundArguments.lookup(value))
      return getPrecedence(bound, convertedTo);
  Operation *op = value.getDefiningOp();
  const OpEmissionRule *rule = op ? d.rules.getRule(op) : nullptr;
  if (!rule)
    return Precedence::Primary;
  Type outer = d.convertedType;
  d.convertedType = convertedTo;
  Precedence precedence = rule->getPrecedenceWhere(op, *this);
  d.convertedType = outer;
  return precedence;
}

LogicalResult Driver::Printer::emitValue(Value value, Precedence context,
                                         Type convertedTo) {
  Driver &d = driver;
  BodyStream &body = d.output.getBody();
  if (StringRef name = d.plan.getName(value); !name.empty()) {
    body << name;
    return success();
  }
  if (!d.boundArguments.empty())
    if (Value bound = d.boundArguments.lookup(value))
      return emitValue(bound, context, convertedTo);
  Operation *op = value.getDefiningOp();
  const RuleTable::Entry *entry = op ? &d.rules.lookup(op) : nullptr;
  const OpEmissionRule *rule = entry ? entry->rule : nullptr;
  // A folded value, a constant or a reference is the operation's
  // expression, written at the use.
  ResultKind kind =
      rule ? RuleTable::getTraits(op, *entry).kind : ResultKind::Statement;
  if (!rule || !(kind == ResultKind::Constant ||
                 kind == ResultKind::Reference || d.folding.isFolded(value))) {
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
    body << '(';
  LogicalResult written = rule->emitExpression(op, *this);
  if (parenthesize)
    body << ')';
  d.convertedType = outer;
  return written;
}

std::string Driver::Printer::getSymbolName(StringRef symbol) {
  std::optional<llvm::CachedHashStringRef> name =
      driver.plan.getHashedSymbolName(symbol);
  if (!name)
    return {};
  return driver.getFileScopeReference(*name, /*byBase=*/true);
}

std::string Driver::Printer::getFileScopeReference(StringRef name,
                                                   bool byBase) {
  return driver.getFileScopeReference(hashCppName(name), byBase);
}

std::string Driver::getFileScopeReference(llvm::CachedHashStringRef name,
                                          bool byBase) {
  spellings.noteReference(name);
  // A member or local of the same name hides it, and so may a name that the
  // scope keeps free (a member of a base class).
  if (!scopes.back()->hidesFileScopeName(name, byBase))
    return name.val().str();
  spellings.noteQualified();
  return ("::" + name.val()).str();
}

LogicalResult Driver::Printer::emitResultDeclaration(Operation *op, Type type) {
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
  stream() << " = ";
  // The expression that follows initialises a local of that type.
  driver.convertedType = type;
  return success();
}

StringRef Driver::getSuggestedName(Value value) {
  StringRef suggested;
  auto setName = [&](Value named, StringRef name) {
    if (named == value)
      suggested = name;
  };
  if (Operation *op = value.getDefiningOp()) {
    if (rules.lookup(op).suggestsNames)
      cast<OpAsmOpInterface>(op).getAsmResultNames(setName);
  } else if (Operation *parent = value.getParentBlock()->getParentOp()) {
    if (auto asmOp = dyn_cast<OpAsmOpInterface>(parent))
      for (Region &region : parent->getRegions())
        asmOp.getAsmBlockArgumentNames(region, setName);
  }
  return suggested;
}

StringRef Driver::Printer::declareName(Value value) {
  // A value takes the name its operation suggests, else the one the IR's
  // text gave it; like a made-up name, either hides no symbol and captures
  // nothing that text looks up. Values without either are numbered in their
  // body: `v0`, `v1`, ...
  Driver &d = driver;
  StringRef preferred = d.getSuggestedName(value);
  if (preferred.empty())
    preferred = d.getValueName(value);
  return d.plan.nameLocal(d.currentScope(), value, preferred);
}

LogicalResult Driver::Printer::emitOperation(Operation *op) {
  const OpEmissionRule *rule = driver.requireRule(op);
  return rule ? rule->emitStatement(op, *this) : failure();
}

LogicalResult Driver::Printer::foldBlock(Block &block, ValueRange arguments) {
  Driver &d = driver;
  for (auto [argument, value] : llvm::zip(block.getArguments(), arguments))
    d.boundArguments[argument] = value;
  for (Operation &op : block.without_terminator()) {
    const OpEmissionRule *rule = d.requireRule(&op);
    if (!rule)
      return failure();
    if (rule->getTraits(&op).isNamed())
      return op.emitError()
             << '\'' << op.getName() << "' has no C++ expression form";
    d.folding.foldResults(&op);
  }
  return success();
}

LogicalResult Driver::Printer::emitBlock(Block &block) {
  Driver &d = driver;
  SmallVector<FoldingAnalysis::RuledOp, 16> toWrite;
  d.folding.analyzeBlock(block, toWrite);
  // In a class, the members that operations nested in a member add come
  // before that member.
  const ClassParts::MembersBefore *membersBefore =
      d.classParts.getMembersBefore(block.getParentOp());
  for (auto [op, rule] : toWrite) {
    if (membersBefore)
      if (auto it = membersBefore->find(op); it != membersBefore->end())
        for (Operation *contributor : it->second)
          if (failed(
                  d.rules.getRule(contributor)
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

LogicalResult Driver::Printer::emitBracedRegion(Region &region) {
  stream() << "{\n";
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
  stream() << '}';
  return success();
}

bool Driver::Printer::hasClassParts(Operation *classOp, ClassPart part) {
  return driver.classParts.has(classOp, part);
}

LogicalResult Driver::Printer::emitClassParts(Operation *classOp,
                                              ClassPart part) {
  for (Operation *contributor : driver.classParts.get(classOp, part))
    if (failed(driver.rules.getRule(contributor)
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
  scopes.assign({&plan.getFileScope().names});
  output.beginTopLevel(op);
  for (unsigned i = 0; succeeded(result) && i < forwardDeclarations.size();
       ++i) {
    Operation *used = forwardDeclarations[i];
    if (!declared.insert(used).second)
      continue;
    if (const OpEmissionRule *usedRule = rules.getRule(used))
      result = usedRule->emitForwardDeclaration(used, printer);
  }
  if (succeeded(result))
    result = rule->emitStatement(op, printer);

  // Every table is as small as one top-level operation.
  plan.finishTopLevel();
  folding.clear();
  scopeOf.clear();
  classParts.clear();
  boundArguments.clear();
  forwardDeclarations.clear();
  return result;
}

LogicalResult Driver::run() {
  if (failed(declareFileScope()))
    return failure();
  return emitInFileScopeOrder(
      *module.getBody(),
      [&](Operation *op, SmallVectorImpl<FileScopeDependency> &deps) {
        const OpEmissionRule *rule = rules.getRule(op);
        if (!rule)
          return success();
        dependencies.current = &deps;
        return rule->collectDependencies(op, dependencies);
      },
      [&](Operation *op) { return emitTopLevel(op); },
      [&](Operation *where, ArrayRef<Operation *> cycle) {
        return rules.getRule(cycle.back())->reportDependencyCycle(where, cycle);
      });
}

LogicalResult trelm::systemc::runEmissionDriver(ModuleOp module,
                                                EmissionOutput &output,
                                                const EmissionRuleSet &rules,
                                                const ValueNames *valueNames) {
  return Driver(module, output, rules, valueNames).run();
}

LogicalResult trelm::systemc::runEmissionDriver(ModuleOp module,
                                                raw_ostream &os,
                                                const EmissionRuleSet &rules,
                                                const ValueNames *valueNames) {
  EmissionOutput output;
  if (failed(runEmissionDriver(module, output, rules, valueNames)))
    return failure();
  output.print(os, rules.getPreamble());
  return success();
}
