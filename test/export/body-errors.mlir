// What a body holds that has no C++ form: an error at the operation.
// RUN: systemc-translate --export-systemc %s -split-input-file -verify-diagnostics

// A C++ body is one block.
// expected-error @below {{a region of more than one block has no C++ form}}
systemc.cpp.func @blocks() {
  systemc.cpp.return
^bb1:
  systemc.cpp.return
}

// -----

// A module body is a graph region, but a member's initialiser is written
// where the member stands: a value it uses, named, comes after.
systemc.module @early () {
  %v = systemc.cpp.variable %s : i32
  %w = systemc.cpp.variable %s : i32
  %a = systemc.cpp.variable : i32
  // expected-error @below {{value is used where its C++ definition is not visible}}
  %s = emitc.add %a, %a : (i32, i32) -> i32
}
