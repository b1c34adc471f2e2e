// The emitted wrapper of the generated Mesh.sv: a method on the rising clock
// edge alone that evaluates the Verilator model on both levels of its clock
// (the model takes the edge) and writes the outputs straight from the model.
hw.module.extern @Mesh(in clk: i1, in d0: ui32, in d1: ui32, in d2: ui32, in d3: ui32, out q0: ui32, out q1: ui32, out q2: ui32, out q3: ui32)

systemc.module @dut (%clk: !systemc.in<i1>, %d0: !systemc.in<ui32>, %d1: !systemc.in<ui32>, %d2: !systemc.in<ui32>, %d3: !systemc.in<ui32>, %q0: !systemc.out<ui32>, %q1: !systemc.out<ui32>, %q2: !systemc.out<ui32>, %q3: !systemc.out<ui32>) {
  %step = systemc.func {
    %x0 = systemc.signal.read %d0 : !systemc.in<ui32>
    %x1 = systemc.signal.read %d1 : !systemc.in<ui32>
    %x2 = systemc.signal.read %d2 : !systemc.in<ui32>
    %x3 = systemc.signal.read %d3 : !systemc.in<ui32>
    %low = "emitc.constant"() <{value = 0 : index}> : () -> index
    %high = "emitc.constant"() <{value = 1 : index}> : () -> index
    %levels = "emitc.constant"() <{value = 2 : index}> : () -> index
    emitc.for %level = %low to %levels step %high : index {
      %c = emitc.cast %level : index to i1
      %m.q0, %m.q1, %m.q2, %m.q3 = systemc.interop.verilated "m" @Mesh (clk: %c: i1, d0: %x0: ui32, d1: %x1: ui32, d2: %x2: ui32, d3: %x3: ui32) -> (q0: ui32, q1: ui32, q2: ui32, q3: ui32)
      %rose = emitc.cmp eq, %level, %high : (index, index) -> i1
      emitc.if %rose {
        systemc.signal.write %q0, %m.q0 : !systemc.out<ui32>
        systemc.signal.write %q1, %m.q1 : !systemc.out<ui32>
        systemc.signal.write %q2, %m.q2 : !systemc.out<ui32>
        systemc.signal.write %q3, %m.q3 : !systemc.out<ui32>
      }
    }
  }
  systemc.ctor {
    systemc.method %step
    systemc.sensitive.pos %clk : !systemc.in<i1>
    systemc.dont_initialize
  }
}
