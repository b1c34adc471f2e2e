// An integer expression converted to bool draws no warning
// (-Wint-in-bool-context on `(bool) (a * b)`).
// REQUIRES: systemc
// RUN: systemc-translate --export-systemc %s -o %t.h
// RUN: %systemc-cxx -include %t.h

systemc.cpp.func @nonzero_product(%a: i32, %b: i32) -> i1 {
  %p = emitc.mul %a, %b : (i32, i32) -> i32
  %t = emitc.cast %p : i32 to i1
  systemc.cpp.return %t : i1
}
