//===- HWTypes.h - Hardware dialect types and alias-aware tests -*- C++ -*-===//

#ifndef TRELM_HW_HWTYPES_H
#define TRELM_HW_HWTYPES_H

#include "hw/HWDialect.h"
#include "hw/HWPorts.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/Types.h"

namespace mlir {
/// Lets walks and replacements of a module type reach its port names and
/// types.
template <> struct AttrTypeSubElementHandler<trelm::hw::ModulePort> {
  static void walk(const trelm::hw::ModulePort &port,
                   AttrTypeImmediateSubElementWalker &walker) {
    walker.walk(port.name);
    walker.walk(port.type);
  }
  static trelm::hw::ModulePort replace(const trelm::hw::ModulePort &port,
                                       AttrSubElementReplacements &attrRepls,
                                       TypeSubElementReplacements &typeRepls) {
    trelm::hw::ModulePort result = port;
    if (port.name)
      result.name = llvm::cast<StringAttr>(attrRepls.take_front(1)[0]);
    if (port.type)
      result.type = typeRepls.take_front(1)[0];
    return result;
  }
};
} // namespace mlir

#define GET_TYPEDEF_CLASSES
#include "hw/HWTypes.h.inc"

namespace trelm {
namespace hw {

/// Reads one port of a module signature: `in` or `out`, the port name (a
/// bare identifier or a quoted string), `:` and the type.
mlir::ParseResult parseModulePort(mlir::AsmParser &parser, ModulePort &port);

/// Writes a port in the form `parseModulePort` reads.
void printModulePort(mlir::AsmPrinter &printer, const ModulePort &port);

/// What `type` stands for behind any chain of type aliases (itself when it
/// is none; null stays null).
inline mlir::Type stripTypeAliases(mlir::Type type) {
  while (auto alias = llvm::dyn_cast_or_null<TypeAliasType>(type))
    type = alias.getInnerType();
  return type;
}

/// Whether `type` is one of `Ts`, directly or behind any chain of type
/// aliases. The chain is followed iteratively, so deep alias nests cannot
/// exhaust the stack.
template <typename... Ts> bool type_isa(mlir::Type type) {
  while (type) {
    if (llvm::isa<Ts...>(type))
      return true;
    auto alias = llvm::dyn_cast<TypeAliasType>(type);
    if (!alias)
      return false;
    type = alias.getInnerType();
  }
  return false;
}

/// Casts a type that `type_isa<T>` accepts to `T`, looking through aliases.
template <typename T> T type_cast(mlir::Type type) {
  while (!llvm::isa<T>(type))
    type = llvm::cast<TypeAliasType>(type).getInnerType();
  return llvm::cast<T>(type);
}

/// Like `type_cast`, but yields a null type when `type` is no `T` even behind
/// its aliases.
template <typename T> T type_dyn_cast(mlir::Type type) {
  if (!type_isa<T>(type))
    return {};
  return type_cast<T>(type);
}

/// A type class that admits `BaseTy` itself or any alias of it.
template <typename BaseTy> class TypeAliasOr : public mlir::Type {
public:
  using mlir::Type::Type;
  static bool classof(mlir::Type type) { return type_isa<BaseTy>(type); }
};

} // namespace hw
} // namespace trelm

#endif // TRELM_HW_HWTYPES_H
