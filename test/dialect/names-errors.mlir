// RUN: systemc-opt %s -split-input-file -verify-diagnostics

// Two ports of one name: reported at the second port, with the first port
// and the module named in notes.
// expected-note @+1 {{in module '@m'}}
"systemc.module"() <{function_type = (!systemc.in<i1>, !systemc.in<i1>) -> (), portNames = ["a", "a"]}> ({
// expected-error @+2 {{redefines name 'a'}}
// expected-note @+1 {{'a' first defined here}}
^bb0(%arg0: !systemc.in<i1>, %arg1: !systemc.in<i1>):
}) {sym_name = "m"} : () -> ()

// -----

// expected-note @+1 {{'x' first defined here}}
systemc.module @m (%x: !systemc.in<i1>) {
  // expected-error @+1 {{redefines name 'x'}}
  %sig = systemc.signal "x" : !systemc.signal<i1>
}
// expected-note @-4 {{in module '@m'}}

// -----

// Only the first clash between declarations is reported.
// expected-note @+1 {{in module '@m'}}
systemc.module @m () {
  // expected-note @+1 {{'s' first defined here}}
  %s = systemc.signal : !systemc.signal<i1>
  // expected-error @+1 {{redefines name 's'}}
  %s_0 = systemc.signal "s" : !systemc.signal<i1>
  %s_1 = systemc.signal "s" : !systemc.signal<i1>
}

// -----

// Member functions share the module's scope.
// expected-note @+1 {{in module '@m'}}
systemc.module @m (%update: !systemc.in<i1>) {
// expected-note @-1 {{'update' first defined here}}
  // expected-error @+1 {{redefines name 'update'}}
  %f = systemc.func "update" {}
}

// -----

systemc.module @m () {
  // expected-error @+1 {{'systemc.signal' op 'name' attribute must not be empty}}
  %0 = systemc.signal "" : !systemc.signal<i1>
}

// -----

systemc.module @m () {
  // expected-error @+1 {{'systemc.func' op 'name' attribute must not be empty}}
  %0 = systemc.func "" {}
}

// -----

// A nested declaration may not repeat a member declared before it.
// expected-note @+1 {{in module '@m'}}
systemc.module @m () {
  // expected-note @+1 {{'v' first defined here}}
  %v = systemc.signal : !systemc.signal<i32>
  systemc.ctor {
    // expected-error @+1 {{redefines name 'v'}}
    %v_0 = systemc.cpp.variable "v" : i32
  }
}

// -----

// Nor a port, nor another declaration of the same member.
// expected-note @+1 {{in module '@m'}}
systemc.module @m (%p: !systemc.in<i1>) {
// expected-note @-1 {{'p' first defined here}}
  systemc.ctor {
    // expected-error @+1 {{redefines name 'p'}}
    %p_0 = systemc.cpp.variable "p" : i32
  }
}

// -----

// expected-note @+1 {{in module '@m'}}
systemc.module @m () {
  %f = systemc.func {
    // expected-note @+1 {{'x' first defined here}}
    %x = systemc.cpp.variable : i32
    // expected-error @+1 {{redefines name 'x'}}
    %x_0 = systemc.cpp.variable "x" : i32
  }
}

// -----

// In a function, arguments and every declaration of the body share a scope.
// expected-note @+1 {{in function '@f'}}
systemc.cpp.func private @f(%a: i32) {
// expected-note @-1 {{'a' first defined here}}
  // expected-error @+1 {{redefines name 'a'}}
  %a_0 = systemc.cpp.variable "a" : i32
  systemc.cpp.return
}
