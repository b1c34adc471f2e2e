//===- ValueOps.cpp - Computing on SystemC values -------------------------===//
//
// The operations of ValueOps.td: their generated classes, their registration
// after the simulation operations, and what ODS cannot say of them: which
// operand types go together and what the result may be, the bounds of
// constant bits and ranges, the reads of variables and members, and the
// folding of constants (ValueSemantics.cpp computes as SystemC does).
//
//===----------------------------------------------------------------------===//

#include "StorageReads.h"

#include "systemc/SystemCOps.h"
#include "systemc/ValueSemantics.h"

#include "hw/HWTypes.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/Interfaces/ViewLikeInterface.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/StringExtras.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

/// The bit indices of a bit or range: constants and values of their types
/// in one bracketed list, as MLIR's vector operations write positions
/// (`[7, %lo : i32]`).
static ParseResult
parseBitIndices(OpAsmParser &parser,
                SmallVectorImpl<OpAsmParser::UnresolvedOperand> &values,
                DenseI64ArrayAttr &integers, SmallVectorImpl<Type> &types) {
  return parseDynamicIndexList(parser, values, integers, &types);
}

static void printBitIndices(OpAsmPrinter &printer, Operation *op,
                            OperandRange values, ArrayRef<int64_t> integers,
                            TypeRange types) {
  printDynamicIndexList(printer, op, values, integers, types);
}

#include "systemc/ValueEnums.cpp.inc"

#define GET_OP_CLASSES
#include "systemc/ValueOps.cpp.inc"

void SystemCDialect::registerValueOperations() {
  addOperations<
#define GET_OP_LIST
#include "systemc/ValueOps.cpp.inc"
      >();
}

//===----------------------------------------------------------------------===//
// Effects
//===----------------------------------------------------------------------===//

#define VALUE_OP_EFFECTS(OpTy)                                                 \
  void OpTy::getEffects(                                                       \
      SmallVectorImpl<SideEffects::EffectInstance<MemoryEffects::Effect>>      \
          &effects) {                                                          \
    addStorageReads(*this, effects);                                           \
  }
VALUE_OP_EFFECTS(AddOp)
VALUE_OP_EFFECTS(SubOp)
VALUE_OP_EFFECTS(MulOp)
VALUE_OP_EFFECTS(DivOp)
VALUE_OP_EFFECTS(RemOp)
VALUE_OP_EFFECTS(NegOp)
VALUE_OP_EFFECTS(AndOp)
VALUE_OP_EFFECTS(OrOp)
VALUE_OP_EFFECTS(XorOp)
VALUE_OP_EFFECTS(NotOp)
VALUE_OP_EFFECTS(ShlOp)
VALUE_OP_EFFECTS(ShrOp)
VALUE_OP_EFFECTS(CmpOp)
VALUE_OP_EFFECTS(BitOp)
VALUE_OP_EFFECTS(RangeOp)
VALUE_OP_EFFECTS(ConcatOp)
VALUE_OP_EFFECTS(ReduceOp)
VALUE_OP_EFFECTS(FixedConvertOp)
#undef VALUE_OP_EFFECTS

//===----------------------------------------------------------------------===//
// Which types go together
//===----------------------------------------------------------------------===//

namespace {
/// The families of value types that the operations tell apart.
enum class Family { Integer, Fixed, Float, Vector, Logic, Other };
} // namespace

static Family getFamily(Type type) {
  if (isIntegerValueType(type))
    return Family::Integer;
  if (isFixedPointValueType(type))
    return Family::Fixed;
  if (isFloatValueType(type))
    return Family::Float;
  if (isVectorValueType(type))
    return Family::Vector;
  if (isa<LogicType>(hw::stripTypeAliases(type)))
    return Family::Logic;
  return Family::Other;
}

static bool isExactInteger(Type type) {
  std::optional<IntegerClass> c = classifyInteger(type);
  return c && c->exact;
}

/// Checks the operands and result of an arithmetic operation: integers give
/// an integer; a fixed-point value with integers, floats or fixed-point
/// values gives a fixed-point value, since SystemC's `sc_fxval` has no type
/// of the IR; floats compute only beside a fixed-point value.
static LogicalResult verifyArithmetic(Operation *op) {
  bool anyFixed = llvm::any_of(op->getOperandTypes(), isFixedPointValueType);
  Type result = op->getResult(0).getType();
  if (anyFixed) {
    if (!isFixedPointValueType(result))
      return op->emitOpError()
             << "computes an sc_fxval of a fixed-point operand, whose result "
                "must be of a fixed-point type, but got "
             << result;
    return success();
  }
  for (Type type : op->getOperandTypes())
    if (isFloatValueType(type))
      return op->emitOpError()
             << "takes " << type
             << " only beside a fixed-point operand; floats compute with "
                "EmitC's operations";
  if (!isIntegerValueType(result))
    return op->emitOpError()
           << "computes an integer of integer operands, whose result must be "
              "of an integer type, but got "
           << result;
  return success();
}

LogicalResult AddOp::verify() { return verifyArithmetic(*this); }
LogicalResult SubOp::verify() { return verifyArithmetic(*this); }
LogicalResult MulOp::verify() { return verifyArithmetic(*this); }
LogicalResult DivOp::verify() { return verifyArithmetic(*this); }
LogicalResult NegOp::verify() { return verifyArithmetic(*this); }

/// The width of a vector type that has one.
static std::optional<uint64_t> getVectorWidth(Type type) {
  Type stripped = hw::stripTypeAliases(type);
  if (isa<BitVectorType, LogicVectorType>(stripped))
    return getBitWidth(stripped);
  return std::nullopt;
}

/// A vector result of vector operands: as wide as they are, and four-valued
/// where any of them is.
static LogicalResult verifyVectorResult(Operation *op, Type result,
                                        ValueRange operands, bool sameWidth) {
  if (getFamily(result) != Family::Vector)
    return op->emitOpError()
           << "computes a vector of vector operands, whose result must be of "
              "a bit or logic vector type, but got "
           << result;
  if (!isFourValuedType(result))
    for (Value operand : operands)
      if (isFourValuedType(operand.getType()))
        return op->emitOpError()
               << "has a logic vector operand, whose X and Z values a bit "
                  "vector result "
               << result << " cannot hold";
  if (!sameWidth)
    return success();
  std::optional<uint64_t> width = getVectorWidth(result);
  for (Value operand : operands)
    if (std::optional<uint64_t> operandWidth =
            getVectorWidth(operand.getType());
        width && operandWidth && *width != *operandWidth)
      return op->emitOpError() << "has a result of " << *width
                               << " bits, but an operand of " << *operandWidth;
  return success();
}

/// Checks a bitwise operation: integers give an integer; bit and logic
/// vectors of one width a vector of it (SystemC's operators take vectors of
/// one length only); `sc_logic` values an `sc_logic`.
static LogicalResult verifyBitwise(Operation *op) {
  Type result = op->getResult(0).getType();
  Family family = getFamily(op->getOperand(0).getType());
  for (Type type : op->getOperandTypes())
    if (getFamily(type) != family)
      return op->emitOpError()
             << "takes operands of one kind, integers, vectors or sc_logic, "
                "but got "
             << op->getOperand(0).getType() << " and " << type;
  switch (family) {
  case Family::Integer:
    if (!isIntegerValueType(result))
      return op->emitOpError()
             << "computes an integer of integer operands, whose result must "
                "be of an integer type, but got "
             << result;
    return success();
  case Family::Logic:
    if (!isa<LogicType>(hw::stripTypeAliases(result)))
      return op->emitOpError()
             << "computes an sc_logic of sc_logic operands, but its result "
                "is "
             << result;
    return success();
  default:
    break;
  }
  if (op->getNumOperands() == 2) {
    std::optional<uint64_t> a = getVectorWidth(op->getOperand(0).getType());
    std::optional<uint64_t> b = getVectorWidth(op->getOperand(1).getType());
    if (a && b && *a != *b)
      return op->emitOpError()
             << "takes vectors of one width, as SystemC does, but got " << *a
             << " and " << *b << " bits";
  }
  return verifyVectorResult(op, result, op->getOperands(), /*sameWidth=*/true);
}

LogicalResult AndOp::verify() { return verifyBitwise(*this); }
LogicalResult OrOp::verify() { return verifyBitwise(*this); }
LogicalResult XorOp::verify() { return verifyBitwise(*this); }
LogicalResult NotOp::verify() {
  // The complement is taken in the operand's bits, which an `sc_unsigned`
  // does not state.
  if (isa<UnsignedType>(hw::stripTypeAliases(getInput().getType())) &&
      !isa<BigUIntType>(hw::stripTypeAliases(getInput().getType())))
    return emitOpError() << "complements an unsigned number in its width, "
                            "which "
                         << getInput().getType() << " does not state";
  return verifyBitwise(*this);
}

/// Checks a shift: the result is of the family of the shifted value; an
/// `sc_int`, a vector or a fixed-point value shifts by a C++ integer (their
/// operators take an `int` or `int64`), an `sc_bigint` by any integer.
static LogicalResult verifyShift(Operation *op) {
  Type value = op->getOperand(0).getType();
  Type amount = op->getOperand(1).getType();
  Type result = op->getResult(0).getType();
  Family family = getFamily(value);
  if (!isExactInteger(value) && isExactInteger(amount))
    return op->emitOpError() << "shifts " << value << " by " << amount
                             << ", but SystemC shifts it only by a C++ integer";
  switch (family) {
  case Family::Integer:
    if (!isIntegerValueType(result))
      return op->emitOpError()
             << "shifts an integer, whose result must be of an integer type, "
                "but got "
             << result;
    return success();
  case Family::Fixed:
    if (!isFixedPointValueType(result))
      return op->emitOpError()
             << "shifts a fixed-point value into an sc_fxval, whose result "
                "must be of a fixed-point type, but got "
             << result;
    return success();
  default:
    return verifyVectorResult(op, result, op->getOperand(0),
                              /*sameWidth=*/false);
  }
}

LogicalResult ShlOp::verify() { return verifyShift(*this); }
LogicalResult ShrOp::verify() { return verifyShift(*this); }

LogicalResult CmpOp::verify() {
  Type lhs = getLhs().getType(), rhs = getRhs().getType();
  Family a = getFamily(lhs), b = getFamily(rhs);
  bool numeric = [&](Family f) {
    return f == Family::Integer || f == Family::Fixed || f == Family::Float;
  }(a);
  auto isNumeric = [](Family f) {
    return f == Family::Integer || f == Family::Fixed || f == Family::Float;
  };
  if (numeric && isNumeric(b)) {
    bool anyFixed = a == Family::Fixed || b == Family::Fixed;
    if (!anyFixed && (a == Family::Float || b == Family::Float))
      return emitOpError()
             << "compares a float only with a fixed-point value; floats "
                "compare with EmitC's operations";
    return success();
  }
  bool bits = [](Family f) {
    return f == Family::Vector || f == Family::Logic;
  }(a);
  if (!bits || a != b)
    return emitOpError() << "cannot compare " << lhs << " with " << rhs;
  if (getPredicate() != CmpPredicate::eq && getPredicate() != CmpPredicate::ne)
    return emitOpError() << "compares " << lhs
                         << " for equality only (eq, ne), as SystemC does";
  std::optional<uint64_t> wa = getVectorWidth(lhs), wb = getVectorWidth(rhs);
  if (wa && wb && *wa != *wb)
    return emitOpError() << "compares vectors of one width, but got " << *wa
                         << " and " << *wb << " bits";
  return success();
}

//===----------------------------------------------------------------------===//
// Bits and ranges
//===----------------------------------------------------------------------===//

/// The width of a type whose bits are selected, where it has one.
static std::optional<uint64_t> getSelectWidth(Type type) {
  Type stripped = hw::stripTypeAliases(type);
  if (auto fixed = dyn_cast<FixedType>(stripped))
    return fixed.getWidth();
  if (auto fixed = dyn_cast<UFixedType>(stripped))
    return fixed.getWidth();
  if (isa<IntBaseType, UIntBaseType, SignedType, UnsignedType,
          BitVectorBaseType, LogicVectorBaseType>(stripped) &&
      !isa<IntType, UIntType, BigIntType, BigUIntType, BitVectorType,
           LogicVectorType>(stripped))
    return std::nullopt;
  return getBitWidth(stripped);
}

/// Checks the indices of a bit (`count` 1) or a range (`count` 2, the high
/// bound first) of a value of `type`: one per position, a value wherever
/// the static list says `kDynamic`, and constants inside the width.
static LogicalResult verifySelection(Operation *op, Type type, unsigned count,
                                     ArrayRef<int64_t> indices,
                                     ValueRange values) {
  if (indices.size() != count)
    return op->emitOpError()
           << (count == 1 ? "selects one bit, but got "
                          : "selects a range of a high and a low bound, but "
                            "got ")
           << indices.size() << (indices.size() == 1 ? " index" : " indices");
  if (failed(
          verifyListOfOperandsOrIntegers(op, "index", count, indices, values)))
    return failure();
  std::optional<uint64_t> width = getSelectWidth(type);
  for (int64_t index : indices) {
    if (ShapedType::isDynamic(index))
      continue;
    if (index < 0 || (width && uint64_t(index) >= *width)) {
      InFlightDiagnostic diag = op->emitOpError()
                                << "selects bit " << index << " of " << type;
      if (width)
        diag << ", which has bits 0 to " << *width - 1;
      return diag;
    }
  }
  if (count == 2 && !ShapedType::isDynamic(indices[0]) &&
      !ShapedType::isDynamic(indices[1]) && indices[0] < indices[1])
    return op->emitOpError()
           << "selects the range [" << indices[0] << ", " << indices[1]
           << "], whose high bound is below its low bound";
  return success();
}

/// The number of bits of a range with constant bounds.
static std::optional<uint64_t> getRangeWidth(ArrayRef<int64_t> bounds) {
  if (ShapedType::isDynamic(bounds[0]) || ShapedType::isDynamic(bounds[1]))
    return std::nullopt;
  return bounds[0] - bounds[1] + 1;
}

/// Whether values of `value` type may stand for the bits of a range of
/// `type`, or be read from them: integers for an integer's, vectors for a
/// vector's or fixed-point value's; four values only where they have them.
static bool isRangeValueType(Type type, Type value) {
  if (isIntegerValueType(type))
    return isIntegerValueType(value);
  if (!isVectorValueType(value))
    return false;
  return isFourValuedType(type) || !isFourValuedType(value);
}

namespace {
/// The bit value type of a selectable type: `sc_logic` for a logic vector,
/// `i1` otherwise.
Type getBitType(Type type) {
  MLIRContext *context = type.getContext();
  if (isFourValuedType(type))
    return LogicType::get(context);
  return IntegerType::get(context, 1);
}

/// The result of an operation that gives one bit of its first operand's
/// kind (a bit of it, a reduction of it).
LogicalResult inferBitResult(ValueRange operands,
                             SmallVectorImpl<Type> &inferredReturnTypes) {
  if (operands.empty())
    return failure();
  inferredReturnTypes.push_back(getBitType(operands[0].getType()));
  return success();
}
} // namespace

LogicalResult BitOp::inferReturnTypes(
    MLIRContext *, std::optional<Location>, ValueRange operands, DictionaryAttr,
    OpaqueProperties, RegionRange, SmallVectorImpl<Type> &inferredReturnTypes) {
  return inferBitResult(operands, inferredReturnTypes);
}

LogicalResult BitOp::verify() {
  return verifySelection(*this, getInput().getType(), 1, getStaticIndices(),
                         getIndices());
}

LogicalResult RangeOp::verify() {
  Type type = getInput().getType();
  if (failed(verifySelection(*this, type, 2, getStaticIndices(), getIndices())))
    return failure();
  // What the range reads may go into a wider class: two values into four.
  Type result = getType();
  if (isIntegerValueType(type)
          ? !isIntegerValueType(result)
          : !isVectorValueType(result) ||
                (isFourValuedType(type) && !isFourValuedType(result)))
    return emitOpError() << "reads a range of " << type
                         << ", which is no value of " << result;
  std::optional<uint64_t> width = getRangeWidth(getStaticIndices());
  std::optional<uint64_t> resultWidth =
      getBitWidth(hw::stripTypeAliases(result));
  if (width && resultWidth && *width != *resultWidth)
    return emitOpError() << "reads a range of " << *width
                         << (*width == 1 ? " bit" : " bits")
                         << ", but its result " << result << " has "
                         << *resultWidth;
  return success();
}

/// Bits and ranges of constant bounds can be read anywhere; SystemC checks
/// computed ones, and reports an error when they are outside.
template <typename OpTy>
static Speculation::Speculatability getSelectionSpeculatability(OpTy op) {
  return op.getIndices().empty() ? Speculation::Speculatable
                                 : Speculation::NotSpeculatable;
}

Speculation::Speculatability BitOp::getSpeculatability() {
  return getSelectionSpeculatability(*this);
}
Speculation::Speculatability RangeOp::getSpeculatability() {
  return getSelectionSpeculatability(*this);
}

LogicalResult BitSetOp::verify() {
  Type type = getDest().getType();
  if (failed(verifySelection(*this, type, 1, getStaticIndices(), getIndices())))
    return failure();
  Type value = getValue().getType();
  if (isa<LogicType>(hw::stripTypeAliases(value)) && !isFourValuedType(type))
    return emitOpError() << "sets a bit of " << type
                         << ", which holds no X or Z, to an sc_logic";
  return success();
}

LogicalResult RangeSetOp::verify() {
  Type type = getDest().getType();
  if (failed(verifySelection(*this, type, 2, getStaticIndices(), getIndices())))
    return failure();
  Type value = getValue().getType();
  if (!isRangeValueType(type, value))
    return emitOpError() << "sets a range of " << type << " to " << value
                         << ", which is no value of such a range";
  return success();
}

//===----------------------------------------------------------------------===//
// Concatenation and reduction
//===----------------------------------------------------------------------===//

LogicalResult ConcatOp::verify() {
  if (getInputs().size() < 2)
    return emitOpError() << "concatenates two or more values, but got "
                         << getInputs().size();
  Family family = getFamily(getInputs().front().getType());
  uint64_t width = 0;
  for (Value input : getInputs()) {
    if (getFamily(input.getType()) != family)
      return emitOpError()
             << "concatenates integers or vectors, not both, but got "
             << getInputs().front().getType() << " and " << input.getType();
    width += *getBitWidth(hw::stripTypeAliases(input.getType()));
  }
  Type result = getType();
  if (family == Family::Integer ? !isIntegerValueType(result)
                                : !isVectorValueType(result))
    return emitOpError() << "concatenates "
                         << (family == Family::Integer ? "integers" : "vectors")
                         << ", but its result is " << result;
  if (family == Family::Vector &&
      failed(verifyVectorResult(*this, result, getInputs(),
                                /*sameWidth=*/false)))
    return failure();
  std::optional<uint64_t> resultWidth =
      getBitWidth(hw::stripTypeAliases(result));
  if (!resultWidth || *resultWidth != width)
    return emitOpError() << "concatenates " << width
                         << " bits, which its result " << result
                         << " must have";
  return success();
}

LogicalResult ReduceOp::inferReturnTypes(
    MLIRContext *, std::optional<Location>, ValueRange operands, DictionaryAttr,
    OpaqueProperties, RegionRange, SmallVectorImpl<Type> &inferredReturnTypes) {
  return inferBitResult(operands, inferredReturnTypes);
}

//===----------------------------------------------------------------------===//
// Constants
//===----------------------------------------------------------------------===//

LogicalResult ConstantOp::verify() {
  return verifyConstantValue(getValue(), getType(),
                             [&] { return emitOpError(); });
}

OpFoldResult ConstantOp::fold(FoldAdaptor) { return getValue(); }

ParseResult ConstantOp::parse(OpAsmParser &parser, OperationState &result) {
  SMLoc loc = parser.getCurrentLocation();
  std::string string;
  APInt integer;
  double number = 0;
  enum { String, Integer, Float } kind;
  bool negative = false;
  if (succeeded(parser.parseOptionalString(&string))) {
    kind = String;
  } else {
    // The sign first, so that a negative float reads as one too.
    negative = succeeded(parser.parseOptionalMinus());
    if (OptionalParseResult parsed = parser.parseOptionalInteger(integer);
        parsed.has_value()) {
      if (failed(*parsed))
        return failure();
      kind = Integer;
      if (negative) {
        integer = integer.zext(integer.getBitWidth() + 1);
        integer.negate();
      }
    } else {
      if (parser.parseFloat(number))
        return failure();
      kind = Float;
      number = negative ? -number : number;
    }
  }
  Type type;
  if (parser.parseOptionalAttrDict(result.attributes) || parser.parseColon() ||
      parser.parseType(type))
    return failure();
  MLIRContext *context = parser.getContext();
  Attribute value;
  if (kind == String) {
    value = StringAttr::get(context, string);
  } else if (isFixedPointValueType(type)) {
    if (kind == Integer)
      number = integer.roundToDouble(/*isSigned=*/true);
    value = FloatAttr::get(Float64Type::get(context), number);
  } else if (kind == Float) {
    return parser.emitError(loc) << "a constant of " << type << " is no float";
  } else {
    std::optional<uint64_t> width = getBitWidth(hw::stripTypeAliases(type));
    if (!width || *width == 0)
      return parser.emitError(loc)
             << "a constant of " << type << " needs a type with bits";
    // The literal reads as a signed number; it must be one of the type's
    // values.
    std::optional<IntegerClass> c = classifyInteger(type);
    bool isSigned = c && c->isSigned;
    bool fits =
        isSigned ? integer.isSignedIntN(*width)
                 : !integer.isNegative() && integer.getActiveBits() <= *width;
    if (!fits)
      return parser.emitError(loc)
             << "constant " << llvm::toString(integer, 10, /*Signed=*/true)
             << " is out of the range of " << type;
    value = IntegerAttr::get(IntegerType::get(context, *width),
                             integer.sextOrTrunc(*width));
  }
  result.getOrAddProperties<Properties>().value = value;
  result.addTypes(type);
  return success();
}

void ConstantOp::print(OpAsmPrinter &printer) {
  printer << ' ';
  Attribute value = getValue();
  if (auto string = dyn_cast<StringAttr>(value)) {
    printer.printString(string.getValue());
  } else if (auto number = dyn_cast<FloatAttr>(value)) {
    // The shortest decimal that reads back as it, with the point that MLIR
    // reads a float by.
    llvm::SmallString<32> text = getShortestDecimal(number.getValue());
    StringRef digits = text;
    size_t exponent = std::min(digits.find_first_of("eE"), digits.size());
    printer << digits.take_front(exponent);
    if (!digits.take_front(exponent).contains('.'))
      printer << ".0";
    printer << digits.drop_front(exponent);
  } else if (auto integer = dyn_cast<IntegerAttr>(value)) {
    std::optional<IntegerClass> c = classifyInteger(getType());
    integer.getValue().print(printer.getStream(), c && c->isSigned);
  } else {
    printer.printAttribute(value);
  }
  printer.printOptionalAttrDict((*this)->getAttrs(), {"value"});
  printer << " : ";
  printer.printType(getType());
}

Operation *SystemCDialect::materializeConstant(OpBuilder &builder,
                                               Attribute value, Type type,
                                               Location loc) {
  if (!isConstantValueType(type) ||
      failed(verifyConstantValue(value, type, nullptr)))
    return nullptr;
  return ConstantOp::create(builder, loc, type, value);
}

//===----------------------------------------------------------------------===//
// Folding
//===----------------------------------------------------------------------===//

/// A constant of the result type for what SystemC computes of constant
/// integer operands.
static OpFoldResult foldIntegerOp(ValueOpKind kind, Operation *op,
                                  ArrayRef<Attribute> operands) {
  if (llvm::any_of(operands, [](Attribute a) { return !a; }))
    return {};
  SmallVector<Type, 2> types(op->getOperandTypes());
  if (!llvm::all_of(types, isIntegerValueType))
    return {};
  std::optional<ExactInteger> value = foldInteger(kind, operands, types);
  if (!value)
    return {};
  return convertToConstant(*value, op->getResult(0).getType());
}

/// The bits that a vector of `width` bits has of `bits` (the low ones, or
/// `bits` extended with zeros), as SystemC assigns vectors of other lengths.
static std::string fitBits(StringRef bits, uint64_t width) {
  if (bits.size() >= width)
    return bits.take_back(width).str();
  return std::string(width - bits.size(), '0') + bits.str();
}

/// A constant of `type` for the bits `bits` of a vector or `sc_logic`
/// result.
static Attribute getVectorResult(StringRef bits, Type type) {
  std::optional<uint64_t> width = getBitWidth(hw::stripTypeAliases(type));
  if (!width)
    return {};
  return getBitsConstant(fitBits(bits, *width), type);
}

/// Folds a bitwise operation of constant vectors or `sc_logic` values bit
/// by bit.
static OpFoldResult foldBits(Operation *op, ArrayRef<Attribute> operands,
                             char (*combine)(char, char)) {
  SmallVector<std::string, 2> bits;
  for (auto [value, type] : llvm::zip(operands, op->getOperandTypes())) {
    std::optional<std::string> b =
        value ? getConstantBits(value, type) : std::nullopt;
    if (!b)
      return {};
    bits.push_back(*b);
  }
  std::string result = bits[0];
  for (auto [i, bit] : llvm::enumerate(result))
    bit = bits.size() == 2 ? combine(bit, bits[1][i]) : logicNot(bit);
  return getVectorResult(result, op->getResult(0).getType());
}

template <typename OpTy>
static OpFoldResult foldBitwise(OpTy op, ValueOpKind kind,
                                ArrayRef<Attribute> operands,
                                char (*combine)(char, char)) {
  if (isIntegerValueType(op->getOperand(0).getType()))
    return foldIntegerOp(kind, op, operands);
  return foldBits(op, operands, combine);
}

OpFoldResult AddOp::fold(FoldAdaptor adaptor) {
  return foldIntegerOp(ValueOpKind::Add, *this, adaptor.getOperands());
}
OpFoldResult SubOp::fold(FoldAdaptor adaptor) {
  return foldIntegerOp(ValueOpKind::Sub, *this, adaptor.getOperands());
}
OpFoldResult MulOp::fold(FoldAdaptor adaptor) {
  return foldIntegerOp(ValueOpKind::Mul, *this, adaptor.getOperands());
}
OpFoldResult DivOp::fold(FoldAdaptor adaptor) {
  return foldIntegerOp(ValueOpKind::Div, *this, adaptor.getOperands());
}
OpFoldResult RemOp::fold(FoldAdaptor adaptor) {
  return foldIntegerOp(ValueOpKind::Rem, *this, adaptor.getOperands());
}
OpFoldResult NegOp::fold(FoldAdaptor adaptor) {
  return foldIntegerOp(ValueOpKind::Neg, *this, adaptor.getOperands());
}
OpFoldResult AndOp::fold(FoldAdaptor adaptor) {
  return foldBitwise(*this, ValueOpKind::And, adaptor.getOperands(), logicAnd);
}
OpFoldResult OrOp::fold(FoldAdaptor adaptor) {
  return foldBitwise(*this, ValueOpKind::Or, adaptor.getOperands(), logicOr);
}
OpFoldResult XorOp::fold(FoldAdaptor adaptor) {
  return foldBitwise(*this, ValueOpKind::Xor, adaptor.getOperands(), logicXor);
}
OpFoldResult NotOp::fold(FoldAdaptor adaptor) {
  return foldBitwise(*this, ValueOpKind::Not, adaptor.getOperands(), nullptr);
}

/// A vector shifted by a constant amount: SystemC's left shift widens it,
/// its right shift brings in zeros; a negative amount is an error (E5).
static OpFoldResult foldVectorShift(Operation *op, ArrayRef<Attribute> operands,
                                    bool left) {
  if (!operands[0] || !operands[1])
    return {};
  std::optional<std::string> bits =
      getConstantBits(operands[0], op->getOperand(0).getType());
  Type amountType = op->getOperand(1).getType();
  if (!bits || !isIntegerValueType(amountType))
    return {};
  APInt amount = getConstantInteger(operands[1], amountType, 128);
  std::optional<IntegerClass> c = classifyInteger(amountType);
  if ((c->isSigned && amount.isNegative()) || amount.ugt(1 << 16))
    return {};
  uint64_t shift = amount.getZExtValue();
  std::string result;
  if (left)
    result = *bits + std::string(shift, '0');
  else if (shift >= bits->size())
    result = std::string(bits->size(), '0');
  else
    result = std::string(shift, '0') + bits->substr(0, bits->size() - shift);
  return getVectorResult(result, op->getResult(0).getType());
}

OpFoldResult ShlOp::fold(FoldAdaptor adaptor) {
  if (isVectorValueType(getLhs().getType()))
    return foldVectorShift(*this, adaptor.getOperands(), /*left=*/true);
  return foldIntegerOp(ValueOpKind::Shl, *this, adaptor.getOperands());
}
OpFoldResult ShrOp::fold(FoldAdaptor adaptor) {
  if (isVectorValueType(getLhs().getType()))
    return foldVectorShift(*this, adaptor.getOperands(), /*left=*/false);
  return foldIntegerOp(ValueOpKind::Shr, *this, adaptor.getOperands());
}

OpFoldResult CmpOp::fold(FoldAdaptor adaptor) {
  Attribute lhs = adaptor.getLhs(), rhs = adaptor.getRhs();
  if (!lhs || !rhs)
    return {};
  Type lhsType = getLhs().getType(), rhsType = getRhs().getType();
  MLIRContext *context = getContext();
  auto result = [&](bool value) -> OpFoldResult {
    return IntegerAttr::get(IntegerType::get(context, 1), APInt(1, value));
  };
  CmpPredicate predicate = getPredicate();
  if (!isIntegerValueType(lhsType) || !isIntegerValueType(rhsType)) {
    std::optional<std::string> a = getConstantBits(lhs, lhsType);
    std::optional<std::string> b = getConstantBits(rhs, rhsType);
    if (!a || !b)
      return {};
    return result((*a == *b) == (predicate == CmpPredicate::eq));
  }
  std::optional<IntegerClass> a = classifyInteger(lhsType);
  std::optional<IntegerClass> b = classifyInteger(rhsType);
  if (!a->width || !b->width)
    return {};
  // Exact where either is exact; otherwise in the C++ type both convert to.
  unsigned width = std::max(*a->width, *b->width) + 2;
  bool isSigned = true;
  if (!a->exact && !b->exact) {
    NativeClass native = getCommonNativeClass(*a, *b);
    width = native.width;
    isSigned = native.isSigned;
  }
  APInt x = getConstantInteger(lhs, lhsType, std::max(width, 66u)).trunc(width);
  APInt y = getConstantInteger(rhs, rhsType, std::max(width, 66u)).trunc(width);
  switch (predicate) {
  case CmpPredicate::eq:
    return result(x == y);
  case CmpPredicate::ne:
    return result(x != y);
  case CmpPredicate::lt:
    return result(isSigned ? x.slt(y) : x.ult(y));
  case CmpPredicate::le:
    return result(isSigned ? x.sle(y) : x.ule(y));
  case CmpPredicate::gt:
    return result(isSigned ? x.sgt(y) : x.ugt(y));
  case CmpPredicate::ge:
    return result(isSigned ? x.sge(y) : x.uge(y));
  }
  return {};
}

/// The bits of a constant integer or vector, most significant first; of an
/// integer of unknown width, none.
static std::optional<std::string> getAnyBits(Attribute value, Type type) {
  if (!value)
    return std::nullopt;
  if (isa<IntegerAttr>(value) && isIntegerValueType(type)) {
    const APInt &bits = cast<IntegerAttr>(value).getValue();
    std::string result;
    for (unsigned i = bits.getBitWidth(); i-- > 0;)
      result.push_back(bits[i] ? '1' : '0');
    return result;
  }
  return getConstantBits(value, type);
}

/// A constant of `type` holding `bits` as an unsigned number (an integer
/// type) or as they are (a vector).
static Attribute getBitsResult(StringRef bits, Type type) {
  if (isIntegerValueType(type)) {
    APInt value(std::max<size_t>(bits.size(), 1), 0);
    for (auto [i, bit] : llvm::enumerate(llvm::reverse(bits)))
      if (bit == '1')
        value.setBit(i);
    return convertToConstant(
        ExactInteger{value.zext(value.getBitWidth() + 1), true}, type);
  }
  return getVectorResult(bits, type);
}

OpFoldResult BitOp::fold(FoldAdaptor adaptor) {
  if (!getIndices().empty() || isFixedPointValueType(getInput().getType()))
    return {};
  std::optional<std::string> bits =
      getAnyBits(adaptor.getInput(), getInput().getType());
  int64_t index = getStaticIndices()[0];
  if (!bits || index >= int64_t(bits->size()))
    return {};
  char bit = (*bits)[bits->size() - 1 - index];
  if (isa<LogicType>(getType()))
    return StringAttr::get(getContext(), StringRef(&bit, 1));
  return IntegerAttr::get(IntegerType::get(getContext(), 1),
                          APInt(1, bit == '1'));
}

OpFoldResult RangeOp::fold(FoldAdaptor adaptor) {
  if (!getIndices().empty() || isFixedPointValueType(getInput().getType()))
    return {};
  std::optional<std::string> bits =
      getAnyBits(adaptor.getInput(), getInput().getType());
  int64_t hi = getStaticIndices()[0], lo = getStaticIndices()[1];
  if (!bits || hi >= int64_t(bits->size()))
    return {};
  StringRef all = *bits;
  return getBitsResult(all.substr(all.size() - 1 - hi, hi - lo + 1), getType());
}

OpFoldResult ConcatOp::fold(FoldAdaptor adaptor) {
  std::string bits;
  for (auto [value, input] : llvm::zip(adaptor.getInputs(), getInputs())) {
    std::optional<std::string> b = getAnyBits(value, input.getType());
    if (!b)
      return {};
    bits += *b;
  }
  return getBitsResult(bits, getType());
}

OpFoldResult ReduceOp::fold(FoldAdaptor adaptor) {
  std::optional<std::string> bits =
      getAnyBits(adaptor.getInput(), getInput().getType());
  if (!bits || bits->empty())
    return {};
  ReduceKind kind = getKind();
  char (*combine)(char, char) = logicXor;
  if (kind == ReduceKind::And || kind == ReduceKind::Nand)
    combine = logicAnd;
  else if (kind == ReduceKind::Or || kind == ReduceKind::Nor)
    combine = logicOr;
  // SystemC starts from the operation's identity: a lone Z reduces to X.
  char bit = combine == logicAnd ? '1' : '0';
  for (char next : *bits)
    bit = combine(bit, next);
  if (kind == ReduceKind::Nand || kind == ReduceKind::Nor ||
      kind == ReduceKind::Xnor)
    bit = logicNot(bit);
  if (isa<LogicType>(getType()))
    return StringAttr::get(getContext(), StringRef(&bit, 1));
  return IntegerAttr::get(IntegerType::get(getContext(), 1),
                          APInt(1, bit == '1'));
}

//===----------------------------------------------------------------------===//
// Fixed point
//===----------------------------------------------------------------------===//

LogicalResult FixedConvertOp::verify() {
  if (!isFixedPointValueType(getInput().getType()) &&
      !isFixedPointValueType(getType()))
    return emitOpError() << "converts to or from a fixed-point type, but got "
                         << getInput().getType() << " to " << getType();
  return success();
}

OpFoldResult FixedConvertOp::fold(FoldAdaptor) {
  // As for systemc.convert: the conversion reads a variable or member where
  // it stands, which its uses could not.
  if (getInput().getType() == getType() && !isStorageOperand(getInput()))
    return getInput();
  return {};
}
