//===- InteropOps.td - Instances of foreign models ---------*- tablegen -*-===//

#ifndef TRELM_SYSTEMC_INTEROPOPS_TD
#define TRELM_SYSTEMC_INTEROPOPS_TD

def InteropVerilatedOp : SystemCOp<"interop.verilated", [
    DeclareOpInterfaceMethods<SymbolUserOpInterface>,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>
  ]> {
  let summary = "An instance of a Verilator-generated model of a hardware "
                "module";
  let description = [{
    Places an instance of the C++ model that Verilator generates for a
    hardware module. The operands drive the module's input ports and the
    results stand for its output ports; `inputNames` and `resultNames` keep
    the port names beside them. The instance is checked against the module
    it names during symbol verification. Result `i` prints as
    `%<instanceName>.<resultNames[i]>`.

    ```mlir
    %core.q = systemc.interop.verilated "core" @Core (clk: %c: i1, d: %v: i8) -> (q: i8)
    ```
  }];

  let arguments = (ins
    StrAttr:$instanceName,
    FlatSymbolRefAttr:$moduleName,
    StrArrayAttr:$inputNames,
    StrArrayAttr:$resultNames,
    Variadic<AnyNonTokenType>:$inputs
  );
  let results = (outs Variadic<AnyNonTokenType>:$results);

  let assemblyFormat = [{
    $instanceName $moduleName
    custom<InputPortList>($inputs, type($inputs), $inputNames) `->`
    custom<OutputPortList>(type($results), $resultNames) attr-dict
  }];

  let builders = [
    OpBuilder<(ins "::mlir::Operation *":$module,
                   "::mlir::StringAttr":$instanceName,
                   "::mlir::ValueRange":$inputs)>,
    OpBuilder<(ins "::mlir::Operation *":$module,
                   "::llvm::StringRef":$instanceName,
                   "::mlir::ValueRange":$inputs), [{
      build($_builder, $_state, module, $_builder.getStringAttr(instanceName),
            inputs);
    }]>,
  ];
}

#endif // TRELM_SYSTEMC_INTEROPOPS_TD
