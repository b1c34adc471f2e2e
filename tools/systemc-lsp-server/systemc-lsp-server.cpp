//===- systemc-lsp-server.cpp - Editor support for the SystemC dialect ----===//
//
// MLIR's language server with the dialects of systemc-opt: diagnostics,
// hovers and go-to-definition for .mlir files.
//
//===----------------------------------------------------------------------===//

#include "ToolOptions.h"
#include "systemc/Registration.h"

#include "mlir/IR/DialectRegistry.h"
#include "mlir/Tools/mlir-lsp-server/MlirLspServerMain.h"

int main(int argc, char **argv) {
  trelm::systemc::prepareToolOptions();
  mlir::DialectRegistry registry;
  trelm::systemc::registerDialects(registry);
  return mlir::failed(mlir::MlirLspServerMain(argc, argv, registry));
}
