//===- HWOpInterfaces.td - Hardware module interfaces ------*- tablegen -*-===//

#ifndef TRELM_HW_HWOPINTERFACES_TD
#define TRELM_HW_HWOPINTERFACES_TD

include "mlir/IR/OpBase.td"

def PortList : OpInterface<"PortList"> {
  let cppNamespace = "::trelm::hw";
  let description = [{
    An operation that can report the ports of a module as port records.
  }];
  let methods = [
    InterfaceMethod<"The module's ports, in port order.",
      "::llvm::SmallVector<::trelm::hw::PortInfo>", "getPortList">,
  ];
}

def HWModuleLike : OpInterface<"HWModuleLike"> {
  let cppNamespace = "::trelm::hw";
  let description = [{
    A hardware module: a symbol whose port signature instances are checked
    against.
  }];
  let methods = [
    InterfaceMethod<"The module's port signature.",
      "::trelm::hw::ModuleType", "getHWModuleType">,
  ];
}

#endif // TRELM_HW_HWOPINTERFACES_TD
