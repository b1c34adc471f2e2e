//===- ConversionEmission.cpp - systemc.convert with SystemC's semantics --===//
//
// A conversion is what the target's constructor (or, to a C++ integer, a
// cast) does with the source, through a member of the source where SystemC
// offers no direct conversion. Which form applies depends only on the
// classes of the two types; the forms are a table.
//
//===----------------------------------------------------------------------===//

#include "RuleFamilies.h"

#include "systemc/SystemCOps.h"
#include "systemc/SystemCTypes.h"

#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

namespace {
/// The classes of types that a conversion treats alike. A builtin integer
/// goes with the class that the header holds it in (`getIntegerForm`).
enum class Source {
  Bool,        // i1, ui1
  CInteger,    // builtin integers of 8, 16, 32 and 64 bits
  SmallInt,    // sc_int<W>, sc_uint<W>, sc_int_base, sc_uint_base
  SignedBig,   // sc_bigint<W>, sc_signed
  UnsignedBig, // sc_biguint<W>, sc_unsigned
  BitVector,   // sc_bv<W>, sc_bv_base
  LogicVector, // sc_lv<W>, sc_lv_base
  Logic,       // sc_logic
};
constexpr unsigned kSources = 8;

enum class Target {
  Bool,     // i1, ui1
  CInteger, // builtin integers of 8, 16, 32 and 64 bits
  Logic,    // sc_logic
  Vector,   // the bit and logic vectors, sized or not
  Integer,  // the SystemC integers, sized or not
};

Source classifySource(Type type) {
  if (auto integer = dyn_cast<IntegerType>(type)) {
    switch (getIntegerForm(integer)) {
    case IntegerForm::Bool:
      return Source::Bool;
    case IntegerForm::CInteger:
      return Source::CInteger;
    case IntegerForm::SmallInt:
      return Source::SmallInt;
    case IntegerForm::BigInt:
      return integer.isUnsigned() ? Source::UnsignedBig : Source::SignedBig;
    }
  }
  if (isa<IntType, UIntType, IntBaseType, UIntBaseType>(type))
    return Source::SmallInt;
  if (isa<BigIntType, SignedType>(type))
    return Source::SignedBig;
  if (isa<BigUIntType, UnsignedType>(type))
    return Source::UnsignedBig;
  if (isa<LogicType>(type))
    return Source::Logic;
  if (isa<LogicVectorType, LogicVectorBaseType>(type))
    return Source::LogicVector;
  return Source::BitVector;
}

Target classifyTarget(Type type) {
  if (auto integer = dyn_cast<IntegerType>(type)) {
    switch (getIntegerForm(integer)) {
    case IntegerForm::Bool:
      return Target::Bool;
    case IntegerForm::CInteger:
      return Target::CInteger;
    case IntegerForm::SmallInt:
    case IntegerForm::BigInt:
      return Target::Integer;
    }
  }
  if (isa<LogicType>(type))
    return Target::Logic;
  if (isa<BitVectorType, BitVectorBaseType, LogicVectorType,
          LogicVectorBaseType>(type))
    return Target::Vector;
  return Target::Integer;
}

/// How a conversion is written: text in which `%T` stands for the target
/// type (the sized class of the source's width for an unsized target), `%a`
/// for the source as an assignment expression and `%p` for the source as
/// the operand of a postfix operator; and the precedence of the whole.
struct Form {
  const char *text;
  Precedence precedence;
};

constexpr Form cast = {"static_cast<%T>(%a)", Precedence::Postfix};
constexpr Form construct = {"%T(%a)", Precedence::Postfix};

/// By target, then source (in the order of `Source`).
constexpr Form kForms[][kSources] = {
    // To bool.
    {cast,
     cast,
     cast,
     {"!%p.iszero()", Precedence::Unary},
     {"!%p.iszero()", Precedence::Unary},
     {"%p.or_reduce()", Precedence::Postfix},
     {"%p.or_reduce() == sc_dt::Log_1", Precedence::Equality},
     {"%p.to_bool()", Precedence::Postfix}},
    // To another C integer.
    {cast,
     cast,
     cast,
     {"static_cast<%T>(%p.to_int64())", Precedence::Postfix},
     {"static_cast<%T>(%p.to_uint64())", Precedence::Postfix},
     {"static_cast<%T>(%p.to_uint64())", Precedence::Postfix},
     {"static_cast<%T>(%p.to_uint64())", Precedence::Postfix},
     {"static_cast<%T>(%p.to_bool())", Precedence::Postfix}},
    // To sc_logic.
    {{"sc_dt::sc_logic(%a)", Precedence::Postfix},
     {"sc_dt::sc_logic(static_cast<bool>(%a))", Precedence::Postfix},
     {"sc_dt::sc_logic(static_cast<bool>(%a))", Precedence::Postfix},
     {"sc_dt::sc_logic(!%p.iszero())", Precedence::Postfix},
     {"sc_dt::sc_logic(!%p.iszero())", Precedence::Postfix},
     {"sc_dt::sc_logic(%p.get_bit(0))", Precedence::Postfix},
     {"sc_dt::sc_logic(%p.get_bit(0))", Precedence::Postfix},
     {"sc_dt::sc_logic(%a)", Precedence::Postfix}},
    // To a vector: the `bool` constructors of vectors set every bit, so a
    // `bool` goes in as `unsigned`; an `sc_logic` as a one-bit vector.
    {{"%T(static_cast<unsigned>(%a))", Precedence::Postfix},
     construct,
     construct,
     construct,
     construct,
     construct,
     construct,
     {"%T(sc_dt::sc_lv<1>(%a))", Precedence::Postfix}},
    // To a SystemC integer.
    {construct,
     construct,
     construct,
     construct,
     construct,
     construct,
     construct,
     {"%T(%p.to_bool())", Precedence::Postfix}},
};

/// A C integer computed in the expression that tests it: `a * b != 0`
/// rather than `static_cast<bool>(a * b)`, which g++ would take for a
/// mistyped `&&` (-Wint-in-bool-context). `%r` is the source as the operand
/// of `!=`.
constexpr Form kNonzero = {"%r != 0", Precedence::Equality};
constexpr Form kLogicOfNonzero = {"sc_dt::sc_logic(%r != 0)",
                                  Precedence::Postfix};

/// Both unsized: the target gets the source's length at run time. The
/// source is written once, as the argument of a lambda that captures
/// nothing, so that no name of the lambda can stand for one of the model's.
constexpr Form kUnsizedCopy = {
    "[](const auto &value) { %T result(value.length()); result = value; "
    "return result; }(%a)",
    Precedence::Postfix};

/// The classes without a width (exactly: the sized classes derive from
/// them).
bool isUnsized(Type type) {
  TypeID id = type.getTypeID();
  return id == TypeID::get<IntBaseType>() ||
         id == TypeID::get<UIntBaseType>() || id == TypeID::get<SignedType>() ||
         id == TypeID::get<UnsignedType>() ||
         id == TypeID::get<BitVectorBaseType>() ||
         id == TypeID::get<LogicVectorBaseType>();
}

/// The SystemC class with a width that stands for an unsized one, for a
/// value of `width` bits.
std::string sizedSpelling(Type unsized, uint64_t width) {
  StringRef name = llvm::TypeSwitch<Type, StringRef>(unsized)
                       .Case<IntBaseType>([](auto) { return "sc_int"; })
                       .Case<UIntBaseType>([](auto) { return "sc_uint"; })
                       .Case<SignedType>([](auto) { return "sc_bigint"; })
                       .Case<UnsignedType>([](auto) { return "sc_biguint"; })
                       .Case<BitVectorBaseType>([](auto) { return "sc_bv"; })
                       .Default([](auto) { return "sc_lv"; });
  return ("sc_dt::" + name + "<" + llvm::Twine(width) + ">").str();
}

/// The form that converts a value of `from` to `to` (both without aliases);
/// null for the identity.
const Form *getBasicForm(Type from, Type to) {
  if (from == to)
    return nullptr;
  if (isUnsized(to) && isUnsized(from))
    return &kUnsizedCopy;
  return &kForms[static_cast<unsigned>(classifyTarget(to))]
                [static_cast<unsigned>(classifySource(from))];
}

/// Writes `form`, converting a value of `from` to `to`, the source written
/// by `emitSource` at the precedence each hole asks.
LogicalResult writeForm(EmissionPrinter &p, const Form &form, Type from,
                        Type to, Location loc,
                        function_ref<LogicalResult(Precedence)> emitSource) {
  // The message names the types as the IR writes them.
  Type fromAsWritten = from, toAsWritten = to;
  from = stripTypeAliases(from);
  to = stripTypeAliases(to);
  // An unsized target with a source of known width is the class of that
  // width.
  std::string sized;
  if (isUnsized(to) && &form != &kUnsizedCopy) {
    std::optional<uint64_t> width =
        isa<LogicType>(from) ? 1 : getBitWidth(from);
    if (isa<IntBaseType, UIntBaseType>(to) && width && *width > 64)
      return emitError(loc)
             << "conversion from " << fromAsWritten << " to " << toAsWritten
             << " has no C++ form: the value has " << *width
             << " bits, more than the 64 that " << toAsWritten << " holds";
    sized = sizedSpelling(to, width.value_or(0));
  }

  auto &os = p.stream();
  for (StringRef text = form.text; !text.empty();) {
    size_t hole = text.find('%');
    os << text.take_front(hole);
    if (hole == StringRef::npos)
      break;
    char what = text[hole + 1];
    text = text.drop_front(hole + 2);
    LogicalResult result = success();
    if (what == 'T' && !sized.empty())
      os << sized;
    else if (what == 'T')
      result = p.emitType(to, loc);
    else if (what == 'r')
      result = emitSource(Precedence::Relational);
    else
      result = emitSource(what == 'p' ? Precedence::Postfix
                                      : Precedence::Assignment);
    if (failed(result))
      return failure();
  }
  return success();
}

struct ConvertRule : OpEmissionRuleBase<ConvertOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;

  /// A number that is never zero, as a bool, is `true`.
  static bool isTrue(ConvertOp op) {
    return classifyTarget(stripTypeAliases(op.getResult().getType())) ==
               Target::Bool &&
           isNonzeroOr(op.getInput());
  }
  OpTraits getTraits(ConvertOp op) const override {
    return {isTrue(op) ? ResultKind::Constant : ResultKind::Expression};
  }

  /// The form of `op` where it stands; null for the identity.
  static const Form *getForm(ConvertOp op, EmissionPrinter &p) {
    Type from = stripTypeAliases(op.getInput().getType());
    Type to = stripTypeAliases(op.getResult().getType());
    if (from != to && !(isUnsized(to) && isUnsized(from)) &&
        classifySource(from) == Source::CInteger && p.isFolded(op.getInput()) &&
        looksLikeMistypedLogic(op.getInput())) {
      if (classifyTarget(to) == Target::Bool)
        return &kNonzero;
      if (classifyTarget(to) == Target::Logic)
        return &kLogicOfNonzero;
    }
    return getBasicForm(from, to);
  }

  Precedence getPrecedenceWhere(ConvertOp op,
                                EmissionPrinter &p) const override {
    if (isTrue(op))
      return Precedence::Primary;
    const Form *form = getForm(op, p);
    return form ? form->precedence : Precedence::Primary;
  }

  /// Whether the conversion is what C++ does anyway where the value goes: a
  /// C integer becoming a SystemC integer of the type that it initialises,
  /// is assigned to or is written into (`count = 0;`), whose constructor
  /// and assignment agree.
  static bool isImplicit(ConvertOp op, EmissionPrinter &p) {
    Type from = stripTypeAliases(op.getInput().getType());
    Type to = op.getResult().getType();
    if (classifySource(from) != Source::CInteger ||
        !isa<IntType, UIntType, BigIntType, BigUIntType>(stripTypeAliases(to)))
      return false;
    return isConvertedToOwnType(op.getResult(), p);
  }

  LogicalResult emitExpression(ConvertOp op,
                               EmissionPrinter &p) const override {
    if (isTrue(op)) {
      p.stream() << "true";
      return success();
    }
    Value input = op.getInput();
    const Form *form = getForm(op, p);
    if (!form)
      return p.emitValue(input, Precedence::Primary);
    // An integer computed in int converts to an integer target as C++
    // converts it (see `convertsModulo`).
    Type from = stripTypeAliases(input.getType());
    Type converted = classifySource(from) == Source::CInteger
                         ? op.getResult().getType()
                         : Type();
    if (isImplicit(op, p))
      return p.emitValue(input, Precedence::Assignment, converted);
    return writeForm(p, *form, input.getType(), op.getResult().getType(),
                     op.getLoc(), [&](Precedence context) {
                       // `!= 0` compares the value as it is.
                       return p.emitValue(input, context,
                                          context == Precedence::Relational
                                              ? Type()
                                              : converted);
                     });
  }
};
} // namespace

bool trelm::systemc::isConvertedToOwnType(Value value, EmissionPrinter &p) {
  // Not folded: it initialises a local of its own type.
  if (!p.isFolded(value))
    return true;
  Type type = value.getType();
  OpOperand &use = *value.use_begin();
  Operation *user = use.getOwner();
  if (auto assign = dyn_cast<AssignOp>(user))
    return use.getOperandNumber() == 1 && assign.getDest().getType() == type;
  if (auto write = dyn_cast<SignalWriteOp>(user))
    return use.getOperandNumber() == 1 &&
           getSignalBaseType(write.getDest().getType()) == type;
  if (auto variable = dyn_cast<VariableOp>(user))
    return variable.getType() == type;
  return false;
}

LogicalResult trelm::systemc::emitConversion(
    EmissionPrinter &p, Type from, Type to, Location loc,
    function_ref<LogicalResult(Precedence)> emitSource) {
  const Form *form = getBasicForm(stripTypeAliases(from), stripTypeAliases(to));
  if (!form)
    return emitSource(Precedence::Assignment);
  return writeForm(p, *form, from, to, loc, emitSource);
}

Precedence trelm::systemc::getConversionPrecedence(Type from, Type to) {
  const Form *form = getBasicForm(stripTypeAliases(from), stripTypeAliases(to));
  return form ? form->precedence : Precedence::Assignment;
}

void trelm::systemc::populateConversionRules(EmissionRuleSet &rules) {
  rules.add<ConvertRule>();
}
