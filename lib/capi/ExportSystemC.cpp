//===- ExportSystemC.cpp - SystemC C++ from the dialect, from C -----------===//

#include "systemc-c/ExportSystemC.h"
#include "systemc/EmissionRules.h"
#include "systemc/ExportSystemC.h"

#include "mlir/CAPI/IR.h"
#include "mlir/CAPI/Support.h"
#include "mlir/CAPI/Utils.h"

MlirLogicalResult mlirExportSystemC(MlirModule module,
                                    MlirStringCallback callback,
                                    void *userData) {
  mlir::detail::CallbackOstream stream(callback, userData);
  return wrap(trelm::systemc::exportSystemC(unwrap(module), stream));
}
