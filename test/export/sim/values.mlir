// Values that depend on how the emitter spells literals and folds
// expressions, one free function each: the extreme constants of the 64-bit
// and 32-bit types, a member reached again after what chose its object
// changed, and conditionals inside other expressions.

// The smallest i64 has no literal of its own in C++ (`9223372036854775808`
// fits no signed type).
systemc.cpp.func @int64_min() -> i64 {
  %c = "emitc.constant"() <{value = -9223372036854775808 : i64}> : () -> i64
  systemc.cpp.return %c : i64
}
systemc.cpp.func @is_int64_min(%x: i64) -> i1 {
  %c = "emitc.constant"() <{value = -9223372036854775808 : i64}> : () -> i64
  %eq = emitc.cmp eq, %x, %c : (i64, i64) -> i1
  systemc.cpp.return %eq : i1
}

// Unsigned constants above the largest signed ones.
systemc.cpp.func @uint64_max() -> ui64 {
  %c = "emitc.constant"() <{value = 18446744073709551615 : ui64}> : () -> ui64
  systemc.cpp.return %c : ui64
}
systemc.cpp.func @above_int64_max() -> ui64 {
  %c = "emitc.constant"() <{value = 9223372036854775808 : ui64}> : () -> ui64
  systemc.cpp.return %c : ui64
}
systemc.cpp.func @uint64_max_minus(%x: ui64) -> ui64 {
  %c = "emitc.constant"() <{value = 18446744073709551615 : ui64}> : () -> ui64
  %d = emitc.sub %c, %x : (ui64, ui64) -> ui64
  systemc.cpp.return %d : ui64
}
systemc.cpp.func @uint32_max() -> ui32 {
  %c = "emitc.constant"() <{value = 4294967295 : ui32}> : () -> ui32
  systemc.cpp.return %c : ui32
}
systemc.cpp.func @above_int32_max() -> ui32 {
  %c = "emitc.constant"() <{value = 2147483648 : ui32}> : () -> ui32
  systemc.cpp.return %c : ui32
}

// The member is that of the object chosen when the access was made, also
// after the choice changed.
emitc.verbatim "struct Box { int32_t x = 0; };"
systemc.cpp.func @member_again(%a: !emitc.ptr<!emitc.opaque<"Box">>, %b: !emitc.ptr<!emitc.opaque<"Box">>, %p: i1) -> i32 {
  %sel = systemc.cpp.variable %p : i1
  %o = emitc.conditional %sel, %a, %b : !emitc.ptr<!emitc.opaque<"Box">>
  %m = systemc.cpp.member_access %o arrow "x" : (!emitc.ptr<!emitc.opaque<"Box">>) -> i32
  %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
  systemc.cpp.assign %m = %one : i32
  %f = "emitc.constant"() <{value = false}> : () -> i1
  systemc.cpp.assign %sel = %f : i1
  %two = "emitc.constant"() <{value = 2 : i32}> : () -> i32
  %r = emitc.add %m, %two : (i32, i32) -> i32
  systemc.cpp.return %r : i32
}

// A conditional as a condition and as an operand: (p ? a : b) + b, and so
// on; a conditional that tests a conditional.
systemc.cpp.func @conditional_in_if(%p: i1, %q: i1, %r: i1) -> i32 {
  %c = emitc.conditional %p, %q, %r : i1
  %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
  %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
  %v = systemc.cpp.variable %zero : i32
  emitc.if %c {
    systemc.cpp.assign %v = %one : i32
  }
  systemc.cpp.return %v : i32
}
systemc.cpp.func @conditional_operands(%p: i1, %a: i32, %b: i32) -> i32 {
  %c1 = emitc.conditional %p, %a, %b : i32
  %s1 = emitc.add %c1, %b : (i32, i32) -> i32
  %c2 = emitc.conditional %p, %a, %b : i32
  %s2 = emitc.sub %a, %c2 : (i32, i32) -> i32
  %c3 = emitc.conditional %p, %a, %b : i32
  %m = emitc.mul %c3, %b : (i32, i32) -> i32
  %c4 = emitc.conditional %p, %a, %b : i32
  %n = emitc.unary_minus %c4 : (i32) -> i32
  %t1 = emitc.mul %s1, %s2 : (i32, i32) -> i32
  %t2 = emitc.sub %t1, %m : (i32, i32) -> i32
  %t3 = emitc.mul %t2, %n : (i32, i32) -> i32
  systemc.cpp.return %t3 : i32
}
systemc.cpp.func @conditional_conditions(%p: i1, %q: i1, %a: i32, %b: i32) -> i32 {
  %c = emitc.conditional %p, %q, %p : i1
  %r = emitc.conditional %c, %a, %b : i32
  %lt = emitc.cmp lt, %a, %b : (i32, i32) -> i1
  %c2 = emitc.conditional %lt, %p, %q : i1
  %n = emitc.logical_not %c2 : i1
  %r2 = emitc.conditional %n, %b, %r : i32
  systemc.cpp.return %r2 : i32
}
