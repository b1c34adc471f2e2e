//===- EmitCEmission.cpp - EmitC operations, builtin and EmitC types ------===//
//
// Constants, literals, the arithmetic, bitwise, logical and comparison
// operators, conditionals, casts, opaque calls, verbatim text, subscripts,
// loads and assignments, `if` and `for`, and the builtin and EmitC types;
// spelled as MLIR's own C++ emitter spells them, but for builtin integers of
// widths that C++ has no integer of, which are SystemC's. The top-level
// `emitc.include` and `emitc.verbatim` go through that emitter itself.
//
//===----------------------------------------------------------------------===//

#include "EmissionRules.h"

#include "systemc/CppNames.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/Target/Cpp/CppEmitter.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/TypeSwitch.h"
#include "llvm/Support/Error.h"

#include <limits>

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

namespace {
/// The shortest decimal that reads back as `value`, exactly (`2.8`, not
/// `2.79999999999999980e+00`).
llvm::SmallString<32> getShortestDecimal(const APFloat &value) {
  llvm::SmallString<32> text;
  for (unsigned digits = 1; digits <= 40; ++digits) {
    text.clear();
    value.toString(text, digits, /*FormatMaxPadding=*/3, /*TruncateZero=*/true);
    APFloat back(value.getSemantics());
    auto status = back.convertFromString(text, APFloat::rmNearestTiesToEven);
    if (!status) {
      llvm::consumeError(status.takeError());
      continue;
    }
    if (back.bitwiseIsEqual(value))
      return text;
  }
  text.clear();
  value.toString(text, /*FormatPrecision=*/0, /*FormatMaxPadding=*/0,
                 /*TruncateZero=*/false);
  return text;
}

/// Writes a constant attribute as a C++ literal.
LogicalResult emitAttribute(Attribute attr, Location loc, EmissionPrinter &p) {
  auto &os = p.stream();
  if (auto opaque = dyn_cast<emitc::OpaqueAttr>(attr)) {
    os << opaque.getValue();
    return success();
  }
  if (auto integer = dyn_cast<IntegerAttr>(attr)) {
    // A decimal literal is an int, or the first of long and long long that
    // holds its value; C++ converts it where it meets a value of the
    // constant's type. Only a value that no signed type of the constant's
    // width holds needs a suffix to keep its sign (`4000000000u`).
    APInt value = integer.getValue();
    Type type = integer.getType();
    // A signed bit is no `bool`: it holds 0 and -1.
    auto integerType = dyn_cast<IntegerType>(type);
    if (integerType && getIntegerForm(integerType) == IntegerForm::Bool) {
      os << (value.isZero() ? "false" : "true");
      return success();
    }
    if (value.getBitWidth() > 64)
      return emitError(loc) << "the constant " << attr
                            << " has no C++ literal: it has more than 64 bits";
    bool isUnsigned =
        isa<IndexType>(type) ||
        (isa<IntegerType>(type) && cast<IntegerType>(type).isUnsigned());
    if (isUnsigned) {
      uint64_t number = value.getZExtValue();
      os << number;
      if (number > uint64_t(std::numeric_limits<int64_t>::max()))
        os << "UL";
      else if (value.getBitWidth() <= 32 &&
               number > uint64_t(std::numeric_limits<int32_t>::max()))
        os << 'u';
      return success();
    }
    // The smallest value would negate a literal that its type cannot hold.
    int64_t number = value.getSExtValue();
    if (number == std::numeric_limits<int64_t>::min()) {
      os << "(-9223372036854775807L - 1)";
      return success();
    }
    if (value.getBitWidth() == 32 &&
        number == std::numeric_limits<int32_t>::min()) {
      os << "(-2147483647 - 1)";
      return success();
    }
    os << number;
    return success();
  }
  if (auto real = dyn_cast<FloatAttr>(attr)) {
    APFloat value = real.getValue();
    if (!value.isFinite())
      return emitError(loc) << "the constant " << attr << " has no C++ literal";
    llvm::SmallString<32> text = getShortestDecimal(value);
    os << text;
    if (!StringRef(text).contains_insensitive('e') &&
        !StringRef(text).contains('.'))
      os << ".0";
    if (real.getType().isF32())
      os << 'f';
    return success();
  }
  return emitError(loc) << "the attribute " << attr << " has no C++ literal";
}

/// Whether `name` is a C++ name, perhaps qualified (`std::max`).
bool isQualifiedName(StringRef name) {
  name.consume_front("::");
  SmallVector<StringRef> parts;
  name.split(parts, "::");
  return llvm::all_of(parts, isCppIdentifier);
}

/// Whether `text` is a C++ number literal (`42`, `0x1Fu`, `1.5e-3f`).
bool isNumberLiteral(StringRef text) {
  if (text.empty() ||
      !(llvm::isDigit(text[0]) ||
        (text[0] == '.' && text.size() > 1 && llvm::isDigit(text[1]))))
    return false;
  for (size_t i = 1; i < text.size(); ++i) {
    char c = text[i];
    bool exponentSign =
        (c == '+' || c == '-') && llvm::is_contained("eEpP", text[i - 1]);
    if (!(llvm::isAlnum(c) || c == '.' || c == '\'' || exponentSign))
      return false;
  }
  return true;
}

/// Whether `text` is one string or character literal.
bool isQuotedLiteral(StringRef text) {
  if (text.size() < 2 || (text[0] != '"' && text[0] != '\'') ||
      text.back() != text[0])
    return false;
  for (size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] == '\\')
      ++i;
    else if (text[i] == text[0])
      return false;
  }
  return true;
}

/// How tightly the text of a literal binds, as far as it can be told: a
/// name, a number, a string or character literal is primary, a signed number
/// unary; any other text is taken to bind loosest, so that it keeps its
/// meaning wherever it stands.
Precedence getLiteralPrecedence(StringRef text) {
  if (isQualifiedName(text) || isNumberLiteral(text) || isQuotedLiteral(text))
    return Precedence::Primary;
  if (!text.empty() && (text[0] == '-' || text[0] == '+') &&
      isNumberLiteral(text.drop_front()))
    return Precedence::Unary;
  return Precedence::Lowest;
}

/// The rules of expression operations share their kind.
template <typename OpTy> struct ExpressionRule : OpEmissionRuleBase<OpTy> {
  using OpEmissionRuleBase<OpTy>::OpEmissionRuleBase;
  ResultKind getResultKind(OpTy) const override {
    return ResultKind::Expression;
  }
};

/// A constant is written where it is used, with its value's own type.
struct ConstantRule : ExpressionRule<emitc::ConstantOp> {
  using ExpressionRule::ExpressionRule;
  ResultKind getResultKind(emitc::ConstantOp) const override {
    return ResultKind::Constant;
  }
  Precedence getPrecedence(emitc::ConstantOp op) const override {
    if (auto integer = dyn_cast<IntegerAttr>(op.getValue())) {
      auto type = dyn_cast<IntegerType>(integer.getType());
      if (integer.getValue().isNegative() &&
          !(type &&
            (type.isUnsigned() || getIntegerForm(type) == IntegerForm::Bool)))
        return Precedence::Unary;
    }
    if (auto real = dyn_cast<FloatAttr>(op.getValue()))
      if (real.getValue().isNegative())
        return Precedence::Unary;
    return Precedence::Primary;
  }
  LogicalResult emitExpression(emitc::ConstantOp op,
                               EmissionPrinter &p) const override {
    return emitAttribute(op.getValue(), op.getLoc(), p);
  }
};

/// A literal is written where it is used, as MLIR's emitter writes it.
struct LiteralRule : ExpressionRule<emitc::LiteralOp> {
  using ExpressionRule::ExpressionRule;
  ResultKind getResultKind(emitc::LiteralOp) const override {
    return ResultKind::Constant;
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

/// Whether an operand that binds as `inner` gets parentheses as the operand
/// of an operator that binds as `outer`, though C++ needs none: where g++
/// would warn that the reader may misread it (`-Wparentheses`), an `&&`
/// within an `||`, arithmetic, a comparison or another bitwise operator
/// within a bitwise operator, a comparison within a comparison, arithmetic
/// within a shift.
bool needsClarifyingParentheses(Precedence outer, Precedence inner) {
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

/// The precedence to ask of `operand` of a binary operator that binds as
/// `outer`, where C++ would ask `needed`.
Precedence operandContext(EmissionPrinter &p, Value operand, Precedence outer,
                          Precedence needed) {
  Operation *def = operand.getDefiningOp();
  if (!def || !p.getName(operand).empty())
    return needed;
  const OpEmissionRule *rule = p.getRule(def);
  if (!rule)
    return needed;
  Precedence inner = rule->getPrecedence(def);
  return needsClarifyingParentheses(outer, inner) ? Precedence::Primary
                                                  : needed;
}

/// `lhs op rhs`, left to right: the operator of the operation, or of the
/// comparison's predicate.
template <typename OpTy> struct BinaryRule : ExpressionRule<OpTy> {
  BinaryRule(MLIRContext *context, CppOperator fixed = {})
      : ExpressionRule<OpTy>(context), fixed(fixed) {}
  CppOperator getOperator(OpTy op) const {
    if constexpr (std::is_same_v<OpTy, emitc::CmpOp>)
      return getComparisonOperator(op.getPredicate());
    else
      return fixed;
  }
  Precedence getPrecedence(OpTy op) const override {
    return getOperator(op).precedence;
  }
  LogicalResult emitExpression(OpTy op, EmissionPrinter &p) const override {
    CppOperator binary = getOperator(op);
    Value lhs = op->getOperand(0), rhs = op->getOperand(1);
    if (failed(p.emitValue(
            lhs, operandContext(p, lhs, binary.precedence, binary.precedence))))
      return failure();
    p.stream() << ' ' << binary.token << ' ';
    return p.emitValue(rhs, operandContext(p, rhs, binary.precedence,
                                           tighter(binary.precedence)));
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
  Precedence getPrecedence(OpTy) const override { return Precedence::Unary; }
  LogicalResult emitExpression(OpTy op, EmissionPrinter &p) const override {
    StringRef symbol = getUnaryOperator<OpTy>();
    p.stream() << symbol;
    // An operand that begins with an operator of its own comes in
    // parentheses after a sign, so that `-` and `-1.5` do not become the
    // decrement `--1.5`.
    bool sign = symbol == "-" || symbol == "+";
    return p.emitValue(op.getOperand(),
                       sign ? Precedence::Postfix : Precedence::Unary);
  }
};

struct ConditionalRule : ExpressionRule<emitc::ConditionalOp> {
  using ExpressionRule::ExpressionRule;
  Precedence getPrecedence(emitc::ConditionalOp) const override {
    return Precedence::Assignment;
  }
  LogicalResult emitExpression(emitc::ConditionalOp op,
                               EmissionPrinter &p) const override {
    if (failed(p.emitValue(op.getCondition(), Precedence::LogicalOr)))
      return failure();
    p.stream() << " ? ";
    if (failed(p.emitValue(op.getTrueValue(), Precedence::Assignment)))
      return failure();
    p.stream() << " : ";
    return p.emitValue(op.getFalseValue(), Precedence::Assignment);
  }
};

struct CastRule : ExpressionRule<emitc::CastOp> {
  using ExpressionRule::ExpressionRule;
  Precedence getPrecedence(emitc::CastOp) const override {
    return Precedence::Unary;
  }
  LogicalResult emitExpression(emitc::CastOp op,
                               EmissionPrinter &p) const override {
    p.stream() << '(';
    if (failed(p.emitType(op.getType(), op.getLoc())))
      return failure();
    p.stream() << ") ";
    return p.emitValue(op.getSource(), Precedence::Unary);
  }
};

struct CallOpaqueRule : ExpressionRule<emitc::CallOpaqueOp> {
  using ExpressionRule::ExpressionRule;
  Precedence getPrecedence(emitc::CallOpaqueOp) const override {
    return Precedence::Postfix;
  }
  LogicalResult emitExpression(emitc::CallOpaqueOp op,
                               EmissionPrinter &p) const override {
    auto &os = p.stream();
    // The callee goes into the code as it stands: it must be a name.
    if (!isQualifiedName(op.getCallee()))
      return op.emitError()
             << "callee '" << op.getCallee() << "' is no C++ name";
    os << op.getCallee();
    if (ArrayAttr templateArgs = op.getTemplateArgsAttr()) {
      os << '<';
      bool first = true;
      for (Attribute arg : templateArgs) {
        if (!first)
          os << ", ";
        first = false;
        LogicalResult result =
            isa<TypeAttr>(arg)
                ? p.emitType(cast<TypeAttr>(arg).getValue(), op.getLoc())
                : emitAttribute(arg, op.getLoc(), p);
        if (failed(result))
          return failure();
      }
      os << '>';
    }
    os << '(';
    if (ArrayAttr args = op.getArgsAttr()) {
      bool first = true;
      for (Attribute arg : args) {
        if (!first)
          os << ", ";
        first = false;
        auto index = dyn_cast<IntegerAttr>(arg);
        LogicalResult result = index && index.getType().isIndex()
                                   ? p.emitValue(op.getOperand(index.getInt()),
                                                 Precedence::Assignment)
                                   : emitAttribute(arg, op.getLoc(), p);
        if (failed(result))
          return failure();
      }
    } else if (failed(p.emitValueList(op.getOperands()))) {
      return failure();
    }
    os << ')';
    return success();
  }
};

struct VerbatimRule : OpEmissionRuleBase<emitc::VerbatimOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  // Where an operand stands in the text is unknown: only names go there.
  bool acceptsFoldedOperand(emitc::VerbatimOp, unsigned) const override {
    return false;
  }
  LogicalResult emitStatement(emitc::VerbatimOp op,
                              EmissionPrinter &p) const override {
    if (isa<ModuleOp>(op->getParentOp()))
      return emitc::translateToCpp(op, p.stream());
    FailureOr<SmallVector<emitc::ReplacementItem>> items =
        op.parseFormatString();
    if (failed(items))
      return op.emitError() << "malformed format string";
    auto args = op.getFmtArgs().begin();
    for (emitc::ReplacementItem &item : *items) {
      if (auto *text = std::get_if<StringRef>(&item)) {
        p.stream() << *text;
      } else if (failed(p.emitValue(*args++, Precedence::Lowest))) {
        return failure();
      }
    }
    p.stream() << '\n';
    return success();
  }
};

struct IncludeRule : OpEmissionRuleBase<emitc::IncludeOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  LogicalResult emitStatement(emitc::IncludeOp op,
                              EmissionPrinter &p) const override {
    // A quote, bracket or line break would end the directive early.
    if (op.getInclude().find_first_of("\"<>\n\r") != StringRef::npos)
      return op.emitError()
             << "include " << op.getIncludeAttr() << " is no header name";
    return emitc::translateToCpp(op, p.stream());
  }
};

//===----------------------------------------------------------------------===//
// Lvalues
//===----------------------------------------------------------------------===//

/// `a[i]`, `a[i][j]`: the element itself, written again at each use.
struct SubscriptRule : OpEmissionRuleBase<emitc::SubscriptOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  ResultKind getResultKind(emitc::SubscriptOp) const override {
    return ResultKind::Reference;
  }
  Precedence getPrecedence(emitc::SubscriptOp) const override {
    return Precedence::Postfix;
  }
  LogicalResult emitExpression(emitc::SubscriptOp op,
                               EmissionPrinter &p) const override {
    if (failed(p.emitValue(op.getValue(), Precedence::Postfix)))
      return failure();
    for (Value index : op.getIndices()) {
      p.stream() << '[';
      if (failed(p.emitValue(index, Precedence::Lowest)))
        return failure();
      p.stream() << ']';
    }
    return success();
  }
};

/// The value an lvalue holds where the load stands.
struct LoadRule : ExpressionRule<emitc::LoadOp> {
  using ExpressionRule::ExpressionRule;
  Precedence getPrecedence(emitc::LoadOp) const override {
    return Precedence::Postfix;
  }
  LogicalResult emitExpression(emitc::LoadOp op,
                               EmissionPrinter &p) const override {
    return p.emitValue(op.getOperand(), Precedence::Postfix);
  }
};

/// `lvalue = value;`
struct AssignRule : OpEmissionRuleBase<emitc::AssignOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  bool isEvaluationBarrier(emitc::AssignOp) const override { return true; }
  LogicalResult emitStatement(emitc::AssignOp op,
                              EmissionPrinter &p) const override {
    if (failed(p.emitValue(op.getVar(), Precedence::Unary)))
      return failure();
    p.stream() << " = ";
    if (failed(p.emitValue(op.getValue(), Precedence::Assignment)))
      return failure();
    p.stream() << ";\n";
    return success();
  }
};

struct IfRule : OpEmissionRuleBase<emitc::IfOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  /// The condition is tested before either branch runs.
  bool evaluatesFirst(emitc::IfOp, unsigned index) const override {
    return index == 0;
  }
  LogicalResult emitStatement(emitc::IfOp op,
                              EmissionPrinter &p) const override {
    p.stream() << "if (";
    if (failed(p.emitValue(op.getCondition(), Precedence::Lowest)))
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
  bool acceptsFoldedOperand(emitc::ForOp, unsigned index) const override {
    return index == 0;
  }
  /// Whether a name written for `value` reads storage that the loop's body
  /// may change: a variable, a member, an lvalue.
  static bool readsStorage(Value value, EmissionPrinter &p) {
    if (isa<emitc::LValueType>(value.getType()))
      return true;
    Operation *def = value.getDefiningOp();
    if (!def)
      return false;
    if (def->getName().getStringRef() == "systemc.cpp.variable")
      return true;
    const OpEmissionRule *rule = p.getRule(def);
    return rule && rule->getResultKind(def) == ResultKind::Reference;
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
    auto &os = p.stream();
    FailureOr<std::string> upper =
        evaluateOnce(op.getUpperBound(), op.getLoc(), p);
    FailureOr<std::string> step =
        failed(upper) ? upper : evaluateOnce(op.getStep(), op.getLoc(), p);
    if (failed(step))
      return failure();
    Value iv = op.getInductionVar();
    os << "for (";
    if (failed(p.emitType(iv.getType(), op.getLoc())))
      return failure();
    StringRef name = p.declareName(iv);
    os << ' ' << name << " = ";
    if (failed(p.emitValue(op.getLowerBound(), Precedence::Assignment)))
      return failure();
    os << "; " << name << " < ";
    if (!upper->empty())
      os << *upper;
    else if (failed(p.emitValue(op.getUpperBound(), Precedence::Shift)))
      return failure();
    os << "; " << name << " += ";
    if (!step->empty())
      os << *step;
    else if (failed(p.emitValue(op.getStep(), Precedence::Assignment)))
      return failure();
    os << ") ";
    if (failed(p.emitBracedRegion(op.getRegion())))
      return failure();
    os << '\n';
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

//===----------------------------------------------------------------------===//
// Types
//===----------------------------------------------------------------------===//

/// Builtin integers, as `getIntegerForm` says: a value of every width from
/// one bit up holds exactly its type's bits.
struct IntegerTypeRule : TypeEmissionRuleBase<IntegerType> {
  IntegerTypeRule(MLIRContext *) {}
  LogicalResult emitType(IntegerType type, Location loc,
                         EmissionPrinter &p) const override {
    unsigned width = type.getWidth();
    if (width == 0)
      return emitError(loc) << "type " << type
                            << " has no C++ form: SystemC holds no value of "
                               "zero bits";
    auto &os = p.stream();
    bool isUnsigned = type.isUnsigned();
    switch (getIntegerForm(type)) {
    case IntegerForm::Bool:
      os << "bool";
      break;
    case IntegerForm::CInteger:
      os << (isUnsigned ? "uint" : "int") << width << "_t";
      break;
    case IntegerForm::SmallInt:
      os << (isUnsigned ? "sc_dt::sc_uint<" : "sc_dt::sc_int<") << width << '>';
      break;
    case IntegerForm::BigInt:
      os << (isUnsigned ? "sc_dt::sc_biguint<" : "sc_dt::sc_bigint<") << width
         << '>';
      break;
    }
    return success();
  }
};

/// MLIR's emitter spells bf16 `__bf16`, which g++ 12, the compiler the
/// header is for, does not know.
struct BFloat16TypeRule : TypeEmissionRuleBase<BFloat16Type> {
  BFloat16TypeRule(MLIRContext *) {}
  LogicalResult emitType(BFloat16Type type, Location loc,
                         EmissionPrinter &) const override {
    return emitError(loc) << "type " << type
                          << " has no C++ form: g++ 12 has no bfloat16 type";
  }
};

/// A type spelled by a fixed word.
template <typename TypeTy> struct FixedTypeRule : TypeEmissionRuleBase<TypeTy> {
  FixedTypeRule(StringRef spelling) : spelling(spelling) {}
  LogicalResult emitType(TypeTy, Location, EmissionPrinter &p) const override {
    p.stream() << spelling;
    return success();
  }
  StringRef spelling;
};

struct OpaqueTypeRule : TypeEmissionRuleBase<emitc::OpaqueType> {
  OpaqueTypeRule(MLIRContext *) {}
  LogicalResult emitType(emitc::OpaqueType type, Location,
                         EmissionPrinter &p) const override {
    p.stream() << type.getValue();
    return success();
  }
};

struct PointerTypeRule : TypeEmissionRuleBase<emitc::PointerType> {
  PointerTypeRule(MLIRContext *) {}
  LogicalResult emitType(emitc::PointerType type, Location loc,
                         EmissionPrinter &p) const override {
    if (failed(p.emitType(type.getPointee(), loc)))
      return failure();
    p.stream() << '*';
    return success();
  }
};

struct LValueTypeRule : TypeEmissionRuleBase<emitc::LValueType> {
  LValueTypeRule(MLIRContext *) {}
  LogicalResult emitType(emitc::LValueType type, Location loc,
                         EmissionPrinter &p) const override {
    return p.emitType(type.getValueType(), loc);
  }
};
} // namespace

std::optional<StringRef> trelm::systemc::getCompoundAssignment(Operation *op) {
  using namespace emitc;
  return llvm::TypeSwitch<Operation *, std::optional<StringRef>>(op)
      .Case<AddOp>([](auto) { return "+="; })
      .Case<SubOp>([](auto) { return "-="; })
      .Case<MulOp>([](auto) { return "*="; })
      .Case<DivOp>([](auto) { return "/="; })
      .Case<RemOp>([](auto) { return "%="; })
      .Case<BitwiseAndOp>([](auto) { return "&="; })
      .Case<BitwiseOrOp>([](auto) { return "|="; })
      .Case<BitwiseXorOp>([](auto) { return "^="; })
      .Case<BitwiseLeftShiftOp>([](auto) { return "<<="; })
      .Case<BitwiseRightShiftOp>([](auto) { return ">>="; })
      .Default([](auto) { return std::nullopt; });
}

void trelm::systemc::populateEmitCRules(EmissionRuleSet &rules) {
  using namespace emitc;
  rules.add<ConstantRule, LiteralRule, BinaryRule<CmpOp>, ConditionalRule,
            CastRule, CallOpaqueRule, VerbatimRule, IncludeRule, IfRule,
            ForRule, YieldRule, SubscriptRule, LoadRule, AssignRule,
            UnaryRule<UnaryMinusOp>, UnaryRule<UnaryPlusOp>,
            UnaryRule<BitwiseNotOp>, UnaryRule<LogicalNotOp>>();
  addBinary<AddOp>(rules, "+", Precedence::Additive);
  addBinary<SubOp>(rules, "-", Precedence::Additive);
  addBinary<MulOp>(rules, "*", Precedence::Multiplicative);
  addBinary<DivOp>(rules, "/", Precedence::Multiplicative);
  addBinary<RemOp>(rules, "%", Precedence::Multiplicative);
  addBinary<BitwiseAndOp>(rules, "&", Precedence::BitwiseAnd);
  addBinary<BitwiseOrOp>(rules, "|", Precedence::BitwiseOr);
  addBinary<BitwiseXorOp>(rules, "^", Precedence::BitwiseXor);
  addBinary<BitwiseLeftShiftOp>(rules, "<<", Precedence::Shift);
  addBinary<BitwiseRightShiftOp>(rules, ">>", Precedence::Shift);
  addBinary<LogicalAndOp>(rules, "&&", Precedence::LogicalAnd);
  addBinary<LogicalOrOp>(rules, "||", Precedence::LogicalOr);

  rules.add<IntegerTypeRule, BFloat16TypeRule, OpaqueTypeRule, PointerTypeRule,
            LValueTypeRule>();
  auto fixed = [&](auto rule) {
    rules.addTypeRule(std::make_unique<decltype(rule)>(rule));
  };
  fixed(FixedTypeRule<IndexType>("size_t"));
  fixed(FixedTypeRule<Float16Type>("_Float16"));
  fixed(FixedTypeRule<Float32Type>("float"));
  fixed(FixedTypeRule<Float64Type>("double"));
  fixed(FixedTypeRule<SizeTType>("size_t"));
  fixed(FixedTypeRule<SignedSizeTType>("ssize_t"));
  fixed(FixedTypeRule<PtrDiffTType>("ptrdiff_t"));
}
