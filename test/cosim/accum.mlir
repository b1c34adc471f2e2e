// Two Verilator models of the clocked @Accum in one SystemC module, fed
// different data: each keeps its own state. The method runs on both clock
// edges, so that each model sees the clock rise and fall.

hw.module.extern @Accum(in clk: i1, in rst: i1, in d: i8, out total: i16, out count: i8)

systemc.module @accum_top (%clk: !systemc.in<i1>, %rst: !systemc.in<i1>, %d1: !systemc.in<i8>, %d2: !systemc.in<i8>, %total1: !systemc.out<i16>, %count1: !systemc.out<i8>, %total2: !systemc.out<i16>, %count2: !systemc.out<i8>) {
  %step = systemc.func {
    %c = systemc.signal.read %clk : !systemc.in<i1>
    %r = systemc.signal.read %rst : !systemc.in<i1>
    %v1 = systemc.signal.read %d1 : !systemc.in<i8>
    %v2 = systemc.signal.read %d2 : !systemc.in<i8>
    %first.total, %first.count = systemc.interop.verilated "first" @Accum (clk: %c: i1, rst: %r: i1, d: %v1: i8) -> (total: i16, count: i8)
    %second.total, %second.count = systemc.interop.verilated "second" @Accum (clk: %c: i1, rst: %r: i1, d: %v2: i8) -> (total: i16, count: i8)
    systemc.signal.write %total1, %first.total : !systemc.out<i16>
    systemc.signal.write %count1, %first.count : !systemc.out<i8>
    systemc.signal.write %total2, %second.total : !systemc.out<i16>
    systemc.signal.write %count2, %second.count : !systemc.out<i8>
  }
  systemc.ctor {
    systemc.method %step
    systemc.sensitive %clk : !systemc.in<i1>
  }
}
