//===- systemc-translate.cpp - SystemC C++ from the systemc dialect -------===//
//
// MLIR's translate driver with `--export-systemc`: reads IR of the dialects
// of systemc-opt (builtin, systemc, hw, emitc, func, cf and arith) and writes
// the SystemC C++ header of the model.
//
//===----------------------------------------------------------------------===//

#include "OutputReplacement.h"
#include "ToolOptions.h"

#include "systemc/ExportSystemC.h"

#include "mlir/Tools/mlir-translate/MlirTranslateMain.h"
#include "llvm/Support/ProgramStack.h"
#include "llvm/Support/Signals.h"

// As for systemc-opt: the parser recurses once per level of nesting.
static constexpr unsigned kStackSize = 256u << 20;

int main(int argc, char **argv) {
  trelm::systemc::prepareToolOptions();
  trelm::systemc::registerToSystemCTranslation();

  // The crash handlers, and the alternate signal stack they run on, belong
  // to this thread: set up on the worker (the driver does so when nothing
  // has), they would replace the one that a sanitizer runtime gave it,
  // which then fails to free it when the worker ends.
  llvm::sys::PrintStackTraceOnErrorSignal(argv[0]);

  // A failed run leaves the file that `-o` names as it was.
  trelm::OutputReplacement output(argc, argv);
  int status = 1;
  llvm::runOnNewStack(kStackSize, [&] {
    status = mlir::failed(mlir::mlirTranslateMain(
        output.getArgc(), output.getArgv(), "SystemC translation driver\n"));
  });
  if (status == 0) {
    if (llvm::Error error = output.commit()) {
      llvm::errs() << llvm::toString(std::move(error)) << '\n';
      status = 1;
    }
  }
  return status;
}
