//===- EmissionDriver.cpp - The C++ emitter's driver ----------------------===//
//
// Walks the module and hands every operation to its rule. At file scope it
// has the rules declare their symbols, which the naming plan names, and
// writes the top-level operations in the file-scope order. Before a
// top-level operation is written it prepares it (DriverPreparation.cpp).
// While writing it asks the folding analysis which values are written at
// their use. The header's sections are joined once everything is written,
// and reach the caller's stream only then.
//
// The driver knows no dialect: what a class, a member or a function is in
// the IR is the rules' to say.
//
//===----------------------------------------------------------------------===//

#include "EmissionDriver.h"
#include "Driver.h"
#include "RuleFamilies.h"

#include "systemc/CppNames.h"
#include "systemc/ExportSystemC.h"

#include "mlir/IR/OpImplementation.h"
#include "llvm/ADT/SmallPtrSet.h"

#include <optional>

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;
using namespace trelm::systemc::driver;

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
