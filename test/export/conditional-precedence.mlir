// A conditional binds less tightly than every binary operator: as the
// condition of an `if` it needs no parentheses; as an operand, or as the
// condition of another conditional, it does.
// RUN: systemc-translate --export-systemc %s | FileCheck %s

// CHECK-LABEL: inline int32_t in_if(bool p, bool q, bool r) {
// CHECK:         if (p ? q : r) {
systemc.cpp.func @in_if(%p: i1, %q: i1, %r: i1) -> i32 {
  %c = emitc.conditional %p, %q, %r : i1
  %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
  %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
  %v = systemc.cpp.variable %zero : i32
  emitc.if %c {
    systemc.cpp.assign %v = %one : i32
  }
  systemc.cpp.return %v : i32
}

// CHECK-LABEL: inline int32_t operands(bool p, int32_t a, int32_t b) {
// CHECK-NEXT:    return (p ? a : b) + b + (a - (p ? a : b)) + (p ? a : b) * b + -(p ? a : b) + (int32_t) (int64_t) (p ? a : b) + (int32_t) ((p ? a : b) < b);
systemc.cpp.func @operands(%p: i1, %a: i32, %b: i32) -> i32 {
  %c1 = emitc.conditional %p, %a, %b : i32
  %s1 = emitc.add %c1, %b : (i32, i32) -> i32
  %c2 = emitc.conditional %p, %a, %b : i32
  %s2 = emitc.sub %a, %c2 : (i32, i32) -> i32
  %c3 = emitc.conditional %p, %a, %b : i32
  %m = emitc.mul %c3, %b : (i32, i32) -> i32
  %c4 = emitc.conditional %p, %a, %b : i32
  %n = emitc.unary_minus %c4 : (i32) -> i32
  %c5 = emitc.conditional %p, %a, %b : i32
  %k = emitc.cast %c5 : i32 to i64
  %kk = emitc.cast %k : i64 to i32
  %c6 = emitc.conditional %p, %a, %b : i32
  %lt = emitc.cmp lt, %c6, %b : (i32, i32) -> i1
  %ltk = emitc.cast %lt : i1 to i32
  %t1 = emitc.add %s1, %s2 : (i32, i32) -> i32
  %t2 = emitc.add %t1, %m : (i32, i32) -> i32
  %t3 = emitc.add %t2, %n : (i32, i32) -> i32
  %t4 = emitc.add %t3, %kk : (i32, i32) -> i32
  %t5 = emitc.add %t4, %ltk : (i32, i32) -> i32
  systemc.cpp.return %t5 : i32
}

// The condition of a conditional binds at least as tightly as `||`; the
// branches are assignment expressions and need none.
// CHECK-LABEL: inline int32_t conditions(bool p, bool q, int32_t a, int32_t b) {
// CHECK-NEXT:    return !(a < b ? p : q) ? b : (p ? q : p) ? a : b;
systemc.cpp.func @conditions(%p: i1, %q: i1, %a: i32, %b: i32) -> i32 {
  %c = emitc.conditional %p, %q, %p : i1
  %r = emitc.conditional %c, %a, %b : i32
  %lt = emitc.cmp lt, %a, %b : (i32, i32) -> i1
  %c2 = emitc.conditional %lt, %p, %q : i1
  %n = emitc.logical_not %c2 : i1
  %r2 = emitc.conditional %n, %b, %r : i32
  systemc.cpp.return %r2 : i32
}
