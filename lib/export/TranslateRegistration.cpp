//===- TranslateRegistration.cpp - The --export-systemc translation -------===//

#include "systemc/ExportSystemC.h"
#include "systemc/SystemCDialect.h"

#include "hw/HWDialect.h"
#include "mlir/Dialect/Arith/IR/Arith.h"
#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/Tools/mlir-translate/Translation.h"

using namespace mlir;

void trelm::systemc::registerToSystemCTranslation() {
  static TranslateFromMLIRRegistration registration(
      "export-systemc", "Emit SystemC C++ from the systemc dialect",
      [](Operation *op, raw_ostream &os) -> LogicalResult {
        auto module = dyn_cast<ModuleOp>(op);
        if (!module)
          return op->emitError("expected a builtin module");
        return exportSystemC(module, os);
      },
      [](DialectRegistry &registry) {
        registry.insert<SystemCDialect, hw::HWDialect, emitc::EmitCDialect,
                        func::FuncDialect, arith::ArithDialect>();
      });
}
