//===- ArgumentNames.h - The names a body gives its arguments ---*- C++ -*-===//
//
// What a module and a C++ function check of the names they give the
// arguments of their body: their ports and their parameters.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_LIB_OPS_ARGUMENTNAMES_H
#define TRELM_SYSTEMC_LIB_OPS_ARGUMENTNAMES_H

#include "systemc/SystemCOpInterfaces.h"

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/Operation.h"

namespace trelm {
namespace systemc {

/// Reports the first empty name among `names` at `op`: "<kind> name must not
/// be empty".
inline mlir::LogicalResult verifyNamesNotEmpty(mlir::Operation *op,
                                               mlir::ArrayAttr names,
                                               llvm::StringRef kind) {
  for (mlir::Attribute name : names)
    if (llvm::cast<mlir::StringAttr>(name).getValue().empty())
      return op->emitOpError() << kind << " name must not be empty";
  return mlir::success();
}

/// The unique-name check over the body of `op`, whose arguments `names`
/// declares first; every diagnostic it reports has the note "in <kind>
/// '@<symbol>'" at `op`.
inline mlir::LogicalResult verifyUniqueNamesInBody(mlir::Operation *op,
                                                   mlir::ArrayAttr names,
                                                   llvm::StringRef kind,
                                                   llvm::StringRef symbol) {
  return verifyUniqueNamesInRegion(
      op, names, [&](mlir::InFlightDiagnostic &diag) {
        diag.attachNote(op->getLoc())
            << "in " << kind << " '@" << symbol << "'";
      });
}

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_LIB_OPS_ARGUMENTNAMES_H
