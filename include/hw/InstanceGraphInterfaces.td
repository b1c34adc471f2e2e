//===- InstanceGraphInterfaces.td - Modules and instances --*- tablegen -*-===//

#ifndef TRELM_HW_INSTANCEGRAPHINTERFACES_TD
#define TRELM_HW_INSTANCEGRAPHINTERFACES_TD

include "mlir/IR/OpBase.td"

def ModuleOpInterface : OpInterface<"ModuleOpInterface"> {
  let cppNamespace = "::trelm::igraph";
  let description = [{
    A module that other modules can instantiate.
  }];
  let methods = [
    InterfaceMethod<"The name of the module.",
      "::llvm::StringRef", "getModuleName">,
    InterfaceMethod<"The name of the module as an attribute.",
      "::mlir::StringAttr", "getModuleNameAttr">,
  ];
}

def InstanceOpInterface : OpInterface<"InstanceOpInterface"> {
  let cppNamespace = "::trelm::igraph";
  let description = [{
    An instance of one of a list of modules.
  }];
  let methods = [
    InterfaceMethod<"The name of the instance.",
      "::llvm::StringRef", "getInstanceName">,
    InterfaceMethod<"The name of the instance as an attribute.",
      "::mlir::StringAttr", "getInstanceNameAttr">,
    InterfaceMethod<"The names of the modules the instance may refer to.",
      "::llvm::SmallVector<::llvm::StringRef, 1>", "getReferencedModuleNames">,
    InterfaceMethod<"The names of the referenced modules as an array of "
                    "string attributes.",
      "::mlir::ArrayAttr", "getReferencedModuleNamesAttr">,
  ];
  let verify = [{
    auto names = ::llvm::cast<InstanceOpInterface>($_op)
                     .getReferencedModuleNamesAttr();
    if (!names || names.empty())
      return $_op->emitOpError(
          "expected a non-empty list of referenced modules");
    return ::mlir::success();
  }];
}

#endif // TRELM_HW_INSTANCEGRAPHINTERFACES_TD
