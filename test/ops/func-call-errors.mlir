// RUN: systemc-opt %s -split-input-file -verify-diagnostics

systemc.cpp.func @f() {
  // expected-error @+1 {{'systemc.cpp.call' op 'missing' does not reference a valid function}}
  systemc.cpp.call @missing() : () -> ()
  systemc.cpp.return
}

// -----

systemc.module @m() {}

systemc.cpp.func @f() {
  // expected-error @+1 {{'systemc.cpp.call' op 'm' does not reference a valid function}}
  systemc.cpp.call @m() : () -> ()
  systemc.cpp.return
}

// -----

systemc.cpp.func private @g(i32)

systemc.cpp.func @f(%a: i32) {
  // expected-error @+1 {{'systemc.cpp.call' op incorrect number of operands for callee}}
  systemc.cpp.call @g(%a, %a) : (i32, i32) -> ()
  systemc.cpp.return
}

// -----

systemc.cpp.func private @g(i32, i32)

systemc.cpp.func @f(%a: i32, %b: i64) {
  // expected-error @+1 {{'systemc.cpp.call' op operand type mismatch: expected operand type 'i32', but provided 'i64' for operand number 1}}
  systemc.cpp.call @g(%a, %b) : (i32, i64) -> ()
  systemc.cpp.return
}

// -----

systemc.cpp.func private @g(i32)

systemc.cpp.func @f(%a: i32) {
  // expected-error @+1 {{'systemc.cpp.call' op incorrect number of results for callee}}
  %0 = systemc.cpp.call @g(%a) : (i32) -> i32
  systemc.cpp.return
}

// -----

systemc.cpp.func private @g() -> i32

systemc.cpp.func @f() {
  // expected-error @+3 {{'systemc.cpp.call' op result type mismatch at index 0}}
  // expected-note @+2 {{      op result types: 'i64'}}
  // expected-note @+1 {{function result types: 'i32'}}
  %0 = systemc.cpp.call @g() : () -> i64
  systemc.cpp.return
}

// -----

// The result count is checked before symbol uses, so the missing callee
// goes unreported.
systemc.cpp.func @f() {
  // expected-error @+1 {{'systemc.cpp.call' op incorrect number of function results (always has to be 0 or 1)}}
  %0:2 = systemc.cpp.call @missing() : () -> (i32, i32)
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%fn: () -> (i32, i32)) {
  // expected-error @+1 {{'systemc.cpp.call_indirect' op incorrect number of function results (always has to be 0 or 1)}}
  %0:2 = systemc.cpp.call_indirect %fn() : () -> (i32, i32)
  systemc.cpp.return
}

// -----

systemc.cpp.func @f() {
  // expected-error @+1 {{invalid kind of attribute specified}}
  systemc.cpp.call @outer::@inner() : () -> ()
  systemc.cpp.return
}

// -----

systemc.cpp.func @f() {
  // expected-error @+1 {{invalid kind of attribute specified}}
  systemc.cpp.call "g"() : () -> ()
  systemc.cpp.return
}

// -----

systemc.cpp.func @f() {
  // expected-error @+1 {{invalid kind of type specified}}
  systemc.cpp.call @g() : i32
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%a: i32) {
  // expected-error @+1 {{number of operands and types do not match: got 1 operands and 0 types}}
  systemc.cpp.call @g(%a) : () -> ()
  systemc.cpp.return
}

// -----

systemc.cpp.func @f() {
  // expected-error @+1 {{'systemc.cpp.call' op attribute 'callee' failed to satisfy constraint: flat symbol reference attribute}}
  systemc.cpp.call @g() {callee = "g"} : () -> ()
  systemc.cpp.return
}

// -----

systemc.cpp.func @f() {
  // expected-error @+1 {{'systemc.cpp.call' op requires attribute 'callee'}}
  "systemc.cpp.call"() : () -> ()
  systemc.cpp.return
}

// -----

systemc.cpp.func @f() {
  // expected-error @+1 {{Invalid attribute `callee` in property conversion: @outer::@inner}}
  "systemc.cpp.call"() <{callee = @outer::@inner}> : () -> ()
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%fn: (i32) -> i32, %x: i32) {
  // expected-error @+1 {{invalid kind of type specified}}
  %0 = systemc.cpp.call_indirect %fn(%x) : i32
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%fn: (i32) -> i32) {
  // expected-error @+1 {{number of operands and types do not match: got 0 operands and 1 types}}
  %0 = systemc.cpp.call_indirect %fn() : (i32) -> i32
  systemc.cpp.return
}

// -----

systemc.cpp.func @f() {
  // expected-error @+1 {{'systemc.cpp.call_indirect' op expected 1 or more operands, but found 0}}
  "systemc.cpp.call_indirect"() : () -> ()
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%x: i32) {
  // expected-error @+1 {{'systemc.cpp.call_indirect' op operand #0 must be function type, but got 'i32'}}
  "systemc.cpp.call_indirect"(%x) : (i32) -> ()
  systemc.cpp.return
}

// -----

// The generic form can break the callee's signature; the custom form cannot.
systemc.cpp.func @f(%fn: (i32, i32) -> (), %x: i32) {
  // expected-error @+1 {{'systemc.cpp.call_indirect' op failed to verify that callee input types match argument types}}
  "systemc.cpp.call_indirect"(%fn, %x) : ((i32, i32) -> (), i32) -> ()
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%fn: (i32) -> i32, %x: i32) {
  // expected-error @+1 {{'systemc.cpp.call_indirect' op failed to verify that callee result types match result types}}
  %0 = "systemc.cpp.call_indirect"(%fn, %x) : ((i32) -> i32, i32) -> i64
  systemc.cpp.return
}
