// RUN: systemc-opt %s -split-input-file -verify-diagnostics

func.func @float_operand(%x: f32) {
  // expected-error @+1 {{'systemc.convert' op operand #0 must be integer or a SystemC sc_value_base type or signless integer or a SystemC sc_bv_base type or a SystemC sc_bv<W> type or a SystemC sc_lv_base type or a SystemC sc_lv<W> type or a SystemC sc_logic type, but got 'f32'}}
  %0 = systemc.convert %x : (f32) -> i32
  return
}

// -----

func.func @port_result(%x: i8) {
  // expected-error @+1 {{'systemc.convert' op result #0 must be integer or a SystemC sc_value_base type or signless integer or a SystemC sc_bv_base type or a SystemC sc_bv<W> type or a SystemC sc_lv_base type or a SystemC sc_lv<W> type or a SystemC sc_logic type, but got '!systemc.in<i8>'}}
  %0 = systemc.convert %x : (i8) -> !systemc.in<i8>
  return
}

// -----

// sc_logic is taken by its exact class; an alias of it is no value type.
func.func @aliased_logic(%x: !hw.typealias<@types::@bit, !systemc.logic>) {
  // expected-error @+1 {{operand #0 must be integer or a SystemC sc_value_base type}}
  %0 = systemc.convert %x : (!hw.typealias<@types::@bit, !systemc.logic>) -> i1
  return
}

// -----

func.func @two_inputs(%x: i8) {
  // expected-error @+1 {{number of operands and types do not match: got 1 operands and 2 types}}
  %0 = systemc.convert %x : (i8, i8) -> i8
  return
}

// -----

func.func @not_a_function_type(%x: i8) {
  // expected-error @+1 {{invalid kind of type specified}}
  %0 = systemc.convert %x : i8
  return
}

// -----

func.func @two_results(%x: i8) {
  // expected-error @+1 {{'systemc.convert' op requires one result}}
  %0:2 = systemc.convert %x : (i8) -> (i8, i8)
  return
}
