//===- DriverPreparation.cpp - Preparing a top-level operation ------------===//
//
// Before a top-level operation is written, the driver walks it and
// everything nested in it, outer before inner: each rule opens the scopes
// and asks for the names, class parts and includes it needs, and the types
// it uses note the symbols they name and the identifiers their text looks
// up. Then the naming plan hands out the names asked for.
//
//===----------------------------------------------------------------------===//

#include "Driver.h"

#include "systemc/CppNames.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;
using namespace trelm::systemc::driver;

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
