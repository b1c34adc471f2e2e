//===- SystemCOpInterfaces.td - Operation interfaces -------*- tablegen -*-===//

#ifndef TRELM_SYSTEMC_SYSTEMCOPINTERFACES_TD
#define TRELM_SYSTEMC_SYSTEMCOPINTERFACES_TD

include "mlir/IR/OpBase.td"

def SystemCNameDeclOpInterface : OpInterface<"SystemCNameDeclOpInterface"> {
  let cppNamespace = "::trelm::systemc";
  let description = [{
    A declaration of a named entity of the SystemC model: a sub-module
    instance, a member function, a signal or a variable. Its name, held by the
    inherent attribute `name`, must not be empty and takes part in the
    unique-name check of the enclosing module or function.
  }];
  let methods = [
    InterfaceMethod<"The declared name.", "::llvm::StringRef", "getName">,
    InterfaceMethod<"The declared name as an attribute.",
      "::mlir::StringAttr", "getNameAttr">,
  ];
  let verify = [{
    return ::trelm::systemc::detail::verifyNameDecl($_op);
  }];
}

#endif // TRELM_SYSTEMC_SYSTEMCOPINTERFACES_TD
