//===- HWSymbolCache.h - Name to definition cache for modules ---*- C++ -*-===//

#ifndef TRELM_HW_HWSYMBOLCACHE_H
#define TRELM_HW_HWSYMBOLCACHE_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/Operation.h"
#include "llvm/ADT/DenseMap.h"

namespace trelm {
namespace hw {

/// Maps symbol names to the operations that define them, so that passes that
/// resolve many references to the same modules look each one up once. The
/// cache is filled with `addDefinition` and then frozen; it does not follow
/// later changes to the IR.
class HWSymbolCache {
public:
  /// Records `op` as the definition of `name`. The first definition of a
  /// name is kept, as a symbol table would find it.
  void addDefinition(mlir::StringAttr name, mlir::Operation *op) {
    if (name && op)
      definitions.try_emplace(name, op);
  }

  /// Marks the end of filling the cache.
  void freeze() { frozen = true; }
  bool isFrozen() const { return frozen; }

  /// The operation defining `name`, or null when none was recorded.
  mlir::Operation *getDefinition(mlir::StringAttr name) const {
    return definitions.lookup(name);
  }
  /// The operation defining the symbol `name` refers to, or null.
  mlir::Operation *getDefinition(mlir::FlatSymbolRefAttr name) const {
    return name ? getDefinition(name.getAttr()) : nullptr;
  }

private:
  llvm::DenseMap<mlir::StringAttr, mlir::Operation *> definitions;
  bool frozen = false;
};

} // namespace hw
} // namespace trelm

#endif // TRELM_HW_HWSYMBOLCACHE_H
