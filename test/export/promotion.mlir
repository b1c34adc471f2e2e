// C++ computes on 8- and 16-bit integers in int: an operation whose int may
// leave its type converts back where nothing else converts it, and only
// there.
// RUN: systemc-translate --export-systemc %s | FileCheck %s

// CHECK-LABEL: inline bool compared(
// CHECK-NEXT:    return static_cast<uint8_t>(a + b) < a;
systemc.cpp.func @compared(%a: ui8, %b: ui8) -> i1 {
  %s = emitc.add %a, %b : (ui8, ui8) -> ui8
  %lt = emitc.cmp lt, %s, %a : (ui8, ui8) -> i1
  systemc.cpp.return %lt : i1
}

// What stays in its type needs nothing: a bitwise and, a right shift.
// CHECK-LABEL: inline bool in_range(
// CHECK-NEXT:    return (a & b) < a >> b;
systemc.cpp.func @in_range(%a: ui16, %b: ui16) -> i1 {
  %and = emitc.bitwise_and %a, %b : (ui16, ui16) -> ui16
  %shr = emitc.bitwise_right_shift %a, %b : (ui16, ui16) -> ui16
  %lt = emitc.cmp lt, %and, %shr : (ui16, ui16) -> i1
  systemc.cpp.return %lt : i1
}

// Converted where it is stored, assigned, written or passed; a sum within a
// product within a conditional converts once.
// CHECK-LABEL: inline void stored(
// CHECK-NEXT:    int8_t v = c ? (a + b) * a : -b;
// CHECK-NEXT:    v = ~a;
// CHECK-NEXT:    v -= a * b;
// CHECK-NEXT:    take(a - b);
systemc.cpp.func private @take(i8)
systemc.cpp.func @stored(%a: i8, %b: i8, %c: i1) {
  %s = emitc.add %a, %b : (i8, i8) -> i8
  %p = emitc.mul %s, %a : (i8, i8) -> i8
  %n = emitc.unary_minus %b : (i8) -> i8
  %x = emitc.conditional %c, %p, %n : i8
  %v = systemc.cpp.variable %x : i8
  %not = emitc.bitwise_not %a : (i8) -> i8
  systemc.cpp.assign %v = %not : i8
  %m = emitc.mul %a, %b : (i8, i8) -> i8
  %d = emitc.sub %v, %m : (i8, i8) -> i8
  systemc.cpp.assign %v = %d : i8
  %e = emitc.sub %a, %b : (i8, i8) -> i8
  systemc.cpp.call @take(%e) : (i8) -> ()
  systemc.cpp.return
}

// A division takes its operands in their types; a conversion to a wider
// type converts the value, not the int.
// CHECK-LABEL: inline int32_t widened(
// CHECK-NEXT:    return (int32_t) (static_cast<uint8_t>(a + b) / a);
systemc.cpp.func @widened(%a: ui8, %b: ui8) -> i32 {
  %s = emitc.add %a, %b : (ui8, ui8) -> ui8
  %q = emitc.div %s, %a : (ui8, ui8) -> ui8
  %w = emitc.cast %q : ui8 to i32
  systemc.cpp.return %w : i32
}

// Bools are ints too where C++ computes: what may leave 0 and 1 converts
// back where nothing converts it to bool. A product is `&&`, a shift is
// compared with zero wherever it stands (g++ and clang take `a << b` as a
// bool for a mistyped `<`), and a complement, never 0, is `true`.
// CHECK-LABEL: inline bool bools(
// CHECK-NEXT:    return (a + b != 0) == a && b && (a << b) != 0 && true;
systemc.cpp.func @bools(%a: i1, %b: i1) -> i1 {
  %s = emitc.add %a, %b : (i1, i1) -> i1
  %e = emitc.cmp eq, %s, %a : (i1, i1) -> i1
  %m = emitc.mul %e, %b : (i1, i1) -> i1
  %l = emitc.bitwise_left_shift %a, %b : (i1, i1) -> i1
  %n = emitc.bitwise_not %a : (i1) -> i1
  %x = emitc.logical_and %m, %l : i1, i1
  %y = emitc.logical_and %x, %n : i1, i1
  systemc.cpp.return %y : i1
}

// An emitc.expression is one C++ expression with C++'s own conversions, as
// MLIR's emitter writes it: nothing in it converts back, its literals are
// ints where they compute as ints, and a value it uses twice is a local of
// the int it is computed in. Folded into a user outside, its result has its
// type.
// CHECK-LABEL: inline bool in_expression(
// CHECK-NEXT:    int32_t v0 = a + b;
// CHECK-NEXT:    bool twice = v0 / v0 < a;
// CHECK-NEXT:    return twice && static_cast<uint8_t>(a * b) < static_cast<uint8_t>(~(255 ^ 2) / (2 | 1));
systemc.cpp.func @in_expression(%a: ui8, %b: ui8) -> i1 {
  %twice = emitc.expression %a, %b noinline : (ui8, ui8) -> i1 {
    %0 = emitc.add %a, %b : (ui8, ui8) -> ui8
    %1 = emitc.div %0, %0 : (ui8, ui8) -> ui8
    %2 = emitc.cmp lt, %1, %a : (ui8, ui8) -> i1
    emitc.yield %2 : i1
  }
  %product = emitc.expression %a, %b : (ui8, ui8) -> ui8 {
    %0 = emitc.mul %a, %b : (ui8, ui8) -> ui8
    emitc.yield %0 : ui8
  }
  %literals = emitc.expression : () -> ui8 {
    %c255 = "emitc.constant"() <{value = 255 : ui8}> : () -> ui8
    %c2 = "emitc.constant"() <{value = 2 : ui8}> : () -> ui8
    %c1 = "emitc.constant"() <{value = 1 : ui8}> : () -> ui8
    %0 = emitc.bitwise_xor %c255, %c2 : (ui8, ui8) -> ui8
    %1 = emitc.bitwise_not %0 : (ui8) -> ui8
    %2 = emitc.bitwise_or %c2, %c1 : (ui8, ui8) -> ui8
    %3 = emitc.div %1, %2 : (ui8, ui8) -> ui8
    emitc.yield %3 : ui8
  }
  %lt = emitc.cmp lt, %product, %literals : (ui8, ui8) -> i1
  %r = emitc.logical_and %twice, %lt : i1, i1
  systemc.cpp.return %r : i1
}
