//===- EmitCEmission.cpp - EmitC expressions, builtin and EmitC types -----===//
//
// Constants, literals, the arithmetic, bitwise, logical and comparison
// operators, conditionals, casts, calls, the operations on lvalues
// (`load`, `subscript`, `member`, `address_of`, `dereference`, `apply`,
// `get_global`), `emitc.expression`, and the builtin and EmitC types; spelled
// as MLIR's own C++ emitter spells them, but for literals, which are written
// at their uses in a form that keeps their type, and builtin integers of
// widths that C++ has no integer of, which are SystemC's.
//
//===----------------------------------------------------------------------===//

#include "EmitCEmission.h"

#include "EmissionRules.h"
#include "systemc/ValueSemantics.h"

#include "systemc/CppNames.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/SymbolTable.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/TypeSwitch.h"
#include "llvm/Support/Error.h"

#include <limits>
#include <optional>

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

//===----------------------------------------------------------------------===//
// Literals
//===----------------------------------------------------------------------===//

namespace {
/// Writes an integer constant of type `type`. A decimal literal is an int,
/// or the first of long and long long that holds its value; C++ converts it
/// where it meets a value of the constant's type. A value that no signed type
/// of the constant's width holds needs a suffix to keep its sign
/// (`4000000000u`). Where `typed`, a value of a 64-bit or an unsigned 32-bit
/// type has its type's suffix whatever it is: a literal that meets another
/// literal, an operator of one operand or a shift computes in its own type
/// rather than the constant's (`1 << 40` would overflow an int).
LogicalResult emitIntegerLiteral(const APInt &value, Type type, bool typed,
                                 Location loc, raw_ostream &os) {
  bool isUnsigned = false;
  unsigned width = value.getBitWidth();
  if (auto integer = dyn_cast<IntegerType>(type)) {
    // A signed bit is no `bool`: it holds 0 and -1.
    if (getIntegerForm(integer) == IntegerForm::Bool) {
      os << (value.isZero() ? "false" : "true");
      return success();
    }
    isUnsigned = integer.isUnsigned();
  } else if (isa<IndexType, emitc::SizeTType>(type)) {
    isUnsigned = true;
  }
  // Whatever the type's width, a literal is a C++ integer's.
  if (isUnsigned ? value.getActiveBits() > 64 : value.getSignificantBits() > 64)
    return emitError(loc) << "the constant " << IntegerAttr::get(type, value)
                          << " has no C++ literal: it has more than 64 bits";
  if (isUnsigned) {
    uint64_t number = value.getZExtValue();
    os << number;
    if (number > uint64_t(std::numeric_limits<int64_t>::max()) ||
        (typed && width > 32))
      os << "UL";
    else if ((width <= 32 &&
              number > uint64_t(std::numeric_limits<int32_t>::max())) ||
             (typed && width == 32))
      os << 'u';
    return success();
  }
  // The smallest value would negate a literal that its type cannot hold.
  int64_t number = value.getSExtValue();
  if (number == std::numeric_limits<int64_t>::min()) {
    os << "(-9223372036854775807L - 1)";
    return success();
  }
  if (width == 32 && number == std::numeric_limits<int32_t>::min()) {
    os << "(-2147483647 - 1)";
    return success();
  }
  os << number;
  if (typed && width > 32)
    os << 'L';
  return success();
}

LogicalResult emitFloatLiteral(FloatAttr real, Location loc, raw_ostream &os) {
  APFloat value = real.getValue();
  if (!value.isFinite())
    return emitError(loc) << "the constant " << real << " has no C++ literal";
  llvm::SmallString<32> text = getShortestDecimal(value);
  bool half = real.getType().isF16();
  if (half)
    // C++17 has no suffix for _Float16.
    os << "_Float16(";
  os << text;
  if (!StringRef(text).contains_insensitive('e') &&
      !StringRef(text).contains('.'))
    os << ".0";
  if (real.getType().isF32())
    os << 'f';
  if (half)
    os << ')';
  return success();
}

/// Whether the literal of `attr` begins with a minus.
bool isNegativeLiteral(Attribute attr) {
  if (auto integer = dyn_cast<IntegerAttr>(attr)) {
    auto type = dyn_cast<IntegerType>(integer.getType());
    bool isUnsigned = isa<IndexType>(integer.getType()) ||
                      (type && (type.isUnsigned() ||
                                getIntegerForm(type) == IntegerForm::Bool));
    return !isUnsigned && integer.getValue().isNegative();
  }
  if (auto real = dyn_cast<FloatAttr>(attr))
    return real.getValue().isNegative() && !real.getType().isF16();
  return false;
}
} // namespace

LogicalResult trelm::systemc::emitLiteral(Attribute attr, Location loc,
                                          EmissionPrinter &p, bool typed) {
  auto &os = p.stream();
  if (auto opaque = dyn_cast<emitc::OpaqueAttr>(attr)) {
    os << opaque.getValue();
    return success();
  }
  if (auto integer = dyn_cast<IntegerAttr>(attr))
    return emitIntegerLiteral(integer.getValue(), integer.getType(), typed, loc,
                              os);
  if (auto real = dyn_cast<FloatAttr>(attr))
    return emitFloatLiteral(real, loc, os);
  // The elements of an array, in order: C++ fills nested arrays from one
  // list.
  if (auto elements = dyn_cast<DenseElementsAttr>(attr)) {
    os << '{';
    bool first = true;
    for (Attribute element : elements.getValues<Attribute>()) {
      if (!first)
        os << ", ";
      first = false;
      if (failed(emitLiteral(element, loc, p, typed)))
        return failure();
    }
    os << '}';
    return success();
  }
  return emitError(loc) << "the attribute " << attr << " has no C++ literal";
}

//===----------------------------------------------------------------------===//
// Symbols and prototypes
//===----------------------------------------------------------------------===//

LogicalResult trelm::systemc::checkInBody(Operation *op) {
  if (!isa<ModuleOp>(op->getParentOp()))
    return success();
  return op->emitError() << '\'' << op->getName()
                         << "' is a statement: its place is a body, not the "
                            "file scope";
}

void trelm::systemc::noteTopLevelSymbolUse(Operation *user, StringAttr symbol,
                                           EmissionPreparation &prep) {
  // A symbol of a nested table (an `emitc.class`, an `emitc.file`) is no
  // name of the file scope, whatever a top-level symbol of the same name is.
  Operation *table = SymbolTable::getNearestSymbolTable(user);
  if (table && isa<ModuleOp>(table) && !table->getParentOp())
    prep.noteSymbolUse(symbol.getValue());
}

LogicalResult trelm::systemc::emitPrototype(ArrayRef<StringRef> specifiers,
                                            StringRef name, FunctionType type,
                                            Location loc, EmissionPrinter &p) {
  if (llvm::any_of(type.getResults(), llvm::IsaPred<emitc::ArrayType>))
    return emitError(loc) << "function '" << name
                          << "' has no C++ form: a C++ function returns no "
                             "array";
  auto &os = p.stream();
  for (StringRef specifier : specifiers)
    os << specifier << ' ';
  if (type.getNumResults() == 0) {
    os << "void";
  } else if (type.getNumResults() == 1) {
    if (failed(p.emitType(type.getResult(0), loc)))
      return failure();
  } else {
    os << "std::tuple<";
    for (auto [index, result] : llvm::enumerate(type.getResults())) {
      if (index)
        os << ", ";
      if (failed(p.emitType(result, loc)))
        return failure();
    }
    os << '>';
  }
  os << ' ' << name << '(';
  for (auto [index, input] : llvm::enumerate(type.getInputs())) {
    if (index)
      os << ", ";
    if (failed(p.emitType(input, loc)))
      return failure();
  }
  os << ");\n";
  return success();
}

namespace {
//===----------------------------------------------------------------------===//
// Expressions
//===----------------------------------------------------------------------===//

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

/// The context an operand of `op`, an operator of precedence `precedence`,
/// is written in where C++ alone would take `cpp`. In the body of an
/// `emitc.expression`, the grouping is the IR's, written as MLIR's emitter
/// writes it: an operand that binds no tighter than its operator is in
/// parentheses.
Precedence groupedContext(Operation *op, Precedence precedence,
                          Precedence cpp) {
  if (isa_and_nonnull<emitc::ExpressionOp>(op->getParentOp()))
    return std::max(cpp, tighter(precedence));
  return cpp;
}

/// The constant that `value` is written as, if it is one: an
/// `emitc.constant`, or an argument of an expression's body that stands for
/// one.
emitc::ConstantOp getConstant(Value value) {
  if (auto arg = dyn_cast<BlockArgument>(value)) {
    Operation *parent = arg.getOwner()->getParentOp();
    if (isa_and_nonnull<emitc::ExpressionOp>(parent))
      return getConstant(parent->getOperand(arg.getArgNumber()));
    return {};
  }
  return value.getDefiningOp<emitc::ConstantOp>();
}

/// Whether `value` is written as a constant or a literal.
bool isLiteral(Value value) {
  if (getConstant(value))
    return true;
  auto arg = dyn_cast<BlockArgument>(value);
  Operation *def = arg ? nullptr : value.getDefiningOp();
  return isa_and_nonnull<emitc::LiteralOp>(def);
}

/// The value of an integer constant `value` is written as, with its type.
std::optional<std::pair<APInt, IntegerType>> getIntegerConstant(Value value) {
  emitc::ConstantOp constant = getConstant(value);
  auto integer =
      constant ? dyn_cast<IntegerAttr>(constant.getValue()) : nullptr;
  auto type = integer ? dyn_cast<IntegerType>(integer.getType()) : nullptr;
  if (!type || type.getWidth() > 64)
    return std::nullopt;
  return std::make_pair(integer.getValue(), type);
}

/// The operators that C++ applies to plain literals (ints) as it applies
/// them to ints.
bool isIntOperator(Operation *op) {
  using namespace emitc;
  return isa<UnaryMinusOp, UnaryPlusOp, BitwiseNotOp, AddOp, SubOp, MulOp,
             DivOp, RemOp, BitwiseAndOp, BitwiseOrOp, BitwiseXorOp,
             BitwiseLeftShiftOp, BitwiseRightShiftOp, CmpOp>(op);
}

/// What is known of the trees of literals under the values asked about,
/// kept for the whole emission so that each value is looked at once.
struct LiteralTrees : EmissionState {
  /// Whether the value is a tree of literals (see `isLiteralTree`).
  llvm::DenseMap<Value, bool> isTree;
  /// The exact number a tree computes as ints (see `evaluateAsInts`); none
  /// where it does not.
  llvm::DenseMap<Value, std::optional<APInt>> asInts;
  /// The root of the tree a value stands in (see `needsTypedLiterals`).
  llvm::DenseMap<Value, Value> rootOf;
};

/// Whether the exact number `value` (in 66 bits) is an int's.
bool isInt(const APInt &value) {
  return value.sge(APInt::getSignedMinValue(32).sext(66)) &&
         value.sle(APInt::getSignedMaxValue(32).sext(66));
}

/// What `op`, an operator of `isIntOperator`, computes as ints on the exact
/// numbers `values` of its operands (of one type), when that is what it
/// computes on values of their type: each exact result is an int, and the
/// result's type holds it. `1 << 40`, `0 - 1` on an unsigned type and `~5`
/// on one are not.
std::optional<APInt> computeAsInts(Operation *op, ArrayRef<APInt> values) {
  std::optional<APInt> result;
  const APInt &a = values[0];
  if (values.size() == 1) {
    if (isa<emitc::UnaryMinusOp>(op))
      result = -a;
    else if (isa<emitc::UnaryPlusOp>(op))
      result = a;
    else if (isa<emitc::BitwiseNotOp>(op))
      result = ~a;
  } else {
    const APInt &b = values[1];
    if (isa<emitc::AddOp>(op))
      result = a + b;
    else if (isa<emitc::SubOp>(op))
      result = a - b;
    else if (isa<emitc::MulOp>(op))
      result = a * b;
    else if (isa<emitc::DivOp, emitc::RemOp>(op) && !b.isZero())
      result = isa<emitc::DivOp>(op) ? a.sdiv(b) : a.srem(b);
    else if (isa<emitc::BitwiseAndOp>(op))
      result = a & b;
    else if (isa<emitc::BitwiseOrOp>(op))
      result = a | b;
    else if (isa<emitc::BitwiseXorOp>(op))
      result = a ^ b;
    else if (isa<emitc::BitwiseLeftShiftOp>(op) && b.ult(31) && !a.isNegative())
      result = a.shl(b.getZExtValue());
    else if (isa<emitc::BitwiseRightShiftOp>(op) && b.ult(31) &&
             !a.isNegative())
      result = a.lshr(b.getZExtValue());
    else if (auto cmp = dyn_cast<emitc::CmpOp>(op)) {
      bool holds = false;
      switch (cmp.getPredicate()) {
      case emitc::CmpPredicate::eq:
        holds = a == b;
        break;
      case emitc::CmpPredicate::ne:
        holds = a != b;
        break;
      case emitc::CmpPredicate::lt:
        holds = a.slt(b);
        break;
      case emitc::CmpPredicate::le:
        holds = a.sle(b);
        break;
      case emitc::CmpPredicate::gt:
        holds = a.sgt(b);
        break;
      case emitc::CmpPredicate::ge:
        holds = a.sge(b);
        break;
      case emitc::CmpPredicate::three_way:
        return std::nullopt;
      }
      // A bool, which the operators above take as the int 0 or 1.
      return APInt(66, holds);
    }
  }
  auto resultType = dyn_cast<IntegerType>(op->getResult(0).getType());
  if (!result || !isInt(*result) || !resultType || resultType.getWidth() > 64)
    return std::nullopt;
  unsigned width = resultType.getWidth();
  bool fits = resultType.isUnsigned()
                  ? !result->isNegative() && result->getActiveBits() <= width
                  : result->getSignificantBits() <= width;
  return fits ? result : std::nullopt;
}

/// Fills `memo[value]` after its operands', without recursion (trees may be
/// deep): `leaf(v)` answers for a value whose operands do not matter, or
/// gives nothing; `node(op, v)` combines the operands' answers of the
/// operation that defines `v`. A value met again through a cycle of a
/// graph region while it is being looked at takes `unknown`.
template <typename T, typename Leaf, typename Node>
T postOrder(Value value, llvm::DenseMap<Value, T> &memo, T unknown, Leaf leaf,
            Node node) {
  SmallVector<std::pair<Value, bool>, 16> stack{{value, false}};
  while (!stack.empty()) {
    auto [v, operandsDone] = stack.pop_back_val();
    if (!operandsDone) {
      if (memo.count(v))
        continue;
      if (std::optional<T> answer = leaf(v)) {
        memo[v] = *answer;
        continue;
      }
      memo[v] = unknown;
      stack.push_back({v, true});
      for (Value operand : v.getDefiningOp()->getOperands())
        if (!memo.count(operand))
          stack.push_back({operand, false});
      continue;
    }
    memo[v] = node(v.getDefiningOp(), v);
  }
  return memo.lookup(value);
}

/// The exact number (in 66 bits) that C++ computes for `value`, a tree of
/// integer constants of one type and the operators above, on their plain
/// literals (ints), when that is what it computes on values of their type
/// (see `computeAsInts`).
std::optional<APInt> evaluateAsInts(Value value, EmissionPrinter &p) {
  auto &memo = p.getState<LiteralTrees>().asInts;
  auto leaf = [](Value v) -> std::optional<std::optional<APInt>> {
    if (auto constant = getIntegerConstant(v)) {
      APInt exact = constant->second.isUnsigned() ? constant->first.zext(66)
                                                  : constant->first.sext(66);
      return isInt(exact) ? std::optional<APInt>(exact) : std::nullopt;
    }
    Operation *op = v.getDefiningOp();
    if (!op || !isIntOperator(op) || op->getNumResults() != 1)
      return std::optional<APInt>();
    return std::nullopt;
  };
  auto node = [&](Operation *op, Value) -> std::optional<APInt> {
    SmallVector<APInt, 2> values;
    for (Value operand : op->getOperands()) {
      if (operand.getType() != op->getOperand(0).getType())
        return std::nullopt;
      std::optional<APInt> operandValue = memo.lookup(operand);
      if (!operandValue)
        return std::nullopt;
      values.push_back(*operandValue);
    }
    return computeAsInts(op, values);
  };
  return postOrder<std::optional<APInt>>(value, memo, std::nullopt, leaf, node);
}

/// Whether `value` is written in place as a tree of literals and the
/// operators above: C++ computes it on the literals' own types.
bool isLiteralTree(Value value, EmissionPrinter &p) {
  auto &memo = p.getState<LiteralTrees>().isTree;
  auto leaf = [&](Value v) -> std::optional<bool> {
    if (isLiteral(v))
      return true;
    Operation *op = v.getDefiningOp();
    if (!op || !isIntOperator(op) || !p.getName(v).empty())
      return false;
    return std::nullopt;
  };
  auto node = [&](Operation *op, Value) {
    return llvm::all_of(op->getOperands(),
                        [&](Value operand) { return memo.lookup(operand); });
  };
  return postOrder<bool>(value, memo, false, leaf, node);
}

/// Whether the literals of `op`, an operator of a tree of literals, are
/// written with their types' suffixes: unless the whole tree that it stands
/// in computes as ints what it computes on its types (see
/// `evaluateAsInts`), and what takes the tree's value converts an int as it
/// would the value of its type (a shift and an opaque call take the int's
/// own type).
bool needsTypedLiterals(Operation *op, EmissionPrinter &p) {
  auto &rootOf = p.getState<LiteralTrees>().rootOf;
  // Up to the root, or to a value whose root is known; then every value on
  // the way has that root.
  SmallVector<Value, 8> path;
  Value root = op->getResult(0);
  while (true) {
    if (Value known = rootOf.lookup(root)) {
      root = known;
      break;
    }
    path.push_back(root);
    if (!p.getName(root).empty() || !root.hasOneUse())
      break;
    Operation *user = root.use_begin()->getOwner();
    if (!isIntOperator(user) || !isLiteralTree(user->getResult(0), p))
      break;
    root = user->getResult(0);
  }
  for (Value onPath : path)
    rootOf[onPath] = root;
  if (p.getName(root).empty() && root.hasOneUse()) {
    OpOperand &use = *root.use_begin();
    Operation *user = use.getOwner();
    if (isa<emitc::BitwiseLeftShiftOp, emitc::BitwiseRightShiftOp>(user) &&
        use.getOperandNumber() == 0)
      return true;
    if (isa<emitc::CallOpaqueOp>(user))
      return true;
  }
  return !evaluateAsInts(root, p);
}

/// Writes `operand` as `p.emitValue` does; a constant there computes in the
/// type of its literal rather than in the constant's (beside another
/// literal, under a prefix operator, as a shift's left operand, as an opaque
/// call's argument), so with `typed` its literal has the constant's type.
LogicalResult emitOperand(EmissionPrinter &p, Value operand, Precedence context,
                          bool typed, Type convertedTo = {}) {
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

/// A constant is written where it is used, with its value's own type.
struct ConstantRule : ExpressionRule<emitc::ConstantOp> {
  using ExpressionRule::ExpressionRule;
  ResultKind getResultKind(emitc::ConstantOp) const override {
    return ResultKind::Constant;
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

/// The precedence to ask of `operand` of a binary operator that binds as
/// `outer`, where C++ would ask `needed`.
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
//===----------------------------------------------------------------------===//
// Integer promotion
//===----------------------------------------------------------------------===//
//
// C++ computes on 8- and 16-bit integers in int, and only a conversion
// (storing the result, passing it, a cast) brings the value back to its
// type. An operation whose int result may lie outside its type is written in
// `static_cast<T>(...)` unless C++ converts it to its type where it stands;
// an operation that computes modulo its width (`+`, `-`, `*`, the bitwise
// operators, `<<` in its left operand) passes that conversion on to its
// operands of its own type, so `(a + b) * c` stored into a `uint8_t`
// converts once.

/// Whether C++ promotes values of `type` to int before it computes.
bool isPromoted(Type type) {
  auto integer = dyn_cast<IntegerType>(type);
  return integer && (integer.getWidth() == 8 || integer.getWidth() == 16);
}

/// Whether the int that C++ computes for `op` on operands of its promoted
/// type may lie outside that type.
bool mayLeaveType(Operation *op) {
  if (isa<emitc::AddOp, emitc::SubOp, emitc::MulOp, emitc::UnaryMinusOp,
          emitc::BitwiseNotOp, emitc::BitwiseLeftShiftOp>(op))
    return true;
  // The smallest value over -1.
  return isa<emitc::DivOp>(op) &&
         !op->getResult(0).getType().isUnsignedInteger();
}

/// Whether operand `index` of `op` may be left as an int when the result of
/// `op` is converted to its type: the low bits of the result depend on the
/// operand's low bits alone.
bool computesModulo(Operation *op, unsigned index) {
  if (isa<emitc::BitwiseLeftShiftOp>(op))
    return index == 0;
  return isa<emitc::AddOp, emitc::SubOp, emitc::MulOp, emitc::BitwiseAndOp,
             emitc::BitwiseOrOp, emitc::BitwiseXorOp, emitc::UnaryMinusOp,
             emitc::UnaryPlusOp, emitc::BitwiseNotOp>(op);
}

/// Whether the result of `op`, written where it stands, needs its
/// conversion back to its type.
bool needsConversionBack(Operation *op, EmissionPrinter &p) {
  Type type = op->getResult(0).getType();
  return isPromoted(type) && mayLeaveType(op) &&
         !convertsModulo(p.getConvertedType(), type.getIntOrFloatBitWidth());
}

/// The type C++ converts operand `index` of `op` to where it stands: its own
/// type, when it may be left as an int (see above).
Type operandConversion(Operation *op, unsigned index, EmissionPrinter &p) {
  Type type = op->getResult(0).getType();
  Value operand = op->getOperand(index);
  if (!isPromoted(type) || operand.getType() != type ||
      !computesModulo(op, index))
    return {};
  return needsConversionBack(op, p) ||
                 convertsModulo(p.getConvertedType(),
                                type.getIntOrFloatBitWidth())
             ? type
             : Type();
}

/// Writes `static_cast<T>(` where `op`'s result needs it; `close` then
/// writes the parenthesis.
struct ConversionBack {
  ConversionBack(Operation *op, EmissionPrinter &p)
      : p(p), needed(needsConversionBack(op, p)) {
    if (!needed)
      return;
    p.stream() << "static_cast<";
    written = p.emitType(op->getResult(0).getType(), op->getLoc());
    p.stream() << ">(";
  }
  LogicalResult close(LogicalResult expression) {
    if (needed)
      p.stream() << ')';
    return failure(failed(written) || failed(expression));
  }
  EmissionPrinter &p;
  bool needed;
  LogicalResult written = success();
};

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
  Precedence getPrecedenceWhere(OpTy op, EmissionPrinter &p) const override {
    return needsConversionBack(op, p) ? Precedence::Postfix
                                      : getOperator(op).precedence;
  }
  LogicalResult emitExpression(OpTy op, EmissionPrinter &p) const override {
    CppOperator binary = getOperator(op);
    if (binary.token == "<=>")
      return op.emitError() << "'" << op->getName()
                            << "' three_way has no C++17 form: '<=>' is "
                               "C++20's";
    Value lhs = op->getOperand(0), rhs = op->getOperand(1);
    Type lhsConversion = operandConversion(op, 0, p);
    Type rhsConversion = operandConversion(op, 1, p);
    auto context = [&](Value operand, Precedence needed, Type convertedTo) {
      return groupedContext(
          op, binary.precedence,
          operandContext(p, operand, binary.precedence, needed, convertedTo));
    };
    ConversionBack back(op, p);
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
  Precedence getPrecedence(OpTy) const override { return Precedence::Unary; }
  Precedence getPrecedenceWhere(OpTy op, EmissionPrinter &p) const override {
    return needsConversionBack(op, p) ? Precedence::Postfix : Precedence::Unary;
  }
  LogicalResult emitExpression(OpTy op, EmissionPrinter &p) const override {
    StringRef symbol = getUnaryOperator<OpTy>();
    Type conversion = operandConversion(op, 0, p);
    ConversionBack back(op, p);
    p.stream() << symbol;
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
    if (failed(p.emitValue(op.getCondition(), context(Precedence::LogicalOr))))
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
  Precedence getPrecedence(emitc::CastOp) const override {
    return Precedence::Unary;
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
    return testsNonzero(op, p) ? Precedence::Equality : Precedence::Unary;
  }
  LogicalResult emitExpression(emitc::CastOp op,
                               EmissionPrinter &p) const override {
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

//===----------------------------------------------------------------------===//
// Calls
//===----------------------------------------------------------------------===//

/// The rules of calls: expressions, which an `emitc.expression` may hold,
/// evaluated where they stand, since a callee may change what anything
/// reads. As a statement a call declares what it hands back and is used:
/// one result is a local initialised with the call, several are locals
/// assigned with `std::tie`, as MLIR's emitter writes them.
template <typename OpTy> struct CallRuleBase : ExpressionRule<OpTy> {
  using ExpressionRule<OpTy>::ExpressionRule;
  bool isEvaluationBarrier(OpTy) const override { return true; }
  Precedence getPrecedence(OpTy) const override { return Precedence::Postfix; }
  LogicalResult prepare(OpTy op, EmissionPreparation &prep) const override {
    if (op->getNumResults() > 1)
      prep.requirePreamble(kTuplePreamble);
    return success();
  }
  LogicalResult emitStatement(OpTy op, EmissionPrinter &p) const override {
    auto &os = p.stream();
    auto isUsed = [&](Value result) { return p.hasWrittenUse(result); };
    unsigned used = llvm::count_if(op->getResults(), isUsed);
    // At file scope, a call initialises a global; alone it is a statement.
    if (!used && failed(checkInBody(op)))
      return failure();
    // A result that nothing uses is dropped on purpose (g++ would warn of a
    // call of a function it knows to be pure).
    if (!used && op->getNumResults())
      os << "(void) ";
    if (op->getNumResults() == 1 && used) {
      if (failed(p.emitResultDeclaration(op)))
        return failure();
    } else if (used) {
      SmallVector<StringRef> names;
      for (Value result : op->getResults()) {
        if (!isUsed(result)) {
          names.push_back("std::ignore");
          continue;
        }
        names.push_back(p.declareName(result));
        if (failed(
                p.emitDeclaration(result.getType(), names.back(), op.getLoc())))
          return failure();
        os << ";\n";
      }
      os << "std::tie(";
      llvm::interleaveComma(names, os);
      os << ") = ";
    }
    if (failed(this->emitExpression(op, p)))
      return failure();
    os << ";\n";
    return success();
  }
};

struct CallOpaqueRule : CallRuleBase<emitc::CallOpaqueOp> {
  using CallRuleBase::CallRuleBase;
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
                : emitLiteral(arg, op.getLoc(), p);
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
        LogicalResult result =
            index && index.getType().isIndex()
                ? emitOperand(p, op.getOperand(index.getInt()),
                              Precedence::Assignment, /*typed=*/true)
                : emitLiteral(arg, op.getLoc(), p);
        if (failed(result))
          return failure();
      }
    } else {
      // Overloads and templates of the callee take the literals' types.
      for (auto [i, operand] : llvm::enumerate(op.getOperands())) {
        if (i)
          os << ", ";
        if (failed(emitOperand(p, operand, Precedence::Assignment,
                               /*typed=*/true)))
          return failure();
      }
    }
    os << ')';
    return success();
  }
};

/// A call of a function at file scope (`emitc.call` of an `emitc.func`,
/// `func.call` of a `func.func`): one defined later is declared first.
template <typename OpTy> struct DirectCallRule : CallRuleBase<OpTy> {
  using CallRuleBase<OpTy>::CallRuleBase;
  LogicalResult prepare(OpTy op, EmissionPreparation &prep) const override {
    noteTopLevelSymbolUse(op, op.getCalleeAttr().getAttr(), prep);
    return CallRuleBase<OpTy>::prepare(op, prep);
  }
  LogicalResult emitExpression(OpTy op, EmissionPrinter &p) const override {
    std::string callee = p.getSymbolName(op.getCallee());
    if (callee.empty())
      return op.emitError()
             << '\'' << op.getCallee() << "' names no function at file scope";
    p.stream() << callee << '(';
    if (failed(p.emitValueList(op.getOperands(),
                               /*convertedToTheirTypes=*/true)))
      return failure();
    p.stream() << ')';
    return success();
  }
};

//===----------------------------------------------------------------------===//
// Lvalues
//===----------------------------------------------------------------------===//

/// The rules of operations whose result denotes a place (an element, a
/// member, a global): it is written again at each use, like a variable's
/// name, so that a write to it writes the place and a read sees the last
/// write.
template <typename OpTy> struct ReferenceRule : OpEmissionRuleBase<OpTy> {
  using OpEmissionRuleBase<OpTy>::OpEmissionRuleBase;
  ResultKind getResultKind(OpTy) const override {
    return ResultKind::Reference;
  }
  bool isEvaluationBarrier(OpTy) const override { return false; }
};

struct SubscriptRule : ReferenceRule<emitc::SubscriptOp> {
  using ReferenceRule::ReferenceRule;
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

/// `object.member` and `pointer->member`.
template <typename OpTy> struct MemberRule : ReferenceRule<OpTy> {
  MemberRule(MLIRContext *context, StringRef access)
      : ReferenceRule<OpTy>(context), access(access) {}
  Precedence getPrecedence(OpTy) const override { return Precedence::Postfix; }
  LogicalResult emitExpression(OpTy op, EmissionPrinter &p) const override {
    // The member's name goes into the code as it stands: it must be one.
    if (!isCppIdentifier(op.getMember()))
      return op.emitError()
             << "member name '" << op.getMember() << "' is no C++ identifier";
    if (failed(p.emitValue(op.getOperand(), Precedence::Postfix)))
      return failure();
    p.stream() << access << op.getMember();
    return success();
  }
  StringRef access;
};

struct DereferenceRule : ReferenceRule<emitc::DereferenceOp> {
  using ReferenceRule::ReferenceRule;
  Precedence getPrecedence(emitc::DereferenceOp) const override {
    return Precedence::Unary;
  }
  LogicalResult emitExpression(emitc::DereferenceOp op,
                               EmissionPrinter &p) const override {
    p.stream() << '*';
    return p.emitValue(op.getPointer(), Precedence::Unary);
  }
};

struct GetGlobalRule : ReferenceRule<emitc::GetGlobalOp> {
  using ReferenceRule::ReferenceRule;
  LogicalResult prepare(emitc::GetGlobalOp op,
                        EmissionPreparation &prep) const override {
    noteTopLevelSymbolUse(op, op.getNameAttr().getAttr(), prep);
    return success();
  }
  LogicalResult emitExpression(emitc::GetGlobalOp op,
                               EmissionPrinter &p) const override {
    std::string name = p.getSymbolName(op.getName());
    if (name.empty())
      return op.emitError()
             << '\'' << op.getName() << "' names no 'emitc.global'";
    p.stream() << name;
    return success();
  }
};

/// A rule that asks the rule set about the operations its operation is
/// made of.
template <typename Base> struct RuleWithRuleSet : Base {
  explicit RuleWithRuleSet(const EmissionRuleSet &rules)
      : Base(rules.getContext()), rules(rules) {}
  /// The precedence of what `value` is written as.
  Precedence getPrecedenceOf(Value value) const {
    if (auto arg = dyn_cast<BlockArgument>(value)) {
      // An argument of an expression's body is written as its operand.
      Operation *parent = arg.getOwner()->getParentOp();
      if (isa_and_nonnull<emitc::ExpressionOp>(parent))
        return getPrecedenceOf(parent->getOperand(arg.getArgNumber()));
      return Precedence::Primary;
    }
    Operation *def = value.getDefiningOp();
    const OpEmissionRule *rule = rules.lookup(def->getName());
    if (!rule || rule->getResultKind(def) == ResultKind::Statement)
      return Precedence::Primary;
    // Only a folded value or a reference is written as an expression; the
    // lowest precedence it may have is safe.
    return rule->getPrecedence(def);
  }
  const EmissionRuleSet &rules;
};

/// A load reads the place where it stands: it folds into its user where no
/// write stands between.
struct LoadRule : RuleWithRuleSet<ExpressionRule<emitc::LoadOp>> {
  using RuleWithRuleSet::RuleWithRuleSet;
  bool isEvaluationBarrier(emitc::LoadOp) const override { return false; }
  Precedence getPrecedence(emitc::LoadOp op) const override {
    return getPrecedenceOf(op.getOperand());
  }
  LogicalResult emitExpression(emitc::LoadOp op,
                               EmissionPrinter &p) const override {
    return p.emitValue(op.getOperand(), getPrecedence(op));
  }
};

/// `&place`; the operand must be a place, never a folded value.
template <typename OpTy> struct AddressRule : ExpressionRule<OpTy> {
  using ExpressionRule<OpTy>::ExpressionRule;
  bool isEvaluationBarrier(OpTy) const override { return false; }
  bool acceptsFoldedOperand(OpTy, unsigned) const override { return false; }
  Precedence getPrecedence(OpTy) const override { return Precedence::Unary; }
  LogicalResult emitExpression(OpTy op, EmissionPrinter &p) const override {
    p.stream() << '&';
    return p.emitValue(op->getOperand(0), groupedContext(op, Precedence::Unary,
                                                         Precedence::Unary));
  }
};

/// MLIR's older spelling of `&x` and `*p`; the contents of a pointer are
/// read where they stand, like a load.
struct ApplyRule : ExpressionRule<emitc::ApplyOp> {
  using ExpressionRule::ExpressionRule;
  bool isEvaluationBarrier(emitc::ApplyOp) const override { return false; }
  bool acceptsFoldedOperand(emitc::ApplyOp op, unsigned) const override {
    return op.getApplicableOperator() == "*";
  }
  Precedence getPrecedence(emitc::ApplyOp) const override {
    return Precedence::Unary;
  }
  LogicalResult emitExpression(emitc::ApplyOp op,
                               EmissionPrinter &p) const override {
    StringRef applied = op.getApplicableOperator();
    if (applied != "&" && applied != "*")
      return op.emitError() << "operator '" << applied << "' has no C++ form";
    p.stream() << applied;
    return p.emitValue(op.getOperand(), groupedContext(op, Precedence::Unary,
                                                       Precedence::Unary));
  }
};

//===----------------------------------------------------------------------===//
// emitc.expression
//===----------------------------------------------------------------------===//

/// An `emitc.expression` is one C++ expression, grouped as its body says,
/// and folds into its user like any other unless it says not to. What its
/// body computes more than once (a value used twice) is computed once, in a
/// local before it: no text is written twice.
struct ExpressionOpRule
    : RuleWithRuleSet<OpEmissionRuleBase<emitc::ExpressionOp>> {
  using RuleWithRuleSet::RuleWithRuleSet;

  static Value getRoot(emitc::ExpressionOp op) {
    return cast<emitc::YieldOp>(op.getBody()->getTerminator()).getResult();
  }
  /// Whether `value` is computed by the body and used twice; a constant or
  /// a place is written again at each use.
  bool isUsedTwice(Value value) const {
    if (value.use_empty() || value.hasOneUse())
      return false;
    Operation *def = value.getDefiningOp();
    const OpEmissionRule *rule = rules.lookup(def->getName());
    return !rule || rule->getResultKind(def) == ResultKind::Expression;
  }
  bool computesTwice(emitc::ExpressionOp op) const {
    return llvm::any_of(
        op.getBody()->without_terminator(), [&](Operation &inner) {
          return llvm::any_of(inner.getResults(),
                              [&](Value v) { return isUsedTwice(v); });
        });
  }

  ResultKind getResultKind(emitc::ExpressionOp op) const override {
    return op.getDoNotInline() || computesTwice(op) ? ResultKind::Statement
                                                    : ResultKind::Expression;
  }
  Precedence getPrecedence(emitc::ExpressionOp op) const override {
    return getPrecedenceOf(getRoot(op));
  }
  bool isEvaluationBarrier(emitc::ExpressionOp op) const override {
    return llvm::any_of(
        op.getBody()->without_terminator(), [&](Operation &inner) {
          const OpEmissionRule *rule = rules.lookup(inner.getName());
          return !rule || rule->isEvaluationBarrier(&inner);
        });
  }
  /// A value folded into an operand is written where the body uses it: once
  /// at most, and in no order with anything the body changes.
  bool acceptsFoldedOperand(emitc::ExpressionOp op,
                            unsigned index) const override {
    BlockArgument arg = op.getBody()->getArgument(index);
    return (arg.use_empty() || arg.hasOneUse()) && !isEvaluationBarrier(op);
  }

  LogicalResult emitExpression(emitc::ExpressionOp op,
                               EmissionPrinter &p) const override {
    if (failed(p.foldBlock(*op.getBody(), op.getDefs())))
      return failure();
    return p.emitValue(getRoot(op), Precedence::Lowest);
  }

  LogicalResult emitStatement(emitc::ExpressionOp op,
                              EmissionPrinter &p) const override {
    if (failed(p.foldBlock(*op.getBody(), op.getDefs())))
      return failure();
    // The values used twice first, each once, in the order of the body.
    for (Operation &inner : op.getBody()->without_terminator()) {
      if (inner.getNumResults() != 1 || !isUsedTwice(inner.getResult(0)))
        continue;
      if (failed(p.emitResultDeclaration(&inner)) ||
          failed(p.getRule(&inner)->emitExpression(&inner, p)))
        return failure();
      p.stream() << ";\n";
    }
    // A value that nothing uses needs no local (which g++ would warn
    // about): it is evaluated for its effects, if it has any.
    if (op.getResult().use_empty()) {
      if (!isEvaluationBarrier(op))
        return success();
      p.stream() << "(void) ";
      if (failed(p.emitValue(getRoot(op), Precedence::Unary)))
        return failure();
    } else if (failed(p.emitResultDeclaration(op)) ||
               failed(p.emitValue(getRoot(op), Precedence::Lowest))) {
      return failure();
    }
    p.stream() << ";\n";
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
    // As MLIR's emitter: its declarator would wrap the name, `T (*p)[4]`.
    if (isa<emitc::ArrayType>(type.getPointee()))
      return emitError(loc) << "type " << type
                            << " has no C++ form: a pointer to an array is "
                               "written as a pointer to its element";
    if (failed(p.emitType(type.getPointee(), loc)))
      return failure();
    p.stream() << '*';
    return success();
  }
};

/// An array's type is its element's with the dimensions after it
/// (`int32_t[2][3]`, as a parameter of a prototype); a declaration puts them
/// after the name (`int32_t taps[2][3]`).
struct ArrayTypeRule : TypeEmissionRuleBase<emitc::ArrayType> {
  ArrayTypeRule(MLIRContext *) {}
  static void emitDimensions(emitc::ArrayType type, EmissionPrinter &p) {
    for (int64_t dimension : type.getShape())
      p.stream() << '[' << dimension << ']';
  }
  LogicalResult emitType(emitc::ArrayType type, Location loc,
                         EmissionPrinter &p) const override {
    if (failed(p.emitType(type.getElementType(), loc)))
      return failure();
    emitDimensions(type, p);
    return success();
  }
  LogicalResult emitDeclaration(emitc::ArrayType type, StringRef name,
                                Location loc,
                                EmissionPrinter &p) const override {
    if (failed(p.emitDeclaration(type.getElementType(), name, loc)))
      return failure();
    emitDimensions(type, p);
    return success();
  }
};

/// A place of type T holds a T.
using LValueTypeRule =
    TransparentTypeRule<emitc::LValueType, &emitc::LValueType::getValueType>;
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

bool trelm::systemc::looksLikeMistypedLogic(Value value) {
  return isa_and_nonnull<emitc::MulOp, emitc::BitwiseLeftShiftOp,
                         emitc::ConditionalOp, emitc::UnaryMinusOp,
                         emitc::UnaryPlusOp>(value.getDefiningOp());
}

Type trelm::systemc::getCompoundConversion(Operation *op) {
  return computesModulo(op, 1) ? op->getResult(0).getType() : Type();
}

void trelm::systemc::populateEmitCRules(EmissionRuleSet &rules,
                                        const SystemCEmissionOptions &options) {
  using namespace emitc;
  rules.add<ConstantRule, LiteralRule, BinaryRule<CmpOp>, ConditionalRule,
            CastRule, CallOpaqueRule, DirectCallRule<emitc::CallOp>,
            DirectCallRule<func::CallOp>, SubscriptRule, DereferenceRule,
            GetGlobalRule, AddressRule<AddressOfOp>, ApplyRule,
            UnaryRule<UnaryMinusOp>, UnaryRule<UnaryPlusOp>,
            UnaryRule<BitwiseNotOp>, UnaryRule<LogicalNotOp>>();
  rules.addOpRule(
      std::make_unique<MemberRule<MemberOp>>(rules.getContext(), "."));
  rules.addOpRule(
      std::make_unique<MemberRule<MemberOfPtrOp>>(rules.getContext(), "->"));
  rules.addOpRule(std::make_unique<LoadRule>(rules));
  rules.addOpRule(std::make_unique<ExpressionOpRule>(rules));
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
            ArrayTypeRule, LValueTypeRule>();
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

  populateEmitCStatementRules(rules);
  populateEmitCTopLevelRules(rules, options);
}
