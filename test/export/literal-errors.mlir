// Constants that no C++ literal spells: an error at the constant.
// RUN: systemc-translate --export-systemc %s -split-input-file -verify-diagnostics

systemc.cpp.func @infinity() -> f64 {
  // expected-error @below {{the constant 0x7FF0000000000000 : f64 has no C++ literal}}
  %c = "emitc.constant"() <{value = 0x7FF0000000000000 : f64}> : () -> f64
  systemc.cpp.return %c : f64
}

// -----

systemc.cpp.func @nan() -> f32 {
  // expected-error @below {{has no C++ literal}}
  %c = "emitc.constant"() <{value = 0x7FC00000 : f32}> : () -> f32
  systemc.cpp.return %c : f32
}

// -----

// An argument of an opaque call given as an attribute is a literal too (a
// string is a C string literal).
systemc.cpp.func @flag() {
  // expected-error @below {{the attribute unit has no C++ literal}}
  emitc.call_opaque "f"() {args = [unit]} : () -> ()
  systemc.cpp.return
}
