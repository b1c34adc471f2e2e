//===- SystemCTypes.h - SystemC dialect types -------------------*- C++ -*-===//

#ifndef TRELM_SYSTEMC_SYSTEMCTYPES_H
#define TRELM_SYSTEMC_SYSTEMCTYPES_H

#include "systemc/SystemCDialect.h"
#include "systemc/SystemCEnums.h"

#include "hw/HWTypes.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/BuiltinTypes.h"
#include "mlir/IR/DialectImplementation.h"
#include "mlir/IR/TypeSupport.h"
#include "mlir/IR/Types.h"
#include "llvm/ADT/Hashing.h"

#include <optional>

namespace trelm {
namespace systemc {
namespace detail {

/// A port of a `ModuleType`: its name and its type.
struct PortInfo {
  mlir::StringAttr name;
  mlir::Type type;
};

inline bool operator==(const PortInfo &lhs, const PortInfo &rhs) {
  return lhs.name == rhs.name && lhs.type == rhs.type;
}
inline bool operator!=(const PortInfo &lhs, const PortInfo &rhs) {
  return !(lhs == rhs);
}

inline llvm::hash_code hash_value(const PortInfo &port) {
  return llvm::hash_combine(port.name, port.type);
}

/// Storage shared by the six value types that carry a bit width.
struct IntegerWidthStorage : public mlir::TypeStorage {
  using KeyTy = unsigned;

  explicit IntegerWidthStorage(unsigned width) : width(width) {}

  bool operator==(const KeyTy &key) const { return key == width; }
  static llvm::hash_code hashKey(const KeyTy &key) {
    return llvm::hash_value(key);
  }
  static IntegerWidthStorage *construct(mlir::TypeStorageAllocator &allocator,
                                        const KeyTy &key) {
    return new (allocator.allocate<IntegerWidthStorage>())
        IntegerWidthStorage(key);
  }
  KeyTy getAsKey() const { return width; }

  unsigned width;
};

} // namespace detail

/// The SystemC `sc_value_base` family: the eight integer classes. Never
/// registered or constructed on its own; it only classifies.
class ValueBaseType : public mlir::Type {
public:
  using mlir::Type::Type;
  static bool classof(mlir::Type type);
};

} // namespace systemc
} // namespace trelm

#define GET_TYPEDEF_CLASSES
#include "systemc/SystemCTypes.h.inc"

namespace trelm {
namespace systemc {

/// The carried type of an in, out, inout or signal type; a null type for any
/// other type (aliases are not looked through).
mlir::Type getSignalBaseType(mlir::Type type);

/// The bit width of a builtin integer or of a SystemC value type that has one.
std::optional<uint64_t> getBitWidth(mlir::Type type);

namespace detail {
/// The project's own types (ChannelTypes.td), which read and write their own
/// parameters after the mnemonic, as ODS generates them. Parsing gives null
/// with `matched` false for a mnemonic of none of them; printing fails for a
/// type that is none of them.
mlir::Type parseOwnType(mlir::AsmParser &parser, llvm::StringRef mnemonic,
                        bool &matched);
mlir::LogicalResult printOwnType(mlir::Type type, mlir::AsmPrinter &printer);
} // namespace detail

/// Reads the `<W>` parameter of a width type after its mnemonic.
template <typename TypeTy>
mlir::ParseResult parseIntegerOrBitVector(mlir::DialectAsmParser &parser,
                                          mlir::Type &type) {
  unsigned width;
  if (parser.parseLess() || parser.parseInteger(width) || parser.parseGreater())
    return mlir::failure();
  type = TypeTy::get(parser.getContext(), width);
  return mlir::success();
}

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_SYSTEMCTYPES_H
