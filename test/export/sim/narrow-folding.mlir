// An operation on 8- or 16-bit values gives a value of that type: C++
// computes in int and converts back where the value is stored, so an
// expression folded into one that reads it before the conversion sees the
// int. Each function would give the other answer on the int.

// 200 + 100 wraps to 44 as a ui8, which is less than 200.
systemc.cpp.func @uint8_sum_wraps(%a: ui8, %b: ui8) -> i1 {
  %s = emitc.add %a, %b : (ui8, ui8) -> ui8
  %lt = emitc.cmp lt, %s, %a : (ui8, ui8) -> i1
  systemc.cpp.return %lt : i1
}
// 100 + 100 is -56 as an i8, below zero.
systemc.cpp.func @int8_sum_wraps(%a: i8, %b: i8, %zero: i8) -> i1 {
  %s = emitc.add %a, %b : (i8, i8) -> i8
  %lt = emitc.cmp lt, %s, %zero : (i8, i8) -> i1
  systemc.cpp.return %lt : i1
}
// ~0xfff0 is 15 as a ui16: the loop runs 15 times.
systemc.cpp.func @uint16_complement_bound(%x: ui16) -> i32 {
  %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
  %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
  %count = systemc.cpp.variable %zero : i32
  %lb = "emitc.constant"() <{value = 0 : ui16}> : () -> ui16
  %step = "emitc.constant"() <{value = 1 : ui16}> : () -> ui16
  %ub = emitc.bitwise_not %x : (ui16) -> ui16
  emitc.for %i = %lb to %ub step %step : ui16 {
    %n = emitc.add %count, %one : (i32, i32) -> i32
    systemc.cpp.assign %count = %n : i32
  }
  systemc.cpp.return %count : i32
}
// 20 * 20 is 144 as a ui8, and 144 / 20 is 7 (400 / 20 would be 20).
systemc.cpp.func @uint8_product_over(%a: ui8) -> ui8 {
  %p = emitc.mul %a, %a : (ui8, ui8) -> ui8
  %q = emitc.div %p, %a : (ui8, ui8) -> ui8
  systemc.cpp.return %q : ui8
}
// (a + b) * c stays in 8 bits however it is computed: 30 * 10 = 300 is 44.
systemc.cpp.func @uint8_chain(%a: ui8, %b: ui8, %c: ui8) -> ui8 {
  %s = emitc.add %a, %b : (ui8, ui8) -> ui8
  %p = emitc.mul %s, %c : (ui8, ui8) -> ui8
  systemc.cpp.return %p : ui8
}
// 250 + 10 is 4 as a ui8, widened to 4 as an i32.
systemc.cpp.func @uint8_sum_widened(%a: ui8, %b: ui8) -> i32 {
  %s = emitc.add %a, %b : (ui8, ui8) -> ui8
  %w = emitc.cast %s : ui8 to i32
  systemc.cpp.return %w : i32
}
// -x of 0x8000 is 0x8000 as an i16: its sign bit stays set, so it is below
// zero.
systemc.cpp.func @int16_negation(%x: i16, %zero: i16) -> i1 {
  %n = emitc.unary_minus %x : (i16) -> i16
  %lt = emitc.cmp lt, %n, %zero : (i16, i16) -> i1
  systemc.cpp.return %lt : i1
}
