//===- ExportSystemC.cpp - SystemC C++ from the dialect, from C -----------===//

#include "systemc-c/ExportSystemC.h"
#include "systemc/EmissionRules.h"
#include "systemc/ExportSystemC.h"

#include "mlir/CAPI/IR.h"
#include "mlir/CAPI/Support.h"
#include "mlir/CAPI/Utils.h"
#include "mlir/IR/BuiltinOps.h"

// C entry points that turn a module into SystemC C++, either streamed piece by piece through a
// callback or written as several files into a directory. Both unwrap the C handles, run the C++
// exporter and pass its success or failure back.
MlirLogicalResult mlirExportSystemC(MlirModule module,
                                    MlirStringCallback callback,
                                    void *userData) {
  mlir::detail::CallbackOstream stream(callback, userData);
  return wrap(trelm::systemc::exportSystemC(unwrap(module), stream));
}

MlirLogicalResult mlirExportSplitSystemC(MlirModule module,
                                         MlirStringRef directory,
                                         MlirStringRef name, size_t fileSize) {
  trelm::systemc::SplitOutputOptions options;
  if (name.length)
    options.name = unwrap(name).str();
  // Zero, like an empty name above, leaves the field as SplitOutputOptions initialises it.
  if (fileSize)
    options.fileSize = fileSize;
  std::vector<trelm::systemc::SplitOutputFile> files;
  mlir::ModuleOp op = unwrap(module);
  if (mlir::failed(trelm::systemc::exportSplitSystemC(op, files, options)))
    return wrap(mlir::failure());
  if (llvm::Error error =
          trelm::systemc::writeSplitOutput(files, unwrap(directory))) {
    // An llvm::Error must be consumed before it is destroyed; toString does that, and the text
    // becomes a diagnostic on the module.
    op.emitError(llvm::toString(std::move(error)));
    return wrap(mlir::failure());
  }
  return wrap(mlir::success());
}
