//===- InstanceImplementation.h - Instances of hardware modules -*- C++ -*-===//
//
// Services shared by operations that instantiate a module: the check of an
// instance against the hardware module it names, the diagnostic of a
// mismatch, and the result names.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_HW_INSTANCEIMPLEMENTATION_H
#define TRELM_HW_INSTANCEIMPLEMENTATION_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/SymbolTable.h"

namespace trelm {
namespace hw {
namespace instance_like_impl {

/// Starts an error of `instance` about the module it refers to, with the note
/// "module declared here" at `module`.
mlir::InFlightDiagnostic emitModuleMismatch(mlir::Operation *instance,
                                            mlir::Operation *module);

/// Checks that `instance` names a hardware module through `moduleName` and
/// matches its ports: the operand types, input names, result types and output
/// names in port order. The first mismatch is reported on `instance`, with a
/// note at the module. `parameters` is accepted for the interface's sake; the
/// modules of this layer have no parameters, so it is not looked at.
mlir::LogicalResult verifyInstanceOfHWModule(
    mlir::Operation *instance, mlir::FlatSymbolRefAttr moduleName,
    mlir::ValueRange inputs, mlir::TypeRange results, mlir::ArrayAttr argNames,
    mlir::ArrayAttr resultNames, mlir::ArrayAttr parameters,
    mlir::SymbolTableCollection &symbolTable);

/// Suggests `<instanceName>.<resultNames[i]>` as the name of result `i`.
void getAsmResultNames(mlir::OpAsmSetValueNameFn setNameFn,
                       llvm::StringRef instanceName,
                       mlir::ArrayAttr resultNames, mlir::ValueRange results);

} // namespace instance_like_impl
} // namespace hw
} // namespace trelm

#endif // TRELM_HW_INSTANCEIMPLEMENTATION_H
