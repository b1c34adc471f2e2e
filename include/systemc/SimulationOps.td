//===- SimulationOps.td - Clocks, the entry point, waveforms -*- tablegen -*-===//
//
// What turns a model into a running simulation: clocks, the entry point that
// elaborates the top module and runs it, the simulation time, and waveforms.
// These operations are the project's own additions to the dialect; they are
// registered after its first 23 and the process operations.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_SIMULATIONOPS_TD
#define TRELM_SYSTEMC_SIMULATIONOPS_TD

include "systemc/SystemCOpBase.td"
include "systemc/ProcessEnums.td"

def SimulationOpDocGroup : OpDocGroup {
  let summary = "Clocks, the entry point, time and waveforms";
  let description = [{
    The project's own additions to the dialect, for what makes a model a
    simulation: an `sc_core::sc_clock`, the entry point `sc_main` that
    elaborates the top module and runs it, the simulation time, and VCD
    waveforms of ports, signals, clocks, member variables and the signals of
    Verilator's models. With them a file of IR is a whole simulation:

    ```sh
    systemc-translate --export-systemc tb.mlir -o sim.cpp
    g++ -std=c++17 sim.cpp -lsystemc -pthread -o sim && ./sim
    ```
  }];
}

let opDocGroup = SimulationOpDocGroup in {

//===----------------------------------------------------------------------===//
// Clocks
//===----------------------------------------------------------------------===//

def ClockOp : SystemCOp<"clock", [HasParent<"SCModuleOp">] # NameDeclTraits> {
  let summary = "Declare a SystemC clock";
  let description = [{
    Declares a clock, an `sc_core::sc_clock` member of the enclosing module,
    with its SystemC object name (the result's SSA name, as for a signal),
    its period, duty cycle (the share of the period it is high, 0.5 unless
    `duty` says otherwise), start time (the time of its first edge, 0 unless
    `start` says otherwise) and first edge (rising unless `negedge_first`).
    The result is a `!systemc.signal<i1>`, since a clock is a `bool` channel
    that SystemC drives itself: processes read it (`systemc.signal.read`),
    are sensitive to it and to its edges, wait for its edges, and an
    instance's `sc_in<bool>` port binds to it as to a `bool` signal. Nothing
    else writes it: a `systemc.signal.write` to it, or a binding to an output
    or inout port, is an error at that operation.

    The period must be greater than zero, the duty cycle strictly between 0
    and 1, and the start time at least zero.

    ```mlir
    %clk = systemc.clock period 10 ns
    %slow = systemc.clock period 25 ns duty 0.2 start 5 ns negedge_first
    ```

    ```c++
    sc_core::sc_clock clk{"clk", 10, sc_core::SC_NS, 0.5, 0, sc_core::SC_NS, true};
    ```
  }];
  let arguments = (ins
    StrAttr:$name,
    F64Attr:$period,
    TimeUnitAttr:$periodUnit,
    DefaultValuedAttr<F64Attr, "0.5">:$dutyCycle,
    DefaultValuedAttr<F64Attr, "0.0">:$start,
    DefaultValuedAttr<TimeUnitAttr, "::trelm::systemc::TimeUnit::ns">:$startUnit,
    DefaultValuedAttr<BoolAttr, "true">:$posedgeFirst
  );
  let results = (outs SignalType:$clock);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let builders = [
    OpBuilder<(ins "::llvm::StringRef":$name, "double":$period,
                   "::trelm::systemc::TimeUnit":$periodUnit)>
  ];
  let extraClassDefinition = nameDeclDefinition;
}

//===----------------------------------------------------------------------===//
// The entry point
//===----------------------------------------------------------------------===//

def MainOp : SystemCOp<"main", [
    HasParent<"::mlir::ModuleOp">,
    DeclareOpInterfaceMethods<SymbolUserOpInterface>
  ]> {
  let summary = "The simulation's entry point";
  let description = [{
    Defines `int sc_main(int argc, char *argv[])`, the function that
    SystemC's library calls: it elaborates the top module `top`, an instance
    named after the module, runs the simulation, and ends it. With `for` it
    runs for that length of time (`sc_core::sc_start(300, sc_core::SC_NS)`);
    without, until `systemc.stop` ends it or nothing is left to do
    (`sc_core::sc_start()`). At the end, stopped or not, it closes every
    `systemc.trace.file`, and the top instance is destroyed, which runs the
    `final()` of every Verilator model and the destructors.

    The top module has no ports, unless `bind_signals` binds each of them to
    a signal of its own, named after the port, that the entry point keeps.
    A file has one entry point, and no function `@sc_main` beside it; the
    file it emits is a program, compiled once: `systemc-translate
    --export-systemc tb.mlir -o sim.cpp && g++ -std=c++17 sim.cpp ...
    -lsystemc`.

    ```mlir
    systemc.main @testbench for 300 ns
    ```

    ```c++
    int sc_main(int argc, char *argv[]) {
      (void)argc;
      (void)argv;
      testbench top("testbench");
      sc_core::sc_start(300, sc_core::SC_NS);
      return 0;
    }
    ```
  }];
  let arguments = (ins
    FlatSymbolRefAttr:$top,
    UnitAttr:$bindSignals,
    OptionalAttr<F64Attr>:$duration,
    OptionalAttr<TimeUnitAttr>:$durationUnit
  );
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
}

//===----------------------------------------------------------------------===//
// Time
//===----------------------------------------------------------------------===//

def TimeOp : SystemCOp<"time", [MemoryEffects<[MemRead<KernelResource>]>]> {
  let summary = "The simulation time in a unit";
  let description = [{
    The current simulation time in `unit`, as a number:
    `sc_core::sc_time_stamp() / sc_core::sc_time(1, sc_core::SC_NS)`. It
    changes only while the process waits, so two reads in one evaluation
    merge, and a wait keeps them apart. The unit must be no finer than the
    kernel's time resolution (1 ps unless a testbench sets another).

    ```mlir
    %now = systemc.time ns : f64
    ```
  }];
  let arguments = (ins TimeUnitAttr:$unit);
  let results = (outs F64:$result);
  let assemblyFormat = "$unit attr-dict `:` type($result)";
}

//===----------------------------------------------------------------------===//
// Waveforms
//===----------------------------------------------------------------------===//

def TraceFileOp : SystemCOp<"trace.file", [
    HasParent<"::mlir::ModuleOp">, Symbol
  ]> {
  let summary = "A VCD waveform file";
  let description = [{
    A SystemC VCD trace file at file scope: `fileName`, to which SystemC adds
    `.vcd`, in time units of `unit`. `systemc.trace` operations in the
    modules' constructors put ports, signals, clocks and member variables
    into it, each under its SystemC name, from anywhere in the design.

    With `verilated`, the signals inside every Verilator model of the design
    (every `systemc.interop.verilated`) go into a second VCD file,
    `verilatedFileName` and `.vcd`, written by Verilator's own
    `VerilatedVcdSc`, which SystemC's kernel drives at the same time steps,
    so that both files are on SystemC's time (Verilator's in the kernel's
    resolution). SystemC's writer cannot take Verilator's signals, nor
    Verilator's writer SystemC's, so the two are separate files; GTKWave
    opens them together (`gtkwave counter.vcd counter-verilated.vcd`). The
    models must then be verilated with `--trace`.

    The emitted struct of the same name holds both: `systemc()` is SystemC's
    file, made on first use; `open()` opens Verilator's, which Verilator
    allows only once the design is elaborated (after
    `sc_core::sc_start(sc_core::SC_ZERO_TIME)`); `close()` closes both. The
    entry point calls them; a testbench written by hand does.

    ```mlir
    systemc.trace.file @waves "counter" ns verilated "counter-verilated"
    ```
  }];
  let arguments = (ins
    SymbolNameAttr:$sym_name,
    StrAttr:$fileName,
    TimeUnitAttr:$unit,
    OptionalAttr<StrAttr>:$verilatedFileName
  );
  let assemblyFormat = [{
    $sym_name $fileName $unit (`verilated` $verilatedFileName^)? attr-dict
  }];
  let hasVerifier = 1;
}

def TraceOp : SystemCOp<"trace", [
    HasParent<"CtorOp">,
    DeclareOpInterfaceMethods<SymbolUserOpInterface>,
    MemoryEffects<[MemAlloc<KernelResource>]>
  ]> {
  let summary = "Put a channel or member variable into a waveform";
  let description = [{
    Traces `value` into the trace file `file` for the whole simulation, under
    its SystemC name: a port, signal or clock of the module under its object
    name (`count.name()`, as in `top.counter.count`), a member variable
    (`systemc.cpp.variable` or `emitc.variable` in the module's body) under
    the module's name and its own (`top.counter.ticks`). It stands in the
    constructor, since SystemC takes traces only before the simulation
    starts. What it traces must carry a type that `sc_trace` takes: `i1`,
    integers, `index`, `f32`, `f64` and SystemC's integer, vector and logic
    types; not an 8-bit signed integer, for which SystemC has no `sc_trace`
    (trace `ui8` or `!systemc.int<8>` instead), nor pointers, arrays or
    opaque types.

    ```mlir
    systemc.ctor {
      systemc.trace @waves, %count : !systemc.signal<!systemc.uint<8>>
    }
    ```

    ```c++
    sc_core::sc_trace(waves::systemc(), count, count.name());
    ```
  }];
  let arguments = (ins FlatSymbolRefAttr:$file, AnyType:$value);
  let assemblyFormat = "$file `,` $value attr-dict `:` type($value)";
  let hasVerifier = 1;
}

def TraceVerilatedOp : SystemCOp<"trace.verilated", [
    HasParent<"CtorOp">,
    DeclareOpInterfaceMethods<SymbolUserOpInterface>,
    MemoryEffects<[MemAlloc<KernelResource>]>
  ]> {
  let summary = "Put a Verilator model's signals into a waveform";
  let description = [{
    Traces every signal of the Verilator model that `model` points to, all
    its levels, into the VCD file of Verilator's models of the trace file
    `file` (which has `verilated`): `model->trace(waves::verilated(), 99)`.
    It stands in the constructor, after the model is created. The emitter
    traces the model of every `systemc.interop.verilated` so by itself; the
    lowering pass (`--systemc-lower-interop`) writes this operation where it
    creates the model, so that the lowered IR traces what the instance did.
    The model must be verilated with `--trace`.

    ```mlir
    systemc.trace.verilated @waves, %core_model : !emitc.ptr<!emitc.opaque<"VCore">>
    ```
  }];
  let arguments = (ins FlatSymbolRefAttr:$file,
    Type<CPred<"::llvm::isa<::mlir::emitc::PointerType>($_self)">,
         "a pointer to a Verilator model",
         "::mlir::emitc::PointerType">:$model);
  let assemblyFormat = [{
    $file `,` $model attr-dict `:` qualified(type($model))
  }];
}

} // opDocGroup

#endif // TRELM_SYSTEMC_SIMULATIONOPS_TD
