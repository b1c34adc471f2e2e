//===- systemc-opt.cpp - The SystemC dialect's host tool ------------------===//
//
// MLIR's opt driver with the builtin, systemc, hw, emitc, func and arith
// dialects.
//
//===----------------------------------------------------------------------===//

#include "hw/HWDialect.h"
#include "systemc/SystemCDialect.h"

#include "mlir/Dialect/Arith/IR/Arith.h"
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
  // arith holds the computations of the upstream designs that the benchmarks
  // measure the SystemC dialect against.
  registry.insert<trelm::systemc::SystemCDialect, trelm::hw::HWDialect,
                  mlir::emitc::EmitCDialect, mlir::func::FuncDialect,
                  mlir::arith::ArithDialect>();

  return mlir::asMainReturnCode(mlir::MlirOptMain(
      argc, argv, "SystemC dialect optimizer driver\n", registry));
}
