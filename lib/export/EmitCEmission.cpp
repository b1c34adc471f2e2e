//===- EmitCEmission.cpp - EmitC expressions ------------------------------===//
//
// Constants, literals, the arithmetic, bitwise, logical and comparison
// operators, conditionals, casts and `emitc.expression`, spelled as MLIR's
// own C++ emitter spells them, but for literals, which are written at their
// uses in a form that keeps their type (CppSemantics.h says how C++ reads
// them). The rules of the operators are the table of their tokens and
// precedences, at the end.
//
//===----------------------------------------------------------------------===//

#include "EmitCEmission.h"
#include "CppSemantics.h"
#include "RuleFamilies.h"

#include "systemc/CppNames.h"
#include "systemc/SystemCOps.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/SymbolTable.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/TypeSwitch.h"
#include "llvm/Support/Error.h"
#include "llvm/Support/MathExtras.h"

#include <limits>
#include <optional>

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

namespace {
//===----------------------------------------------------------------------===//
// Constants and literals
//===----------------------------------------------------------------------===//

/// A constant is written where it is used, with its value's own type.
struct ConstantRule : ExpressionRule<emitc::ConstantOp> {
  using ExpressionRule::ExpressionRule;
  LogicalResult prepare(emitc::ConstantOp op,
                        EmissionPreparation &prep) const override {
    noteOpaqueAttributes(op, prep);
    return success();
  }
  OpTraits getTraits(emitc::ConstantOp) const override {
    return {ResultKind::Constant};
  }
  Precedence getPrecedence(emitc::ConstantOp op) const override {
    return isNegativeLiteral(op.getValue()) ? Precedence::Unary
                                            : Precedence::Primary;
  }
  LogicalResult emitExpression(emitc::ConstantOp op,
                               EmissionPrinter &p) const override {
    return emitLiteral(op.getValue(), op.getLoc(), p, /*typed=*/false);
  }
};

/// A literal is written where it is used, as MLIR's emitter writes it.
struct LiteralRule : ExpressionRule<emitc::LiteralOp> {
  using ExpressionRule::ExpressionRule;
  LogicalResult prepare(emitc::LiteralOp op,
                        EmissionPreparation &prep) const override {
    prep.noteOpaqueText(op.getValue());
    return success();
  }
  OpTraits getTraits(emitc::LiteralOp) const override {
    return {ResultKind::Constant};
  }
  Precedence getPrecedence(emitc::LiteralOp op) const override {
    return getLiteralPrecedence(op.getValue());
  }
  LogicalResult emitExpression(emitc::LiteralOp op,
                               EmissionPrinter &p) const override {
    p.stream() << op.getValue();
    return success();
  }
};

//===----------------------------------------------------------------------===//
// Operators
//===----------------------------------------------------------------------===//

/// A C++ operator: its token and how tightly it binds.
struct CppOperator {
  StringRef token;
  Precedence precedence;
};

/// The operator of a comparison.
CppOperator getComparisonOperator(emitc::CmpPredicate predicate) {
  switch (predicate) {
  case emitc::CmpPredicate::eq:
    return {"==", Precedence::Equality};
  case emitc::CmpPredicate::ne:
    return {"!=", Precedence::Equality};
  case emitc::CmpPredicate::lt:
    return {"<", Precedence::Relational};
  case emitc::CmpPredicate::le:
    return {"<=", Precedence::Relational};
  case emitc::CmpPredicate::gt:
    return {">", Precedence::Relational};
  case emitc::CmpPredicate::ge:
    return {">=", Precedence::Relational};
  case emitc::CmpPredicate::three_way:
    return {"<=>", Precedence::ThreeWay};
  }
  llvm_unreachable("unknown comparison");
}

/// The prefix operators. A cast binds as they do.
template <typename OpTy> StringRef getUnaryOperator() {
  using namespace emitc;
  if constexpr (std::is_same_v<OpTy, UnaryMinusOp>)
    return "-";
  else if constexpr (std::is_same_v<OpTy, UnaryPlusOp>)
    return "+";
  else if constexpr (std::is_same_v<OpTy, BitwiseNotOp>)
    return "~";
  else
    return "!";
}

} // namespace

/// Whether an operand that binds as `inner` gets parentheses as the operand
/// of an operator that binds as `outer`, though C++ needs none: where g++
/// would warn that the reader may misread it (`-Wparentheses`), an `&&`
/// within an `||`, arithmetic, a comparison or another bitwise operator
/// within a bitwise operator, a comparison within a comparison, arithmetic
/// within a shift.
static bool needsClarifyingParentheses(Precedence outer, Precedence inner) {
  auto isComparison = [](Precedence p) {
    return p == Precedence::Equality || p == Precedence::Relational ||
           p == Precedence::ThreeWay;
  };
  switch (outer) {
  case Precedence::LogicalOr:
    return inner == Precedence::LogicalAnd;
  case Precedence::BitwiseOr:
  case Precedence::BitwiseXor:
  case Precedence::BitwiseAnd:
    return inner != outer && inner > outer && inner < Precedence::Unary;
  case Precedence::Equality:
  case Precedence::Relational:
  case Precedence::ThreeWay:
    return isComparison(inner);
  case Precedence::Shift:
    return inner == Precedence::Additive || inner == Precedence::Multiplicative;
  default:
    return false;
  }
}

Precedence trelm::systemc::operandContext(EmissionPrinter &p, Value operand,
                                          Precedence outer, Precedence needed,
                                          Type convertedTo) {
  Precedence inner = p.getPrecedence(operand, convertedTo);
  // g++ takes `!a & b` and `!a == b` for a mistyped `~` or `!=`.
  bool negation =
      isa_and_nonnull<emitc::LogicalNotOp>(operand.getDefiningOp()) &&
      p.isFolded(operand);
  bool bitwiseOrComparison =
      outer >= Precedence::BitwiseOr && outer <= Precedence::ThreeWay;
  return needsClarifyingParentheses(outer, inner) ||
                 (negation && bitwiseOrComparison)
             ? Precedence::Primary
             : needed;
}

namespace {
/// Whether writing `value` where it is folded evaluates something with
/// effects of its own (a call in an `emitc.expression`), which `&&` would
/// evaluate only sometimes.
bool foldsEffects(Value value, EmissionPrinter &p) {
  SmallVector<Value, 8> stack{value};
  while (!stack.empty()) {
    Value v = stack.pop_back_val();
    if (auto arg = dyn_cast<BlockArgument>(v)) {
      Operation *parent = arg.getOwner()->getParentOp();
      if (isa_and_nonnull<emitc::ExpressionOp>(parent))
        stack.push_back(parent->getOperand(arg.getArgNumber()));
      continue;
    }
    if (!p.isFolded(v))
      continue;
    Operation *def = v.getDefiningOp();
    const OpEmissionRule *rule = p.getRule(def);
    if (!rule || rule->getTraits(def).isEvaluationBarrier())
      return true;
    stack.append(def->operand_begin(), def->operand_end());
  }
  return false;
}

/// Whether leaving `value` unwritten loses nothing: in the body of an
/// `emitc.expression`, where it would be written in its user, nothing with
/// effects computes it (a call); elsewhere what a constant does not write
/// is written where it stands.
bool mayLeaveUnwritten(Value value) {
  SmallVector<Value, 8> stack{value};
  while (!stack.empty()) {
    Operation *def = stack.pop_back_val().getDefiningOp();
    if (!def || !inExpressionBody(def))
      continue;
    if (hasSideEffects(def))
      return false;
    stack.append(def->operand_begin(), def->operand_end());
  }
  return true;
}

/// `lhs op rhs`, left to right: the operator of the operation, or of the
/// comparison's predicate.
template <typename OpTy> struct BinaryRule : ExpressionRule<OpTy> {
  BinaryRule(MLIRContext *context, CppOperator fixed = {})
      : ExpressionRule<OpTy>(context), fixed(fixed) {}
  /// The operator written; with `p`, where the operation stands. A product
  /// of bools is their `&&`, which g++ would suggest (the same 0 or 1), or
  /// `&` where the right operand has effects that `&&` could skip.
  CppOperator getOperator(OpTy op, EmissionPrinter *p = nullptr) const {
    if constexpr (std::is_same_v<OpTy, emitc::CmpOp>) {
      return getComparisonOperator(op.getPredicate());
    } else if constexpr (std::is_same_v<OpTy, emitc::MulOp>) {
      if (!isCppBool(op.getType()))
        return fixed;
      if (p && foldsEffects(op->getOperand(1), *p))
        return {"&", Precedence::BitwiseAnd};
      return {"&&", Precedence::LogicalAnd};
    } else {
      return fixed;
    }
  }
  Precedence getPrecedence(OpTy op) const override {
    return getOperator(op).precedence;
  }
  Precedence getPrecedenceWhere(OpTy op, EmissionPrinter &p) const override {
    return getPrecedenceConverted(op, p, getOperator(op, &p).precedence);
  }
  LogicalResult emitExpression(OpTy op, EmissionPrinter &p) const override {
    CppOperator binary = getOperator(op, &p);
    if (binary.token == "<=>")
      return op.emitError() << "'" << op->getName()
                            << "' three_way has no C++17 form: '<=>' is "
                               "C++20's";
    Value lhs = op->getOperand(0), rhs = op->getOperand(1);
    Type lhsConversion = operandConversion(op, 0, p);
    Type rhsConversion = operandConversion(op, 1, p);
    if constexpr (std::is_same_v<OpTy, emitc::LogicalAndOp> ||
                  std::is_same_v<OpTy, emitc::LogicalOrOp>)
      lhsConversion = rhsConversion = getBoolType(op);
    auto context = [&](Value operand, Precedence needed, Type convertedTo) {
      return groupedContext(
          op, binary.precedence,
          operandContext(p, operand, binary.precedence, needed, convertedTo));
    };
    ConversionBack back(op, p, binary.precedence);
    // Literals alone compute in their own types, a shift in its left
    // operand's, unless as ints they compute the same.
    bool bothLiterals = isLiteralTree(lhs, p) && isLiteralTree(rhs, p);
    bool shift = binary.precedence == Precedence::Shift;
    bool typed = bothLiterals ? needsTypedLiterals(op, p) : shift;
    if (failed(emitOperand(p, lhs,
                           context(lhs, binary.precedence, lhsConversion),
                           typed, lhsConversion)))
      return back.close(failure());
    p.stream() << ' ' << binary.token << ' ';
    return back.close(emitOperand(
        p, rhs, context(rhs, tighter(binary.precedence), rhsConversion),
        typed && bothLiterals, rhsConversion));
  }
  CppOperator fixed;
};

template <typename OpTy>
void addBinary(EmissionRuleSet &rules, StringRef token, Precedence precedence) {
  rules.addOpRule(std::make_unique<BinaryRule<OpTy>>(
      rules.getContext(), CppOperator{token, precedence}));
}

/// `op x`, for the prefix operators.
template <typename OpTy> struct UnaryRule : ExpressionRule<OpTy> {
  using ExpressionRule<OpTy>::ExpressionRule;
  /// `~` of a bool is never 0 (`~0` and `~1` are -1 and -2), so as a bool,
  /// outside an `emitc.expression`, it is `true`: what g++ and clang would
  /// take for a mistyped `!` (-Wbool-operation) is not written.
  static bool isTrueBool(OpTy op) {
    return std::is_same_v<OpTy, emitc::BitwiseNotOp> &&
           isCppBool(op->getResult(0).getType()) && !inExpressionBody(op);
  }
  OpTraits getTraits(OpTy op) const override {
    return {isTrueBool(op) ? ResultKind::Constant : ResultKind::Expression,
            this->getMemoryEffects(op)};
  }
  Precedence getPrecedence(OpTy op) const override {
    return isTrueBool(op) ? Precedence::Primary : Precedence::Unary;
  }
  Precedence getPrecedenceWhere(OpTy op, EmissionPrinter &p) const override {
    return getPrecedenceConverted(op, p, getPrecedence(op));
  }
  LogicalResult emitExpression(OpTy op, EmissionPrinter &p) const override {
    if (isTrueBool(op)) {
      p.stream() << "true";
      return success();
    }
    StringRef symbol = getUnaryOperator<OpTy>();
    Type conversion = std::is_same_v<OpTy, emitc::LogicalNotOp>
                          ? getBoolType(op)
                          : operandConversion(op, 0, p);
    ConversionBack back(op, p, Precedence::Unary);
    p.stream() << symbol;
    // The complement of a bool is that of the int C++ promotes it to: said
    // so, since g++ and clang take `~` of a bool for a mistyped `!`.
    if (std::is_same_v<OpTy, emitc::BitwiseNotOp> &&
        isCppBool(op.getOperand().getType())) {
      p.stream() << "static_cast<int>(";
      LogicalResult operand = p.emitValue(op.getOperand(), Precedence::Lowest);
      p.stream() << ')';
      return back.close(operand);
    }
    // An operand that begins with an operator of its own comes in
    // parentheses after a sign, so that `-` and `-1.5` do not become the
    // decrement `--1.5`.
    bool sign = symbol == "-" || symbol == "+";
    return back.close(emitOperand(
        p, op.getOperand(),
        groupedContext(op, Precedence::Unary,
                       sign ? Precedence::Postfix : Precedence::Unary),
        /*typed=*/isLiteralTree(op.getOperand(), p) &&
            needsTypedLiterals(op, p),
        conversion));
  }
};

struct ConditionalRule : ExpressionRule<emitc::ConditionalOp> {
  using ExpressionRule::ExpressionRule;
  Precedence getPrecedence(emitc::ConditionalOp) const override {
    return Precedence::Assignment;
  }
  LogicalResult emitExpression(emitc::ConditionalOp op,
                               EmissionPrinter &p) const override {
    auto context = [&](Precedence cpp) {
      return groupedContext(op, Precedence::Assignment, cpp);
    };
    // clang takes arithmetic or a bitwise operator there for a misread of
    // what `?:` binds (-Wparentheses): it is in parentheses.
    Value condition = op.getCondition();
    Precedence inner = p.getPrecedence(condition, getBoolType(op));
    bool clarify =
        inner >= Precedence::BitwiseOr && inner <= Precedence::Multiplicative &&
        inner != Precedence::Equality && inner != Precedence::Relational;
    if (failed(p.emitValue(
            condition,
            context(clarify ? Precedence::Primary : Precedence::LogicalOr),
            getBoolType(op))))
      return failure();
    // Each branch converts to what the conditional converts to.
    Type conversion = p.getConvertedType();
    p.stream() << " ? ";
    if (failed(p.emitValue(op.getTrueValue(), context(Precedence::Assignment),
                           conversion)))
      return failure();
    p.stream() << " : ";
    return p.emitValue(op.getFalseValue(), context(Precedence::Assignment),
                       conversion);
  }
};

struct CastRule : ExpressionRule<emitc::CastOp> {
  using ExpressionRule::ExpressionRule;
  /// A number that is never zero, as a bool, is `true`.
  static bool isTrue(emitc::CastOp op) {
    return isCppBool(op.getType()) && isNonzeroOr(op.getSource()) &&
           mayLeaveUnwritten(op.getSource());
  }
  OpTraits getTraits(emitc::CastOp op) const override {
    return {isTrue(op) ? ResultKind::Constant : ResultKind::Expression,
            getMemoryEffects(op)};
  }
  Precedence getPrecedence(emitc::CastOp op) const override {
    return isTrue(op) ? Precedence::Primary : Precedence::Unary;
  }
  /// A number computed in the expression that tests it is compared with
  /// zero: `a * b != 0` rather than `(bool) (a * b)`, which g++ would take
  /// for a mistyped `&&` (-Wint-in-bool-context).
  static bool testsNonzero(emitc::CastOp op, EmissionPrinter &p) {
    Type source = op.getSource().getType();
    bool number = isa<IndexType, emitc::SizeTType, emitc::SignedSizeTType,
                      emitc::PtrDiffTType, FloatType>(source) ||
                  (isa<IntegerType>(source) && !source.isInteger(1));
    return op.getType().isInteger(1) && number && p.isFolded(op.getSource()) &&
           looksLikeMistypedLogic(op.getSource());
  }
  Precedence getPrecedenceWhere(emitc::CastOp op,
                                EmissionPrinter &p) const override {
    return testsNonzero(op, p) ? Precedence::Equality : getPrecedence(op);
  }
  LogicalResult emitExpression(emitc::CastOp op,
                               EmissionPrinter &p) const override {
    if (isTrue(op)) {
      p.stream() << "true";
      return success();
    }
    if (testsNonzero(op, p)) {
      if (failed(p.emitValue(op.getSource(), Precedence::Relational)))
        return failure();
      p.stream() << " != 0";
      return success();
    }
    p.stream() << '(';
    if (failed(p.emitType(op.getType(), op.getLoc())))
      return failure();
    p.stream() << ") ";
    return p.emitValue(op.getSource(),
                       groupedContext(op, Precedence::Unary, Precedence::Unary),
                       op.getType());
  }
};

} // namespace

bool trelm::systemc::writtenAlike(Value a, Value b,
                                  const EmissionRuleSet &rules, bool computed,
                                  unsigned depth) {
  a = getWrittenValue(a);
  b = getWrittenValue(b);
  if (a == b)
    return true;
  Operation *x = a.getDefiningOp(), *y = b.getDefiningOp();
  if (!depth || !x || !y || x->getNumRegions() || y->getNumRegions() ||
      cast<OpResult>(a).getResultNumber() !=
          cast<OpResult>(b).getResultNumber())
    return false;
  const OpEmissionRule *rule = rules.lookup(x->getName());
  OpTraits traits = rule ? rule->getTraits(x) : OpTraits();
  if (!rule || traits.isEvaluationBarrier())
    return false;
  if (traits.isNamed() || (traits.kind == ResultKind::Expression && !computed))
    return false;
  return OperationEquivalence::isEquivalentTo(
      x, y,
      [&](Value l, Value r) {
        return success(writtenAlike(l, r, rules, computed, depth - 1));
      },
      /*markEquivalent=*/nullptr, OperationEquivalence::IgnoreLocations);
}

namespace {

/// Whether a comparison of `type` with itself is decided, whatever the
/// value: a C++ integer or pointer, which g++ and clang warn about
/// (-Wtautological-compare); not a float, which may be NaN, nor a class,
/// whose operators are its own.
bool comparesReflexively(Type type) {
  if (auto integer = dyn_cast<IntegerType>(type))
    return getIntegerForm(integer) == IntegerForm::Bool ||
           getIntegerForm(integer) == IntegerForm::CInteger;
  return isa<IndexType, emitc::SizeTType, emitc::SignedSizeTType,
             emitc::PtrDiffTType, emitc::PointerType>(type);
}

/// The result of `predicate` on two equal values.
bool comparesEqualAs(emitc::CmpPredicate predicate) {
  using emitc::CmpPredicate;
  return predicate == CmpPredicate::eq || predicate == CmpPredicate::le ||
         predicate == CmpPredicate::ge;
}

/// The result of `x predicate bound`, where `bound` is the smallest (`atMin`)
/// or the largest value of the type of `x`, when that decides it.
std::optional<bool> comparesWithBound(emitc::CmpPredicate predicate,
                                      bool atMin) {
  using emitc::CmpPredicate;
  if (predicate == (atMin ? CmpPredicate::ge : CmpPredicate::le))
    return true;
  if (predicate == (atMin ? CmpPredicate::lt : CmpPredicate::gt))
    return false;
  return std::nullopt;
}

/// The comparison with the bounds mirrored: `a < b` is `b > a`.
emitc::CmpPredicate mirror(emitc::CmpPredicate predicate) {
  using emitc::CmpPredicate;
  switch (predicate) {
  case CmpPredicate::lt:
    return CmpPredicate::gt;
  case CmpPredicate::le:
    return CmpPredicate::ge;
  case CmpPredicate::gt:
    return CmpPredicate::lt;
  case CmpPredicate::ge:
    return CmpPredicate::le;
  default:
    return predicate;
  }
}

/// A comparison. One whose result its operands' types decide is that
/// constant, as one writes it by hand, where g++ or clang would warn that
/// it is: a value compared with itself (-Wtautological-compare), and a value
/// compared with a bound of its type where g++ tells (-Wtype-limits: `x >=
/// 0` on an unsigned `x`, `x <= 255` on a `uint8_t`, which C++ promotes).
/// A second operand computed as the first one is (two loads of one
/// variable) is a local rather than the same text again.
struct CmpRule : RuleWithRuleSet<BinaryRule<emitc::CmpOp>> {
  using RuleWithRuleSet::RuleWithRuleSet;

  /// The value of `value` where it is a constant of a C++ integer type.
  static IntegerAttr getBound(Value value) {
    emitc::ConstantOp constant = getConstant(value);
    auto attr = constant ? dyn_cast<IntegerAttr>(constant.getValue()) : nullptr;
    if (!attr)
      return {};
    auto integer = dyn_cast<IntegerType>(attr.getType());
    if (integer && getIntegerForm(integer) != IntegerForm::Bool &&
        getIntegerForm(integer) != IntegerForm::CInteger)
      return {};
    return isa<IntegerType, IndexType>(attr.getType()) ? attr : nullptr;
  }

  /// The result of `(x | a) == b` or `(x & a) == b` (or `!=`, either side
  /// first) where the constants decide it.
  static std::optional<bool> comparesBits(emitc::CmpOp op) {
    using emitc::CmpPredicate;
    CmpPredicate predicate = op.getPredicate();
    if (predicate != CmpPredicate::eq && predicate != CmpPredicate::ne)
      return std::nullopt;
    for (auto [bitwise, other] : {std::pair(op.getLhs(), op.getRhs()),
                                  std::pair(op.getRhs(), op.getLhs())}) {
      std::optional<std::pair<APInt, IntegerType>> compared =
          getIntegerConstant(other);
      Operation *def = bitwise.getDefiningOp();
      if (!compared ||
          !isa_and_nonnull<emitc::BitwiseOrOp, emitc::BitwiseAndOp>(def))
        continue;
      for (Value operand : def->getOperands()) {
        std::optional<std::pair<APInt, IntegerType>> mask =
            getIntegerConstant(operand);
        if (!mask || mask->first.getBitWidth() != compared->first.getBitWidth())
          continue;
        const APInt &a = mask->first, &b = compared->first;
        bool differs = isa<emitc::BitwiseOrOp>(def) ? !(a & ~b).isZero()
                                                    : !(b & ~a).isZero();
        if (differs)
          return predicate == CmpPredicate::ne;
      }
    }
    return std::nullopt;
  }

  std::optional<bool> getDecided(emitc::CmpOp op) const {
    Value lhs = op.getLhs(), rhs = op.getRhs();
    if (!mayLeaveUnwritten(lhs) || !mayLeaveUnwritten(rhs))
      return std::nullopt;
    Type type = lhs.getType();
    if (type != rhs.getType() ||
        op.getPredicate() == emitc::CmpPredicate::three_way)
      return std::nullopt;
    // In an expression, C++'s own values: both sides are computed alike
    // there, but an 8-bit sum is an int.
    bool inBody = inExpressionBody(op);
    if (comparesReflexively(type) && !getBound(lhs) &&
        writtenAlike(lhs, rhs, rules, /*computed=*/inBody))
      return comparesEqualAs(op.getPredicate());
    // A bitwise or that sets a bit the constant compared with lacks, or an
    // and that clears one it has (-Wtautological-bitwise-compare).
    if (std::optional<bool> bitwise = comparesBits(op))
      return bitwise;
    // A bound on one side, the other side a value of the type.
    emitc::CmpPredicate predicate = op.getPredicate();
    IntegerAttr bound = getBound(rhs);
    Value other = lhs;
    if (!bound) {
      bound = getBound(lhs);
      other = rhs;
      predicate = mirror(predicate);
    }
    if (!bound || getBound(other) ||
        (inBody && mayLeaveInBody(getWrittenValue(other))))
      return std::nullopt;
    const APInt &value = bound.getValue();
    auto integer = dyn_cast<IntegerType>(type);
    bool isUnsigned = !integer || integer.isUnsigned() || isCppBool(integer);
    bool atMin = isUnsigned ? value.isZero() : value.isMinSignedValue();
    bool atMax = isUnsigned ? value.isMaxValue() : value.isMaxSignedValue();
    // g++ knows the range of what C++ promotes, and that of unsigned
    // numbers down to zero.
    if (isPromoted(type) && (atMin || atMax))
      return comparesWithBound(predicate, atMin);
    if (isUnsigned && atMin)
      return comparesWithBound(predicate, /*atMin=*/true);
    return std::nullopt;
  }

  OpTraits getTraits(emitc::CmpOp op) const override {
    return {getDecided(op) ? ResultKind::Constant : ResultKind::Expression,
            getMemoryEffects(op)};
  }
  Precedence getPrecedence(emitc::CmpOp op) const override {
    return getDecided(op) ? Precedence::Primary : BinaryRule::getPrecedence(op);
  }
  Precedence getPrecedenceWhere(emitc::CmpOp op,
                                EmissionPrinter &p) const override {
    return getPrecedence(op);
  }
  OperandUse getOperandUse(emitc::CmpOp op, unsigned index) const override {
    return index == 0 || !writtenAlike(op.getLhs(), op.getRhs(), rules,
                                       /*computed=*/true)
               ? OperandUse::Any
               : OperandUse::Name;
  }
  LogicalResult emitExpression(emitc::CmpOp op,
                               EmissionPrinter &p) const override {
    if (std::optional<bool> decided = getDecided(op)) {
      p.stream() << (*decided ? "true" : "false");
      return success();
    }
    return BinaryRule::emitExpression(op, p);
  }
};

} // namespace

LogicalResult trelm::systemc::emitOperand(EmissionPrinter &p, Value operand,
                                          Precedence context, bool typed,
                                          Type convertedTo) {
  emitc::ConstantOp constant = typed ? getConstant(operand) : nullptr;
  if (!constant || !p.getName(operand).empty())
    return p.emitValue(operand, context, convertedTo);
  bool parenthesize =
      isNegativeLiteral(constant.getValue()) && Precedence::Unary < context;
  if (parenthesize)
    p.stream() << '(';
  if (failed(emitLiteral(constant.getValue(), constant.getLoc(), p,
                         /*typed=*/true)))
    return failure();
  if (parenthesize)
    p.stream() << ')';
  return success();
}

void trelm::systemc::noteOpaqueAttributes(Operation *op,
                                          EmissionPreparation &prep) {
  op->getAttrDictionary().walk(
      [&](emitc::OpaqueAttr attr) { prep.noteOpaqueText(attr.getValue()); },
      [&](emitc::OpaqueType type) { prep.noteOpaqueText(type.getValue()); });
}

bool trelm::systemc::isNonzeroOr(Value value) {
  auto orOp = value.getDefiningOp<emitc::BitwiseOrOp>();
  return orOp && llvm::any_of(orOp->getOperands(), [](Value operand) {
           std::optional<std::pair<APInt, IntegerType>> constant =
               getIntegerConstant(operand);
           return constant && !constant->first.isZero();
         });
}

bool trelm::systemc::looksLikeMistypedLogic(Value value) {
  return isa_and_nonnull<emitc::MulOp, emitc::BitwiseLeftShiftOp,
                         emitc::ConditionalOp, emitc::UnaryMinusOp,
                         emitc::UnaryPlusOp>(value.getDefiningOp());
}

void trelm::systemc::populateEmitCRules(EmissionRuleSet &rules,
                                        const SystemCEmissionOptions &options) {
  using namespace emitc;
  rules.add<ConstantRule, LiteralRule, ConditionalRule, CastRule,
            UnaryRule<UnaryMinusOp>, UnaryRule<UnaryPlusOp>,
            UnaryRule<BitwiseNotOp>, UnaryRule<LogicalNotOp>>();
  rules.addOpRule(std::make_unique<CmpRule>(rules));
  addBinary<emitc::AddOp>(rules, "+", Precedence::Additive);
  addBinary<emitc::SubOp>(rules, "-", Precedence::Additive);
  addBinary<emitc::MulOp>(rules, "*", Precedence::Multiplicative);
  addBinary<emitc::DivOp>(rules, "/", Precedence::Multiplicative);
  addBinary<emitc::RemOp>(rules, "%", Precedence::Multiplicative);
  addBinary<BitwiseAndOp>(rules, "&", Precedence::BitwiseAnd);
  addBinary<BitwiseOrOp>(rules, "|", Precedence::BitwiseOr);
  addBinary<BitwiseXorOp>(rules, "^", Precedence::BitwiseXor);
  addBinary<BitwiseLeftShiftOp>(rules, "<<", Precedence::Shift);
  addBinary<BitwiseRightShiftOp>(rules, ">>", Precedence::Shift);
  addBinary<LogicalAndOp>(rules, "&&", Precedence::LogicalAnd);
  addBinary<LogicalOrOp>(rules, "||", Precedence::LogicalOr);

  populateEmitCExpressionRules(rules);
  populateEmitCAccessRules(rules);
  populateEmitCTypeRules(rules);
  populateEmitCStatementRules(rules);
  populateEmitCTopLevelRules(rules, options);
}
