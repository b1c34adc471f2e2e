//===- systemc-opt.cpp - The SystemC dialect's host tool ------------------===//
//
// MLIR's opt driver with the dialects of SystemC models (builtin, systemc,
// hw, emitc, func, cf and arith), MLIR's general passes and the dialect's
// own.
//
//===----------------------------------------------------------------------===//

#include "ToolOptions.h"
#include "systemc/Passes.h"
#include "systemc/Registration.h"

#include "mlir/IR/DialectRegistry.h"
#include "mlir/Tools/mlir-opt/MlirOptMain.h"
#include "mlir/Transforms/Passes.h"
#include "llvm/Support/ProgramStack.h"
#include "llvm/Support/Signals.h"

// MLIR's parser recurses once per level of region nesting, with about 3 KiB
// of stack each: on a main thread's usual 8 MiB it stops at about 3,000
// levels. The driver runs on a stack 32 times as large, which takes designs
// nested tens of thousands of levels deep.
static constexpr unsigned kStackSize = 256u << 20;

int main(int argc, char **argv) {
  trelm::systemc::prepareToolOptions();
  mlir::registerCanonicalizerPass();
  mlir::registerCSEPass();
  mlir::registerSymbolDCEPass();
  mlir::registerInlinerPass();
  trelm::systemc::registerSystemCPasses();

  mlir::DialectRegistry registry;
  trelm::systemc::registerDialects(registry);

  // The crash handlers, and the alternate signal stack they run on, belong
  // to this thread: set up on the worker, they would replace the one that a
  // sanitizer runtime gave it, which then fails to free it when the worker
  // ends.
  llvm::sys::PrintStackTraceOnErrorSignal(argv[0]);

  int status = 1;
  llvm::runOnNewStack(kStackSize, [&] {
    status = mlir::asMainReturnCode(mlir::MlirOptMain(
        argc, argv, "SystemC dialect optimizer driver\n", registry));
  });
  return status;
}
