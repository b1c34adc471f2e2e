//===- InstanceOps.td - Instances and port binding ---------*- tablegen -*-===//

#ifndef TRELM_SYSTEMC_INSTANCEOPS_TD
#define TRELM_SYSTEMC_INSTANCEOPS_TD

include "hw/InstanceGraphInterfaces.td"

def InstanceDeclOp : SystemCOp<"instance.decl", [
    HasParent<"SCModuleOp">,
    DeclareOpInterfaceMethods<SymbolUserOpInterface>,
    DeclareOpInterfaceMethods<InstanceOpInterface>
  ] # NameDeclTraits> {
  let summary = "Declare an instance of a SystemC module";
  let description = [{
    Declares a named instance of another module, a sub-module member of the
    enclosing module. The result stands for the instance; its type restates
    the instantiated module's name, port types and port names, which symbol
    verification checks against the referenced `systemc.module`. The
    instance's name travels as the result's SSA name.

    ```mlir
    %adder = systemc.instance.decl @Adder : !systemc.module<Adder(a: !systemc.in<i32>, sum: !systemc.out<i32>)>
    ```
  }];

  let arguments = (ins StrAttr:$name, FlatSymbolRefAttr:$moduleName);
  let results = (outs ModuleType:$instanceHandle);
  let assemblyFormat = [{
    `` custom<ImplicitSSAName>($name) $moduleName attr-dict `:`
    qualified(type($instanceHandle))
  }];

  let builders = [
    OpBuilder<(ins
      "::mlir::StringAttr":$name, "::mlir::FlatSymbolRefAttr":$moduleName,
      "::llvm::ArrayRef<::trelm::systemc::detail::PortInfo>":$ports)>
  ];

  let extraClassDeclaration = [{
    /// The ports of the referenced module as the module reports them; empty
    /// when the reference does not resolve to a module that can list them.
    ::llvm::SmallVector<::trelm::hw::PortInfo> getPortList();

    /// The referenced module: from `cache` when it knows the name, otherwise
    /// from the symbol table of the enclosing builtin module. Null when
    /// neither has it.
    ::mlir::Operation *
    getReferencedModuleCached(const ::trelm::hw::HWSymbolCache *cache);
  }];
  let extraClassDefinition = nameDeclDefinition;
}

def BindPortOp : SystemCOp<"instance.bind_port", [HasParent<"CtorOp">]> {
  let summary = "Bind a port of a sub-module instance to a channel";
  let description = [{
    Binds one port of an instance to a port of the enclosing module or to a
    signal, as a SystemC module constructor does. The port is kept as an index
    into the instance type's port list; the textual form names it.

    ```mlir
    systemc.instance.bind_port %adder["a"] to %in_a : !systemc.module<Adder(a: !systemc.in<i32>, sum: !systemc.out<i32>)>, !systemc.in<i32>
    ```
  }];

  let arguments = (ins ModuleType:$instance, IndexAttr:$portId,
                       AnyChannelType:$channel);

  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;

  let extraClassDeclaration = [{
    /// The name of the bound port; empty when `portId` does not name a port
    /// of the instance's type, which only unverified IR can have.
    ::llvm::StringRef getPortName();
  }];
}

#endif // TRELM_SYSTEMC_INSTANCEOPS_TD
