// A comparison whose result its operands' types decide is that constant, as
// one writes it, where g++ or clang would warn that it is: a value compared
// with itself, a value compared with a bound of its type where g++ knows
// the range, a bitwise operation compared with or tested as a constant it
// cannot meet. What is left out is not written, and what only it used is
// [[maybe_unused]].
// RUN: systemc-translate --export-systemc %s | FileCheck %s

emitc.verbatim "struct Node { int32_t m; };"

// The same value, the same member reached alike; not a float, which may be
// NaN.
// CHECK-LABEL: inline bool itself(
// CHECK-NEXT:    return true && !false && f == f && true;
systemc.cpp.func @itself(%a: i32, %f: f64, %p: !emitc.ptr<!emitc.opaque<"Node">>) -> i1 {
  %eq = emitc.cmp eq, %a, %a : (i32, i32) -> i1
  %lt = emitc.cmp lt, %a, %a : (i32, i32) -> i1
  %not = emitc.logical_not %lt : i1
  %fe = emitc.cmp eq, %f, %f : (f64, f64) -> i1
  %m1 = systemc.cpp.member_access %p arrow "m" : (!emitc.ptr<!emitc.opaque<"Node">>) -> i32
  %m2 = systemc.cpp.member_access %p arrow "m" : (!emitc.ptr<!emitc.opaque<"Node">>) -> i32
  %me = emitc.cmp ge, %m1, %m2 : (i32, i32) -> i1
  %0 = emitc.logical_and %eq, %not : i1, i1
  %1 = emitc.logical_and %0, %fe : i1, i1
  %2 = emitc.logical_and %1, %me : i1, i1
  systemc.cpp.return %2 : i1
}

// Two loads of one variable would be the same text: the second is a local.
// CHECK-LABEL: inline bool loads(
// CHECK-NEXT:    int32_t v = 0;
// CHECK-NEXT:    v = a;
// CHECK-NEXT:    int32_t second = v;
// CHECK-NEXT:    return v != second;
systemc.cpp.func @loads(%a: i32) -> i1 {
  %v = "emitc.variable"() <{value = 0 : i32}> : () -> !emitc.lvalue<i32>
  emitc.assign %a : i32 to %v : !emitc.lvalue<i32>
  %first = emitc.load %v : !emitc.lvalue<i32>
  %second = emitc.load %v : !emitc.lvalue<i32>
  %ne = emitc.cmp ne, %first, %second : (i32, i32) -> i1
  systemc.cpp.return %ne : i1
}

// Bounds: an unsigned value and zero, a promoted type and either end; not
// the ends of a 32-bit type, which g++ does not tell.
// CHECK-LABEL: inline bool bounds(
// CHECK-NEXT:    return true && false && true && false && u < 4294967295u && i <= 2147483647 && (x | 2) != 3;
systemc.cpp.func @bounds(%u: ui32, %n: ui8, %s: i16, %ix: index, %i: i32, %x: ui8) -> i1 {
  %zero = "emitc.constant"() <{value = 0 : ui32}> : () -> ui32
  %c0 = emitc.cmp ge, %u, %zero : (ui32, ui32) -> i1
  %max = "emitc.constant"() <{value = 255 : ui8}> : () -> ui8
  %c1 = emitc.cmp lt, %max, %n : (ui8, ui8) -> i1
  %min = "emitc.constant"() <{value = -32768 : i16}> : () -> i16
  %c2 = emitc.cmp ge, %s, %min : (i16, i16) -> i1
  %izero = "emitc.constant"() <{value = 0 : index}> : () -> index
  %c3 = emitc.cmp lt, %ix, %izero : (index, index) -> i1
  %umax = "emitc.constant"() <{value = 4294967295 : ui32}> : () -> ui32
  %c4 = emitc.cmp lt, %u, %umax : (ui32, ui32) -> i1
  %imax = "emitc.constant"() <{value = 2147483647 : i32}> : () -> i32
  %c5 = emitc.cmp le, %i, %imax : (i32, i32) -> i1
  %two = "emitc.constant"() <{value = 2 : ui8}> : () -> ui8
  %three = "emitc.constant"() <{value = 3 : ui8}> : () -> ui8
  %or = emitc.bitwise_or %x, %two : (ui8, ui8) -> ui8
  %c6 = emitc.cmp ne, %or, %three : (ui8, ui8) -> i1
  %0 = emitc.logical_and %c0, %c1 : i1, i1
  %1 = emitc.logical_and %0, %c2 : i1, i1
  %2 = emitc.logical_and %1, %c3 : i1, i1
  %3 = emitc.logical_and %2, %c4 : i1, i1
  %4 = emitc.logical_and %3, %c5 : i1, i1
  %5 = emitc.logical_and %4, %c6 : i1, i1
  systemc.cpp.return %5 : i1
}

// A bitwise or that sets a bit the constant lacks never equals it; one with
// a bit set, tested as a bool, is true.
// CHECK-LABEL: inline bool bits(
// CHECK-NEXT:    return false && true && true;
systemc.cpp.func @bits(%x: ui8) -> i1 {
  %four = "emitc.constant"() <{value = 4 : ui8}> : () -> ui8
  %eight = "emitc.constant"() <{value = 8 : ui8}> : () -> ui8
  %or = emitc.bitwise_or %x, %four : (ui8, ui8) -> ui8
  %c0 = emitc.cmp eq, %or, %eight : (ui8, ui8) -> i1
  %and = emitc.bitwise_and %x, %four : (ui8, ui8) -> ui8
  %c1 = emitc.cmp ne, %eight, %and : (ui8, ui8) -> i1
  %or2 = emitc.bitwise_or %x, %eight : (ui8, ui8) -> ui8
  %c2 = emitc.cast %or2 : ui8 to i1
  %0 = emitc.logical_and %c0, %c1 : i1, i1
  %1 = emitc.logical_and %0, %c2 : i1, i1
  systemc.cpp.return %1 : i1
}

// A loop whose bound is below every value of its type runs no iteration.
// CHECK-LABEL: inline void never(
// CHECK-NEXT:    for ({{\[\[maybe_unused\]\]}} size_t i = 0; false; i += 1) {
systemc.cpp.func @never(%a: i32) {
  %zero = "emitc.constant"() <{value = 0 : index}> : () -> index
  %one = "emitc.constant"() <{value = 1 : index}> : () -> index
  emitc.for %i = %zero to %zero step %one {
    emitc.verbatim "(void) {};" args %a : i32
  }
  systemc.cpp.return
}

// In an expression, where everything is written in its user, what has
// effects is kept: the comparison stands (clang warns of it, as of MLIR's).
// CHECK-LABEL: inline bool effects(
// CHECK-NEXT:    return (next(x) | 4) == 8;
emitc.verbatim "inline uint8_t next(uint8_t x) { return x + 1; }"
systemc.cpp.func @effects(%x: ui8) -> i1 {
  %e = emitc.expression %x : (ui8) -> i1 {
    %four = "emitc.constant"() <{value = 4 : ui8}> : () -> ui8
    %eight = "emitc.constant"() <{value = 8 : ui8}> : () -> ui8
    %0 = emitc.call_opaque "next"(%x) : (ui8) -> ui8
    %1 = emitc.bitwise_or %0, %four : (ui8, ui8) -> ui8
    %2 = emitc.cmp eq, %1, %eight : (ui8, ui8) -> i1
    emitc.yield %2 : i1
  }
  systemc.cpp.return %e : i1
}
