//===- HWTypes.h - Hardware dialect types and alias-aware tests -*- C++ -*-===//

#ifndef TRELM_HW_HWTYPES_H
#define TRELM_HW_HWTYPES_H

#include "hw/HWDialect.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/Types.h"

#define GET_TYPEDEF_CLASSES
#include "hw/HWTypes.h.inc"

namespace trelm {
namespace hw {

/// Whether `type` is one of `Ts`, directly or behind any chain of type
/// aliases. The chain is followed iteratively, so deep alias nests cannot
/// exhaust the stack.
template <typename... Ts>
bool type_isa(mlir::Type type) {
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
template <typename T>
T type_cast(mlir::Type type) {
  while (!llvm::isa<T>(type))
    type = llvm::cast<TypeAliasType>(type).getInnerType();
  return llvm::cast<T>(type);
}

/// Like `type_cast`, but yields a null type when `type` is no `T` even behind
/// its aliases.
template <typename T>
T type_dyn_cast(mlir::Type type) {
  if (!type_isa<T>(type))
    return {};
  return type_cast<T>(type);
}

/// A type class that admits `BaseTy` itself or any alias of it.
template <typename BaseTy>
class TypeAliasOr : public mlir::Type {
public:
  using mlir::Type::Type;
  static bool classof(mlir::Type type) { return type_isa<BaseTy>(type); }
};

} // namespace hw
} // namespace trelm

#endif // TRELM_HW_HWTYPES_H
