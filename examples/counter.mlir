// An 8-bit counter as a SystemC model, and a top module that instantiates it
// next to the Verilator-generated model of a hardware module.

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
  }
}
