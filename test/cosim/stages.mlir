// A clocked Verilator model driven through edge sensitivity: the method runs
// on rising clock edges only, not at the start, and evaluates the model on
// both levels of its clock (low, then high: the edge its registers take), so
// the model sees every edge while SystemC runs the method once a cycle. The
// outputs are written straight from the model. A thread waits for a number
// of rising edges, counting them on an output, and stops the simulation.

hw.module.extern @Stages(in clk: i1, in rst: i1, in in_valid: i1, in d: ui32, out out_valid: i1, out q: ui32)

systemc.module @stages_top (%clk: !systemc.in<i1>, %rst: !systemc.in<i1>, %in_valid: !systemc.in<i1>, %d: !systemc.in<ui32>, %out_valid: !systemc.out<i1>, %q: !systemc.out<ui32>, %cycles: !systemc.out<ui32>) {
  %step = systemc.func {
    %r = systemc.signal.read %rst : !systemc.in<i1>
    %v = systemc.signal.read %in_valid : !systemc.in<i1>
    %x = systemc.signal.read %d : !systemc.in<ui32>
    %low = "emitc.constant"() <{value = 0 : index}> : () -> index
    %high = "emitc.constant"() <{value = 1 : index}> : () -> index
    %levels = "emitc.constant"() <{value = 2 : index}> : () -> index
    emitc.for %level = %low to %levels step %high : index {
      %c = emitc.cast %level : index to i1
      %s.out_valid, %s.q = systemc.interop.verilated "stages" @Stages (clk: %c: i1, rst: %r: i1, in_valid: %v: i1, d: %x: ui32) -> (out_valid: i1, q: ui32)
      %rose = emitc.cmp eq, %level, %high : (index, index) -> i1
      emitc.if %rose {
        systemc.signal.write %out_valid, %s.out_valid : !systemc.out<i1>
        systemc.signal.write %q, %s.q : !systemc.out<ui32>
      }
    }
  }

  %watch = systemc.func {
    %zero = "emitc.constant"() <{value = 0 : ui32}> : () -> ui32
    %one = "emitc.constant"() <{value = 1 : ui32}> : () -> ui32
    %edges = "emitc.constant"() <{value = 12 : ui32}> : () -> ui32
    emitc.for %i = %zero to %edges step %one : ui32 {
      systemc.wait.pos %clk : !systemc.in<i1>
      %n = emitc.add %i, %one : (ui32, ui32) -> ui32
      systemc.signal.write %cycles, %n : !systemc.out<ui32>
    }
    systemc.stop
  }

  systemc.ctor {
    systemc.method %step
    systemc.sensitive.pos %clk : !systemc.in<i1>
    systemc.dont_initialize
    systemc.thread %watch
  }
}
