// Two parameterisations of one hardware module side by side: the FIFO of
// Fifo.sv verilated once with WIDTH=12, DEPTH=4 as @fifo12 and once with
// WIDTH=100, DEPTH=2 as @fifo100 (`-GWIDTH=... --prefix Vfifo12`), each a
// hw.module.extern of its own. The 12-bit data are unsigned numbers, the
// 100-bit data signed ones. The method runs on both clock edges, so that
// each model sees the clock rise and fall.

hw.module.extern @fifo12(in clk: i1, in rst: i1, in push: i1, in din: ui12, in pop: i1, out dout: ui12, out empty: i1, out full: i1, out count: ui3)
hw.module.extern @fifo100(in clk: i1, in rst: i1, in push: i1, in din: si100, in pop: i1, out dout: si100, out empty: i1, out full: i1, out count: ui2)

systemc.module @fifos (%clk: !systemc.in<i1>, %rst: !systemc.in<i1>, %push: !systemc.in<i1>, %pop: !systemc.in<i1>, %d12: !systemc.in<ui12>, %d100: !systemc.in<si100>, %q12: !systemc.out<ui12>, %empty12: !systemc.out<i1>, %full12: !systemc.out<i1>, %count12: !systemc.out<ui3>, %q100: !systemc.out<si100>, %empty100: !systemc.out<i1>, %full100: !systemc.out<i1>, %count100: !systemc.out<ui2>) {
  %step = systemc.func {
    %c = systemc.signal.read %clk : !systemc.in<i1>
    %r = systemc.signal.read %rst : !systemc.in<i1>
    %pu = systemc.signal.read %push : !systemc.in<i1>
    %po = systemc.signal.read %pop : !systemc.in<i1>
    %v12 = systemc.signal.read %d12 : !systemc.in<ui12>
    %v100 = systemc.signal.read %d100 : !systemc.in<si100>
    %a.dout, %a.empty, %a.full, %a.count = systemc.interop.verilated "a" @fifo12 (clk: %c: i1, rst: %r: i1, push: %pu: i1, din: %v12: ui12, pop: %po: i1) -> (dout: ui12, empty: i1, full: i1, count: ui3)
    %b.dout, %b.empty, %b.full, %b.count = systemc.interop.verilated "b" @fifo100 (clk: %c: i1, rst: %r: i1, push: %pu: i1, din: %v100: si100, pop: %po: i1) -> (dout: si100, empty: i1, full: i1, count: ui2)
    systemc.signal.write %q12, %a.dout : !systemc.out<ui12>
    systemc.signal.write %empty12, %a.empty : !systemc.out<i1>
    systemc.signal.write %full12, %a.full : !systemc.out<i1>
    systemc.signal.write %count12, %a.count : !systemc.out<ui3>
    systemc.signal.write %q100, %b.dout : !systemc.out<si100>
    systemc.signal.write %empty100, %b.empty : !systemc.out<i1>
    systemc.signal.write %full100, %b.full : !systemc.out<i1>
    systemc.signal.write %count100, %b.count : !systemc.out<ui2>
  }
  systemc.ctor {
    systemc.method %step
    systemc.sensitive %clk : !systemc.in<i1>
  }
}
