//===- StorageReads.h - Effects of operations that read storage -*- C++ -*-===//
//
// A `systemc.cpp.variable` or a `systemc.cpp.member_access` stands for
// storage that an assignment changes, while the SSA value stays the same: an
// operation that computes with such an operand reads that storage at its own
// place. Declaring the read keeps DCE's freedom (an unused read is dead) while
// CSE no longer takes a value computed before an assignment for one computed
// after it.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_LIB_OPS_STORAGEREADS_H
#define TRELM_SYSTEMC_LIB_OPS_STORAGEREADS_H

#include "systemc/SystemCOps.h"

namespace trelm {
namespace systemc {

/// Whether `value` is a variable or member: storage that an assignment in
/// between may change, so that two reads of it are not one.
inline bool isStorageOperand(mlir::Value value) {
  return mlir::isa_and_nonnull<VariableOp, MemberAccessOp>(
      value.getDefiningOp());
}

/// Adds a read of the storage that each operand of `op` denotes; nothing for
/// an operation without such operands, which stays free of effects.
inline void
addStorageReads(mlir::Operation *op,
                llvm::SmallVectorImpl<mlir::SideEffects::EffectInstance<
                    mlir::MemoryEffects::Effect>> &effects) {
  for (mlir::OpOperand &operand : op->getOpOperands())
    if (isStorageOperand(operand.get()))
      effects.emplace_back(mlir::MemoryEffects::Read::get(), &operand,
                           mlir::SideEffects::DefaultResource::get());
}

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_LIB_OPS_STORAGEREADS_H
