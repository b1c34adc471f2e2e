//===- systemc-opt.cpp - The SystemC dialect's host tool ------------------===//
//
// MLIR's opt driver with the builtin, systemc, hw, emitc and func dialects.
//
//===----------------------------------------------------------------------===//

#include "hw/HWDialect.h"
#include "systemc/SystemCDialect.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/Tools/mlir-opt/MlirOptMain.h"
#include "mlir/Transforms/Passes.h"

int main(int argc, char **argv) {
  mlir::registerCanonicalizerPass();
  mlir::registerCSEPass();
  mlir::registerSymbolDCEPass();
  mlir::registerInlinerPass();

  mlir::DialectRegistry registry;
  registry.insert<trelm::systemc::SystemCDialect, trelm::hw::HWDialect,
                  mlir::emitc::EmitCDialect, mlir::func::FuncDialect>();

  return mlir::asMainReturnCode(mlir::MlirOptMain(
      argc, argv, "SystemC dialect optimizer driver\n", registry));
}
