//===- EmitCStatementEmission.cpp - EmitC statements and control flow -----===//
//
// Inside bodies: `emitc.variable` (a local, or a data member directly in a
// module), `emitc.assign`, `if`, `for`, `do`, `switch` and their `yield`, as
// MLIR's C++ emitter writes them. Values fold into the place that uses them
// only where C++ evaluates that place as often as the IR does: into a
// condition of `if` or `switch` and a loop's lower bound, not into a
// bound or step evaluated again each iteration, which reads what may change
// once, before the loop.
//
//===----------------------------------------------------------------------===//

#include "EmitCEmission.h"
#include "RuleFamilies.h"

#include "systemc/SystemCOps.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "llvm/ADT/APInt.h"
#include "llvm/ADT/TypeSwitch.h"

#include <limits>
#include <optional>
#include <string>

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

namespace {
/// The values a switch on a value of `type` can meet, when C++ checks them:
/// a case outside them is no converted constant of the type.
std::optional<std::pair<APInt, APInt>> getCaseRange(Type type) {
  unsigned width = 0;
  bool isUnsigned = false;
  if (auto integer = dyn_cast<IntegerType>(type)) {
    width = integer.getWidth();
    isUnsigned =
        integer.isUnsigned() || getIntegerForm(integer) == IntegerForm::Bool;
  } else if (isa<IndexType, emitc::SizeTType>(type)) {
    width = 64;
    isUnsigned = true;
  } else {
    return std::nullopt;
  }
  if (width == 0 || width > 64)
    return std::nullopt;
  APInt low =
      isUnsigned ? APInt::getZero(width) : APInt::getSignedMinValue(width);
  APInt high =
      isUnsigned ? APInt::getMaxValue(width) : APInt::getSignedMaxValue(width);
  // In the cases' own width, with room for the unsigned maximum.
  return std::make_pair(isUnsigned ? low.zext(65) : low.sext(65),
                        isUnsigned ? high.zext(65) : high.sext(65));
}

/// A variable, initialised as its attribute says. One that MLIR leaves
/// uninitialised (an empty `#emitc.opaque<"">`) is value-initialised: a
/// read before the first write sees zero rather than nothing defined.
struct VariableRule : OpEmissionRuleBase<emitc::VariableOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  bool isClassMember(emitc::VariableOp) const override { return true; }
  /// Declaring a variable changes nothing that another expression reads.
  OpTraits getTraits(emitc::VariableOp) const override { return {}; }
  /// A data member is named before the class is written: a member function
  /// before it may use it.
  LogicalResult prepare(emitc::VariableOp op,
                        EmissionPreparation &prep) const override {
    noteOpaqueAttributes(op, prep);
    if (prep.getEnclosingMember() != op)
      return success();
    if (StringRef name = prep.getValueName(op.getResult()); !name.empty())
      prep.declareName(op.getResult(), name);
    else
      prep.declareMadeUpName(op.getResult(), "v");
    return success();
  }
  LogicalResult emitStatement(emitc::VariableOp op,
                              EmissionPrinter &p) const override {
    Value variable = op.getResult();
    StringRef name = p.getName(variable);
    if (name.empty())
      name = p.declareName(variable);
    // A local that nothing reads (g++ and clang would warn of it) is no
    // fault of the model's.
    if (!isa<SCModuleOp>(op->getParentOp()) && !readsVariable(variable, p))
      p.stream() << "[[maybe_unused]] ";
    if (failed(p.emitDeclaration(variable.getType(), name, op.getLoc())))
      return failure();
    auto opaque = dyn_cast<emitc::OpaqueAttr>(op.getValue());
    if (opaque && opaque.getValue().empty()) {
      p.stream() << "{};\n";
      return success();
    }
    p.stream() << " = ";
    if (failed(emitLiteral(op.getValue(), op.getLoc(), p, /*typed=*/false)))
      return failure();
    p.stream() << ";\n";
    return success();
  }
};

struct AssignRule : OpEmissionRuleBase<emitc::AssignOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  OpTraits getTraits(emitc::AssignOp) const override {
    return {ResultKind::Statement, Effects::Changes};
  }
  /// The place is a name; C++ evaluates an assignment's value before its
  /// place.
  OperandUse getOperandUse(emitc::AssignOp, unsigned index) const override {
    return index == 0 ? OperandUse::Name : OperandUse::First;
  }
  LogicalResult emitStatement(emitc::AssignOp op,
                              EmissionPrinter &p) const override {
    if (failed(checkInBody(op)))
      return failure();
    // A place assigned what it holds keeps it (clang warns of `v = v;`).
    if (isSelfAssignment(op.getVar(), op.getValue(), p))
      return success();
    if (failed(p.emitValue(op.getVar(), Precedence::Unary)))
      return failure();
    return emitAssignedValue(op.getVar(), op.getValue(), p);
  }
};

struct IfRule : OpEmissionRuleBase<emitc::IfOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  /// The condition is tested before either branch runs.
  OperandUse getOperandUse(emitc::IfOp, unsigned index) const override {
    return index == 0 ? OperandUse::First : OperandUse::Any;
  }
  LogicalResult emitStatement(emitc::IfOp op,
                              EmissionPrinter &p) const override {
    if (failed(checkInBody(op)))
      return failure();
    p.stream() << "if (";
    if (failed(p.emitValue(op.getCondition(), Precedence::Lowest,
                           op.getCondition().getType())))
      return failure();
    p.stream() << ") ";
    if (failed(p.emitBracedRegion(op.getThenRegion())))
      return failure();
    if (!op.getElseRegion().empty()) {
      p.stream() << " else ";
      if (failed(p.emitBracedRegion(op.getElseRegion())))
        return failure();
    }
    p.stream() << '\n';
    return success();
  }
};

struct ForRule : OpEmissionRuleBase<emitc::ForOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  /// The bound and the step are evaluated at every iteration of a C++ loop,
  /// once in the IR: only the lower bound may be an expression there.
  OperandUse getOperandUse(emitc::ForOp, unsigned index) const override {
    return index == 0 ? OperandUse::Any : OperandUse::Name;
  }
  /// Whether a name written for `value` reads storage that the loop's body
  /// may change: a variable, a member, an lvalue, or what a host's rule
  /// writes again at each use.
  static bool readsStorage(Value value, EmissionPrinter &p) {
    if (denotesStorage(value))
      return true;
    Operation *def = value.getDefiningOp();
    const OpEmissionRule *rule = def ? p.getRule(def) : nullptr;
    return rule && rule->getTraits(def).kind == ResultKind::Reference;
  }

  /// Whether the loop's bound `upper` is the smallest value of its type
  /// where g++ tells (zero of an unsigned type, the smallest value of a type
  /// C++ promotes): no iteration runs, and `i < 0` would draw -Wtype-limits.
  static bool isBelowEveryValue(Value upper) {
    auto constant = upper.getDefiningOp<emitc::ConstantOp>();
    auto attr = constant ? dyn_cast<IntegerAttr>(constant.getValue()) : nullptr;
    if (!attr)
      return false;
    if (isa<IndexType>(attr.getType()))
      return attr.getValue().isZero();
    auto integer = dyn_cast<IntegerType>(attr.getType());
    if (!integer || getIntegerForm(integer) != IntegerForm::CInteger)
      return false;
    if (integer.isUnsigned())
      return attr.getValue().isZero();
    return integer.getWidth() <= 16 && attr.getValue().isMinSignedValue();
  }

  /// Writes `value` as a loop's bound or step: what may change in the body
  /// is read once, into a local, before the loop.
  static FailureOr<std::string> evaluateOnce(Value value, Location loc,
                                             EmissionPrinter &p) {
    if (!readsStorage(value, p))
      return std::string();
    auto &os = p.stream();
    if (failed(p.emitType(value.getType(), loc)))
      return failure();
    StringRef name = p.claimNumberedName("v");
    os << ' ' << name << " = ";
    if (failed(p.emitValue(value, Precedence::Assignment)))
      return failure();
    os << ";\n";
    return name.str();
  }

  LogicalResult emitStatement(emitc::ForOp op,
                              EmissionPrinter &p) const override {
    if (failed(checkInBody(op)))
      return failure();
    auto &os = p.stream();
    FailureOr<std::string> upper =
        evaluateOnce(op.getUpperBound(), op.getLoc(), p);
    FailureOr<std::string> step =
        failed(upper) ? upper : evaluateOnce(op.getStep(), op.getLoc(), p);
    if (failed(step))
      return failure();
    Value iv = op.getInductionVar();
    // A loop that runs no iteration only steps its variable (clang would
    // warn that nothing reads it).
    bool runsNever = isBelowEveryValue(op.getUpperBound());
    os << "for (";
    if (runsNever)
      os << "[[maybe_unused]] ";
    if (failed(p.emitType(iv.getType(), op.getLoc())))
      return failure();
    StringRef name = p.declareName(iv);
    os << ' ' << name << " = ";
    if (failed(p.emitValue(op.getLowerBound(), Precedence::Assignment,
                           iv.getType())))
      return failure();
    os << "; ";
    if (runsNever) {
      os << "false";
    } else {
      os << name << " < ";
      if (!upper->empty())
        os << *upper;
      else if (failed(p.emitValue(op.getUpperBound(), Precedence::Shift)))
        return failure();
    }
    os << "; " << name << " += ";
    if (!step->empty())
      os << *step;
    else if (failed(p.emitValue(op.getStep(), Precedence::Assignment,
                                iv.getType())))
      return failure();
    os << ") ";
    if (failed(p.emitBracedRegion(op.getRegion())))
      return failure();
    os << '\n';
    return success();
  }
};

/// `do { ... } while (condition);`: the condition region holds one
/// expression, written in the `while`, where C++ evaluates it after each
/// iteration as the IR does.
struct DoRule : OpEmissionRuleBase<emitc::DoOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  LogicalResult emitStatement(emitc::DoOp op,
                              EmissionPrinter &p) const override {
    if (failed(checkInBody(op)))
      return failure();
    Block &condition = op.getConditionRegion().front();
    auto yield = cast<emitc::YieldOp>(condition.getTerminator());
    Operation *expression = yield.getResult().getDefiningOp();
    const OpEmissionRule *rule = expression ? p.getRule(expression) : nullptr;
    if (!rule || rule->getTraits(expression).kind != ResultKind::Expression)
      return op.emitError()
             << "the condition of '" << op->getName()
             << "' is written in its 'while', so its expression must be one "
                "that may be inlined and that computes each value once";
    p.stream() << "do ";
    if (failed(p.emitBracedRegion(op.getBodyRegion())))
      return failure();
    p.stream() << " while (";
    if (failed(p.foldBlock(condition, {})) ||
        failed(p.emitValue(yield.getResult(), Precedence::Lowest,
                           yield.getResult().getType())))
      return failure();
    p.stream() << ");\n";
    return success();
  }
};

/// `switch (x) { case 1: { ... break; } ... default: { ... break; } }`.
struct SwitchRule : OpEmissionRuleBase<emitc::SwitchOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  /// The value switched on is evaluated before any case runs.
  OperandUse getOperandUse(emitc::SwitchOp, unsigned) const override {
    return OperandUse::First;
  }
  static LogicalResult emitCase(Region &region, EmissionPrinter &p) {
    p.stream() << "{\n";
    {
      EmissionPrinter::Indent indent(p);
      if (failed(p.emitBlock(region.front())))
        return failure();
      p.stream() << "break;\n";
    }
    p.stream() << "}\n";
    return success();
  }
  LogicalResult emitStatement(emitc::SwitchOp op,
                              EmissionPrinter &p) const override {
    if (failed(checkInBody(op)))
      return failure();
    if (failed(checkSwitchCases(op)))
      return failure();
    auto &os = p.stream();
    os << "switch (";
    if (failed(p.emitValue(op.getArg(), Precedence::Lowest)))
      return failure();
    os << ") {\n";
    for (auto [value, region] : llvm::zip(op.getCases(), op.getCaseRegions())) {
      os << "case ";
      if (value == std::numeric_limits<int64_t>::min())
        os << "(-9223372036854775807L - 1)";
      else
        os << value;
      os << ": ";
      if (failed(emitCase(region, p)))
        return failure();
    }
    os << "default: ";
    if (failed(emitCase(op.getDefaultRegion(), p)))
      return failure();
    os << "}\n";
    return success();
  }
};

struct YieldRule : OpEmissionRuleBase<emitc::YieldOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  LogicalResult emitStatement(emitc::YieldOp op,
                              EmissionPrinter &p) const override {
    if (op->getNumOperands() != 0)
      return op.emitError() << "a yielded value has no C++ form here";
    return success();
  }
};
} // namespace

//===----------------------------------------------------------------------===//
// Assignments
//===----------------------------------------------------------------------===//

/// The compound assignment (`-=`) of an EmitC binary operation, if it has one
/// that means what assigning the operation means: a product or a shift of
/// bools is written otherwise (`&&`, a comparison with zero), since g++
/// takes `*=` and `<<=` on a bool for a mistake.
static std::optional<StringRef> getCompoundAssignment(Operation *op) {
  using namespace emitc;
  if (isCppBool(op->getResult(0).getType()) &&
      isa<emitc::MulOp, BitwiseLeftShiftOp>(op))
    return std::nullopt;
  return llvm::TypeSwitch<Operation *, std::optional<StringRef>>(op)
      .Case<emitc::AddOp>([](auto) { return "+="; })
      .Case<emitc::SubOp>([](auto) { return "-="; })
      .Case<emitc::MulOp>([](auto) { return "*="; })
      .Case<emitc::DivOp>([](auto) { return "/="; })
      .Case<emitc::RemOp>([](auto) { return "%="; })
      .Case<BitwiseAndOp>([](auto) { return "&="; })
      .Case<BitwiseOrOp>([](auto) { return "|="; })
      .Case<BitwiseXorOp>([](auto) { return "^="; })
      .Case<BitwiseLeftShiftOp>([](auto) { return "<<="; })
      .Case<BitwiseRightShiftOp>([](auto) { return ">>="; })
      .Default([](auto) { return std::nullopt; });
}

bool trelm::systemc::isSelfAssignment(Value target, Value source,
                                      EmissionPrinter &p) {
  Operation *def = target.getDefiningOp();
  return isa_and_nonnull<VariableOp, emitc::VariableOp, emitc::GetGlobalOp>(
             def) &&
         readsPlace(source, target, p);
}

bool trelm::systemc::readsPlace(Value value, Value place, EmissionPrinter &p) {
  const EmissionRuleSet &rules = p.getRules();
  value = getWrittenValue(value);
  if (writtenAlike(value, place, rules, /*computed=*/false))
    return true;
  auto load = value.getDefiningOp<emitc::LoadOp>();
  return load && p.isFolded(value) &&
         writtenAlike(load.getOperand(), place, rules, /*computed=*/false);
}

LogicalResult trelm::systemc::emitAssignedValue(Value target, Value source,
                                                EmissionPrinter &p) {
  auto &os = p.stream();
  // The target assigned an operation of itself: `b -= 2.8;`.
  Operation *def = source.getDefiningOp();
  std::optional<StringRef> compound;
  if (def && p.isFolded(source) && def->getNumOperands() == 2 &&
      readsPlace(def->getOperand(0), target, p))
    compound = getCompoundAssignment(def);
  if (compound) {
    os << ' ' << *compound << ' ';
    // The right operand converts to the result's type where only its low
    // bits matter (`+=`), so that an 8- or 16-bit operand needs no
    // conversion of its own.
    Type conversion =
        computesModulo(def, 1) ? def->getResult(0).getType() : Type();
    if (failed(p.emitValue(def->getOperand(1), Precedence::Assignment,
                           conversion)))
      return failure();
  } else {
    os << " = ";
    if (failed(p.emitValue(source, Precedence::Assignment, source.getType())))
      return failure();
  }
  os << ";\n";
  return success();
}

LogicalResult trelm::systemc::checkSwitchCases(emitc::SwitchOp op) {
  Type type = op.getArg().getType();
  std::optional<std::pair<APInt, APInt>> range = getCaseRange(type);
  if (!range)
    return success();
  for (int64_t value : op.getCases()) {
    APInt wide(65, value, /*isSigned=*/true);
    if (wide.slt(range->first) || wide.sgt(range->second))
      return op.emitError() << "case " << value << " is no value of " << type
                            << ", the type switched on";
  }
  return success();
}

void trelm::systemc::populateEmitCStatementRules(EmissionRuleSet &rules) {
  rules.add<VariableRule, AssignRule, IfRule, ForRule, DoRule, SwitchRule,
            YieldRule>();
}
