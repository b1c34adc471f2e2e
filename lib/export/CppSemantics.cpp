//===- CppSemantics.cpp - What C++ makes of literals and integers ---------===//
//
// C++'s own rules as the emitter relies on them: how a literal is spelled so
// that it keeps its type, how C++ computes on trees of literals (in int, or
// the first type that holds the literal) and when that is what the IR
// computes, and how C++ promotes `bool` and 8- and 16-bit integers to int
// and converts them back.
//
//===----------------------------------------------------------------------===//

#include "CppSemantics.h"
#include "RuleFamilies.h"

#include "systemc/CppNames.h"
#include "systemc/SystemCTypes.h"
#include "systemc/ValueSemantics.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/Support/Error.h"

#include <limits>
#include <optional>

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

//===----------------------------------------------------------------------===//
// Integers
//===----------------------------------------------------------------------===//

IntegerForm trelm::systemc::getIntegerForm(IntegerType type) {
  unsigned width = type.getWidth();
  if (width == 1 && !type.isSigned())
    return IntegerForm::Bool;
  if (width == 8 || width == 16 || width == 32 || width == 64)
    return IntegerForm::CInteger;
  return width <= 64 ? IntegerForm::SmallInt : IntegerForm::BigInt;
}

bool trelm::systemc::convertsModulo(Type target, unsigned width) {
  if (!target)
    return false;
  target = stripTypeAliases(target);
  if (auto integer = dyn_cast<IntegerType>(target))
    return integer.getWidth() != 1 && integer.getWidth() <= width;
  if (!isa<IntType, UIntType, BigIntType, BigUIntType>(target))
    return false;
  std::optional<uint64_t> bits = getBitWidth(target);
  return bits && *bits <= width;
}

//===----------------------------------------------------------------------===//
// Literals
//===----------------------------------------------------------------------===//

/// Writes an integer constant of type `type`. A decimal literal is an int,
/// or the first of long and long long that holds its value; C++ converts it
/// where it meets a value of the constant's type. A value that no signed type
/// of the constant's width holds needs a suffix to keep its sign
/// (`4000000000u`). Where `typed`, a value of a 64-bit or an unsigned 32-bit
/// type has its type's suffix whatever it is: a literal that meets another
/// literal, an operator of one operand or a shift computes in its own type
/// rather than the constant's (`1 << 40` would overflow an int).
static LogicalResult emitIntegerLiteral(const APInt &value, Type type,
                                        bool typed, Location loc,
                                        raw_ostream &os) {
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

static LogicalResult emitFloatLiteral(FloatAttr real, Location loc,
                                      raw_ostream &os) {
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

bool trelm::systemc::isNegativeLiteral(Attribute attr) {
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
  // The elements, in order; those of an array in braces for each dimension
  // (C++ would fill nested arrays from one list too, but clang asks for
  // them), those of a tensor in one list, as MLIR's emitter writes them.
  if (auto elements = dyn_cast<DenseElementsAttr>(attr)) {
    SmallVector<int64_t, 4> shape{elements.getNumElements()};
    if (isa<emitc::ArrayType>(elements.getType()))
      shape.assign(elements.getType().getShape().begin(),
                   elements.getType().getShape().end());
    // How many elements the braces of each dimension hold, outermost first.
    SmallVector<int64_t, 4> spans(shape.size(), 1);
    for (size_t i = shape.size(); i-- > 0;)
      spans[i] = shape[i] * (i + 1 < shape.size() ? spans[i + 1] : 1);
    int64_t index = 0;
    auto open = [&] {
      for (int64_t span : spans)
        if (span && index % span == 0)
          os << '{';
    };
    auto close = [&] {
      for (int64_t span : llvm::reverse(spans))
        if (span && (index + 1) % span == 0)
          os << '}';
    };
    if (elements.empty())
      os << "{}";
    for (Attribute element : elements.getValues<Attribute>()) {
      if (index)
        os << ", ";
      open();
      if (failed(emitLiteral(element, loc, p, typed)))
        return failure();
      close();
      ++index;
    }
    return success();
  }
  return emitError(loc) << "the attribute " << attr << " has no C++ literal";
}

bool trelm::systemc::isQualifiedName(StringRef name) {
  name.consume_front("::");
  SmallVector<StringRef> parts;
  name.split(parts, "::");
  return llvm::all_of(parts, isCppIdentifier);
}

/// Whether `text` is a C++ number literal (`42`, `0x1Fu`, `1.5e-3f`).
static bool isNumberLiteral(StringRef text) {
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
static bool isQuotedLiteral(StringRef text) {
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

Precedence trelm::systemc::getLiteralPrecedence(StringRef text) {
  if (isQualifiedName(text) || isNumberLiteral(text) || isQuotedLiteral(text))
    return Precedence::Primary;
  if (!text.empty() && (text[0] == '-' || text[0] == '+') &&
      isNumberLiteral(text.drop_front()))
    return Precedence::Unary;
  return Precedence::Lowest;
}

//===----------------------------------------------------------------------===//
// Trees of literals
//===----------------------------------------------------------------------===//

/// The constant that `value` is written as, if it is one: an
/// `emitc.constant`, or an argument of an expression's body that stands for
/// one.
emitc::ConstantOp trelm::systemc::getConstant(Value value) {
  if (auto arg = dyn_cast<BlockArgument>(value)) {
    Operation *parent = arg.getOwner()->getParentOp();
    if (isa_and_nonnull<emitc::ExpressionOp>(parent))
      return getConstant(parent->getOperand(arg.getArgNumber()));
    return {};
  }
  return value.getDefiningOp<emitc::ConstantOp>();
}

/// Whether `value` is written as a constant or a literal.
static bool isLiteral(Value value) {
  if (getConstant(value))
    return true;
  auto arg = dyn_cast<BlockArgument>(value);
  Operation *def = arg ? nullptr : value.getDefiningOp();
  return isa_and_nonnull<emitc::LiteralOp>(def);
}

std::optional<std::pair<APInt, IntegerType>>
trelm::systemc::getIntegerConstant(Value value) {
  emitc::ConstantOp constant = getConstant(value);
  auto integer =
      constant ? dyn_cast<IntegerAttr>(constant.getValue()) : nullptr;
  auto type = integer ? dyn_cast<IntegerType>(integer.getType()) : nullptr;
  if (!type || type.getWidth() > 64)
    return std::nullopt;
  return std::make_pair(integer.getValue(), type);
}

bool trelm::systemc::isIntOperator(Operation *op) {
  using namespace emitc;
  return isa<UnaryMinusOp, UnaryPlusOp, BitwiseNotOp, emitc::AddOp,
             emitc::SubOp, emitc::MulOp, emitc::DivOp, emitc::RemOp,
             BitwiseAndOp, BitwiseOrOp, BitwiseXorOp, BitwiseLeftShiftOp,
             BitwiseRightShiftOp, emitc::CmpOp>(op);
}

/// What is known of the trees of literals under the values asked about,
/// kept for the whole emission so that each value is looked at once.
namespace {
struct LiteralTrees : EmissionState {
  /// Whether the value is a tree of literals (see `isLiteralTree`).
  llvm::DenseMap<Value, bool> isTree;
  /// The exact number a tree computes as ints (see `evaluateAsInts`); none
  /// where it does not.
  llvm::DenseMap<Value, std::optional<APInt>> asInts;
  /// The root of the tree a value stands in (see `needsTypedLiterals`).
  llvm::DenseMap<Value, Value> rootOf;
};
} // namespace

/// Whether the exact number `value` (in 66 bits) is an int's.
static bool isInt(const APInt &value) {
  return value.sge(APInt::getSignedMinValue(32).sext(66)) &&
         value.sle(APInt::getSignedMaxValue(32).sext(66));
}

/// What `op`, an operator of `isIntOperator`, computes as ints on the exact
/// numbers `values` of its operands (of one type), when that is what it
/// computes on values of their type: each exact result is an int, and the
/// result's type holds it. `1 << 40`, `0 - 1` on an unsigned type and `~5`
/// on one are not. In the body of an `emitc.expression`, which computes on
/// the literals as MLIR's emitter writes them, only the ints matter.
static std::optional<APInt> computeAsInts(Operation *op,
                                          ArrayRef<APInt> values) {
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
  if (isa_and_nonnull<emitc::ExpressionOp>(op->getParentOp()))
    return result;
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
static T postOrder(Value value, llvm::DenseMap<Value, T> &memo, T unknown,
                   Leaf leaf, Node node) {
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
static std::optional<APInt> evaluateAsInts(Value value, EmissionPrinter &p) {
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

bool trelm::systemc::isLiteralTree(Value value, EmissionPrinter &p) {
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

bool trelm::systemc::needsTypedLiterals(Operation *op, EmissionPrinter &p) {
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
  bool inBody = isa_and_nonnull<emitc::ExpressionOp>(
      root.getDefiningOp() ? root.getDefiningOp()->getParentOp() : nullptr);
  if (!inBody && p.getName(root).empty() && root.hasOneUse()) {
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

//===----------------------------------------------------------------------===//
// Integer promotion
//===----------------------------------------------------------------------===//
//
// C++ computes on `bool` and on 8- and 16-bit integers in int, and only a
// conversion (storing the result, passing it, a cast) brings the value back
// to its type. An operation whose int result may lie outside its type is
// written in `static_cast<T>(...)` (a `bool` compared with zero) unless C++
// converts it to its type where it stands; an operation that computes modulo
// its width (`+`, `-`, `*`, the bitwise operators, `<<` in its left operand)
// passes that conversion on to its operands of its own type, so `(a + b) *
// c` stored into a `uint8_t` converts once. A `bool` keeps no low bits: what
// converts to it converts as a whole.
//
// The body of an `emitc.expression` is one C++ expression, computed with
// C++'s own conversions as MLIR's emitter writes it: nothing in it converts
// back. Only its result, where it folds into a user outside, has its type.

bool trelm::systemc::inExpressionBody(Operation *op) {
  return isa_and_nonnull<emitc::ExpressionOp>(op->getParentOp());
}

bool trelm::systemc::isCppBool(Type type) {
  auto integer = dyn_cast_or_null<IntegerType>(type);
  return integer && getIntegerForm(integer) == IntegerForm::Bool;
}

bool trelm::systemc::isPromoted(Type type) {
  auto integer = dyn_cast<IntegerType>(type);
  return integer && (integer.getWidth() == 8 || integer.getWidth() == 16 ||
                     isCppBool(integer));
}

/// Whether the int that C++ computes for `op` on operands of its promoted
/// type may lie outside that type. A product of bools is one, written as
/// `&&`.
static bool mayLeaveType(Operation *op) {
  if (isCppBool(op->getResult(0).getType()))
    return isa<emitc::AddOp, emitc::SubOp, emitc::UnaryMinusOp,
               emitc::BitwiseNotOp, emitc::BitwiseLeftShiftOp>(op);
  if (isa<emitc::AddOp, emitc::SubOp, emitc::MulOp, emitc::UnaryMinusOp,
          emitc::BitwiseNotOp, emitc::BitwiseLeftShiftOp>(op))
    return true;
  // The smallest value over -1.
  return isa<emitc::DivOp>(op) &&
         !op->getResult(0).getType().isUnsignedInteger();
}

bool trelm::systemc::computesModulo(Operation *op, unsigned index) {
  if (isCppBool(op->getResult(0).getType()))
    return false;
  if (isa<emitc::BitwiseLeftShiftOp>(op))
    return index == 0;
  return isa<emitc::AddOp, emitc::SubOp, emitc::MulOp, emitc::BitwiseAndOp,
             emitc::BitwiseOrOp, emitc::BitwiseXorOp, emitc::UnaryMinusOp,
             emitc::UnaryPlusOp, emitc::BitwiseNotOp>(op);
}

Type trelm::systemc::getBoolType(Operation *op) {
  return IntegerType::get(op->getContext(), 1);
}

/// Whether C++ converts a value to `bool` where it stands as one of `target`.
static bool convertsToBool(Type target) {
  return target && isCppBool(stripTypeAliases(target));
}

bool trelm::systemc::convertsBack(Type type, Type target) {
  return isCppBool(type) ? convertsToBool(target)
                         : convertsModulo(target, type.getIntOrFloatBitWidth());
}

bool trelm::systemc::needsConversionBack(Operation *op, EmissionPrinter &p) {
  Type type = op->getResult(0).getType();
  if (!isPromoted(type) || !mayLeaveType(op))
    return false;
  if (isCppBool(type) && isa<emitc::BitwiseLeftShiftOp>(op))
    return !inExpressionBody(op) || convertsToBool(p.getConvertedType());
  return !inExpressionBody(op) && !convertsBack(type, p.getConvertedType());
}

Type trelm::systemc::operandConversion(Operation *op, unsigned index,
                                       EmissionPrinter &p) {
  Type type = op->getResult(0).getType();
  Value operand = op->getOperand(index);
  if (inExpressionBody(op) || !isPromoted(type) || operand.getType() != type ||
      !computesModulo(op, index))
    return {};
  return needsConversionBack(op, p) ||
                 convertsModulo(p.getConvertedType(),
                                type.getIntOrFloatBitWidth())
             ? type
             : Type();
}

Precedence trelm::systemc::getPrecedenceConverted(Operation *op,
                                                  EmissionPrinter &p,
                                                  Precedence own) {
  return ConversionBack::getPrecedence(op->getResult(0).getType(),
                                       needsConversionBack(op, p), own);
}

/// Whether `value`, computed in the body of an `emitc.expression` with C++'s
/// own conversions, may be an int outside its promoted type there.
bool trelm::systemc::mayLeaveInBody(Value value) {
  Operation *def = value.getDefiningOp();
  if (!def || !inExpressionBody(def))
    return false;
  // In the order of the body, which defines each value before its uses.
  llvm::SmallDenseSet<Value, 8> leaving;
  for (Operation &op : *def->getBlock()) {
    if (op.getNumResults() != 1 || !isPromoted(op.getResult(0).getType()))
      continue;
    auto leaves = [&](unsigned index) {
      return leaving.contains(op.getOperand(index));
    };
    bool leave = false;
    if (mayLeaveType(&op))
      leave = true;
    else if (isa<emitc::BitwiseAndOp, emitc::BitwiseOrOp, emitc::BitwiseXorOp,
                 emitc::ConditionalOp>(op))
      leave = llvm::any_of(op.getOperands(),
                           [&](Value v) { return leaving.contains(v); });
    else if (isa<emitc::BitwiseRightShiftOp, emitc::RemOp, emitc::DivOp,
                 emitc::UnaryPlusOp>(op))
      leave = leaves(0);
    if (leave)
      leaving.insert(op.getResult(0));
    if (&op == def)
      break;
  }
  return leaving.contains(value);
}
