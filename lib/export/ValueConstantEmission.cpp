//===- ValueConstantEmission.cpp - Constants and fixed point --------------===//
//
// Constants of SystemC's values are written at their uses, as literals where
// C++ takes them so, through SystemC's string constructor where no literal
// holds them; fixed-point conversions and types, with `SC_INCLUDE_FX`
// defined before `<systemc>`.
//
//===----------------------------------------------------------------------===//

#include "ValueEmission.h"

#include "RuleFamilies.h"

#include "systemc/SystemCOps.h"

#include "mlir/IR/BuiltinAttributes.h"
#include "llvm/ADT/SmallString.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;
using namespace trelm::systemc::values;

namespace {
//===----------------------------------------------------------------------===//
// Constants
//===----------------------------------------------------------------------===//

/// The digits of `bits` in hexadecimal, at least one.
std::string toHex(const APInt &bits) {
  llvm::SmallString<64> text;
  bits.toString(text, 16, /*Signed=*/false);
  return std::string(text);
}

struct ConstantRule : OpEmissionRuleBase<ConstantOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  OpTraits getTraits(ConstantOp op) const override {
    return {ResultKind::Constant, getMemoryEffects(op)};
  }

  /// How the constant is written where it stands.
  enum class Spelling {
    /// A C++ literal of the value's own type (a builtin integer's).
    Literal,
    /// A literal where C++ converts it to the constant's type, or takes only
    /// its value.
    Plain,
    /// A literal of the C++ integer an `sc_int` or `sc_uint` converts to
    /// (`5L`), where it takes part as that.
    Native,
    /// The type's constructor (`sc_dt::sc_uint<8>(200)`).
    Construct,
  };

  static Spelling getSpelling(ConstantOp op, EmissionPrinter &p) {
    Type type = stripTypeAliases(op.getType());
    Type converted = p.getConvertedType();
    bool ownType = converted && stripTypeAliases(converted) == type;
    if (auto integer = dyn_cast<IntegerType>(type);
        integer && getIntegerForm(integer) != IntegerForm::SmallInt &&
        getIntegerForm(integer) != IntegerForm::BigInt)
      return ownType ? Spelling::Plain : Spelling::Literal;
    if (!isIntegerValueType(type))
      return ownType && !isa<BitVectorType, LogicVectorType, LogicType>(type)
                 ? Spelling::Plain
                 : Spelling::Construct;
    if (ownType || takesValueAs(SignedType::get(op.getContext()), converted))
      return Spelling::Plain;
    std::optional<IntegerClass> c = classifyInteger(type);
    if (converted && converted == getValueHint(type) && !c->exact)
      return Spelling::Native;
    return Spelling::Construct;
  }

  /// Whether an integer constant's value needs SystemC's string constructor:
  /// no C++ integer literal holds it.
  static bool needsString(ConstantOp op) {
    auto integer = dyn_cast<IntegerAttr>(op.getValue());
    if (!integer)
      return false;
    std::optional<IntegerClass> c = classifyInteger(op.getType());
    const APInt &bits = integer.getValue();
    bool isSigned = !c || c->isSigned;
    return isSigned ? bits.getSignificantBits() > 64
                    : bits.getActiveBits() > 64;
  }

  /// The integer attribute of a builtin type that writes the constant's
  /// value as a literal: of its own type, or of the C++ integer of 64 bits
  /// that holds it.
  static IntegerAttr getLiteral(ConstantOp op, bool ownType) {
    auto integer = cast<IntegerAttr>(op.getValue());
    Type type = stripTypeAliases(op.getType());
    if (ownType)
      if (auto builtin = dyn_cast<IntegerType>(type))
        return IntegerAttr::get(builtin, integer.getValue());
    std::optional<IntegerClass> c = classifyInteger(type);
    bool isSigned = !c || c->isSigned;
    APInt value = isSigned ? integer.getValue().sextOrTrunc(64)
                           : integer.getValue().zextOrTrunc(64);
    return IntegerAttr::get(IntegerType::get(op.getContext(), 64,
                                             isSigned ? IntegerType::Signless
                                                      : IntegerType::Unsigned),
                            value);
  }

  Precedence getPrecedenceWhere(ConstantOp op,
                                EmissionPrinter &p) const override {
    Spelling spelling = getSpelling(op, p);
    if (spelling == Spelling::Construct ||
        (needsString(op) && isIntegerValueType(op.getType())))
      return Precedence::Postfix;
    auto integer = dyn_cast<IntegerAttr>(op.getValue());
    if (integer && !isBoolForm(op.getType())) {
      std::optional<IntegerClass> c = classifyInteger(op.getType());
      if (c && c->isSigned && integer.getValue().isNegative())
        return Precedence::Unary;
    }
    if (auto real = dyn_cast<FloatAttr>(op.getValue());
        real && real.getValue().isNegative())
      return Precedence::Unary;
    return Precedence::Primary;
  }

  LogicalResult emitExpression(ConstantOp op,
                               EmissionPrinter &p) const override {
    auto &os = p.stream();
    Type type = stripTypeAliases(op.getType());
    Attribute value = op.getValue();
    if (isFixedPointValueType(type))
      p.requirePrologue(kFixedPointPrologue);
    Spelling spelling = getSpelling(op, p);
    // SystemC's named values of `sc_logic`.
    if (isa<LogicType>(type)) {
      os << "sc_dt::SC_LOGIC_" << cast<StringAttr>(value).getValue();
      return success();
    }
    // The most significant bit first, as SystemC reads a vector's string;
    // one that begins as a hexadecimal number does (`0X...`) is written as
    // the binary number that it is, after a leading zero.
    if (auto string = dyn_cast<StringAttr>(value)) {
      if (failed(p.emitType(op.getType(), op.getLoc())))
        return failure();
      StringRef bits = string.getValue();
      os << "(\"" << (bits.starts_with("0X") ? "0b0" : "") << bits << "\")";
      return success();
    }
    if (isa<BitVectorType>(type)) {
      if (failed(p.emitType(op.getType(), op.getLoc())))
        return failure();
      os << "(\"" << *getConstantBits(value, type) << "\")";
      return success();
    }
    bool construct = spelling == Spelling::Construct;
    if (construct || (needsString(op) && isIntegerValueType(type))) {
      if (failed(p.emitType(op.getType(), op.getLoc())))
        return failure();
      os << '(';
    }
    LogicalResult result = success();
    if (auto real = dyn_cast<FloatAttr>(value)) {
      result = emitLiteral(real, op.getLoc(), p, /*typed=*/false);
    } else if (needsString(op)) {
      // SystemC reads a hexadecimal string as a two's complement number,
      // negative where its first digit is 8 or more; after a 0 it is the
      // type's bits, which the type wraps to a negative value where its
      // sign bit is set.
      auto integer = cast<IntegerAttr>(value);
      os << "\"0x0" << toHex(integer.getValue()) << '"';
    } else {
      bool ownType = spelling == Spelling::Literal ||
                     (spelling == Spelling::Plain && isa<IntegerType>(type));
      result = emitLiteral(getLiteral(op, ownType), op.getLoc(), p,
                           /*typed=*/spelling == Spelling::Literal ||
                               spelling == Spelling::Native);
    }
    if (failed(result))
      return failure();
    if (construct || (needsString(op) && isIntegerValueType(type)))
      os << ')';
    return success();
  }
};

//===----------------------------------------------------------------------===//
// Fixed point
//===----------------------------------------------------------------------===//

struct FixedConvertRule : ValueRule<FixedConvertOp> {
  using ValueRule::ValueRule;
  Natural getNatural(FixedConvertOp op) const override {
    Value input = op.getInput();
    Type to = stripTypeAliases(op.getType());
    MLIRContext *context = op.getContext();
    // Into a fixed-point type: its constructor, with its modes.
    if (isFixedPointValueType(to)) {
      Natural natural{to, to, Precedence::Postfix, nullptr};
      natural.write = [op, input](EmissionPrinter &p) mutable -> LogicalResult {
        if (failed(p.emitType(op.getType(), op.getLoc())))
          return failure();
        p.stream() << '(';
        if (failed(p.emitValue(input, Precedence::Assignment,
                               getValueHint(input.getType()))))
          return failure();
        p.stream() << ')';
        return success();
      };
      return natural;
    }
    // Out of one: a float or a C++ integer through SystemC's members, a
    // SystemC integer through its constructor.
    auto member = [&](StringRef name, Type cls) {
      Natural natural{cls, cls, Precedence::Postfix, nullptr};
      natural.write = [input,
                       name](EmissionPrinter &p) mutable -> LogicalResult {
        if (failed(p.emitValue(input, Precedence::Postfix)))
          return failure();
        p.stream() << '.' << name << "()";
        return success();
      };
      return natural;
    };
    if (isa<Float32Type>(to))
      return member("to_float", to);
    if (isa<Float64Type>(to))
      return member("to_double", to);
    auto integer = dyn_cast<IntegerType>(to);
    if (integer && getIntegerForm(integer) != IntegerForm::SmallInt &&
        getIntegerForm(integer) != IntegerForm::BigInt) {
      if (integer.isUnsigned() && integer.getWidth() == 64)
        return member("to_uint64", to);
      return member("to_int64", IntegerType::get(context, 64));
    }
    Natural natural{to, to, Precedence::Postfix, nullptr};
    natural.write = [op, input](EmissionPrinter &p) mutable -> LogicalResult {
      if (failed(p.emitType(op.getType(), op.getLoc())))
        return failure();
      p.stream() << '(';
      if (failed(p.emitValue(input, Precedence::Assignment)))
        return failure();
      p.stream() << ')';
      return success();
    };
    return natural;
  }
};

/// `sc_dt::sc_fixed<W, I, Q, O, N>`, leaving out the modes at the end that
/// have SystemC's default values, as the IR does.
template <typename TypeTy>
struct FixedPointTypeRule : TypeEmissionRuleBase<TypeTy> {
  FixedPointTypeRule(StringRef spelling) : spelling(spelling) {}
  LogicalResult emitType(TypeTy type, Location loc,
                         EmissionPrinter &p) const override {
    p.requirePrologue(kFixedPointPrologue);
    auto &os = p.stream();
    os << "sc_dt::" << spelling << '<' << type.getWidth() << ", "
       << type.getIntegerWidth();
    bool saturated = type.getSaturatedBits() != 0;
    bool overflow = saturated || type.getOverflow() != FixedOverflow::wrap;
    if (overflow || type.getQuantization() != FixedQuantization::trn)
      os << ", sc_dt::SC_"
         << stringifyFixedQuantization(type.getQuantization()).upper();
    if (overflow)
      os << ", sc_dt::SC_"
         << stringifyFixedOverflow(type.getOverflow()).upper();
    if (saturated)
      os << ", " << type.getSaturatedBits();
    os << '>';
    return success();
  }
  StringRef spelling;
};
} // namespace

void trelm::systemc::values::populateValueConstantRules(
    EmissionRuleSet &rules) {
  rules.add<ConstantRule, FixedConvertRule>();
  rules.addTypeRule(
      std::make_unique<FixedPointTypeRule<FixedType>>("sc_fixed"));
  rules.addTypeRule(
      std::make_unique<FixedPointTypeRule<UFixedType>>("sc_ufixed"));
}
