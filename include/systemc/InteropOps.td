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

    The model is the class `V<module>` that Verilator generates
    (`verilator --cc M.sv --top-module M`). Its ports may have any width
    from one bit up: Verilator holds a port of up to 64 bits in a C integer
    (`CData`, `SData`, `IData`, `QData`) and a wider one in 32-bit words
    (`VlWide<W>`). The inputs reach the model with the bits above their
    width clear, as its code assumes, and the outputs are read as values of
    their IR types. A hardware module with parameters is verilated once per
    parameter set, each under the name of a `hw.module.extern` of its own
    (`verilator ... -GWIDTH=12 --prefix Vfifo12` for `@fifo12`).

    Mind the signedness of the port types. Signless integers are signed, as
    in MLIR's C++ emitter: a signless output whose top bit is set reads as a
    negative number, and widening a signless value (`systemc.convert` of an
    `i12` to an `i16`) extends its sign. That is right for two's complement
    data, and wrong for the unsigned numbers that most hardware ports carry
    (data words, addresses, counts): declare those ports `ui`, whose values
    widen with zeros.

    ```mlir
    hw.module.extern @fifo12(in clk: i1, in din: ui12, out dout: ui12, out count: ui3)
    %f.dout, %f.count = systemc.interop.verilated "f" @fifo12 (clk: %c: i1, din: %d: ui12) -> (dout: ui12, count: ui3)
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
