// RUN: systemc-translate --export-systemc %s -verify-diagnostics

// `new int32_t(a, b)` does not compile: a scalar is made from at most one
// value.
systemc.cpp.func @scalar_from_two(%a: i32, %b: i1) {
  // expected-error @below {{'systemc.cpp.new' of 'i32' takes at most one argument, not 2}}
  %p = systemc.cpp.new(%a, %b) : (i32, i1) -> !emitc.ptr<i32>
  systemc.cpp.delete %p : !emitc.ptr<i32>
  systemc.cpp.return
}
