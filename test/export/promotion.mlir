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
