// A whole simulation as IR: an 8-bit counter as a SystemC model, a top
// module that instantiates it next to the Verilator-generated model of a
// hardware module, and a testbench with a clock, a reset, a printed trace and
// a waveform. `systemc-translate --export-systemc` writes it as one C++ file
// that compiles to the simulator.

// The statistics object the counter keeps on the heap.
emitc.verbatim "struct Stats { int64_t ticks = 0; };"

!counter = !systemc.module<counter(clk: !systemc.in<i1>, rst: !systemc.in<i1>, value: !systemc.out<!systemc.uint<8>>)>

// A C++ helper with C linkage: the next value of a statistics counter.
systemc.cpp.func externC private @bump(%ticks: i64) -> i64 {
  %one = emitc.literal "1" : i64
  %sum = emitc.add %ticks, %one : (i64, i64) -> i64
  %next = systemc.cpp.variable %sum : i64
  systemc.cpp.return %next : i64
}

// The counter: clock, reset and value ports, a signal holding the count, a
// member function registered as a method process on the rising edge of the
// clock and a constructor stating that sensitivity. On each rising edge the
// count goes up by one, or back to zero while reset is high, and the value
// port takes the new count. The method runs on those edges only: not at the
// start of the simulation (`dont_initialize`), and not on falling edges, so
// it need not test the clock's level. Statistics live in a heap object that
// the constructor creates and the destructor deletes.
systemc.module @counter (%clk: !systemc.in<i1>, %rst: !systemc.in<i1>, %value: !systemc.out<!systemc.uint<8>>) {
  %count = systemc.signal : !systemc.signal<!systemc.uint<8>>
  %stats = systemc.cpp.variable : !emitc.ptr<!emitc.opaque<"Stats">>

  %update = systemc.func {
    %reset = systemc.signal.read %rst : !systemc.in<i1>
    %old = systemc.signal.read %count : !systemc.signal<!systemc.uint<8>>
    %old16 = systemc.convert %old : (!systemc.uint<8>) -> ui16
    %one = emitc.literal "1" : ui16
    %zero = emitc.literal "0" : ui16
    %inc = emitc.add %old16, %one : (ui16, ui16) -> ui16
    %new16 = emitc.conditional %reset, %zero, %inc : ui16
    %next_count = systemc.convert %new16 : (ui16) -> !systemc.uint<8>
    systemc.signal.write %count, %next_count : !systemc.signal<!systemc.uint<8>>

    // A lossless round trip through a wider integer; canonicalisation folds
    // it away.
    %wide = systemc.convert %next_count : (!systemc.uint<8>) -> ui16
    %back = systemc.convert %wide : (ui16) -> !systemc.uint<8>
    systemc.signal.write %value, %back : !systemc.out<!systemc.uint<8>>

    %ticks = systemc.cpp.member_access %stats arrow "ticks" : (!emitc.ptr<!emitc.opaque<"Stats">>) -> i64
    %next = systemc.cpp.call @bump(%ticks) : (i64) -> i64
    systemc.cpp.assign %ticks = %next : i64
  }

  systemc.ctor {
    %obj = systemc.cpp.new() : () -> !emitc.ptr<!emitc.opaque<"Stats">>
    systemc.cpp.assign %stats = %obj : !emitc.ptr<!emitc.opaque<"Stats">>
    systemc.method %update
    systemc.sensitive.pos %clk : !systemc.in<i1>
    systemc.dont_initialize
    // Left empty by a front end; canonicalisation removes it.
    systemc.sensitive.pos
    // The ports and the count in the waveform, as top.counter.clk and so on.
    systemc.trace @waves, %clk : !systemc.in<i1>
    systemc.trace @waves, %rst : !systemc.in<i1>
    systemc.trace @waves, %value : !systemc.out<!systemc.uint<8>>
    systemc.trace @waves, %count : !systemc.signal<!systemc.uint<8>>
  }

  systemc.cpp.destructor {
    systemc.cpp.delete %stats : !emitc.ptr<!emitc.opaque<"Stats">>
  }
}

// A hardware module whose simulation model Verilator generates, with a
// 12-bit input and a 4-bit output (a port may have any width). Its ports
// carry unsigned numbers, so their types are `ui`: signless integers are
// signed, and a signless output whose top bit is set would read as a
// negative number, a signless value widened would extend its sign.
hw.module.extern @Parity(in data: ui12, out odd: i1, out ones: ui4)

// The top level: one counter whose clock and reset come from the top's own
// ports and whose value goes to a signal, and the parity model watching it.
systemc.module @top (%clk: !systemc.in<i1>, %rst: !systemc.in<i1>, %odd: !systemc.out<i1>, %ones: !systemc.out<ui4>) {
  %value = systemc.signal : !systemc.signal<!systemc.uint<8>>
  %counter = systemc.instance.decl @counter : !counter

  %check = systemc.func {
    %v = systemc.signal.read %value : !systemc.signal<!systemc.uint<8>>
    // Widened with zeros: the value is unsigned.
    %data = systemc.convert %v : (!systemc.uint<8>) -> ui12
    %parity.odd, %parity.ones = systemc.interop.verilated "parity" @Parity (data: %data: ui12) -> (odd: i1, ones: ui4)
    systemc.signal.write %odd, %parity.odd : !systemc.out<i1>
    systemc.signal.write %ones, %parity.ones : !systemc.out<ui4>
  }

  systemc.ctor {
    systemc.instance.bind_port %counter["clk"] to %clk : !counter, !systemc.in<i1>
    systemc.instance.bind_port %counter["rst"] to %rst : !counter, !systemc.in<i1>
    systemc.instance.bind_port %counter["value"] to %value : !counter, !systemc.signal<!systemc.uint<8>>
    systemc.method %check
    systemc.sensitive %value : !systemc.signal<!systemc.uint<8>>
    systemc.trace @waves, %odd : !systemc.out<i1>
    systemc.trace @waves, %ones : !systemc.out<ui4>
  }
}

//===----------------------------------------------------------------------===//
// The testbench
//===----------------------------------------------------------------------===//

// The waveform: SystemC's channels in counter.vcd, the signals inside the
// Verilator model of @Parity in counter-verilated.vcd, both on SystemC's time.
systemc.trace.file @waves "counter" ns verilated "counter-verilated"

!top = !systemc.module<top(clk: !systemc.in<i1>, rst: !systemc.in<i1>, odd: !systemc.out<i1>, ones: !systemc.out<ui4>)>

// A 10 ns clock, a reset for the first two cycles, and a line of the trace
// every third cycle, sampled just before the rising edge, when everything
// has settled.
systemc.module @testbench () {
  %clk = systemc.clock period 10 ns
  %rst = systemc.signal : !systemc.signal<i1>
  %odd = systemc.signal : !systemc.signal<i1>
  %ones = systemc.signal : !systemc.signal<ui4>
  %top = systemc.instance.decl @top : !top

  %stimulus = systemc.func {
    %true = "emitc.constant"() <{value = true}> : () -> i1
    %false = "emitc.constant"() <{value = false}> : () -> i1
    %zero = "emitc.constant"() <{value = 0 : index}> : () -> index
    %one = "emitc.constant"() <{value = 1 : index}> : () -> index
    %two = "emitc.constant"() <{value = 2 : index}> : () -> index
    %three = "emitc.constant"() <{value = 3 : index}> : () -> index
    %cycles = "emitc.constant"() <{value = 30 : index}> : () -> index
    %period = "emitc.constant"() <{value = 10 : i32}> : () -> i32
    emitc.call_opaque "printf"() {args = ["time    rst  odd  ones\n"]} : () -> ()
    systemc.signal.write %rst, %true : !systemc.signal<i1>
    emitc.for %cycle = %zero to %cycles step %one : index {
      %release = emitc.cmp eq, %cycle, %two : (index, index) -> i1
      emitc.if %release {
        systemc.signal.write %rst, %false : !systemc.signal<i1>
      }
      systemc.wait.time %period ns : i32
      %phase = emitc.rem %cycle, %three : (index, index) -> index
      %sample = emitc.cmp eq, %phase, %zero : (index, index) -> i1
      emitc.if %sample {
        %now = systemc.time ns : f64
        %reset = systemc.signal.read %rst : !systemc.signal<i1>
        %parity = systemc.signal.read %odd : !systemc.signal<i1>
        %count = systemc.signal.read %ones : !systemc.signal<ui4>
        %count32 = systemc.convert %count : (ui4) -> ui32
        emitc.call_opaque "printf"(%now, %reset, %parity, %count32) {args = ["%g ns\t%d    %d    %u\n", 0 : index, 1 : index, 2 : index, 3 : index]} : (f64, i1, i1, ui32) -> ()
      }
    }
  }

  systemc.ctor {
    systemc.instance.bind_port %top["clk"] to %clk : !top, !systemc.signal<i1>
    systemc.instance.bind_port %top["rst"] to %rst : !top, !systemc.signal<i1>
    systemc.instance.bind_port %top["odd"] to %odd : !top, !systemc.signal<i1>
    systemc.instance.bind_port %top["ones"] to %ones : !top, !systemc.signal<ui4>
    systemc.thread %stimulus
    systemc.trace @waves, %clk : !systemc.signal<i1>
    systemc.trace @waves, %rst : !systemc.signal<i1>
  }
}

// sc_main: the testbench elaborated as "testbench", run for 300 ns; then the
// trace files are closed.
systemc.main @testbench for 300 ns
