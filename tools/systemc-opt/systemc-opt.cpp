//===- systemc-opt.cpp - The SystemC dialect's host tool ------------------===//
//
// MLIR's opt driver with the builtin, systemc, hw, emitc, func, cf and arith
// dialects.
//
//===----------------------------------------------------------------------===//

#include "hw/HWDialect.h"
#include "systemc/Passes.h"
#include "systemc/SystemCDialect.h"

#include "mlir/Dialect/Arith/IR/Arith.h"
#include "mlir/Dialect/ControlFlow/IR/ControlFlow.h"
#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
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
  mlir::registerCanonicalizerPass();
  mlir::registerCSEPass();
  mlir::registerSymbolDCEPass();
  mlir::registerInlinerPass();
  trelm::systemc::registerSystemCPasses();

  mlir::DialectRegistry registry;
  // arith holds the computations of the upstream designs that the benchmarks
  // measure the SystemC dialect against; cf the branches of functions that
  // MLIR's C++ emitter writes.
  registry.insert<trelm::systemc::SystemCDialect, trelm::hw::HWDialect,
                  mlir::emitc::EmitCDialect, mlir::func::FuncDialect,
                  mlir::cf::ControlFlowDialect, mlir::arith::ArithDialect>();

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
