// The negation of a negative floating constant is no decrement.
// REQUIRES: systemc
// RUN: systemc-translate --export-systemc %s -o %t.h
// RUN: %systemc-cxx -include %t.h

systemc.cpp.func @negate() -> f64 {
  %c = "emitc.constant"() <{value = -2.25 : f64}> : () -> f64
  %n = emitc.unary_minus %c : (f64) -> f64
  systemc.cpp.return %n : f64
}
