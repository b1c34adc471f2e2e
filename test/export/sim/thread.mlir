// A thread process that writes its output port in a loop and waits between
// the writes: a time built from literal arguments (`wait(sc_time(...))`),
// and once more through verbatim code, before it writes a last value (300,
// which the port's 8 bits hold as 44) and ends. The signal counting the
// steps is named `wait`, like the member function that the waits call.
systemc.module @pulses (%level: !systemc.out<!systemc.uint<8>>) {
  %wait = systemc.signal : !systemc.signal<i32>

  %run = systemc.func {
    %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
    %four = "emitc.constant"() <{value = 4 : i32}> : () -> i32
    %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
    emitc.for %i = %zero to %four step %one : i32 {
      %ten = "emitc.constant"() <{value = 10 : i32}> : () -> i32
      %five = "emitc.constant"() <{value = 5 : i32}> : () -> i32
      %tens = emitc.mul %i, %ten : (i32, i32) -> i32
      %scaled = emitc.add %tens, %five : (i32, i32) -> i32
      %v = systemc.convert %scaled : (i32) -> !systemc.uint<8>
      systemc.signal.write %level, %v : !systemc.out<!systemc.uint<8>>
      %n = emitc.add %i, %one : (i32, i32) -> i32
      systemc.signal.write %wait, %n : !systemc.signal<i32>
      %t = emitc.call_opaque "sc_core::sc_time"() {args = [5.0 : f64, #emitc.opaque<"sc_core::SC_NS">]} : () -> !emitc.opaque<"sc_core::sc_time">
      emitc.call_opaque "wait"(%t) : (!emitc.opaque<"sc_core::sc_time">) -> ()
    }
    emitc.verbatim "wait(2, sc_core::SC_NS);"
    %last = "emitc.constant"() <{value = 300 : i32}> : () -> i32
    %w = systemc.convert %last : (i32) -> !systemc.uint<8>
    systemc.signal.write %level, %w : !systemc.out<!systemc.uint<8>>
  }

  systemc.ctor {
    systemc.thread %run
  }
}
