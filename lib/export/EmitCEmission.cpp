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
  return isa<UnaryMinusOp, UnaryPlusOp, BitwiseNotOp, emitc::AddOp,
             emitc::SubOp, emitc::MulOp, emitc::DivOp, emitc::RemOp,
             BitwiseAndOp, BitwiseOrOp, BitwiseXorOp, BitwiseLeftShiftOp,
             BitwiseRightShiftOp, emitc::CmpOp>(op);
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
/// on one are not. In the body of an `emitc.expression`, which computes on
/// the literals as MLIR's emitter writes them, only the ints matter.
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
/// own type). In the body of an `emitc.expression` the literals are as MLIR's
/// emitter writes them, ints, wherever C++ computes on them without
/// overflowing an int (`1 << 40` has its type's suffix).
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
  LogicalResult prepare(emitc::ConstantOp op,
                        EmissionPreparation &prep) const override {
    noteOpaqueAttributes(op, prep);
    return success();
  }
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
  LogicalResult prepare(emitc::LiteralOp op,
                        EmissionPreparation &prep) const override {
    prep.noteOpaqueText(op.getValue());
    return success();
  }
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

/// Whether `op` stands in the body of an `emitc.expression`.
bool inExpressionBody(Operation *op) {
  return isa_and_nonnull<emitc::ExpressionOp>(op->getParentOp());
}

/// Whether values of `type` are C++'s `bool`.
bool isCppBool(Type type) {
  auto integer = dyn_cast_or_null<IntegerType>(type);
  return integer && getIntegerForm(integer) == IntegerForm::Bool;
}

/// Whether C++ promotes values of `type` to int before it computes.
bool isPromoted(Type type) {
  auto integer = dyn_cast<IntegerType>(type);
  return integer && (integer.getWidth() == 8 || integer.getWidth() == 16 ||
                     isCppBool(integer));
}

/// Whether the int that C++ computes for `op` on operands of its promoted
/// type may lie outside that type. A product of bools is one, written as
/// `&&`.
bool mayLeaveType(Operation *op) {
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

/// Whether operand `index` of `op` may be left as an int when the result of
/// `op` is converted to its type: the low bits of the result depend on the
/// operand's low bits alone.
bool computesModulo(Operation *op, unsigned index) {
  if (isCppBool(op->getResult(0).getType()))
    return false;
  if (isa<emitc::BitwiseLeftShiftOp>(op))
    return index == 0;
  return isa<emitc::AddOp, emitc::SubOp, emitc::MulOp, emitc::BitwiseAndOp,
             emitc::BitwiseOrOp, emitc::BitwiseXorOp, emitc::UnaryMinusOp,
             emitc::UnaryPlusOp, emitc::BitwiseNotOp>(op);
}

/// The type of what C++ converts to `bool` where it stands: a condition, an
/// operand of a logical operator.
Type getBoolType(Operation *op) {
  return IntegerType::get(op->getContext(), 1);
}

/// Whether C++ converts a value to `bool` where it stands as one of `target`.
bool convertsToBool(Type target) {
  return target && isCppBool(stripTypeAliases(target));
}

/// Whether an int of promoted `type` converted to `target` where it stands
/// comes back to its type's value: `target` takes no more of its low bits
/// than the type has, or both are `bool`.
bool convertsBack(Type type, Type target) {
  return isCppBool(type) ? convertsToBool(target)
                         : convertsModulo(target, type.getIntOrFloatBitWidth());
}

/// Whether the result of `op`, written where it stands, needs its
/// conversion back to its type. g++ and clang take a shift converted to
/// `bool` for a mistyped `<`: a shift of bools is compared with zero
/// wherever C++ would convert it, and outside an `emitc.expression` always.
bool needsConversionBack(Operation *op, EmissionPrinter &p) {
  Type type = op->getResult(0).getType();
  if (!isPromoted(type) || !mayLeaveType(op))
    return false;
  if (isCppBool(type) && isa<emitc::BitwiseLeftShiftOp>(op))
    return !inExpressionBody(op) || convertsToBool(p.getConvertedType());
  return !inExpressionBody(op) && !convertsBack(type, p.getConvertedType());
}

/// The type C++ converts operand `index` of `op` to where it stands: its own
/// type, when it may be left as an int (see above).
Type operandConversion(Operation *op, unsigned index, EmissionPrinter &p) {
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

/// Writes the conversion of `type` back where `needed`: `static_cast<T>(`
/// before, `)` at `close`; or, for a `bool`, ` != 0` at `close`.
struct ConversionBack {
  /// For an expression that binds as `own`: a shift compared with zero is in
  /// parentheses, as one would write it.
  ConversionBack(Type type, Location loc, bool needed, EmissionPrinter &p,
                 Precedence own = Precedence::Primary)
      : p(p), needed(needed), toBool(isCppBool(type)),
        parenthesized(needed && toBool && own < Precedence::Additive) {
    if (parenthesized)
      p.stream() << '(';
    if (!needed || toBool)
      return;
    p.stream() << "static_cast<";
    written = p.emitType(type, loc);
    p.stream() << ">(";
  }
  ConversionBack(Operation *op, EmissionPrinter &p, Precedence own)
      : ConversionBack(op->getResult(0).getType(), op->getLoc(),
                       needsConversionBack(op, p), p, own) {}
  /// The precedence of what is written, where the converted expression
  /// binds as `own`.
  static Precedence getPrecedence(Type type, bool needed, Precedence own) {
    if (!needed)
      return own;
    return isCppBool(type) ? Precedence::Equality : Precedence::Postfix;
  }
  /// The precedence the converted expression needs inside.
  Precedence inside(Precedence context) const {
    if (!needed)
      return context;
    return toBool ? Precedence::Additive : Precedence::Lowest;
  }
  LogicalResult close(LogicalResult expression) {
    if (parenthesized)
      p.stream() << ')';
    if (needed)
      p.stream() << (toBool ? " != 0" : ")");
    return failure(failed(written) || failed(expression));
  }
  EmissionPrinter &p;
  bool needed;
  bool toBool;
  bool parenthesized;
  LogicalResult written = success();
};

/// The precedence of `op` where it stands, binding as `own` unconverted.
Precedence getPrecedenceConverted(Operation *op, EmissionPrinter &p,
                                  Precedence own) {
  return ConversionBack::getPrecedence(op->getResult(0).getType(),
                                       needsConversionBack(op, p), own);
}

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
    if (!rule || rule->isEvaluationBarrier(def))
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

/// `value`, or for an argument of an `emitc.expression`'s body the operand it
/// stands for.
Value getWrittenValue(Value value) {
  while (auto arg = dyn_cast<BlockArgument>(value)) {
    Operation *parent = arg.getOwner()->getParentOp();
    if (!isa_and_nonnull<emitc::ExpressionOp>(parent))
      break;
    value = parent->getOperand(arg.getArgNumber());
  }
  return value;
}

/// Whether `value`, computed in the body of an `emitc.expression` with C++'s
/// own conversions, may be an int outside its promoted type there.
bool mayLeaveInBody(Value value) {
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
  ResultKind getResultKind(OpTy op) const override {
    return isTrueBool(op) ? ResultKind::Constant : ResultKind::Expression;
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
  ResultKind getResultKind(emitc::CastOp op) const override {
    return isTrue(op) ? ResultKind::Constant : ResultKind::Expression;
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
  LogicalResult prepare(emitc::CallOpaqueOp op,
                        EmissionPreparation &prep) const override {
    prep.noteOpaqueText(op.getCallee());
    noteOpaqueAttributes(op, prep);
    return CallRuleBase::prepare(op, prep);
  }
  LogicalResult emitExpression(emitc::CallOpaqueOp op,
                               EmissionPrinter &p) const override {
    auto &os = p.stream();
    // The callee goes into the code as it stands: it must be a name.
    StringRef callee = op.getCallee();
    if (!isQualifiedName(callee))
      return op.emitError() << "callee '" << callee << "' is no C++ name";
    // It is a function of file scope (of the included headers or the
    // model's own C++), which a member or local of ours may hide; a member
    // of sc_core::sc_module (`wait`) is the module's own.
    if (getLeadingLookedUpName(callee) == callee)
      os << p.getFileScopeReference(callee, /*byBase=*/false);
    else
      os << callee;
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
        // A string is a C string literal (`printf("%d\n", x)`).
        if (auto text = dyn_cast<StringAttr>(arg)) {
          writeStringLiteral(os, text.getValue());
          continue;
        }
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

/// Whether `a` and `b` are written as the same text, and mean the same, where
/// both are written: the same value, or the same place reached alike (`s->m`
/// twice, each written at its use). With `computed`, also pure expressions
/// computed alike (`a + b` twice, two loads of one variable), which mean the
/// same where both are folded into one expression; nested `depth` deep at
/// most.
bool writtenAlike(Value a, Value b, const EmissionRuleSet &rules, bool computed,
                  unsigned depth = 8) {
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
  if (!rule || rule->isEvaluationBarrier(x))
    return false;
  ResultKind kind = rule->getResultKind(x);
  if (kind == ResultKind::Statement ||
      (kind == ResultKind::Expression && !computed))
    return false;
  return OperationEquivalence::isEquivalentTo(
      x, y,
      [&](Value l, Value r) {
        return success(writtenAlike(l, r, rules, computed, depth - 1));
      },
      /*markEquivalent=*/nullptr, OperationEquivalence::IgnoreLocations);
}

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

  ResultKind getResultKind(emitc::CmpOp op) const override {
    return getDecided(op) ? ResultKind::Constant : ResultKind::Expression;
  }
  Precedence getPrecedence(emitc::CmpOp op) const override {
    return getDecided(op) ? Precedence::Primary : BinaryRule::getPrecedence(op);
  }
  Precedence getPrecedenceWhere(emitc::CmpOp op,
                                EmissionPrinter &p) const override {
    return getPrecedence(op);
  }
  bool acceptsFoldedOperand(emitc::CmpOp op, unsigned index) const override {
    return index == 0 ||
           !writtenAlike(op.getLhs(), op.getRhs(), rules, /*computed=*/true);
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

  /// A local for one that is not to be inlined or that computes a value
  /// twice; like any other pure expression, one that no written use takes
  /// is left out, with what it uses.
  ResultKind getResultKind(emitc::ExpressionOp op) const override {
    return op.getDoNotInline() || computesTwice(op) ? ResultKind::Statement
                                                    : ResultKind::Expression;
  }
  bool isWrittenUnused(emitc::ExpressionOp op) const override {
    return isEvaluationBarrier(op);
  }
  Precedence getPrecedence(emitc::ExpressionOp op) const override {
    return getPrecedenceOf(getRoot(op));
  }
  /// Whether the int that the body computes, folded where C++ does not
  /// convert it, needs its conversion to the result's type, as the local that
  /// MLIR's emitter declares for it would give.
  static bool needsConversionBack(emitc::ExpressionOp op, EmissionPrinter &p) {
    Type type = op.getResult().getType();
    Value root = getRoot(op);
    bool leaves =
        isPromoted(type) ? mayLeaveInBody(root) : isComputedAsInt(root, p);
    return leaves && !convertsBack(type, p.getConvertedType());
  }
  /// Whether `root`, of an integer type other than int, is computed as an
  /// int: a tree of literals written as MLIR's emitter writes them.
  static bool isComputedAsInt(Value root, EmissionPrinter &p) {
    auto type = dyn_cast<IntegerType>(root.getType());
    Operation *def = root.getDefiningOp();
    return type && !(type.getWidth() == 32 && !type.isUnsigned()) && def &&
           inExpressionBody(def) && isIntOperator(def) &&
           isLiteralTree(root, p) && !needsTypedLiterals(def, p);
  }
  Precedence getPrecedenceWhere(emitc::ExpressionOp op,
                                EmissionPrinter &p) const override {
    return ConversionBack::getPrecedence(op.getResult().getType(),
                                         needsConversionBack(op, p),
                                         getPrecedence(op));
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
    Type type = op.getResult().getType();
    bool needed = needsConversionBack(op, p);
    // The body sees what converts it: the conversion written here, or the
    // context's; compared with zero, a bool is an int.
    Type convertedTo =
        needed ? (isCppBool(type) ? Type() : type) : p.getConvertedType();
    ConversionBack back(type, op.getLoc(), needed, p);
    return back.close(
        p.emitValue(getRoot(op), back.inside(Precedence::Lowest), convertedTo));
  }

  LogicalResult emitStatement(emitc::ExpressionOp op,
                              EmissionPrinter &p) const override {
    // One that nothing written uses is evaluated for its effects, if it has
    // any; nothing of it is written otherwise (what it uses may be left out
    // in turn).
    bool used = p.hasWrittenUse(op.getResult());
    if (!used && !isEvaluationBarrier(op))
      return success();
    if (failed(p.foldBlock(*op.getBody(), op.getDefs())))
      return failure();
    // The values used twice first, each once, in the order of the body,
    // each in a local of the type C++ computes it in: an int, where C++'s
    // own promotion may leave its type.
    for (Operation &inner : op.getBody()->without_terminator()) {
      if (inner.getNumResults() != 1 || !isUsedTwice(inner.getResult(0)))
        continue;
      Value value = inner.getResult(0);
      Type type = isPromoted(value.getType()) && mayLeaveInBody(value)
                      ? IntegerType::get(op.getContext(), 32)
                      : Type();
      if (failed(p.emitResultDeclaration(&inner, type)) ||
          failed(p.getRule(&inner)->emitExpression(&inner, p)))
        return failure();
      p.stream() << ";\n";
    }
    // A value that nothing uses needs no local (which g++ would warn
    // about).
    if (!used) {
      p.stream() << "(void) ";
      if (failed(p.emitValue(getRoot(op), Precedence::Unary)))
        return failure();
    } else if (failed(p.emitResultDeclaration(op)) ||
               failed(p.emitValue(getRoot(op), Precedence::Lowest,
                                  p.getConvertedType()))) {
      return failure();
    }
    p.stream() << ";\n";
    return success();
  }
};

//===----------------------------------------------------------------------===//
// Types
//===----------------------------------------------------------------------===//

/// The `<cstdint>` type of `width` bits (8, 16, 32 or 64).
StringRef getCIntegerName(unsigned width, bool isUnsigned) {
  static const char *const names[2][4] = {
      {"int8_t", "int16_t", "int32_t", "int64_t"},
      {"uint8_t", "uint16_t", "uint32_t", "uint64_t"}};
  return names[isUnsigned][llvm::Log2_32(width / 8)];
}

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
      os << p.getFileScopeReference(getCIntegerName(width, isUnsigned));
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

/// A type spelled by a fixed word, a keyword or a type of file scope
/// (`size_t`), which a member or local may hide.
template <typename TypeTy> struct FixedTypeRule : TypeEmissionRuleBase<TypeTy> {
  FixedTypeRule(StringRef spelling) : spelling(spelling) {}
  LogicalResult emitType(TypeTy, Location, EmissionPrinter &p) const override {
    if (isFileScopeCppName(spelling))
      p.stream() << p.getFileScopeReference(spelling);
    else
      p.stream() << spelling;
    return success();
  }
  StringRef spelling;
};

/// The model's own text. A type that a member or local hides (`Pt` beside a
/// port `Pt`) is reached at file scope, where no member can be meant.
struct OpaqueTypeRule : TypeEmissionRuleBase<emitc::OpaqueType> {
  OpaqueTypeRule(MLIRContext *) {}
  void collectOpaqueText(emitc::OpaqueType type,
                         SmallVectorImpl<StringRef> &texts) const override {
    texts.push_back(type.getValue());
  }
  LogicalResult emitType(emitc::OpaqueType type, Location,
                         EmissionPrinter &p) const override {
    StringRef text = type.getValue();
    StringRef name = getLeadingLookedUpName(text);
    if (name.empty()) {
      p.stream() << text;
      return success();
    }
    size_t at = name.data() - text.data();
    p.stream() << text.take_front(at) << p.getFileScopeReference(name)
               << text.drop_front(at + name.size());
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

/// A tensor of a static shape, as MLIR's emitter spells it:
/// `Tensor<int32_t, 2, 3>`, a class template that the model brings (an
/// `emitc.include` or `emitc.verbatim`), as for MLIR's output.
struct TensorTypeRule : TypeEmissionRuleBase<RankedTensorType> {
  TensorTypeRule(MLIRContext *) {}
  LogicalResult emitType(RankedTensorType type, Location loc,
                         EmissionPrinter &p) const override {
    if (!type.hasStaticShape())
      return emitError(loc) << "type " << type
                            << " has no C++ form: a 'Tensor' has a static "
                               "shape";
    if (isa<emitc::ArrayType>(type.getElementType()))
      return emitError(loc) << "type " << type
                            << " has no C++ form: a 'Tensor' holds no arrays";
    p.stream() << "Tensor<";
    if (failed(p.emitType(type.getElementType(), loc)))
      return failure();
    for (int64_t dimension : type.getShape())
      p.stream() << ", " << dimension;
    p.stream() << '>';
    return success();
  }
};

/// A place of type T holds a T.
using LValueTypeRule =
    TransparentTypeRule<emitc::LValueType, &emitc::LValueType::getValueType>;
} // namespace

void trelm::systemc::noteOpaqueAttributes(Operation *op,
                                          EmissionPreparation &prep) {
  op->getAttrDictionary().walk(
      [&](emitc::OpaqueAttr attr) { prep.noteOpaqueText(attr.getValue()); },
      [&](emitc::OpaqueType type) { prep.noteOpaqueText(type.getValue()); });
}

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
            CallOpaqueRule, DirectCallRule<emitc::CallOp>,
            DirectCallRule<func::CallOp>, SubscriptRule, DereferenceRule,
            GetGlobalRule, AddressRule<AddressOfOp>, ApplyRule,
            UnaryRule<UnaryMinusOp>, UnaryRule<UnaryPlusOp>,
            UnaryRule<BitwiseNotOp>, UnaryRule<LogicalNotOp>>();
  rules.addOpRule(
      std::make_unique<MemberRule<MemberOp>>(rules.getContext(), "."));
  rules.addOpRule(
      std::make_unique<MemberRule<MemberOfPtrOp>>(rules.getContext(), "->"));
  rules.addOpRule(std::make_unique<LoadRule>(rules));
  rules.addOpRule(std::make_unique<CmpRule>(rules));
  rules.addOpRule(std::make_unique<ExpressionOpRule>(rules));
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

  rules.add<IntegerTypeRule, BFloat16TypeRule, OpaqueTypeRule, PointerTypeRule,
            ArrayTypeRule, LValueTypeRule, TensorTypeRule>();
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
