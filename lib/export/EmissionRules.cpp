//===- EmissionRules.cpp - Rules, rule sets and what rules share ----------===//
//
// The defaults of the rule hooks, the rule set, and the set of rules this
// library brings.
//
//===----------------------------------------------------------------------===//

#include "RuleFamilies.h"

#include "hw/HWTypes.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/BuiltinTypes.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "llvm/ADT/StringExtras.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;
using llvm::StringRef;

EmissionState::~EmissionState() = default;
EmissionSession::~EmissionSession() = default;

//===----------------------------------------------------------------------===//
// Operation rules
//===----------------------------------------------------------------------===//

OpEmissionRule::OpEmissionRule(StringRef operationName, MLIRContext *context)
    : operationName(operationName, context) {}

OpEmissionRule::~OpEmissionRule() = default;

bool trelm::systemc::hasSideEffects(Operation *op) {
  // An emitc expression's effects depend on its operands' types.
  if (auto expression = dyn_cast<emitc::CExpressionInterface>(op))
    return expression.hasSideEffects();
  // An operation that does not describe its memory effects counts as having some, so an unknown
  // one is treated with caution.
  return !isMemoryEffectFree(op);
}

// `maySuspend` matters only for an operation with side effects; one without them gives None
// whatever the caller passes.
Effects OpEmissionRule::getMemoryEffects(Operation *op, bool maySuspend) {
  if (!hasSideEffects(op))
    return Effects::None;
  return maySuspend ? Effects::MaySuspend : Effects::Changes;
}

// Traits fixed for the operation's name take precedence. Otherwise the operation is a statement,
// and only its effects are worked out from the operation itself.
OpTraits OpEmissionRule::getTraits(Operation *op) const {
  if (std::optional<OpTraits> traits = getTraitsOfName())
    return *traits;
  return {ResultKind::Statement, getMemoryEffects(op)};
}

// By default a class member is an operation that is neither named nor an evaluation barrier; a
// rule for which this does not hold has to override it.
bool OpEmissionRule::isClassMember(Operation *op) const {
  OpTraits traits = getTraits(op);
  return !traits.isNamed() && !traits.isEvaluationBarrier();
}

// `cycle` must not be empty. The driver picks the rule by the cycle's last operation, which is
// also the one named here, while the error is placed at `where`.
LogicalResult
OpEmissionRule::reportDependencyCycle(Operation *where,
                                      ArrayRef<Operation *> cycle) const {
  return where->emitError()
         << '\'' << cycle.back()->getName() << "' depends on itself";
}

// A rule whose kind is Expression, Constant or Reference must override this, since emitStatement()
// or the printer's emitValue() calls it to get the text.
LogicalResult OpEmissionRule::emitExpression(Operation *op,
                                             EmissionPrinter &printer) const {
  return op->emitError() << '\'' << op->getName()
                         << "' has no C++ expression form";
}

LogicalResult OpEmissionRule::emitStatement(Operation *op,
                                            EmissionPrinter &printer) const {
  OpTraits traits = getTraits(op);
  switch (traits.kind) {
  // Nothing is written at the definition: emitValue() writes such a value's expression at each
  // use.
  case ResultKind::Reference:
  case ResultKind::Constant:
    return success();
  case ResultKind::Expression:
    // A value nothing uses needs no local (which g++ would warn about): it
    // is evaluated for its effects, if it has any.
    if (llvm::none_of(op->getResults(), [&](Value result) {
          return printer.hasWrittenUse(result);
        })) {
      // An operation without results comes here too, since it has no result with a written use.
      // One that is a barrier goes on and is written as a bare `expression;`.
      if (!traits.isEvaluationBarrier())
        return success();
    } else if (failed(printer.emitResultDeclaration(op))) {
      return failure();
    }
    // When a result is used, the declaration has just written `T name = ` and this completes it,
    // as in `int v0 = a + b;`. The declaration must come first, also because it records the type
    // the expression is converted to.
    if (failed(emitExpression(op, printer)))
      return failure();
    printer.stream() << ";\n";
    return success();
  // These kinds have no general form, so their rules must override emitStatement(); reaching this
  // point is reported as an error.
  case ResultKind::Statement:
  case ResultKind::Local:
    break;
  }
  return op->emitError() << '\'' << op->getName() << "' has no C++ form here";
}

// Called for operations registered as contributors to a class; a rule that registers one must
// override this.
LogicalResult OpEmissionRule::emitClassPart(Operation *op, ClassPart part,
                                            EmissionPrinter &printer) const {
  return op->emitError() << '\'' << op->getName()
                         << "' has no part to add to its class";
}

TypeEmissionRule::~TypeEmissionRule() = default;

// Fits types that are spelled wholly before the name, as in `int x`. A type with a part after the
// name, such as the array `int x[4]`, needs its own override.
LogicalResult
TypeEmissionRule::emitDeclaration(Type type, StringRef name, Location loc,
                                  EmissionPrinter &printer) const {
  if (failed(printer.emitType(type, loc)))
    return failure();
  printer.stream() << ' ' << name;
  return success();
}

//===----------------------------------------------------------------------===//
// Rule sets
//===----------------------------------------------------------------------===//

EmissionRuleSet &
EmissionRuleSet::addOpRule(std::unique_ptr<OpEmissionRule> rule) {
  // The table holds a plain pointer and `ownedOpRules` the ownership, so the entry is made before
  // `rule` is moved from. A second rule for the same operation name replaces the first in the
  // table, though the first stays alive.
  opRules[rule->getOperationName().getStringRef()] = rule.get();
  ownedOpRules.push_back(std::move(rule));
  return *this;
}

EmissionRuleSet &
EmissionRuleSet::addTypeRule(std::unique_ptr<TypeEmissionRule> rule) {
  // As for operations, a later rule for the same type ID takes the place of an earlier one.
  typeRules[rule->getTypeID()] = rule.get();
  ownedTypeRules.push_back(std::move(rule));
  return *this;
}

EmissionRuleSet &EmissionRuleSet::addPreamble(StringRef text) {
  // The same text is kept once, at the place where it was first added.
  if (!llvm::is_contained(preamble, text))
    preamble.push_back(text.str());
  return *this;
}

// False for a value without uses, and also for one whose uses are all of the kind isWrittenUse()
// rejects. emitStatement() relies on this to leave out the local.
bool EmissionPrinter::hasWrittenUse(Value value) {
  return llvm::any_of(value.getUses(),
                      [&](OpOperand &use) { return isWrittenUse(use); });
}

// With `convertedToTheirTypes` each value is written as if converted to its own type; otherwise a
// null type says that no conversion is known. An empty range writes nothing and succeeds.
LogicalResult EmissionPrinter::emitValueList(ValueRange values,
                                             bool convertedToTheirTypes) {
  bool first = true;
  for (Value value : values) {
    if (!first)
      stream() << ", ";
    first = false;
    // An argument of a call is an assignment expression: only the comma
    // operator needs parentheses there.
    if (failed(emitValue(value, Precedence::Assignment,
                         convertedToTheirTypes ? value.getType() : Type())))
      return failure();
  }
  return success();
}

/// Whether `type` is an opaque type whose text, blanks aside, is `text`.
static bool isOpaqueSpelling(Type type, StringRef text) {
  // Blanks are removed from the type's text only, so `text` must be given without any: ` int `
  // matches "int", but `unsigned int` would match only "unsignedint".
  auto opaque = dyn_cast<emitc::OpaqueType>(type);
  if (!opaque)
    return false;
  std::string spelling = opaque.getValue().str();
  llvm::erase_if(spelling, [](char c) { return llvm::isSpace(c); });
  return spelling == text;
}

// Accepts two inputs and one result, `int` and `char **` giving `int`. The integers may be i32,
// si32 or an opaque `int`, but not ui32. A signless i8 passes for `char` only with `i8IsChar`.
bool trelm::systemc::isEntryPointSignature(FunctionType type, bool i8IsChar) {
  auto isInt = [](Type type) {
    type = stripTypeAliases(type);
    return type.isSignlessInteger(32) || type.isSignedInteger(32) ||
           isOpaqueSpelling(type, "int");
  };
  auto isChar = [&](Type type) {
    return (i8IsChar && type.isSignlessInteger(8)) ||
           isOpaqueSpelling(type, "char");
  };
  // Gives a null type for anything but a pointer. Aliases are stripped both before and after the
  // step, so an alias at either level of `char **` does not hide it.
  auto pointee = [](Type type) {
    auto pointer = dyn_cast<emitc::PointerType>(stripTypeAliases(type));
    return pointer ? stripTypeAliases(pointer.getPointee()) : Type();
  };
  auto isArgv = [&](Type type) {
    Type strings = pointee(type);
    // The null check must come first, as pointee() cannot be asked about a null type.
    Type chars = strings ? pointee(strings) : Type();
    return chars && isChar(chars);
  };
  return type.getNumInputs() == 2 && type.getNumResults() == 1 &&
         isInt(type.getInput(0)) && isArgv(type.getInput(1)) &&
         isInt(type.getResult(0));
}

// Where int8_t is `signed char`, it is a type distinct from `char`, so the two functions are
// overloads and the cast makes the call pick the other one instead of recursing. That one must
// already be declared above this text.
void trelm::systemc::emitEntryPointOverI8(EmissionPrinter &p) {
  p.stream() << "\n// SystemC's entry point, for the sc_main above, whose "
                "strings are int8_t.\n"
                "int sc_main(int argc, char *argv[]) {\n"
                "  return sc_main(argc, reinterpret_cast<int8_t**>(argv));\n"
                "}\n";
}

// The order counts if two families bring a rule for the same operation or type: the later one is
// used. The same holds for rules a caller adds to the set afterwards.
void trelm::systemc::populateSystemCEmissionRules(
    EmissionRuleSet &rules, const SystemCEmissionOptions &options) {
  populateSystemCOpRules(rules);
  populateProcessRules(rules);
  populateEventRules(rules);
  populateFifoRules(rules);
  populateLoopRules(rules);
  populateConversionRules(rules);
  populateValueRules(rules);
  populateCppOpRules(rules);
  populateEmitCRules(rules, options);
  populateInteropRules(rules);
  populateSimulationRules(rules);
}
