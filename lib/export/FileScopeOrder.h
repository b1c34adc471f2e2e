//===- FileScopeOrder.h - The order of the top-level operations -*- C++ -*-===//
//
// Which top-level operation of the header comes when: each after what it
// depends on (a class after the classes of its members), the IR's order
// otherwise, and an error where dependencies make a cycle.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_LIB_EXPORT_FILESCOPEORDER_H
#define TRELM_SYSTEMC_LIB_EXPORT_FILESCOPEORDER_H

#include "mlir/IR/Block.h"
#include "mlir/Support/LLVM.h"
#include "llvm/ADT/STLFunctionalExtras.h"

namespace trelm {
namespace systemc {

/// That a top-level operation must come after top-level operation `on`,
/// because of `where`, nested in it.
struct FileScopeDependency {
  mlir::Operation *on;
  mlir::Operation *where;
};

/// Calls `emit` for each operation of `body` (the top level of the module),
/// each after those it depends on, keeping the IR order otherwise: an
/// operation whose dependencies come later in the IR waits until they are
/// out, so nothing moves ahead of what precedes it in the IR. An operation's
/// dependencies are asked of `collect` when the IR order reaches it, just
/// before it could be emitted. What still waits at the end waits on a cycle
/// of dependencies, which `reportCycle` reports: `cycle` holds top-level
/// operations that each depend on the next, and the last, which holds
/// `where`, depends on the first. The cycle is the one reached first in the
/// IR order, from its earliest operation through the first dependency of
/// each that stays in the cycle.
mlir::LogicalResult emitInFileScopeOrder(
    mlir::Block &body,
    llvm::function_ref<mlir::LogicalResult(
        mlir::Operation *, llvm::SmallVectorImpl<FileScopeDependency> &)>
        collect,
    llvm::function_ref<mlir::LogicalResult(mlir::Operation *)> emit,
    llvm::function_ref<mlir::LogicalResult(
        mlir::Operation *where, llvm::ArrayRef<mlir::Operation *> cycle)>
        reportCycle);

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_LIB_EXPORT_FILESCOPEORDER_H
