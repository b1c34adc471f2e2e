//===- ValueSemantics.cpp - What SystemC computes on its values -----------===//
//
// SystemC computes on `sc_int` and `sc_uint` as on the C++ integers they
// convert to (`int64`, `uint64`), and on `sc_bigint` and `sc_biguint`
// exactly, in `sc_signed` and `sc_unsigned` results that widen. A builtin
// integer is held as the header holds it: a `<cstdint>` integer (which C++
// promotes to `int` below 32 bits), an `sc_int`/`sc_uint` of another width
// up to 64, an `sc_bigint`/`sc_biguint` above. The classes here, the result
// types and the folding of constants follow from that.
//
//===----------------------------------------------------------------------===//

#include "systemc/ValueSemantics.h"

#include "systemc/SystemCTypes.h"

#include "hw/HWTypes.h"

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/BuiltinTypes.h"
#include "mlir/IR/Diagnostics.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/Support/Error.h"

#include <limits>

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;
using llvm::APInt;

//===----------------------------------------------------------------------===//
// Classes of value types
//===----------------------------------------------------------------------===//

bool trelm::systemc::isIntegerValueType(Type type) {
  type = hw::stripTypeAliases(type);
  return isa<IntegerType, ValueBaseType>(type);
}

bool trelm::systemc::isFixedPointValueType(Type type) {
  return isa<FixedType, UFixedType>(hw::stripTypeAliases(type));
}

bool trelm::systemc::isFloatValueType(Type type) {
  return isa<Float32Type, Float64Type>(hw::stripTypeAliases(type));
}

bool trelm::systemc::isVectorValueType(Type type) {
  return isa<BitVectorBaseType, LogicVectorBaseType>(
      hw::stripTypeAliases(type));
}

bool trelm::systemc::isArithmeticValueType(Type type) {
  return isIntegerValueType(type) || isFixedPointValueType(type) ||
         isFloatValueType(type);
}

bool trelm::systemc::isBitwiseValueType(Type type) {
  return isIntegerValueType(type) || isVectorValueType(type) ||
         isa<LogicType>(hw::stripTypeAliases(type));
}

bool trelm::systemc::isShiftableValueType(Type type) {
  return isIntegerValueType(type) || isVectorValueType(type) ||
         isFixedPointValueType(type);
}

bool trelm::systemc::isComparableValueType(Type type) {
  return isArithmeticValueType(type) || isBitwiseValueType(type);
}

bool trelm::systemc::isSelectableValueType(Type type) {
  Type stripped = hw::stripTypeAliases(type);
  return isa<ValueBaseType>(stripped) || isVectorValueType(stripped) ||
         isFixedPointValueType(stripped);
}

bool trelm::systemc::isConcatenableValueType(Type type) {
  return isa<IntType, UIntType, BigIntType, BigUIntType, BitVectorType,
             LogicVectorType>(hw::stripTypeAliases(type));
}

bool trelm::systemc::isReducibleValueType(Type type) {
  Type stripped = hw::stripTypeAliases(type);
  return isa<ValueBaseType>(stripped) || isVectorValueType(stripped);
}

bool trelm::systemc::isConstantValueType(Type type) {
  return isa<IntegerType, LogicType>(hw::stripTypeAliases(type)) ||
         isConcatenableValueType(type) || isFixedPointValueType(type);
}

bool trelm::systemc::isBitValueType(Type type) {
  type = hw::stripTypeAliases(type);
  return type.isSignlessInteger(1) || isa<LogicType>(type);
}

bool trelm::systemc::isBitsValueType(Type type) {
  return isIntegerValueType(type) || isVectorValueType(type);
}

bool trelm::systemc::isSelectIndexType(Type type) {
  type = hw::stripTypeAliases(type);
  if (auto integer = dyn_cast<IntegerType>(type))
    return integer.getWidth() <= 64;
  return isa<IndexType>(type);
}

bool trelm::systemc::isFourValuedType(Type type) {
  return isa<LogicVectorBaseType, LogicType>(hw::stripTypeAliases(type));
}

//===----------------------------------------------------------------------===//
// Integers
//===----------------------------------------------------------------------===//

std::optional<IntegerClass> trelm::systemc::classifyInteger(Type type) {
  type = hw::stripTypeAliases(type);
  if (auto integer = dyn_cast<IntegerType>(type)) {
    unsigned width = integer.getWidth();
    bool isSigned = !integer.isUnsigned();
    // `bool`, and the integers below `int`, take part as an `int`.
    if (width == 1 && !integer.isSigned())
      return IntegerClass{false, false, 1, 32, true};
    if (width == 8 || width == 16)
      return IntegerClass{false, isSigned, width, 32, true};
    if (width == 32)
      return IntegerClass{false, isSigned, 32, 32, isSigned};
    if (width <= 64)
      return IntegerClass{false, isSigned, width, 64, isSigned};
    return IntegerClass{true, isSigned, width, width, isSigned};
  }
  if (auto sized = dyn_cast<IntType>(type))
    return IntegerClass{false, true, sized.getWidth(), 64, true};
  if (auto sized = dyn_cast<UIntType>(type))
    return IntegerClass{false, false, sized.getWidth(), 64, false};
  if (auto sized = dyn_cast<BigIntType>(type))
    return IntegerClass{true, true, sized.getWidth(), sized.getWidth(), true};
  if (auto sized = dyn_cast<BigUIntType>(type))
    return IntegerClass{true, false, sized.getWidth(), sized.getWidth(), false};
  // The unsized classes: the native ones hold at most 64 bits.
  if (isa<IntBaseType>(type))
    return IntegerClass{false, true, std::nullopt, 64, true};
  if (isa<UIntBaseType>(type))
    return IntegerClass{false, false, std::nullopt, 64, false};
  if (isa<SignedType>(type))
    return IntegerClass{true, true, std::nullopt, 0, true};
  if (isa<UnsignedType>(type))
    return IntegerClass{true, false, std::nullopt, 0, false};
  return std::nullopt;
}

NativeClass trelm::systemc::getCommonNativeClass(const IntegerClass &a,
                                                 const IntegerClass &b) {
  // C++'s usual arithmetic conversions of two promoted types of 32 or 64
  // bits: the wider wins, unless it is signed and the other unsigned of the
  // same width; a signed 64-bit type holds every unsigned 32-bit value.
  if (a.promotedWidth != b.promotedWidth) {
    const IntegerClass &wide = a.promotedWidth > b.promotedWidth ? a : b;
    return {wide.promotedWidth, wide.promotedSigned};
  }
  return {a.promotedWidth, a.promotedSigned && b.promotedSigned};
}

//===----------------------------------------------------------------------===//
// Result types
//===----------------------------------------------------------------------===//

/// A builtin integer of `width` bits for C++ arithmetic: signless (the IR's
/// signed) or unsigned.
static Type getNativeType(MLIRContext *context, NativeClass native) {
  return IntegerType::get(context, native.width,
                          native.isSigned ? IntegerType::Signless
                                          : IntegerType::Unsigned);
}

/// The bits an operand needs as a signed number.
static unsigned signedWidth(const IntegerClass &c) {
  return *c.width + (c.isSigned ? 0 : 1);
}

/// Whether SystemC's exact `kind` of these operands is an `sc_unsigned`: a
/// difference or negation never is; a complement or shift is what its
/// first operand is; otherwise only when every operand is unsigned where it
/// takes part (a `uint8_t` takes part as an `int`).
static bool isUnsignedExact(ValueOpKind kind, ArrayRef<IntegerClass> operands) {
  switch (kind) {
  case ValueOpKind::Sub:
  case ValueOpKind::Neg:
    return false;
  case ValueOpKind::Not:
  case ValueOpKind::Shl:
  case ValueOpKind::Shr:
    return !operands[0].promotedSigned;
  default:
    return llvm::none_of(
        operands, [](const IntegerClass &c) { return c.promotedSigned; });
  }
}

/// The width an exact result of `kind` needs; none where an operand's
/// width is unknown or the result's depends on a value.
static std::optional<unsigned> getExactWidth(ValueOpKind kind,
                                             ArrayRef<IntegerClass> operands,
                                             bool isUnsigned) {
  // A shift's amount says nothing of its width.
  if (kind == ValueOpKind::Shl || kind == ValueOpKind::Shr)
    operands = operands.take_front();
  for (const IntegerClass &c : operands)
    if (!c.width)
      return std::nullopt;
  const IntegerClass &a = operands[0];
  unsigned wa = *a.width;
  switch (kind) {
  case ValueOpKind::Neg:
    return wa + 1;
  case ValueOpKind::Not:
    return wa;
  case ValueOpKind::Shr:
    return wa;
  case ValueOpKind::Shl:
    return std::nullopt;
  default:
    break;
  }
  const IntegerClass &b = operands[1];
  unsigned wb = *b.width;
  unsigned sa = signedWidth(a), sb = signedWidth(b);
  switch (kind) {
  case ValueOpKind::Add:
    return isUnsigned ? std::max(wa, wb) + 1 : std::max(sa, sb) + 1;
  case ValueOpKind::Sub:
    return std::max(sa, sb) + 1;
  case ValueOpKind::Mul:
    return isUnsigned ? wa + wb : sa + sb - (a.isSigned && b.isSigned ? 0 : 1);
  case ValueOpKind::Div:
    // The quotient of the most negative number by -1 needs one bit more.
    if (isUnsigned)
      return wa;
    return a.isSigned ? wa + (b.isSigned ? 1 : 0) : wa + 1;
  case ValueOpKind::Rem:
    return isUnsigned ? std::min(wa, wb) : std::min(sa, sb);
  case ValueOpKind::And:
  case ValueOpKind::Or:
  case ValueOpKind::Xor:
    return isUnsigned ? std::max(wa, wb) : std::max(sa, sb);
  default:
    return std::nullopt;
  }
}

/// The class of the integer that an integer `kind` computes, and its width
/// where known: C++ arithmetic, or exact.
struct IntegerResult {
  bool exact;
  bool isUnsigned;
  NativeClass native;
  std::optional<unsigned> width;
};

static std::optional<IntegerResult> getIntegerResult(ValueOpKind kind,
                                                     ArrayRef<Type> operands) {
  SmallVector<IntegerClass, 2> classes;
  for (Type type : operands) {
    std::optional<IntegerClass> c = classifyInteger(type);
    if (!c)
      return std::nullopt;
    classes.push_back(*c);
  }
  bool shift = kind == ValueOpKind::Shl || kind == ValueOpKind::Shr;
  // A shift computes in its first operand's class.
  ArrayRef<IntegerClass> deciding =
      shift ? ArrayRef<IntegerClass>(classes).take_front()
            : ArrayRef<IntegerClass>(classes);
  bool exact = llvm::any_of(deciding, [](auto &c) { return c.exact; });
  if (!exact) {
    NativeClass native = {classes[0].promotedWidth, classes[0].promotedSigned};
    if (classes.size() == 2 && !shift)
      native = getCommonNativeClass(classes[0], classes[1]);
    return IntegerResult{false, !native.isSigned, native, native.width};
  }
  bool isUnsigned = isUnsignedExact(kind, classes);
  return IntegerResult{
      true, isUnsigned, {}, getExactWidth(kind, classes, isUnsigned)};
}

/// The fixed-point type that holds what `kind` computes exactly on the
/// fixed-point and integer operands: sums and differences one integer bit
/// more, products all the bits of both. The first fixed-point operand's type
/// for what is not exact.
static Type getNaturalFixedType(ValueOpKind kind, ArrayRef<Type> operands) {
  struct Shape {
    int64_t integer, fraction;
    bool isSigned;
  };
  SmallVector<Shape, 2> shapes;
  Type firstFixed;
  for (Type type : operands) {
    Type stripped = hw::stripTypeAliases(type);
    if (auto fixed = dyn_cast<FixedType>(stripped)) {
      shapes.push_back(
          {fixed.getIntegerWidth(), fixed.getFractionalWidth(), true});
      firstFixed = firstFixed ? firstFixed : type;
    } else if (auto fixed = dyn_cast<UFixedType>(stripped)) {
      shapes.push_back(
          {fixed.getIntegerWidth(), fixed.getFractionalWidth(), false});
      firstFixed = firstFixed ? firstFixed : type;
    } else if (std::optional<IntegerClass> c = classifyInteger(type);
               c && c->width) {
      shapes.push_back({int64_t(*c->width), 0, c->isSigned});
    } else {
      shapes.push_back({0, 0, true});
      if (kind != ValueOpKind::Shl && kind != ValueOpKind::Shr)
        return firstFixed ? firstFixed : operands.front();
    }
  }
  Shape result = shapes[0];
  switch (kind) {
  case ValueOpKind::Neg:
    result = {result.integer + 1, result.fraction, true};
    break;
  case ValueOpKind::Add:
  case ValueOpKind::Sub: {
    const Shape &b = shapes[1];
    bool isSigned = result.isSigned || b.isSigned || kind == ValueOpKind::Sub;
    // An unsigned operand among signed ones needs a sign bit of its own.
    auto integer = [&](const Shape &s) {
      return s.integer + (isSigned && !s.isSigned ? 1 : 0);
    };
    result = {std::max(integer(result), integer(b)) + 1,
              std::max(result.fraction, b.fraction), isSigned};
    break;
  }
  case ValueOpKind::Mul: {
    const Shape &b = shapes[1];
    result = {result.integer + b.integer, result.fraction + b.fraction,
              result.isSigned || b.isSigned};
    break;
  }
  default:
    return firstFixed;
  }
  MLIRContext *context = operands.front().getContext();
  int64_t width = result.integer + result.fraction;
  if (width < 1 || width > std::numeric_limits<int>::max())
    return firstFixed;
  if (result.isSigned)
    return FixedType::get(context, width, result.integer,
                          FixedQuantization::trn, FixedOverflow::wrap, 0);
  return UFixedType::get(context, width, result.integer, FixedQuantization::trn,
                         FixedOverflow::wrap, 0);
}

/// The vector type of `width` bits that a bitwise operation on these
/// operands gives: a logic vector if any operand is four-valued.
static Type getNaturalVectorType(ArrayRef<Type> operands,
                                 std::optional<uint64_t> width) {
  MLIRContext *context = operands.front().getContext();
  bool fourValued = llvm::any_of(operands, isFourValuedType);
  if (!width)
    return fourValued ? Type(LogicVectorBaseType::get(context))
                      : Type(BitVectorBaseType::get(context));
  if (fourValued)
    return LogicVectorType::get(context, *width);
  return BitVectorType::get(context, *width);
}

Type trelm::systemc::getNaturalResultType(ValueOpKind kind,
                                          ArrayRef<Type> operands) {
  MLIRContext *context = operands.front().getContext();
  Type first = hw::stripTypeAliases(operands.front());
  if (llvm::any_of(operands, isFixedPointValueType))
    return getNaturalFixedType(kind, operands);
  if (isa<LogicType>(first))
    return first;
  if (isVectorValueType(first)) {
    // A left shift widens by an amount known only at run time.
    if (kind == ValueOpKind::Shl)
      return getNaturalVectorType(operands.take_front(), std::nullopt);
    if (kind == ValueOpKind::Shr || kind == ValueOpKind::Not)
      return operands.front();
    return getNaturalVectorType(operands, getBitWidth(first));
  }
  std::optional<IntegerResult> result = getIntegerResult(kind, operands);
  if (!result)
    return operands.front();
  if (!result->exact)
    return getNativeType(context, result->native);
  if (!result->width)
    return result->isUnsigned ? Type(UnsignedType::get(context))
                              : Type(SignedType::get(context));
  if (result->isUnsigned)
    return BigUIntType::get(context, *result->width);
  return BigIntType::get(context, *result->width);
}

Type trelm::systemc::getResultClassType(ValueOpKind kind,
                                        ArrayRef<Type> operands) {
  MLIRContext *context = operands.front().getContext();
  Type first = hw::stripTypeAliases(operands.front());
  if (llvm::any_of(operands, isFixedPointValueType))
    return {};
  if (isa<LogicType>(first))
    return first;
  if (isVectorValueType(first))
    return LogicVectorBaseType::get(context);
  std::optional<IntegerResult> result = getIntegerResult(kind, operands);
  if (!result)
    return {};
  if (!result->exact)
    return getNativeType(context, result->native);
  return result->isUnsigned ? Type(UnsignedType::get(context))
                            : Type(SignedType::get(context));
}

//===----------------------------------------------------------------------===//
// Constants
//===----------------------------------------------------------------------===//

LogicalResult trelm::systemc::verifyConstantValue(
    Attribute value, Type type, function_ref<InFlightDiagnostic()> emitError) {
  Type stripped = hw::stripTypeAliases(type);
  auto fail = [&](auto &&...parts) -> LogicalResult {
    if (emitError)
      (emitError() << ... << parts);
    return failure();
  };
  if (isFixedPointValueType(stripped)) {
    auto number = dyn_cast<FloatAttr>(value);
    if (!number || !number.getType().isF64())
      return fail("a constant of ", type, " is a float of type f64");
    if (!number.getValue().isFinite())
      return fail("a constant of ", type, " is a finite number");
    return success();
  }
  if (isa<LogicType, LogicVectorType>(stripped)) {
    auto string = dyn_cast<StringAttr>(value);
    if (!string)
      return fail("a constant of ", type, " is a string of 0, 1, X and Z");
    uint64_t width = *getBitWidth(stripped);
    if (string.size() != width)
      return fail("a constant of ", type, " has ", width,
                  width == 1 ? " bit" : " bits", ", but \"", string.getValue(),
                  "\" has ", string.size());
    for (char bit : string.getValue())
      if (!llvm::is_contained(StringRef("01XZ"), bit))
        return fail("a constant of ", type,
                    " is a string of 0, 1, X and Z, "
                    "but \"",
                    string.getValue(), "\" holds '", StringRef(&bit, 1), "'");
    return success();
  }
  auto integer = dyn_cast<IntegerAttr>(value);
  std::optional<uint64_t> width = getBitWidth(stripped);
  if (!integer || !width)
    return fail("a constant of ", type, " is an integer");
  auto attrType = dyn_cast<IntegerType>(integer.getType());
  if (!attrType || !attrType.isSignless() || attrType.getWidth() != *width)
    return fail("a constant of ", type, " holds an integer attribute of type i",
                *width);
  return success();
}

/// Whether the values of `type` are signed.
static bool isSignedValueType(Type type) {
  std::optional<IntegerClass> c = classifyInteger(type);
  return c && c->isSigned;
}

APInt trelm::systemc::getConstantInteger(Attribute value, Type type,
                                         unsigned width) {
  APInt bits = cast<IntegerAttr>(value).getValue();
  return isSignedValueType(type) ? bits.sextOrTrunc(width)
                                 : bits.zextOrTrunc(width);
}

std::optional<std::string> trelm::systemc::getConstantBits(Attribute value,
                                                           Type type) {
  if (auto string = dyn_cast<StringAttr>(value))
    return string.str();
  auto integer = dyn_cast<IntegerAttr>(value);
  if (!integer || !isa<BitVectorType>(hw::stripTypeAliases(type)))
    return std::nullopt;
  const APInt &bits = integer.getValue();
  std::string result;
  for (unsigned i = bits.getBitWidth(); i-- > 0;)
    result.push_back(bits[i] ? '1' : '0');
  return result;
}

Attribute trelm::systemc::getBitsConstant(StringRef bits, Type type) {
  MLIRContext *context = type.getContext();
  if (!isa<BitVectorType>(hw::stripTypeAliases(type)))
    return StringAttr::get(context, bits);
  APInt value(bits.size(), 0);
  for (auto [i, bit] : llvm::enumerate(llvm::reverse(bits)))
    if (bit == '1')
      value.setBit(i);
  return IntegerAttr::get(IntegerType::get(context, bits.size()), value);
}

Attribute trelm::systemc::convertToConstant(const ExactInteger &value,
                                            Type type) {
  Type stripped = hw::stripTypeAliases(type);
  MLIRContext *context = type.getContext();
  unsigned width;
  if (auto integer = dyn_cast<IntegerType>(stripped)) {
    // C++ converts to `bool` by testing for zero, not by taking a bit.
    if (integer.getWidth() == 1 && !integer.isSigned())
      return IntegerAttr::get(IntegerType::get(context, 1),
                              APInt(1, !value.value.isZero()));
    width = integer.getWidth();
  } else if (std::optional<uint64_t> bits = getBitWidth(stripped);
             bits && isa<ValueBaseType>(stripped)) {
    width = *bits;
  } else {
    // The unsized classes hold no constant.
    return {};
  }
  if (width == 0)
    return {};
  APInt bits = value.isSigned ? value.value.sextOrTrunc(width)
                              : value.value.zextOrTrunc(width);
  return IntegerAttr::get(IntegerType::get(context, width), bits);
}

/// C++ arithmetic in `native`: the operands converted to it, the result
/// undefined where a signed one overflows.
static std::optional<ExactInteger> foldNative(ValueOpKind kind,
                                              ArrayRef<APInt> wide,
                                              ArrayRef<IntegerClass> c,
                                              NativeClass native) {
  unsigned n = native.width;
  bool isSigned = native.isSigned;
  // Each operand converted to the C++ type, as a value of `n` bits, and
  // exactly at twice that.
  auto converted = [&](unsigned i) { return wide[i].trunc(n); };
  auto exact = [&](const APInt &v) {
    return isSigned ? v.sext(2 * n + 2) : v.zext(2 * n + 2);
  };
  auto result = [&](APInt exactValue) -> std::optional<ExactInteger> {
    if (isSigned && !exactValue.isSignedIntN(n))
      return std::nullopt;
    return ExactInteger{exactValue.trunc(n), isSigned};
  };
  auto modular = [&](APInt value) -> std::optional<ExactInteger> {
    return ExactInteger{value, isSigned};
  };
  switch (kind) {
  case ValueOpKind::Add:
    return isSigned ? result(exact(converted(0)) + exact(converted(1)))
                    : modular(converted(0) + converted(1));
  case ValueOpKind::Sub:
    return isSigned ? result(exact(converted(0)) - exact(converted(1)))
                    : modular(converted(0) - converted(1));
  case ValueOpKind::Mul:
    return isSigned ? result(exact(converted(0)) * exact(converted(1)))
                    : modular(converted(0) * converted(1));
  case ValueOpKind::Neg:
    return isSigned ? result(-exact(converted(0))) : modular(-converted(0));
  case ValueOpKind::Div:
  case ValueOpKind::Rem: {
    APInt a = converted(0), b = converted(1);
    if (b.isZero())
      return std::nullopt;
    if (!isSigned)
      return modular(kind == ValueOpKind::Div ? a.udiv(b) : a.urem(b));
    // The most negative number by -1 overflows, also for the remainder.
    if (a.isMinSignedValue() && b.isAllOnes())
      return std::nullopt;
    return modular(kind == ValueOpKind::Div ? a.sdiv(b) : a.srem(b));
  }
  case ValueOpKind::And:
    return modular(converted(0) & converted(1));
  case ValueOpKind::Or:
    return modular(converted(0) | converted(1));
  case ValueOpKind::Xor:
    return modular(converted(0) ^ converted(1));
  case ValueOpKind::Not:
    return modular(~converted(0));
  case ValueOpKind::Shl:
  case ValueOpKind::Shr: {
    // The amount must lie in the promoted type's bits; a negative number is
    // shifted left by nothing (C++17).
    const APInt &amount = wide[1];
    bool amountSigned = c[1].isSigned;
    if ((amountSigned && amount.isNegative()) || amount.uge(n))
      return std::nullopt;
    unsigned shift = amount.getZExtValue();
    APInt a = converted(0);
    if (kind == ValueOpKind::Shr)
      return modular(isSigned ? a.ashr(shift) : a.lshr(shift));
    if (isSigned && a.isNegative())
      return std::nullopt;
    APInt shifted = a.zext(2 * n).shl(shift);
    if (!shifted.isIntN(n))
      return std::nullopt;
    return modular(shifted.trunc(n));
  }
  }
  return std::nullopt;
}

/// SystemC's exact arithmetic, on values at `width` bits.
static std::optional<ExactInteger> foldExact(ValueOpKind kind,
                                             ArrayRef<APInt> wide,
                                             ArrayRef<IntegerClass> c,
                                             bool isUnsigned, unsigned width) {
  auto make = [&](APInt value) -> std::optional<ExactInteger> {
    return ExactInteger{value, true};
  };
  const APInt &a = wide[0];
  switch (kind) {
  case ValueOpKind::Add:
    return make(a + wide[1]);
  case ValueOpKind::Sub:
    return make(a - wide[1]);
  case ValueOpKind::Mul:
    return make(a * wide[1]);
  case ValueOpKind::Neg:
    return make(-a);
  case ValueOpKind::Div:
  case ValueOpKind::Rem:
    if (wide[1].isZero())
      return std::nullopt;
    return make(kind == ValueOpKind::Div ? a.sdiv(wide[1]) : a.srem(wide[1]));
  case ValueOpKind::And:
    return make(a & wide[1]);
  case ValueOpKind::Or:
    return make(a | wide[1]);
  case ValueOpKind::Xor:
    return make(a ^ wide[1]);
  case ValueOpKind::Not: {
    if (!isUnsigned)
      return make(~a);
    // An unsigned number's complement in its own bits.
    APInt mask = APInt::getLowBitsSet(width, *c[0].width);
    return make(mask - a);
  }
  case ValueOpKind::Shl:
  case ValueOpKind::Shr: {
    // SystemC takes the amount as an `int` (its low 32 bits); for a negative
    // one it returns the value with its top bit read as a sign, which is no
    // value of its type.
    APInt amount = wide[1].trunc(32).sext(width);
    if (amount.isNegative())
      return std::nullopt;
    if (kind == ValueOpKind::Shr)
      return make(amount.uge(width) ? (a.isNegative() ? APInt::getAllOnes(width)
                                                      : APInt(width, 0))
                                    : a.ashr(amount.getZExtValue()));
    // Wider results than this are not worth a constant.
    if (amount.ugt(4096))
      return std::nullopt;
    unsigned shift = amount.getZExtValue();
    return make(a.sext(width + shift).shl(shift));
  }
  }
  return std::nullopt;
}

std::optional<ExactInteger>
trelm::systemc::foldInteger(ValueOpKind kind, ArrayRef<Attribute> operands,
                            ArrayRef<Type> types) {
  SmallVector<IntegerClass, 2> classes;
  unsigned width = 2;
  for (auto [value, type] : llvm::zip(operands, types)) {
    std::optional<IntegerClass> c = classifyInteger(type);
    if (!c || !c->width || !isa_and_nonnull<IntegerAttr>(value))
      return std::nullopt;
    classes.push_back(*c);
    width += *c->width;
  }
  // Every operand, exactly, at a width that holds it as a signed number and
  // the result of any operation but a shift.
  width = std::max(width * 2, 130u);
  SmallVector<APInt, 2> wide;
  for (auto [value, type] : llvm::zip(operands, types))
    wide.push_back(getConstantInteger(value, type, width));

  std::optional<IntegerResult> result = getIntegerResult(kind, types);
  if (!result)
    return std::nullopt;
  if (!result->exact)
    return foldNative(kind, wide, classes, result->native);
  return foldExact(kind, wide, classes, result->isUnsigned, width);
}

llvm::SmallString<32> trelm::systemc::getShortestDecimal(const APFloat &value) {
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

//===----------------------------------------------------------------------===//
// Four values
//===----------------------------------------------------------------------===//

// SystemC's tables (sc_logic.cpp): X and Z are unknown, a Z read as X.
char trelm::systemc::logicAnd(char a, char b) {
  if (a == '0' || b == '0')
    return '0';
  if (a == '1' && b == '1')
    return '1';
  return 'X';
}

char trelm::systemc::logicOr(char a, char b) {
  if (a == '1' || b == '1')
    return '1';
  if (a == '0' && b == '0')
    return '0';
  return 'X';
}

char trelm::systemc::logicXor(char a, char b) {
  if ((a != '0' && a != '1') || (b != '0' && b != '1'))
    return 'X';
  return a == b ? '0' : '1';
}

char trelm::systemc::logicNot(char a) {
  if (a == '0')
    return '1';
  if (a == '1')
    return '0';
  return 'X';
}
