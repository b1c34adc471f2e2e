// A number computed where it is converted to bool draws no warning
// (-Wint-in-bool-context on `(bool) (a * b)`).
// REQUIRES: systemc
// RUN: systemc-translate --export-systemc %s -o %t.h
// RUN: %systemc-cxx -include %t.h

systemc.cpp.func @nonzero_product(%a: i32, %b: i32) -> i1 {
  %p = emitc.mul %a, %b : (i32, i32) -> i32
  %t = emitc.cast %p : i32 to i1
  systemc.cpp.return %t : i1
}

systemc.cpp.func @nonzero_real_product(%a: f64, %b: f64) -> i1 {
  %p = emitc.mul %a, %b : (f64, f64) -> f64
  %t = emitc.cast %p : f64 to i1
  systemc.cpp.return %t : i1
}

systemc.cpp.func @nonzero_shift(%a: i32, %b: i32) -> !systemc.logic {
  %s = emitc.bitwise_left_shift %a, %b : (i32, i32) -> i32
  %l = systemc.convert %s : (i32) -> !systemc.logic
  systemc.cpp.return %l : !systemc.logic
}
