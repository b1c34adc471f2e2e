//===- ProcessChecks.h - Where process operations may stand -----*- C++ -*-===//
//
// The checks that the operations of processes share: a wait stands in a
// member function that runs as a thread, a next trigger in one that runs
// as a method, and what applies to the process registered last follows a
// registration.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_LIB_OPS_PROCESSCHECKS_H
#define TRELM_SYSTEMC_LIB_OPS_PROCESSCHECKS_H

#include "systemc/SystemCOps.h"

namespace trelm {
namespace systemc {

/// The nearest `systemc.func` or `systemc.cpp.func` that holds `op` in its
/// body, reached without leaving the module member that holds `op` (a
/// constructor or destructor is no function) or crossing an operation
/// isolated from above; null if there is none.
mlir::Operation *getEnclosingFunction(mlir::Operation *op,
                                      bool orFreeFunction = false);

/// `op` may suspend its process, which only a thread does: it must stand in
/// a `systemc.func` that no `systemc.method` registers. `what` says what
/// the operation does there ("waits", "may wait").
mlir::LogicalResult verifyInThread(mlir::Operation *op,
                                   llvm::StringRef what = "waits");

/// `op` sets the next trigger of its process, which only a method has: it
/// must stand in a `systemc.func` that no `systemc.thread` or
/// `systemc.cthread` registers.
mlir::LogicalResult verifyInMethod(mlir::Operation *op);

/// `op` applies to the process registered last in its constructor, which
/// must be there.
mlir::LogicalResult verifyAfterRegistration(mlir::Operation *op);

/// A length of time that `op` takes: a constant one below zero has no
/// `sc_core::sc_time`, which SystemC makes an enormous one of.
mlir::LogicalResult verifyDelay(mlir::Operation *op, mlir::Value delay,
                                TimeUnit unit);

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_LIB_OPS_PROCESSCHECKS_H
