// A 4-bit counter with synchronous, active-high reset. The method runs on
// both edges of the clock (as `sensitive << clk` does) and acts on the
// rising one; the count wraps from 15 to 0 through the narrowing conversion.
systemc.module @counter (%clk: !systemc.in<i1>, %rst: !systemc.in<i1>, %count: !systemc.out<!systemc.uint<4>>) {
  %state = systemc.signal : !systemc.signal<!systemc.uint<4>>

  %tick = systemc.func {
    %rising = systemc.signal.read %clk : !systemc.in<i1>
    emitc.if %rising {
      %reset = systemc.signal.read %rst : !systemc.in<i1>
      %zero = "emitc.constant"() <{value = 0 : i8}> : () -> i8
      %one = "emitc.constant"() <{value = 1 : i8}> : () -> i8
      %current = systemc.signal.read %state : !systemc.signal<!systemc.uint<4>>
      %wide = systemc.convert %current : (!systemc.uint<4>) -> i8
      %sum = emitc.add %wide, %one : (i8, i8) -> i8
      %next8 = emitc.conditional %reset, %zero, %sum : i8
      %next = systemc.convert %next8 : (i8) -> !systemc.uint<4>
      systemc.signal.write %state, %next : !systemc.signal<!systemc.uint<4>>
      systemc.signal.write %count, %next : !systemc.out<!systemc.uint<4>>
    }
  }

  systemc.ctor {
    systemc.method %tick
    systemc.sensitive %clk : !systemc.in<i1>
  }
}
