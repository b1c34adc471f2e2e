// Values the IR leaves unused draw no warning: a parameter, a variable with
// or without an initial value, an expression's result, and a parameter used
// only by an expression that nothing uses (which the header leaves out).
// REQUIRES: systemc
// RUN: systemc-translate --export-systemc %s -o %t.h
// RUN: %systemc-cxx -include %t.h

systemc.cpp.func @ignore(%a: i32, %b: i32) {
  %v = systemc.cpp.variable : i32
  %w = systemc.cpp.variable %a : i32
  %s = emitc.add %b, %b : (i32, i32) -> i32
  systemc.cpp.return
}
