//===- ToolOptions.cpp - The command line of the SystemC tools ------------===//

#include "ToolOptions.h"

#include "mlir/IR/MLIRContext.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/Support/CommandLine.h"

void trelm::systemc::prepareToolOptions() {
  // Everything registered before the tool's own code runs comes from LLVM's
  // shared library, which every MLIR tool loads whole.
  static constexpr llvm::StringRef kKept[] = {"help", "version", "color"};
  for (auto &entry : llvm::cl::getRegisteredOptions()) {
    llvm::cl::Option *option = entry.second;
    if (option->getOptionHiddenFlag() != llvm::cl::NotHidden)
      continue;
    if (llvm::is_contained(kKept, entry.first))
      continue;
    option->setHiddenFlag(llvm::cl::Hidden);
  }

  // A context takes its diagnostic settings from these options once they
  // are registered; registering them again in the driver changes nothing.
  mlir::registerMLIRContextCLOptions();
  auto &options = llvm::cl::getRegisteredOptions();
  auto it = options.find("mlir-print-op-on-diagnostic");
  if (it != options.end())
    static_cast<llvm::cl::opt<bool> *>(it->second)->setInitialValue(false);
}
