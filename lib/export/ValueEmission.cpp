//===- ValueEmission.cpp - Arithmetic, bits, ranges and reductions --------===//
//
// A value operation is SystemC's operator (`a + b`, `x[i]`, `x.range(7, 4)`,
// `(a, b)`, `x.and_reduce()`), whose value is of a class of its own:
// `int64` for two `sc_int`s, `sc_signed` for an `sc_bigint`, `sc_lv_base` for
// vectors, `sc_fxval` for fixed point. It is written as it stands where
// that class is the result's type, or where C++ converts it to the result's
// type there; otherwise it is converted explicitly, as `systemc.convert`
// converts. An operator that takes only the value of its operand (an exact
// integer's, a vector's) says so where it writes the operand, so that an
// operand whose own type is SystemC's class needs no conversion there.
// Constants and fixed point are in ValueConstantEmission.cpp.
//
//===----------------------------------------------------------------------===//

#include "ValueEmission.h"

#include "EmitCEmission.h"
#include "RuleFamilies.h"

#include "systemc/SystemCOps.h"
#include "systemc/SystemCTypes.h"
#include "systemc/ValueSemantics.h"

#include "mlir/IR/BuiltinAttributes.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/TypeSwitch.h"

#include <functional>

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;
using namespace trelm::systemc::values;

//===----------------------------------------------------------------------===//
// What is written where
//===----------------------------------------------------------------------===//

bool values::isBoolForm(Type type) {
  auto integer = dyn_cast<IntegerType>(stripTypeAliases(type));
  return integer && getIntegerForm(integer) == IntegerForm::Bool;
}

Type values::getValueHint(Type type) {
  Type stripped = stripTypeAliases(type);
  MLIRContext *context = type.getContext();
  if (isVectorValueType(stripped))
    return LogicVectorBaseType::get(context);
  if (!isa<ValueBaseType>(stripped) && !isa<IntegerType>(stripped))
    return {};
  std::optional<IntegerClass> c = classifyInteger(stripped);
  if (c->exact)
    return c->isSigned ? Type(SignedType::get(context))
                       : Type(UnsignedType::get(context));
  if (isa<ValueBaseType>(stripped))
    return IntegerType::get(context, 64,
                            c->isSigned ? IntegerType::Signless
                                        : IntegerType::Unsigned);
  return {};
}

bool values::takesValueAs(Type cls, Type hint) {
  if (!hint)
    return false;
  if (isa<SignedType, UnsignedType>(cls))
    return hint.getTypeID() == TypeID::get<SignedType>() ||
           hint.getTypeID() == TypeID::get<UnsignedType>();
  return cls.getTypeID() == TypeID::get<LogicVectorBaseType>() &&
         hint.getTypeID() == TypeID::get<LogicVectorBaseType>();
}

namespace {

/// Whether C++ converts a value of class `cls` to `to` in an initialisation
/// or assignment as the explicit conversion does.
bool convertsImplicitly(Type cls, Type to) {
  to = stripTypeAliases(to);
  // Into a SystemC integer through its constructor; C++ would narrow into
  // another C++ integer, of which g++ warns where it knows the value.
  auto integer = dyn_cast<IntegerType>(to);
  bool systemcInteger =
      isa<ValueBaseType>(to) ||
      (integer && getIntegerForm(integer) != IntegerForm::Bool &&
       getIntegerForm(integer) != IntegerForm::CInteger);
  if (isa<IntegerType, SignedType, UnsignedType>(cls))
    return systemcInteger;
  if (isa<LogicVectorBaseType, BitVectorBaseType>(cls))
    return isVectorValueType(to);
  return cls == to;
}

/// Whether C++ converts `value` to its own type where it stands: as
/// `isConvertedToOwnType` says, where it is an argument of a function whose
/// parameter has that type, or where it is returned from a function of that
/// result type.
bool isConvertedByUser(Value value, EmissionPrinter &p) {
  if (isConvertedToOwnType(value, p))
    return true;
  OpOperand &use = *value.use_begin();
  if (isa<CallOp>(use.getOwner()))
    return true;
  auto ret = dyn_cast<ReturnOp>(use.getOwner());
  if (!ret)
    return false;
  auto func = ret->getParentOfType<FuncOp>();
  FunctionType type = func ? func.getFunctionTypeOrNull() : FunctionType();
  return type && type.getNumResults() == 1 &&
         type.getResult(0) == value.getType();
}

/// Whether every value of exact integer type `from` is one of `to`.
bool holdsEveryValue(Type to, Type from) {
  if (to == from)
    return true;
  std::optional<IntegerClass> a = classifyInteger(to);
  std::optional<IntegerClass> b = classifyInteger(from);
  if (!a || !b || !a->exact || !b->exact || !a->width || !b->width)
    return false;
  if (!a->isSigned)
    return !b->isSigned && *a->width >= *b->width;
  return *a->width >= *b->width + (b->isSigned ? 0 : 1);
}

/// Whether `natural` is written as it stands for `result`.
bool writesBare(const Natural &natural, Value result, EmissionPrinter &p) {
  Type to = stripTypeAliases(result.getType());
  if (!natural.cls)
    return isConvertedByUser(result, p);
  if (natural.cls == to)
    return true;
  // An operator that takes the value: the result's type must hold every
  // value SystemC may give, which then is the same.
  if (natural.exactClass && natural.type &&
      (stripTypeAliases(natural.type) == to ||
       holdsEveryValue(to, stripTypeAliases(natural.type))) &&
      takesValueAs(natural.cls, p.getConvertedType()))
    return true;
  return natural.implicit && isConvertedByUser(result, p) &&
         convertsImplicitly(natural.cls, to);
}

/// Writes `natural` at `context`, in parentheses where it binds less tightly.
LogicalResult writeIn(const Natural &natural, EmissionPrinter &p,
                      Precedence context) {
  bool parens = natural.precedence < context;
  if (parens)
    p.stream() << '(';
  if (failed(natural.write(p)))
    return failure();
  if (parens)
    p.stream() << ')';
  return success();
}

} // namespace

Precedence values::getPrecedenceOf(const Natural &natural, Value result,
                                   EmissionPrinter &p) {
  if (writesBare(natural, result, p))
    return natural.precedence;
  if (!natural.cls)
    return Precedence::Postfix;
  if (natural.looksLikeLogic && isBoolForm(result.getType()))
    return Precedence::Equality;
  return getConversionPrecedence(natural.cls, result.getType());
}

namespace {

/// A proxy of an `sc_unsigned` (a range, a concatenation) that is tested
/// as a bool: the `sc_unsigned` it stands for, whose `iszero()` the test
/// asks.
void unwrapUnsignedProxy(Natural &natural, Type resultType) {
  if (!isa<UnsignedType>(natural.cls) || !isBoolForm(resultType))
    return;
  natural.write = [write = natural.write](EmissionPrinter &p) {
    p.stream() << "sc_dt::sc_unsigned(";
    if (failed(write(p)))
      return failure();
    p.stream() << ')';
    return success();
  };
  natural.precedence = Precedence::Postfix;
  natural.exactClass = true;
}

} // namespace

LogicalResult values::emitNatural(const Natural &natural, Value result,
                                  Location loc, EmissionPrinter &p) {
  if (writesBare(natural, result, p))
    return natural.write(p);
  // A fixed-point result fits its type's modes to the `sc_fxval`.
  if (!natural.cls) {
    if (failed(p.emitType(result.getType(), loc)))
      return failure();
    p.stream() << '(';
    if (failed(writeIn(natural, p, Precedence::Assignment)))
      return failure();
    p.stream() << ')';
    return success();
  }
  // A product tested as a bool: `a * b != 0`, which g++ does not take for a
  // mistyped `&&`.
  if (natural.looksLikeLogic && isBoolForm(result.getType())) {
    if (failed(writeIn(natural, p, Precedence::Relational)))
      return failure();
    p.stream() << " != 0";
    return success();
  }
  return emitConversion(
      p, natural.cls, result.getType(), loc,
      [&](Precedence context) { return writeIn(natural, p, context); });
}

namespace {

/// What operand `index` of `op` is told of where it stands (`getValueHint`).
/// A constant whose operator is SystemC's only through another operand
/// takes the hint only where that operand is no constant, which is always
/// written as a SystemC value: in `5 + 3` C++ would add `int`s. The first
/// operand of a shift and the operand of a prefix operator decide the
/// operator themselves.
Type getOperandHint(Operation *op, unsigned index) {
  auto isConstant = [&](unsigned i) {
    return isa_and_nonnull<ConstantOp>(op->getOperand(i).getDefiningOp());
  };
  Value value = op->getOperand(index);
  Type hint = getValueHint(value.getType());
  // A native literal tested as a bool, `(x | 5L) != 0`, draws g++'s and
  // clang's warnings of a tautology; a constructed value does not.
  if (hint && isConstant(index) && isa<IntegerType>(hint) &&
      op->getNumResults() == 1 && isBoolForm(op->getResult(0).getType()))
    return {};
  if (!hint || !isConstant(index) || !isa<SignedType, UnsignedType>(hint))
    return hint;
  bool shift = isa<ShlOp, ShrOp>(op);
  if (shift && index == 1)
    return hint;
  if (shift || op->getNumOperands() == 1)
    return {};
  // The first exact operand that is no constant anchors the operator; with
  // none, the first exact one does, written as its SystemC class.
  for (unsigned i = 0, e = op->getNumOperands(); i != e; ++i) {
    std::optional<IntegerClass> c =
        classifyInteger(op->getOperand(i).getType());
    if (i != index && c && c->exact && !isConstant(i))
      return hint;
  }
  for (unsigned i = 0, e = op->getNumOperands(); i != e; ++i) {
    std::optional<IntegerClass> c =
        classifyInteger(op->getOperand(i).getType());
    if (c && c->exact)
      return i == index ? Type() : hint;
  }
  return hint;
}

/// Whether SystemC computes `op` exactly: an operand (the first of a shift)
/// is an `sc_bigint` or `sc_biguint`.
bool computesExactly(Operation *op) {
  ValueRange operands = op->getOperands();
  if (isa<ShlOp, ShrOp>(op))
    operands = operands.take_front();
  return llvm::any_of(operands.getTypes(), [](Type type) {
    std::optional<IntegerClass> c = classifyInteger(type);
    return c && c->exact;
  });
}

/// Whether operand `index` of `op` is a 64-bit unsigned C++ integer that
/// SystemC's exact operators misread: they take one of 2^63 or more for a
/// negative number (and an `sc_unsigned` result of one may read back as
/// negative), so it goes in as the `sc_biguint<64>` it is.
bool needsExactOperand(Operation *op, unsigned index) {
  if (isa<ShlOp, ShrOp>(op) && index == 1)
    return false;
  std::optional<IntegerClass> c =
      classifyInteger(op->getOperand(index).getType());
  return c && !c->exact && !c->isSigned && c->promotedWidth == 64 &&
         c->width.value_or(64) == 64 && computesExactly(op);
}

/// Writes operand `index` of binary operator `op`, which binds as `outer`
/// and needs `needed` of it.
LogicalResult emitOperand(EmissionPrinter &p, Operation *op, unsigned index,
                          Precedence outer, Precedence needed) {
  Value value = op->getOperand(index);
  if (needsExactOperand(op, index)) {
    p.stream() << "sc_dt::sc_biguint<64>(";
    if (failed(p.emitValue(value, Precedence::Assignment, value.getType())))
      return failure();
    p.stream() << ')';
    return success();
  }
  Type hint = getOperandHint(op, index);
  Precedence context = operandContext(p, value, outer, needed, hint);
  // g++ takes `!x.iszero() & y` for a mistyped `!=`, and asks parentheses
  // of any prefix operator within a bitwise one or a comparison.
  if (outer >= Precedence::BitwiseOr && outer <= Precedence::Relational &&
      p.getPrecedence(value, hint) == Precedence::Unary)
    context = Precedence::Primary;
  return p.emitValue(value, context, hint);
}

/// Writes the operand of a prefix operator, in parentheses where it is one
/// too (`-(-5)`, not `--5`). C++ complements a `bool` as the `int` it
/// promotes to, which g++ warns of unless it is one first.
LogicalResult emitPrefixOperand(EmissionPrinter &p, Operation *op) {
  Value value = op->getOperand(0);
  Type hint = getOperandHint(op, 0);
  if (isa<NotOp>(op) && isBoolForm(value.getType())) {
    p.stream() << "static_cast<int>(";
    if (failed(p.emitValue(value, Precedence::Assignment, hint)))
      return failure();
    p.stream() << ')';
    return success();
  }
  Precedence context = p.getPrecedence(value, hint) == Precedence::Unary
                           ? Precedence::Postfix
                           : Precedence::Unary;
  return p.emitValue(value, context, hint);
}

//===----------------------------------------------------------------------===//
// Operators
//===----------------------------------------------------------------------===//

/// The kind of value operation of `op`.
ValueOpKind getKind(Operation *op) {
  return llvm::TypeSwitch<Operation *, ValueOpKind>(op)
      .Case<AddOp>([](auto) { return ValueOpKind::Add; })
      .Case<SubOp>([](auto) { return ValueOpKind::Sub; })
      .Case<MulOp>([](auto) { return ValueOpKind::Mul; })
      .Case<DivOp>([](auto) { return ValueOpKind::Div; })
      .Case<RemOp>([](auto) { return ValueOpKind::Rem; })
      .Case<NegOp>([](auto) { return ValueOpKind::Neg; })
      .Case<AndOp>([](auto) { return ValueOpKind::And; })
      .Case<OrOp>([](auto) { return ValueOpKind::Or; })
      .Case<XorOp>([](auto) { return ValueOpKind::Xor; })
      .Case<NotOp>([](auto) { return ValueOpKind::Not; })
      .Case<ShlOp>([](auto) { return ValueOpKind::Shl; })
      .Default([](auto) { return ValueOpKind::Shr; });
}

/// The natural value of an operation of `kind` on the operands of `op`.
Natural getOperatorNatural(Operation *op, ValueOpKind kind) {
  SmallVector<Type, 2> types(op->getOperandTypes());
  return {getResultClassType(kind, types), getNaturalResultType(kind, types),
          Precedence::Primary, nullptr};
}

/// `lhs op rhs`.
template <typename OpTy> struct BinaryRule : ValueRule<OpTy> {
  BinaryRule(MLIRContext *context, StringRef token, Precedence precedence)
      : ValueRule<OpTy>(context), token(token), precedence(precedence) {}
  Natural getNatural(OpTy op) const override {
    Natural natural = getOperatorNatural(op, getKind(op));
    natural.precedence = precedence;
    natural.looksLikeLogic =
        isa_and_nonnull<IntegerType>(natural.cls) && isa<MulOp, ShlOp>(op);
    natural.write = [this, op](EmissionPrinter &p) mutable -> LogicalResult {
      if (failed(emitOperand(p, op, 0, precedence, precedence)))
        return failure();
      p.stream() << ' ' << token << ' ';
      return emitOperand(p, op, 1, precedence, tighter(precedence));
    };
    return natural;
  }
  StringRef token;
  Precedence precedence;
};

/// `-x`, `~x`.
template <typename OpTy> struct PrefixRule : ValueRule<OpTy> {
  PrefixRule(MLIRContext *context, char token)
      : ValueRule<OpTy>(context), token(token) {}
  Natural getNatural(OpTy op) const override {
    Natural natural = getOperatorNatural(op, getKind(op));
    natural.precedence = Precedence::Unary;
    natural.write = [this, op](EmissionPrinter &p) mutable -> LogicalResult {
      p.stream() << token;
      return emitPrefixOperand(p, op);
    };
    // SystemC complements an `sc_unsigned` in one bit more than it has, a
    // bit that its uses read differently (it prints as 1 and converts as a
    // sign): the complement is taken into the operand's own type at once.
    Type input = op->getOperand(0).getType();
    std::optional<IntegerClass> c = classifyInteger(input);
    if (isa<NotOp>(op) && c && c->exact && !c->isSigned && c->width) {
      natural.cls = natural.type =
          BigUIntType::get(op->getContext(), *c->width);
      natural.precedence = Precedence::Postfix;
      natural.write = [op, input](EmissionPrinter &p) mutable {
        if (failed(p.emitType(input, op->getLoc())))
          return failure();
        p.stream() << "(~";
        if (failed(emitPrefixOperand(p, op)))
          return failure();
        p.stream() << ')';
        return success();
      };
    }
    return natural;
  }
  char token;
};

/// The operator of a comparison.
std::pair<StringRef, Precedence> getComparisonOperator(CmpPredicate predicate) {
  switch (predicate) {
  case CmpPredicate::eq:
    return {"==", Precedence::Equality};
  case CmpPredicate::ne:
    return {"!=", Precedence::Equality};
  case CmpPredicate::lt:
    return {"<", Precedence::Relational};
  case CmpPredicate::le:
    return {"<=", Precedence::Relational};
  case CmpPredicate::gt:
    return {">", Precedence::Relational};
  case CmpPredicate::ge:
    return {">=", Precedence::Relational};
  }
  llvm_unreachable("unknown comparison");
}

/// The unsigned C++ type that two C++ integers of different signedness
/// compare in, if they do: C++ compares them so, and g++ warns of it
/// (-Wsign-compare) unless the signed one is converted first.
std::optional<NativeClass> getUnsignedComparison(Type lhs, Type rhs) {
  std::optional<IntegerClass> a = classifyInteger(lhs);
  std::optional<IntegerClass> b = classifyInteger(rhs);
  if (!a || !b || a->exact || b->exact ||
      a->promotedSigned == b->promotedSigned)
    return std::nullopt;
  NativeClass common = getCommonNativeClass(*a, *b);
  if (common.isSigned)
    return std::nullopt;
  return common;
}

struct CmpRule : ValueRule<CmpOp> {
  using ValueRule::ValueRule;
  Natural getNatural(CmpOp op) const override {
    auto [token, precedence] = getComparisonOperator(op.getPredicate());
    Type boolType = IntegerType::get(op.getContext(), 1);
    Natural natural{boolType, boolType, precedence, nullptr};
    natural.write = [op, token = token,
                     precedence = precedence](EmissionPrinter &p) mutable {
      std::optional<NativeClass> common =
          getUnsignedComparison(op.getLhs().getType(), op.getRhs().getType());
      auto operand = [&](unsigned index, Precedence needed) -> LogicalResult {
        Value value = op->getOperand(index);
        std::optional<IntegerClass> c = classifyInteger(value.getType());
        if (!common || !c->promotedSigned)
          return emitOperand(p, op, index, precedence, needed);
        p.stream() << "static_cast<";
        if (failed(p.emitType(IntegerType::get(op.getContext(), common->width,
                                               IntegerType::Unsigned),
                              op.getLoc())))
          return failure();
        p.stream() << ">(";
        if (failed(p.emitValue(value, Precedence::Assignment,
                               getOperandHint(op, index))))
          return failure();
        p.stream() << ')';
        return success();
      };
      if (failed(operand(0, precedence)))
        return failure();
      p.stream() << ' ' << token << ' ';
      return operand(1, tighter(precedence));
    };
    return natural;
  }
};

//===----------------------------------------------------------------------===//
// Bits, ranges, concatenation and reduction
//===----------------------------------------------------------------------===//

/// Writes bit index `position` of `op`: a constant, or its value.
LogicalResult emitIndex(EmissionPrinter &p, ArrayRef<int64_t> statics,
                        ValueRange values, unsigned position) {
  unsigned dynamic = 0;
  for (unsigned i = 0; i < position; ++i)
    dynamic += ShapedType::isDynamic(statics[i]);
  if (!ShapedType::isDynamic(statics[position])) {
    p.stream() << statics[position];
    return success();
  }
  // SystemC takes an index as an `int`; C++ converts the value to it.
  return p.emitValue(values[dynamic], Precedence::Assignment);
}

struct BitRule : ValueRule<BitOp> {
  using ValueRule::ValueRule;
  Natural getNatural(BitOp op) const override {
    Type resultType = op.getType();
    Type input = stripTypeAliases(op.getInput().getType());
    bool logic = isa<LogicType>(resultType);
    Natural natural{resultType, resultType, Precedence::Postfix, nullptr};
    natural.write = [op, logic,
                     input](EmissionPrinter &p) mutable -> LogicalResult {
      // A logic vector's bit is an `sc_logic`, a bit vector's a `bool`
      // through `to_bool()`; the others' convert to `bool`.
      if (logic)
        p.stream() << "sc_dt::sc_logic(";
      if (failed(p.emitValue(op.getInput(), Precedence::Postfix)))
        return failure();
      p.stream() << '[';
      if (failed(emitIndex(p, op.getStaticIndices(), op.getIndices(), 0)))
        return failure();
      p.stream() << ']';
      if (logic)
        p.stream() << ')';
      else if (isa<BitVectorBaseType>(input))
        p.stream() << ".to_bool()";
      return success();
    };
    return natural;
  }
};

/// The class of a range of a value of `type`: an `sc_int`'s converts to its
/// `uint64`, an `sc_bigint`'s to an `sc_unsigned`, a vector's and a
/// fixed-point value's to vectors.
Type getRangeClass(Type type) {
  type = stripTypeAliases(type);
  MLIRContext *context = type.getContext();
  if (isIntegerValueType(type)) {
    if (classifyInteger(type)->exact)
      return UnsignedType::get(context);
    return IntegerType::get(context, 64, IntegerType::Unsigned);
  }
  if (isa<LogicVectorBaseType>(type))
    return LogicVectorBaseType::get(context);
  return BitVectorBaseType::get(context);
}

struct RangeRule : ValueRule<RangeOp> {
  using ValueRule::ValueRule;
  Natural getNatural(RangeOp op) const override {
    // A range is a proxy of the value, never its class itself: it is always
    // converted, but where C++ converts it.
    Natural natural{getRangeClass(op.getInput().getType()),
                    Type(),
                    Precedence::Postfix,
                    nullptr,
                    /*exactClass=*/false,
                    /*implicit=*/false};
    bool fixed = isFixedPointValueType(op.getInput().getType());
    natural.write = [op, fixed](EmissionPrinter &p) mutable -> LogicalResult {
      // A fixed-point value's range converts to one vector class only.
      if (fixed)
        p.stream() << "sc_dt::sc_bv_base(";
      if (failed(p.emitValue(op.getInput(), Precedence::Postfix)))
        return failure();
      p.stream() << ".range(";
      if (failed(emitIndex(p, op.getStaticIndices(), op.getIndices(), 0)))
        return failure();
      p.stream() << ", ";
      if (failed(emitIndex(p, op.getStaticIndices(), op.getIndices(), 1)))
        return failure();
      p.stream() << ')';
      if (fixed)
        p.stream() << ')';
      return success();
    };
    unwrapUnsignedProxy(natural, op.getType());
    return natural;
  }
};

struct ConcatRule : ValueRule<ConcatOp> {
  using ValueRule::ValueRule;
  Natural getNatural(ConcatOp op) const override {
    MLIRContext *context = op.getContext();
    Type first = stripTypeAliases(op.getInputs().front().getType());
    Type cls;
    if (isIntegerValueType(first))
      cls = UnsignedType::get(context);
    else if (llvm::any_of(op.getInputs().getTypes(), isFourValuedType))
      cls = LogicVectorBaseType::get(context);
    else
      cls = BitVectorBaseType::get(context);
    Natural natural{cls, Type(), Precedence::Primary, nullptr,
                    /*exactClass=*/false};
    natural.write = [op](EmissionPrinter &p) mutable -> LogicalResult {
      // Each operand is a SystemC value, whose comma is SystemC's.
      p.stream() << '(';
      if (failed(p.emitValueList(op.getInputs())))
        return failure();
      p.stream() << ')';
      return success();
    };
    unwrapUnsignedProxy(natural, op.getType());
    return natural;
  }
};

struct ReduceRule : ValueRule<ReduceOp> {
  using ValueRule::ValueRule;
  Natural getNatural(ReduceOp op) const override {
    Type resultType = op.getType();
    bool logic = isa<LogicType>(resultType);
    Natural natural{resultType, resultType, Precedence::Postfix, nullptr};
    // SystemC's `and_reduce()` of an `sc_signed` answers 1 for some negative
    // numbers whose bits are not all ones (-2, say): its bits are all ones
    // exactly when it is -1.
    std::optional<IntegerClass> c = classifyInteger(op.getInput().getType());
    ReduceKind kind = op.getKind();
    if (c && c->exact && c->isSigned &&
        (kind == ReduceKind::And || kind == ReduceKind::Nand)) {
      natural.precedence = Precedence::Equality;
      natural.write = [op, kind](EmissionPrinter &p) mutable -> LogicalResult {
        if (failed(p.emitValue(op.getInput(), Precedence::Relational)))
          return failure();
        p.stream() << (kind == ReduceKind::And ? " == -1" : " != -1");
        return success();
      };
      return natural;
    }
    natural.write = [op, logic](EmissionPrinter &p) mutable -> LogicalResult {
      // A logic vector reduces to an `sc_logic_value_t`.
      if (logic)
        p.stream() << "sc_dt::sc_logic(";
      if (failed(p.emitValue(op.getInput(), Precedence::Postfix)))
        return failure();
      p.stream() << '.' << stringifyReduceKind(op.getKind()) << "_reduce()";
      if (logic)
        p.stream() << ')';
      return success();
    };
    return natural;
  }
};

/// `x[i] = b;` and `x.range(hi, lo) = v;` on a variable or member.
template <typename OpTy> struct SetRule : OpEmissionRuleBase<OpTy> {
  using OpEmissionRuleBase<OpTy>::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::Changes};
  }
  /// The target is a name; C++17 evaluates an assignment's source before
  /// its target.
  OperandUse getOperandUse(OpTy op, unsigned index) const override {
    if (index == 0)
      return OperandUse::Name;
    return index == op->getNumOperands() - 1 ? OperandUse::First
                                             : OperandUse::Any;
  }
  LogicalResult emitStatement(OpTy op, EmissionPrinter &p) const override {
    if (!denotesStorage(op.getDest()))
      return op.emitError()
             << "'" << op->getName()
             << "' writes to a value that denotes no variable or member; in "
                "C++ it would change a temporary or a parameter, and the IR's "
                "later uses would not read what it writes";
    if (failed(p.emitValue(op.getDest(), Precedence::Postfix)))
      return failure();
    ArrayRef<int64_t> statics = op.getStaticIndices();
    if (statics.size() == 1) {
      p.stream() << '[';
      if (failed(emitIndex(p, statics, op.getIndices(), 0)))
        return failure();
      p.stream() << ']';
    } else {
      p.stream() << ".range(";
      if (failed(emitIndex(p, statics, op.getIndices(), 0)))
        return failure();
      p.stream() << ", ";
      if (failed(emitIndex(p, statics, op.getIndices(), 1)))
        return failure();
      p.stream() << ')';
    }
    p.stream() << " = ";
    if (failed(p.emitValue(op.getValue(), Precedence::Assignment)))
      return failure();
    p.stream() << ";\n";
    return success();
  }
};

} // namespace

void trelm::systemc::populateValueRules(EmissionRuleSet &rules) {
  MLIRContext *context = rules.getContext();
  auto add = [&](auto rule) {
    rules.addOpRule(std::make_unique<decltype(rule)>(std::move(rule)));
  };
  add(BinaryRule<AddOp>(context, "+", Precedence::Additive));
  add(BinaryRule<SubOp>(context, "-", Precedence::Additive));
  add(BinaryRule<MulOp>(context, "*", Precedence::Multiplicative));
  add(BinaryRule<DivOp>(context, "/", Precedence::Multiplicative));
  add(BinaryRule<RemOp>(context, "%", Precedence::Multiplicative));
  add(BinaryRule<AndOp>(context, "&", Precedence::BitwiseAnd));
  add(BinaryRule<OrOp>(context, "|", Precedence::BitwiseOr));
  add(BinaryRule<XorOp>(context, "^", Precedence::BitwiseXor));
  add(BinaryRule<ShlOp>(context, "<<", Precedence::Shift));
  add(BinaryRule<ShrOp>(context, ">>", Precedence::Shift));
  add(PrefixRule<NegOp>(context, '-'));
  add(PrefixRule<NotOp>(context, '~'));
  rules.add<CmpRule, BitRule, RangeRule, ConcatRule, ReduceRule,
            SetRule<BitSetOp>, SetRule<RangeSetOp>>();
  populateValueConstantRules(rules);
}
