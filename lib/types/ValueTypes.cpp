//===- ValueTypes.cpp - SystemC value types and bit widths ----------------===//

#include "systemc/SystemCTypes.h"

#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace trelm::systemc;

//===----------------------------------------------------------------------===//
// Class membership
//===----------------------------------------------------------------------===//

bool ValueBaseType::classof(Type type) {
  // The four base types listed first already accept their width types through their own `classof`.
  // Bit vectors, logic vectors and `LogicType` are not value types here.
  return llvm::isa<SignedType, UnsignedType, IntBaseType, UIntBaseType,
                   BigIntType, BigUIntType, IntType, UIntType>(type);
}

// Compares type IDs directly. An `isa<BaseTy>` here would call the `classof` that called this
// helper and recurse without end.
template <typename BaseTy, typename WidthTy>
static bool isBaseOrWidth(Type type) {
  TypeID id = type.getTypeID();
  return id == TypeID::get<BaseTy>() || id == TypeID::get<WidthTy>();
}

// An `IntType` therefore also passes `isa<IntBaseType>`. Code that treats the two differently must
// test for `IntType` first.
bool IntBaseType::classof(Type type) {
  return isBaseOrWidth<IntBaseType, IntType>(type);
}
bool UIntBaseType::classof(Type type) {
  return isBaseOrWidth<UIntBaseType, UIntType>(type);
}
// The arbitrary-width `BigIntType` belongs to this base and not to `IntBaseType`, so a test for
// one family does not catch the other.
bool SignedType::classof(Type type) {
  return isBaseOrWidth<SignedType, BigIntType>(type);
}
bool UnsignedType::classof(Type type) {
  return isBaseOrWidth<UnsignedType, BigUIntType>(type);
}
bool BitVectorBaseType::classof(Type type) {
  return isBaseOrWidth<BitVectorBaseType, BitVectorType>(type);
}
bool LogicVectorBaseType::classof(Type type) {
  return isBaseOrWidth<LogicVectorBaseType, LogicVectorType>(type);
}

//===----------------------------------------------------------------------===//
// Width parameter
//===----------------------------------------------------------------------===//

static ParseResult parseWidth(AsmParser &parser, unsigned &width) {
  // A parse result converts to true on failure, so `||` stops at the first part that fails.
  // `width` may be read only after success.
  return failure(parser.parseLess() || parser.parseInteger(width) ||
                 parser.parseGreater());
}

// Writes the form that `parseWidth` reads, such as `<12>`, so the two must change together.
static void printWidth(AsmPrinter &printer, unsigned width) {
  printer << '<' << width << '>';
}

// The width types share a hand-written storage, so their accessor and
// parameter syntax are written here.
#define WIDTH_TYPE_DEFINITION(TypeTy)                                          \
  unsigned TypeTy::getWidth() const { return getImpl()->width; }               \
  Type TypeTy::parse(AsmParser &parser) {                                      \
    unsigned width;                                                            \
    if (failed(parseWidth(parser, width)))                                     \
      return {};                                                               \
    return TypeTy::get(parser.getContext(), width);                            \
  }                                                                            \
  void TypeTy::print(AsmPrinter &printer) const {                              \
    printWidth(printer, getWidth());                                           \
  }

// Each line defines `getWidth`, `parse` and `print` for one type. A new width type also needs a
// case in `getBitWidth`, and a place in its base's `classof` if it has one.
WIDTH_TYPE_DEFINITION(IntType)
WIDTH_TYPE_DEFINITION(UIntType)
WIDTH_TYPE_DEFINITION(BigIntType)
WIDTH_TYPE_DEFINITION(BigUIntType)
WIDTH_TYPE_DEFINITION(BitVectorType)
WIDTH_TYPE_DEFINITION(LogicVectorType)

#undef WIDTH_TYPE_DEFINITION

//===----------------------------------------------------------------------===//
// Bit width
//===----------------------------------------------------------------------===//

std::optional<uint64_t> trelm::systemc::getBitWidth(Type type) {
  // Built-in integers are handled apart from the SystemC types and count their width whatever
  // their signedness: `i8` and `ui8` both give 8.
  if (auto integer = llvm::dyn_cast<IntegerType>(type))
    return integer.getWidth();
  // Only the width types are listed, so a base such as `IntBaseType`, which carries no width,
  // falls through to `nullopt`. A `BitVectorType` of width 100 gives 100.
  return llvm::TypeSwitch<Type, std::optional<uint64_t>>(type)
      .Case<IntType, UIntType, BigIntType, BigUIntType, BitVectorType,
            LogicVectorType>(
          [](auto widthType) -> uint64_t { return widthType.getWidth(); })
      .Case<LogicType>([](auto) -> uint64_t { return 1; })
      .Default([](Type) { return std::nullopt; });
}
