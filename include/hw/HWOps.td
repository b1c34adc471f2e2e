//===- HWOps.td - Hardware dialect operations --------------*- tablegen -*-===//

#ifndef TRELM_HW_HWOPS_TD
#define TRELM_HW_HWOPS_TD

include "hw/HWDialect.td"
include "hw/HWOpInterfaces.td"
include "hw/HWTypes.td"
include "mlir/IR/OpBase.td"
include "mlir/IR/SymbolInterfaces.td"

class HWOp<string mnemonic, list<Trait> traits = []>
    : Op<HW_Dialect, mnemonic, traits>;

def HWModuleExternOp : HWOp<"module.extern", [
    Symbol, HasParent<"::mlir::ModuleOp">,
    DeclareOpInterfaceMethods<HWModuleLike>,
    DeclareOpInterfaceMethods<PortList>
  ]> {
  let summary = "An external hardware module";
  let description = [{
    A hardware module whose body lives elsewhere, such as a module that a
    generated simulation model stands for. Only its ports are known: `in`
    ports are the inputs of its module type, `out` ports its outputs. Port
    names are bare identifiers or quoted strings.

    ```mlir
    hw.module.extern @Core(in clk: i1, in d: i8, out q: i8)
    hw.module.extern private @Probe(in "data in": i32)
    ```
  }];
  let arguments = (ins
    SymbolNameAttr:$sym_name,
    TypeAttrOf<ModuleType>:$module_type,
    OptionalAttr<StrAttr>:$sym_visibility
  );
  let hasCustomAssemblyFormat = 1;
}

#endif // TRELM_HW_HWOPS_TD
