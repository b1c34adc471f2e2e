// Pure values with one use fold into their user with only the parentheses
// C++ precedence needs; an evaluation never moves across an operation with
// side effects.
// RUN: systemc-translate --export-systemc %s | FileCheck %s

// Every value but v0 has one use and folds.
// CHECK-LABEL: inline int32_t precedence(int32_t a, int32_t b, int32_t c, bool p) {
// CHECK-NEXT:   int32_t v0 = a + b;
// CHECK-NEXT:   return v0 + (a - (b - c)) + (a - b - c) + (a + b) * c + (a + b * c) + -(-a) + -(~a) + -(a + b) + ((p ? a : b) + (int32_t) (v0 << 2)) + (p ? a : p ? b : c) + (-5 - -7);
// CHECK-NEXT: }
systemc.cpp.func @precedence(%a: i32, %b: i32, %c: i32, %p: i1) -> i32 {
  // v0 has several uses: a named local.
  %v0 = emitc.add %a, %b : (i32, i32) -> i32
  %bc = emitc.sub %b, %c : (i32, i32) -> i32
  %v1 = emitc.sub %a, %bc : (i32, i32) -> i32
  %ab = emitc.sub %a, %b : (i32, i32) -> i32
  %v2 = emitc.sub %ab, %c : (i32, i32) -> i32
  %s = emitc.add %a, %b : (i32, i32) -> i32
  %v3 = emitc.mul %s, %c : (i32, i32) -> i32
  %m = emitc.mul %b, %c : (i32, i32) -> i32
  %v4 = emitc.add %a, %m : (i32, i32) -> i32
  %na = emitc.unary_minus %a : (i32) -> i32
  %v5 = emitc.unary_minus %na : (i32) -> i32
  %nota = emitc.bitwise_not %a : (i32) -> i32
  %v6 = emitc.unary_minus %nota : (i32) -> i32
  %s2 = emitc.add %a, %b : (i32, i32) -> i32
  %v7 = emitc.unary_minus %s2 : (i32) -> i32
  %sel = emitc.conditional %p, %a, %b : i32
  %two = emitc.literal "2" : i32
  %sh = emitc.bitwise_left_shift %v0, %two : (i32, i32) -> i32
  %cast = emitc.cast %sh : i32 to i32
  %v11 = emitc.add %sel, %cast : (i32, i32) -> i32
  %inner = emitc.conditional %p, %b, %c : i32
  %v12 = emitc.conditional %p, %a, %inner : i32
  %m5 = "emitc.constant"() <{value = -5 : i32}> : () -> i32
  %m7 = "emitc.constant"() <{value = -7 : i32}> : () -> i32
  %v13 = emitc.sub %m5, %m7 : (i32, i32) -> i32
  %r0 = emitc.add %v0, %v1 : (i32, i32) -> i32
  %r1 = emitc.add %r0, %v2 : (i32, i32) -> i32
  %r2 = emitc.add %r1, %v3 : (i32, i32) -> i32
  %r3 = emitc.add %r2, %v4 : (i32, i32) -> i32
  %r4 = emitc.add %r3, %v5 : (i32, i32) -> i32
  %r5 = emitc.add %r4, %v6 : (i32, i32) -> i32
  %r6 = emitc.add %r5, %v7 : (i32, i32) -> i32
  %r7 = emitc.add %r6, %v11 : (i32, i32) -> i32
  %r8 = emitc.add %r7, %v12 : (i32, i32) -> i32
  %r9 = emitc.add %r8, %v13 : (i32, i32) -> i32
  systemc.cpp.return %r9 : i32
}

// Parentheses where C++ needs none but g++ would warn that the reader may
// misread it: a comparison within a comparison, an `&&` within an `||`.
// CHECK-LABEL: inline bool comparisons(int32_t a, int32_t b, int32_t c, bool p) {
// CHECK-NEXT:   return (a & b) == c && (a < b) == p && (!(a < b) || (p && a != c));
systemc.cpp.func @comparisons(%a: i32, %b: i32, %c: i32, %p: i1) -> i1 {
  %and = emitc.bitwise_and %a, %b : (i32, i32) -> i32
  %v8 = emitc.cmp eq, %and, %c : (i32, i32) -> i1
  %lt = emitc.cmp lt, %a, %b : (i32, i32) -> i1
  %v9 = emitc.cmp eq, %lt, %p : (i1, i1) -> i1
  %lt2 = emitc.cmp lt, %a, %b : (i32, i32) -> i1
  %not = emitc.logical_not %lt2 : i1
  %ne = emitc.cmp ne, %a, %c : (i32, i32) -> i1
  %pne = emitc.logical_and %p, %ne : i1, i1
  %v10 = emitc.logical_or %not, %pne : i1, i1
  %x = emitc.logical_and %v8, %v9 : i1, i1
  %y = emitc.logical_and %x, %v10 : i1, i1
  systemc.cpp.return %y : i1
}

// An operation that reads a variable is evaluated at its place when an
// assignment follows: the later use sees the old value.
// CHECK-LABEL: inline int32_t order(int32_t a) {
// CHECK-NEXT:   int32_t v = a;
// CHECK-NEXT:   int16_t x = static_cast<int16_t>(v);
// CHECK-NEXT:   v = a + 1;
// CHECK-NEXT:   return static_cast<int32_t>(x) + v;
// CHECK-NEXT: }
systemc.cpp.func @order(%a: i32) -> i32 {
  %v = systemc.cpp.variable %a : i32
  %x = systemc.convert %v : (i32) -> i16
  %one = emitc.literal "1" : i32
  %inc = emitc.add %a, %one : (i32, i32) -> i32
  systemc.cpp.assign %v = %inc : i32
  %y = systemc.convert %x : (i16) -> i32
  %r = emitc.add %y, %v : (i32, i32) -> i32
  systemc.cpp.return %r : i32
}

// Values used in another block, or by an operation with side effects
// between, are named; a call is never folded.
// CHECK-LABEL: inline void blocks(int32_t a, bool p) {
// CHECK-NEXT:   int32_t s = a + a;
// CHECK-NEXT:   if (p) {
// CHECK-NEXT:     next(s);
// CHECK-NEXT:   }
// C++ evaluates a loop's bound and step at every iteration: no expression
// goes there, only literals and constants, which are written at every use.
// CHECK-NEXT:   int32_t c = next(a);
// CHECK-NEXT:   for (size_t i = 0; i < 4; i += 1) {
// CHECK-NEXT:     next(c);
// CHECK-NEXT:   }
// CHECK-NEXT:   return;
// CHECK-NEXT: }
systemc.cpp.func private @next(i32) -> i32
systemc.cpp.func @blocks(%a: i32, %p: i1) {
  %s = emitc.add %a, %a : (i32, i32) -> i32
  emitc.if %p {
    %n = systemc.cpp.call @next(%s) : (i32) -> i32
  }
  %c = systemc.cpp.call @next(%a) : (i32) -> i32
  %lb = emitc.literal "0" : index
  %ub = emitc.literal "4" : index
  %step = emitc.literal "1" : index
  emitc.for %i = %lb to %ub step %step {
    %m = systemc.cpp.call @next(%c) : (i32) -> i32
  }
  systemc.cpp.return
}

// Shifts beside arithmetic and comparisons: parentheses where C++ needs them
// and where g++ asks for them (arithmetic within a shift), none otherwise.
// CHECK-LABEL: inline bool shifts(
// CHECK-NEXT:    return ((a << b) + c < (a + b) << c) == (a >> (b - c) < c << 1);
systemc.cpp.func @shifts(%a: i32, %b: i32, %c: i32) -> i1 {
  %shl = emitc.bitwise_left_shift %a, %b : (i32, i32) -> i32
  %lhs = emitc.add %shl, %c : (i32, i32) -> i32
  %sum = emitc.add %a, %b : (i32, i32) -> i32
  %rhs = emitc.bitwise_left_shift %sum, %c : (i32, i32) -> i32
  %lt = emitc.cmp lt, %lhs, %rhs : (i32, i32) -> i1
  %diff = emitc.sub %b, %c : (i32, i32) -> i32
  %shr = emitc.bitwise_right_shift %a, %diff : (i32, i32) -> i32
  %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
  %c1 = emitc.bitwise_left_shift %c, %one : (i32, i32) -> i32
  %lt2 = emitc.cmp lt, %shr, %c1 : (i32, i32) -> i1
  %eq = emitc.cmp eq, %lt, %lt2 : (i1, i1) -> i1
  systemc.cpp.return %eq : i1
}
