//===- Registration.cpp - The dialects of the SystemC tools, from C -------===//

#include "systemc-c/Registration.h"
#include "systemc/Registration.h"

#include "hw/HWDialect.h"

#include "mlir/CAPI/IR.h"
#include "mlir/CAPI/Registration.h"

MLIR_DEFINE_CAPI_DIALECT_REGISTRATION(HW, hw, trelm::hw::HWDialect)

void mlirRegisterSystemCDialects(MlirDialectRegistry registry) {
  trelm::systemc::registerDialects(*unwrap(registry));
}
