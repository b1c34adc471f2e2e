//===- systemc-lsp-server.cpp - Editor support for the SystemC dialect ----===//
//
// MLIR's language server with the builtin, systemc, hw, emitc and func
// dialects: diagnostics, hovers and go-to-definition for .mlir files.
//
//===----------------------------------------------------------------------===//

#include "hw/HWDialect.h"
#include "systemc/SystemCDialect.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/Tools/mlir-lsp-server/MlirLspServerMain.h"

int main(int argc, char **argv) {
  mlir::DialectRegistry registry;
  registry.insert<trelm::systemc::SystemCDialect, trelm::hw::HWDialect,
                  mlir::emitc::EmitCDialect, mlir::func::FuncDialect>();
  return mlir::failed(mlir::MlirLspServerMain(argc, argv, registry));
}
