//===- SignalOps.td - Signals and sensitivity --------------*- tablegen -*-===//

#ifndef TRELM_SYSTEMC_SIGNALOPS_TD
#define TRELM_SYSTEMC_SIGNALOPS_TD

def SignalOp : SystemCOp<"signal", [HasParent<"SCModuleOp">] # NameDeclTraits> {
  let summary = "Declare a SystemC signal";
  let description = [{
    Declares a signal channel, an `sc_signal<T>` member of the enclosing
    module. Its name travels as the result's SSA name; `named` marks signals
    whose consumers should pass the name to the channel's constructor.

    ```mlir
    %clk = systemc.signal : !systemc.signal<i1>
    %my_sig = systemc.signal "my sig" named : !systemc.signal<i1>
    ```
  }];
  let arguments = (ins StrAttr:$name, UnitAttr:$named);
  let results = (outs SignalType:$signal);
  let assemblyFormat = [{
    `` custom<ImplicitSSAName>($name) (`named` $named^)? attr-dict `:`
    qualified(type($signal))
  }];
  let extraClassDefinition = nameDeclDefinition;
}

def SignalReadOp : SystemCOp<"signal.read", [
    AlwaysSpeculatable, MemoryEffects<[MemRead<ChannelResource>]>,
    DeclareOpInterfaceMethods<InferTypeOpInterface>
  ]> {
  let summary = "Read the current value of a port or signal";
  let description = [{
    Reads the current value of an input port, an inout port or a signal. The
    result has the carried type.

    A read reads its channel (`ChannelResource`; see
    [Effects](#effects)): a read whose result has no uses is removed, and
    CSE merges two reads of one channel in the same block when no wait,
    call or other operation that may write stands between them. A
    `systemc.signal.write` does not stop the merge, since what a read
    returns changes only at the next update.

    ```mlir
    %v = systemc.signal.read %clk : !systemc.signal<i1>
    ```
  }];
  let arguments = (ins ReadableChannelType:$input);
  let results = (outs AnyNonTokenType:$result);
  let assemblyFormat = "$input attr-dict `:` qualified(type($input))";
}

def SignalWriteOp : SystemCOp<"signal.write", [
    TypesMatchWith<"dest has to be the base type of the src", "dest", "src",
                   "::trelm::systemc::getSignalBaseType($_self)">,
    MemoryEffects<[MemAlloc<UpdateRequestResource>]>
  ]> {
  let summary = "Write a value to a port or signal";
  let description = [{
    Writes a value of the carried type to an output port, an inout port or a
    signal.

    A write requests an update of its channel (`UpdateRequestResource`; see
    [Effects](#effects)), which the kernel carries out after the evaluation:
    it is never removed as dead, and reads of the channel before and after
    it in one evaluation return the same value, so CSE may merge them.

    ```mlir
    systemc.signal.write %out, %v : !systemc.out<i32>
    ```
  }];
  let arguments = (ins WritableChannelType:$dest, AnyNonTokenType:$src);
  let assemblyFormat = "$dest `,` $src attr-dict `:` qualified(type($dest))";
}

def SensitiveOp : SystemCOp<"sensitive", [HasParent<"CtorOp">]> {
  let summary = "State a sensitivity list";
  let description = [{
    The SystemC `sensitive` statement of a module constructor: the ports and
    signals whose changes trigger the processes registered before it. An
    empty list is removed by canonicalisation.

    ```mlir
    systemc.sensitive %clk, %rst : !systemc.in<i1>, !systemc.signal<i1>
    ```
  }];
  let arguments = (ins Variadic<AnyChannelType>:$sensitivities);
  let assemblyFormat = [{
    ($sensitivities^)? attr-dict (`:` qualified(type($sensitivities))^)?
  }];
  let hasCanonicalizeMethod = 1;
  let extraClassDefinition = eraseIfEmptyDefinition;
}

#endif // TRELM_SYSTEMC_SIGNALOPS_TD
