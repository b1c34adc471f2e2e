// Constants in expressions compute in their IR type: a ui32 constant above
// INT32_MAX wraps around with the other 32-bit operand, a 64-bit constant
// shifts and complements as 64 bits. In C++ an unsuffixed literal has the
// first of int, long, long long that holds it, so `4294967295` is a long and
// `1` an int: the literal must carry its type.

// (a + 0xffffffff) wraps to a - 1: true for a = 5, b = 10.
systemc.cpp.func @uint32_wraps(%a: ui32, %b: ui32) -> i1 {
  %c = "emitc.constant"() <{value = 4294967295 : ui32}> : () -> ui32
  %s = emitc.add %a, %c : (ui32, ui32) -> ui32
  %lt = emitc.cmp lt, %s, %b : (ui32, ui32) -> i1
  systemc.cpp.return %lt : i1
}
// 2 * 0x80000000 wraps to 0.
systemc.cpp.func @uint32_product_wraps(%a: ui32) -> i1 {
  %c = "emitc.constant"() <{value = 2147483648 : ui32}> : () -> ui32
  %zero = "emitc.constant"() <{value = 0 : ui32}> : () -> ui32
  %z = systemc.cpp.variable %zero : ui32
  %p = emitc.mul %a, %c : (ui32, ui32) -> ui32
  %eq = emitc.cmp eq, %p, %z : (ui32, ui32) -> i1
  systemc.cpp.return %eq : i1
}
systemc.cpp.func @int64_shift() -> i64 {
  %one = "emitc.constant"() <{value = 1 : i64}> : () -> i64
  %forty = "emitc.constant"() <{value = 40 : i64}> : () -> i64
  %s = emitc.bitwise_left_shift %one, %forty : (i64, i64) -> i64
  systemc.cpp.return %s : i64
}
systemc.cpp.func @uint64_shift() -> ui64 {
  %one = "emitc.constant"() <{value = 1 : ui64}> : () -> ui64
  %forty = "emitc.constant"() <{value = 40 : ui64}> : () -> ui64
  %s = emitc.bitwise_left_shift %one, %forty : (ui64, ui64) -> ui64
  systemc.cpp.return %s : ui64
}
systemc.cpp.func @uint64_complement() -> ui64 {
  %one = "emitc.constant"() <{value = 1 : ui64}> : () -> ui64
  %n = emitc.bitwise_not %one : (ui64) -> ui64
  systemc.cpp.return %n : ui64
}
// A tree of literals computes in its type as a whole: ~(255 ^ 2) is
// 4294967042 as a ui32 (-254 as ints), over 3 that is 1431655680.
systemc.cpp.func @uint32_literal_tree() -> ui32 {
  %a = "emitc.constant"() <{value = 255 : ui32}> : () -> ui32
  %b = "emitc.constant"() <{value = 2 : ui32}> : () -> ui32
  %c = "emitc.constant"() <{value = 3 : ui32}> : () -> ui32
  %x = emitc.bitwise_xor %a, %b : (ui32, ui32) -> ui32
  %n = emitc.bitwise_not %x : (ui32) -> ui32
  %q = emitc.div %n, %c : (ui32, ui32) -> ui32
  systemc.cpp.return %q : ui32
}
// (1 + 2) << n shifts a 64-bit value: 3 << 40.
systemc.cpp.func @int64_tree_shifted(%n: i64) -> i64 {
  %one = "emitc.constant"() <{value = 1 : i64}> : () -> i64
  %two = "emitc.constant"() <{value = 2 : i64}> : () -> i64
  %s = emitc.add %one, %two : (i64, i64) -> i64
  %r = emitc.bitwise_left_shift %s, %n : (i64, i64) -> i64
  systemc.cpp.return %r : i64
}
