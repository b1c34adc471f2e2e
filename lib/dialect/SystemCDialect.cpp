//===- SystemCDialect.cpp - SystemC dialect and type dispatch -------------===//

#include "systemc/SystemCDialect.h"
#include "systemc/SystemCTypes.h"

#include "TypeTextCache.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace trelm::systemc;

#include "systemc/SystemCDialect.cpp.inc"

void SystemCDialect::initialize() {
  typeTextCache = std::make_unique<detail::TypeTextCache>();
  registerAttributes();
  registerTypes();
  registerOperations();
}

void SystemCDialect::registerAttributes() {}

//===----------------------------------------------------------------------===//
// Type dispatch
//===----------------------------------------------------------------------===//

/// The first group: types that read their own parameters. Returns null when
/// the keyword is none of them or when the type's own parser failed;
/// `matched` tells the two apart.
static Type parseFirstGroup(DialectAsmParser &parser, StringRef keyword,
                            bool &matched) {
  matched = true;
  if (keyword == LogicType::getMnemonic())
    return LogicType::get(parser.getContext());
  if (keyword == InputType::getMnemonic())
    return InputType::parse(parser);
  if (keyword == InOutType::getMnemonic())
    return InOutType::parse(parser);
  if (keyword == OutputType::getMnemonic())
    return OutputType::parse(parser);
  if (keyword == SignalType::getMnemonic())
    return SignalType::parse(parser);
  if (keyword == ModuleType::getMnemonic())
    return ModuleType::parse(parser);
  matched = false;
  return {};
}

/// The second group: the value types. Width types read `<W>`; the others
/// read nothing. Returns null when the keyword is unknown or the width fails.
static Type parseSecondGroup(DialectAsmParser &parser, StringRef keyword) {
  MLIRContext *ctx = parser.getContext();
  Type type;
  auto width = [&](auto typeTag) -> Type {
    using TypeTy = decltype(typeTag);
    if (failed(parseIntegerOrBitVector<TypeTy>(parser, type)))
      return {};
    return type;
  };
  if (keyword == BitVectorType::getMnemonic())
    return width(BitVectorType());
  if (keyword == LogicVectorType::getMnemonic())
    return width(LogicVectorType());
  if (keyword == IntType::getMnemonic())
    return width(IntType());
  if (keyword == UIntType::getMnemonic())
    return width(UIntType());
  if (keyword == BigIntType::getMnemonic())
    return width(BigIntType());
  if (keyword == BigUIntType::getMnemonic())
    return width(BigUIntType());
  if (keyword == SignedType::getMnemonic())
    return SignedType::get(ctx);
  if (keyword == UnsignedType::getMnemonic())
    return UnsignedType::get(ctx);
  if (keyword == IntBaseType::getMnemonic())
    return IntBaseType::get(ctx);
  if (keyword == UIntBaseType::getMnemonic())
    return UIntBaseType::get(ctx);
  if (keyword == BitVectorBaseType::getMnemonic())
    return BitVectorBaseType::get(ctx);
  if (keyword == LogicVectorBaseType::getMnemonic())
    return LogicVectorBaseType::get(ctx);
  // The project's own value types.
  if (keyword == FixedType::getMnemonic())
    return FixedType::parse(parser);
  if (keyword == UFixedType::getMnemonic())
    return UFixedType::parse(parser);
  return {};
}

/// Parses a type body after `!systemc.`.
static Type parseTypeBody(DialectAsmParser &parser, StringRef dialectName) {
  SMLoc loc = parser.getCurrentLocation();
  // The mnemonic named in the final message; it stays empty when no keyword
  // was read or when a type of the first group failed on its parameters.
  StringRef mnemonic;
  StringRef keyword;
  if (succeeded(parser.parseOptionalKeyword(&keyword))) {
    bool matched;
    Type type = parseFirstGroup(parser, keyword, matched);
    if (type)
      return type;
    if (!matched) {
      mnemonic = keyword;
      if (Type type = parseSecondGroup(parser, keyword))
        return type;
      // The project's own types come after the dialect's first ones, and a
      // failure in their parameters has been reported by their parsers.
      bool own;
      Type type = trelm::systemc::detail::parseOwnType(parser, keyword, own);
      if (own)
        return type;
    }
  }
  parser.emitError(loc) << "unknown type `" << mnemonic << "` in dialect `"
                        << dialectName << "`";
  return {};
}

Type SystemCDialect::parseType(DialectAsmParser &parser) const {
  // A body parsed before in this context gives the same type again, unless
  // it names an alias; bodies that do are never remembered, so they are
  // never found. Bare keywords are not looked up: they cost no more to parse.
  StringRef body = parser.getFullSymbolSpec();
  bool lookUp = body.contains('<');
  if (lookUp)
    if (Type type = typeTextCache->lookupParsed(body))
      return type;

  Type type = parseTypeBody(parser, getNamespace());
  if (!type)
    return {};
  // MLIR does not check that the body was read to its end: a type without
  // parameters would silently drop any that follow it.
  SMLoc end = parser.getCurrentLocation();
  if (end.getPointer() >= body.begin() && end.getPointer() < body.end()) {
    parser.emitError(end)
        << "type `" << body.take_front(end.getPointer() - body.begin()).rtrim()
        << "` takes no parameters";
    return {};
  }
  if (lookUp)
    typeTextCache->rememberParsed(body, type);
  return type;
}

void SystemCDialect::printType(Type type, DialectAsmPrinter &printer) const {
  // A module, port or signal type whose nested types print alike under any
  // printer is written from its form printed once.
  if (llvm::isa<ModuleType, InputType, InOutType, OutputType, SignalType>(type))
    if (std::optional<StringRef> text = typeTextCache->printedForm(type)) {
      printer.getStream() << *text;
      return;
    }

  if (llvm::isa<LogicType>(type)) {
    printer << LogicType::getMnemonic();
    return;
  }
  if (succeeded(trelm::systemc::detail::printOwnType(type, printer)))
    return;

  // Types with parameters: the mnemonic, then the type's own parameters.
  bool printed =
      llvm::TypeSwitch<Type, bool>(type)
          .Case<InputType, InOutType, OutputType, SignalType, ModuleType,
                IntType, UIntType, BigIntType, BigUIntType, BitVectorType,
                LogicVectorType, FixedType, UFixedType>([&](auto parametric) {
            printer << parametric.getMnemonic();
            parametric.print(printer);
            return true;
          })
          .Default([](Type) { return false; });
  if (printed)
    return;

  // Only the parameterless base classes reach here: the membership tests
  // also accept the width types, which were handled above.
  printer << llvm::TypeSwitch<Type, StringRef>(type)
                 .Case<IntBaseType, UIntBaseType, SignedType, UnsignedType,
                       BitVectorBaseType, LogicVectorBaseType>(
                     [](auto base) { return base.getMnemonic(); })
                 .Default([](Type) { return "<<UnknownType>>"; });
}
