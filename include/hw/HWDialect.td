//===- HWDialect.td - Hardware dialect stand-in ------------*- tablegen -*-===//
//
// The small piece of the hardware dialect that the SystemC dialect talks to:
// type aliases, the inout type, and an external hardware module.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_HW_HWDIALECT_TD
#define TRELM_HW_HWDIALECT_TD

include "mlir/IR/OpBase.td"

def HW_Dialect : Dialect {
  let name = "hw";
  let cppNamespace = "::trelm::hw";
  let summary = "The hardware dialect layer the SystemC dialect relies on.";
  let description = [{
    A minimal hardware dialect: type aliases (`!hw.typealias`), the hardware
    inout type (`!hw.inout`) and external hardware modules
    (`hw.module.extern`) together with the interfaces that instances of
    generated simulation models need.
  }];
  let useDefaultTypePrinterParser = 1;
  let extraClassDeclaration = [{
    void registerTypes();
  }];
}

#endif // TRELM_HW_HWDIALECT_TD
