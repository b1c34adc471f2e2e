//===- SystemCOpInterfaces.h - SystemC operation interfaces -----*- C++ -*-===//

#ifndef TRELM_SYSTEMC_SYSTEMCOPINTERFACES_H
#define TRELM_SYSTEMC_SYSTEMCOPINTERFACES_H

#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/OpDefinition.h"
#include "llvm/ADT/STLFunctionalExtras.h"

namespace trelm {
namespace systemc {
namespace detail {
/// The name-declaration trait check: the `name` attribute must not be empty.
mlir::LogicalResult verifyNameDecl(mlir::Operation *op);
} // namespace detail
} // namespace systemc
} // namespace trelm

#include "systemc/SystemCOpInterfaces.h.inc"

namespace trelm {
namespace systemc {

/// Checks that the argument names of `operation`'s single region and the
/// names declared by the operations nested in it are unique. Declarations
/// placed directly in a `systemc.module` share one scope with the arguments;
/// every other declaration shares one with the arguments, the module-level
/// declarations before it and the other declarations of the same member.
/// `attachNote` may add to every diagnostic reported.
mlir::LogicalResult verifyUniqueNamesInRegion(
    mlir::Operation *operation, mlir::ArrayAttr argNames,
    llvm::function_ref<void(mlir::InFlightDiagnostic &)> attachNote);

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_SYSTEMCOPINTERFACES_H
