// RUN: systemc-opt %s -split-input-file -verify-diagnostics

systemc.cpp.func @f() {
  // expected-error @+1 {{'systemc.cpp.variable' op 'name' attribute must not be empty}}
  %0 = systemc.cpp.variable "" : i32
  systemc.cpp.return
}

// -----

// Without a result name there is no name to take.
systemc.cpp.func @f() {
  // expected-error @+1 {{'systemc.cpp.variable' op 'name' attribute must not be empty}}
  systemc.cpp.variable : i32
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%v: i32) {
  // expected-error @+1 {{'systemc.cpp.variable' op 'init' and 'variable' must have the same type, but got 'i32' and 'i64'}}
  %x = "systemc.cpp.variable"(%v) <{name = "x"}> : (i32) -> i64
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%v: i32) {
  // expected-error @+1 {{'systemc.cpp.variable' op operand group starting at #0 requires 0 or 1 element, but found 2}}
  %x = "systemc.cpp.variable"(%v, %v) <{name = "x"}> : (i32, i32) -> i32
  systemc.cpp.return
}

// -----

systemc.cpp.func @f() {
  // expected-error @+1 {{'systemc.cpp.variable' op requires attribute 'name'}}
  %x = "systemc.cpp.variable"() : () -> i32
  systemc.cpp.return
}

// -----

systemc.cpp.func @f() {
  // expected-error @+1 {{Invalid attribute `name` in property conversion: 1 : i32}}
  %x = "systemc.cpp.variable"() <{name = 1 : i32}> : () -> i32
  systemc.cpp.return
}

// -----

systemc.cpp.func @f() {
  // expected-error @+1 {{'systemc.cpp.variable' op requires one result}}
  "systemc.cpp.variable"() <{name = "x"}> : () -> ()
  systemc.cpp.return
}

// -----

// The custom form gives both operands the one type; the generic form can
// break that.
systemc.cpp.func @f(%a: i32, %b: i64) {
  // expected-error @+1 {{'systemc.cpp.assign' op requires all operands to have the same type}}
  "systemc.cpp.assign"(%a, %b) : (i32, i64) -> ()
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%a: i32) {
  // expected-error @+1 {{'systemc.cpp.assign' op expected 2 operands, but found 1}}
  "systemc.cpp.assign"(%a) : (i32) -> ()
  systemc.cpp.return
}
