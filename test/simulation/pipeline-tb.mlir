// The testbench of the co-simulation benchmark (bench/cosim/tb.cpp) as IR,
// for the emitted wrapper of its pipeline (bench/cosim/pipe64.mlir, which
// comes before this file in the model): a 10 ns clock, new pseudo-random
// input words (xorshift32) on every falling edge, the output folded into a
// hash on every rising edge, printed every 25 cycles and at the end. A thread
// stops the simulation after 200 cycles; the entry point runs until then and
// closes the waveform, which holds the testbench's channels and the signals
// inside the Verilator model.

systemc.trace.file @waves "pipeline" ps verilated "pipeline-verilated"

!dut = !systemc.module<dut(clk: !systemc.in<i1>, d0: !systemc.in<ui32>, q0: !systemc.out<ui32>)>

systemc.module @bench () {
  %clk = systemc.clock period 10 ns
  %d0 = systemc.signal : !systemc.signal<ui32>
  %q0 = systemc.signal : !systemc.signal<ui32>
  %top = systemc.instance.decl @dut : !dut

  %seed = "emitc.constant"() <{value = 305419896 : ui32}> : () -> ui32
  %state = systemc.cpp.variable %seed : ui32
  %offset = "emitc.constant"() <{value = 14695981039346656037 : ui64}> : () -> ui64
  %hash = systemc.cpp.variable %offset : ui64
  %none = "emitc.constant"() <{value = 0 : ui64}> : () -> ui64
  %cycle = systemc.cpp.variable %none : ui64

  // xorshift32
  %drive = systemc.func {
    %c13 = "emitc.constant"() <{value = 13 : ui32}> : () -> ui32
    %c17 = "emitc.constant"() <{value = 17 : ui32}> : () -> ui32
    %c5 = "emitc.constant"() <{value = 5 : ui32}> : () -> ui32
    %a = emitc.bitwise_left_shift %state, %c13 : (ui32, ui32) -> ui32
    %x1 = emitc.bitwise_xor %state, %a : (ui32, ui32) -> ui32
    systemc.cpp.assign %state = %x1 : ui32
    %b = emitc.bitwise_right_shift %state, %c17 : (ui32, ui32) -> ui32
    %x2 = emitc.bitwise_xor %state, %b : (ui32, ui32) -> ui32
    systemc.cpp.assign %state = %x2 : ui32
    %c = emitc.bitwise_left_shift %state, %c5 : (ui32, ui32) -> ui32
    %x3 = emitc.bitwise_xor %state, %c : (ui32, ui32) -> ui32
    systemc.cpp.assign %state = %x3 : ui32
    systemc.signal.write %d0, %state : !systemc.signal<ui32>
  }

  // FNV-1a over the outputs, before the edge's updates land.
  %sample = systemc.func {
    %q = systemc.signal.read %q0 : !systemc.signal<ui32>
    %wide = systemc.convert %q : (ui32) -> ui64
    %mixed = emitc.bitwise_xor %hash, %wide : (ui64, ui64) -> ui64
    %prime = "emitc.constant"() <{value = 1099511628211 : ui64}> : () -> ui64
    %next = emitc.mul %mixed, %prime : (ui64, ui64) -> ui64
    systemc.cpp.assign %hash = %next : ui64
    %one = "emitc.constant"() <{value = 1 : ui64}> : () -> ui64
    %count = emitc.add %cycle, %one : (ui64, ui64) -> ui64
    systemc.cpp.assign %cycle = %count : ui64
    %every = "emitc.constant"() <{value = 25 : ui64}> : () -> ui64
    %zero = "emitc.constant"() <{value = 0 : ui64}> : () -> ui64
    %phase = emitc.rem %cycle, %every : (ui64, ui64) -> ui64
    %due = emitc.cmp eq, %phase, %zero : (ui64, ui64) -> i1
    emitc.if %due {
      emitc.call_opaque "printf"(%cycle, %hash) {args = ["cycle %10lu hash %016lx\n", 0 : index, 1 : index]} : (ui64, ui64) -> ()
    }
  }

  // 200 cycles, then the end: the last rising edge is at 1990 ns.
  %run = systemc.func {
    %length = "emitc.constant"() <{value = 1995 : i32}> : () -> i32
    systemc.wait.time %length ns : i32
    systemc.stop
  }

  systemc.ctor {
    systemc.instance.bind_port %top["clk"] to %clk : !dut, !systemc.signal<i1>
    systemc.instance.bind_port %top["d0"] to %d0 : !dut, !systemc.signal<ui32>
    systemc.instance.bind_port %top["q0"] to %q0 : !dut, !systemc.signal<ui32>
    systemc.method %drive
    systemc.sensitive.neg %clk : !systemc.signal<i1>
    systemc.dont_initialize
    systemc.method %sample
    systemc.sensitive.pos %clk : !systemc.signal<i1>
    systemc.dont_initialize
    systemc.thread %run
    systemc.trace @waves, %clk : !systemc.signal<i1>
    systemc.trace @waves, %d0 : !systemc.signal<ui32>
    systemc.trace @waves, %q0 : !systemc.signal<ui32>
    systemc.trace @waves, %hash : ui64
  }

  systemc.cpp.destructor {
    emitc.call_opaque "printf"(%cycle, %hash) {args = ["cycles %lu hash %016lx\n", 0 : index, 1 : index]} : (ui64, ui64) -> ()
  }
}

systemc.main @bench
