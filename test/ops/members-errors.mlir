// RUN: systemc-opt %s -split-input-file -verify-diagnostics

systemc.module @m () {
  // expected-error @+1 {{'systemc.ctor' op must not have any arguments}}
  systemc.ctor {
  ^bb0(%arg0: i1):
  }
}

// -----

systemc.module @m () {
  // expected-error @+1 {{'systemc.cpp.destructor' op must not have any arguments}}
  systemc.cpp.destructor {
  ^bb0(%arg0: i1):
  }
}

// -----

systemc.module @m () {
  // expected-error @+1 {{'systemc.func' op must not have any arguments}}
  %f = systemc.func {
  ^bb0(%arg0: i1):
  }
}

// -----

systemc.module @m () {
  // expected-error @+1 {{'systemc.ctor' op region #0 ('body') failed to verify constraint: region with 1 blocks}}
  "systemc.ctor"() ({}) : () -> ()
}

// -----

systemc.module @m () {
  // expected-error @+1 {{'systemc.ctor' op expects region #0 to have 0 or 1 blocks}}
  "systemc.ctor"() ({
  ^bb0:
    "systemc.cpp.destructor"() ({}) : () -> ()
  ^bb1:
  }) : () -> ()
}

// -----

// expected-error @+1 {{'systemc.ctor' op expects parent op 'systemc.module'}}
systemc.ctor {}

// -----

// expected-error @+1 {{'systemc.cpp.destructor' op expects parent op 'systemc.module'}}
systemc.cpp.destructor {}

// -----

// expected-error @+1 {{'systemc.func' op expects parent op 'systemc.module'}}
%f = systemc.func {}

// -----

systemc.module @m () {
  // expected-error @+1 {{'systemc.func' op requires attribute 'name'}}
  %0 = "systemc.func"() ({
  ^bb0:
  }) : () -> (() -> ())
}

// -----

systemc.module @m () {
  // expected-error @+1 {{invalid properties {name = 1 : i64} for op systemc.func: Invalid attribute `name` in property conversion: 1 : i64}}
  %0 = "systemc.func"() <{name = 1}> ({
  ^bb0:
  }) : () -> (() -> ())
}

// -----

systemc.module @m () {
  // expected-error @+1 {{'systemc.func' op result #0 must be FunctionType with no inputs and results, but got '(i32) -> ()'}}
  %0 = "systemc.func"() <{name = "f"}> ({
  ^bb0:
  }) : () -> ((i32) -> ())
}

// -----

// An alias of the handle type passes the result constraint but not the
// inferred-type check.
systemc.module @m () {
  // expected-error @+2 {{'systemc.func' op inferred type(s) '() -> ()' are incompatible with return type(s) of operation '!hw.typealias<@s::@handle, () -> ()>'}}
  // expected-error @+1 {{'systemc.func' op failed to infer returned types}}
  %0 = "systemc.func"() <{name = "f"}> ({
  ^bb0:
  }) : () -> !hw.typealias<@s::@handle, () -> ()>
}

// -----

systemc.module @m () {
  // expected-error @+1 {{'systemc.func' op attribute 'name' failed to satisfy constraint: string attribute}}
  %f = systemc.func attributes {name = 1} {}
}

// -----

func.func @f(%h: (i32) -> ()) {
  // expected-error @+1 {{'systemc.method' op operand #0 must be FunctionType with no inputs and results, but got '(i32) -> ()'}}
  "systemc.method"(%h) : ((i32) -> ()) -> ()
  return
}

// -----

func.func @f(%h: () -> i1) {
  // expected-error @+1 {{'systemc.thread' op operand #0 must be FunctionType with no inputs and results, but got '() -> i1'}}
  "systemc.thread"(%h) : (() -> i1) -> ()
  return
}

// -----

// The textual form resolves the handle with the type () -> ().
// expected-note @+1 {{prior use here}}
func.func @f(%h: (i32) -> ()) {
  // expected-error @+1 {{use of value '%h' expects different type than prior uses: '() -> ()' vs '(i32) -> ()'}}
  systemc.method %h
  return
}

// -----

// A handle behind a type alias is accepted.
func.func @f(%h: !hw.typealias<@s::@handle, () -> ()>) {
  "systemc.thread"(%h) : (!hw.typealias<@s::@handle, () -> ()>) -> ()
  "systemc.method"(%h) : (!hw.typealias<@s::@handle, () -> ()>) -> ()
  return
}
