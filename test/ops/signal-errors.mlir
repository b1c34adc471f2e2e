// RUN: systemc-opt %s -split-input-file -verify-diagnostics

// expected-error @+1 {{'systemc.signal' op expects parent op 'systemc.module'}}
%s = systemc.signal : !systemc.signal<i32>

// -----

systemc.module @m () {
  // expected-error @+1 {{'systemc.signal' op result #0 must be a SystemC sc_signal<T> type, but got 'i32'}}
  %s = systemc.signal : i32
}

// -----

systemc.module @m () {
  // expected-error @+1 {{'systemc.signal' op requires attribute 'name'}}
  %s = "systemc.signal"() : () -> !systemc.signal<i32>
}

// -----

systemc.module @m () {
  // expected-error @+1 {{'systemc.signal' op attribute 'named' failed to satisfy constraint: unit attribute}}
  %s = systemc.signal {named = 1} : !systemc.signal<i32>
}

// -----

systemc.module @m () {
  // expected-error @+1 {{'systemc.signal' op attribute 'name' failed to satisfy constraint: string attribute}}
  %s = systemc.signal {name = 1} : !systemc.signal<i32>
}

// -----

systemc.module @m (%out: !systemc.out<i8>) {
  %f = systemc.func {
    // expected-error @+1 {{'systemc.signal.read' op operand #0 must be a SystemC sc_in<T> type or a SystemC sc_inout<T> type or a SystemC sc_signal<T> type, but got '!systemc.out<i8>'}}
    %v = systemc.signal.read %out : !systemc.out<i8>
  }
}

// -----

func.func @f(%x: i32) {
  // expected-error @+1 {{'systemc.signal.read' op operand #0 must be a SystemC sc_in<T> type or a SystemC sc_inout<T> type or a SystemC sc_signal<T> type, but got 'i32'}}
  %v = systemc.signal.read %x : i32
  return
}

// -----

// A read whose result type is not the carried type.
func.func @f(%x: !systemc.in<i8>) {
  // expected-error @+2 {{'systemc.signal.read' op inferred type(s) 'i8' are incompatible with return type(s) of operation 'i16'}}
  // expected-error @+1 {{'systemc.signal.read' op failed to infer returned types}}
  %v = "systemc.signal.read"(%x) : (!systemc.in<i8>) -> i16
  return
}

// -----

func.func @f(%p: !systemc.in<i8>, %v: i8) {
  // expected-error @+1 {{'dest' must be a SystemC sc_out<T> type or a SystemC sc_inout<T> type or a SystemC sc_signal<T> type, but got '!systemc.in<i8>'}}
  systemc.signal.write %p, %v : !systemc.in<i8>
  return
}

// -----

func.func @f(%s: !systemc.signal<i8>, %v: i16) {
  // expected-error @+1 {{'systemc.signal.write' op failed to verify that dest has to be the base type of the src}}
  "systemc.signal.write"(%s, %v) : (!systemc.signal<i8>, i16) -> ()
  return
}

// -----

func.func @f(%s: !systemc.in<i8>, %v: i8) {
  // expected-error @+1 {{'systemc.signal.write' op operand #0 must be a SystemC sc_out<T> type or a SystemC sc_inout<T> type or a SystemC sc_signal<T> type, but got '!systemc.in<i8>'}}
  "systemc.signal.write"(%s, %v) : (!systemc.in<i8>, i8) -> ()
  return
}

// -----

// The textual form gives the source the carried type.
// expected-note @+1 {{prior use here}}
func.func @f(%s: !systemc.signal<i8>, %v: i16) {
  // expected-error @+1 {{use of value '%v' expects different type than prior uses: 'i8' vs 'i16'}}
  systemc.signal.write %s, %v : !systemc.signal<i8>
  return
}

// -----

systemc.module @m (%clk: !systemc.in<i1>) {
  %f = systemc.func {
    // expected-error @+1 {{'systemc.sensitive' op expects parent op 'systemc.ctor'}}
    systemc.sensitive %clk : !systemc.in<i1>
  }
}

// -----

systemc.module @m (%clk: !systemc.in<i1>) {
  systemc.ctor {
    %c = systemc.signal.read %clk : !systemc.in<i1>
    // expected-error @+1 {{'systemc.sensitive' op operand #1 must be variadic of a SystemC sc_in<T> type or a SystemC sc_inout<T> type or a SystemC sc_out<T> type or a SystemC sc_signal<T> type, but got 'i1'}}
    systemc.sensitive %clk, %c : !systemc.in<i1>, i1
  }
}

// -----

systemc.module @m (%clk: !systemc.in<i1>) {
  systemc.ctor {
    // expected-error @+1 {{number of operands and types do not match: got 2 operands and 1 types}}
    systemc.sensitive %clk, %clk : !systemc.in<i1>
  }
}
