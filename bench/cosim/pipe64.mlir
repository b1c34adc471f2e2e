// The emitted wrapper of Pipe64.sv: a method on the rising clock edge alone
// that evaluates the Verilator model on both levels of its clock (the model
// takes the edge) and writes the output straight from the model.
hw.module.extern @Pipe64(in clk: i1, in d0: ui32, out q0: ui32)

systemc.module @dut (%clk: !systemc.in<i1>, %d0: !systemc.in<ui32>, %q0: !systemc.out<ui32>) {
  %step = systemc.func {
    %x0 = systemc.signal.read %d0 : !systemc.in<ui32>
    %low = "emitc.constant"() <{value = 0 : index}> : () -> index
    %high = "emitc.constant"() <{value = 1 : index}> : () -> index
    %levels = "emitc.constant"() <{value = 2 : index}> : () -> index
    emitc.for %level = %low to %levels step %high : index {
      %c = emitc.cast %level : index to i1
      %m.q0 = systemc.interop.verilated "m" @Pipe64 (clk: %c: i1, d0: %x0: ui32) -> (q0: ui32)
      %rose = emitc.cmp eq, %level, %high : (index, index) -> i1
      emitc.if %rose {
        systemc.signal.write %q0, %m.q0 : !systemc.out<ui32>
      }
    }
  }
  systemc.ctor {
    systemc.method %step
    systemc.sensitive.pos %clk : !systemc.in<i1>
    systemc.dont_initialize
  }
}
