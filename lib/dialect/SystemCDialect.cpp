//===- SystemCDialect.cpp - SystemC dialect and type dispatch -------------===//

#include "systemc/SystemCDialect.h"
#include "systemc/SystemCTypes.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace trelm::systemc;

#include "systemc/SystemCDialect.cpp.inc"

void SystemCDialect::initialize() {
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
  return {};
}

Type SystemCDialect::parseType(DialectAsmParser &parser) const {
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
    }
  }
  parser.emitError(loc) << "unknown type `" << mnemonic
                        << "` in dialect `" << getNamespace() << "`";
  return {};
}

void SystemCDialect::printType(Type type, DialectAsmPrinter &printer) const {
  if (llvm::isa<LogicType>(type)) {
    printer << LogicType::getMnemonic();
    return;
  }

  // Types with parameters: the mnemonic, then the type's own parameters.
  bool printed =
      llvm::TypeSwitch<Type, bool>(type)
          .Case<InputType, InOutType, OutputType, SignalType, ModuleType,
                IntType, UIntType, BigIntType, BigUIntType, BitVectorType,
                LogicVectorType>([&](auto parametric) {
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
