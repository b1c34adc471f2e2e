//===- ToolOptions.cpp - The command line of the SystemC tools ------------===//

#include "ToolOptions.h"

#include "mlir/IR/MLIRContext.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/WithColor.h"

void trelm::systemc::prepareToolOptions() {
  // Everything registered before the tool's own code runs comes from LLVM's
  // shared library, which every MLIR tool loads whole. LLVM's own function
  // hides it: some of those options are objects of classes without RTTI
  // (Polly's), which the sanitizers' checks of our code would take for
  // corrupt ones.
  llvm::cl::HideUnrelatedOptions(llvm::getColorCategory());

  // A context takes its diagnostic settings from these options once they
  // are registered; registering them again in the driver changes nothing.
  mlir::registerMLIRContextCLOptions();
  auto &options = llvm::cl::getRegisteredOptions();
  auto it = options.find("mlir-print-op-on-diagnostic");
  if (it != options.end())
    static_cast<llvm::cl::opt<bool> *>(it->second)->setInitialValue(false);
}
