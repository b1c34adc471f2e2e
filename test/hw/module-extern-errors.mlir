// RUN: systemc-opt %s -split-input-file -verify-diagnostics

// expected-error @+1 {{expected 'in' or 'out'}}
hw.module.extern @Core(inout clk: i1)

// -----

// expected-error @+1 {{expected ':'}}
hw.module.extern @Core(in clk i1)

// -----

// expected-error @+1 {{expected valid keyword or string}}
hw.module.extern @Core(in 1: i1)

// -----

// expected-error @+1 {{expected '('}}
hw.module.extern @Core

// -----

// expected-error @+1 {{'sym_visibility' occurs more than once}}
hw.module.extern private @Core() {sym_visibility = "public"}

// -----

func.func @f() {
  // expected-error @+1 {{'hw.module.extern' op expects parent op 'builtin.module'}}
  hw.module.extern @Core()
  return
}

// -----

// expected-error @+1 {{'hw.module.extern' op attribute 'module_type' failed to satisfy constraint: type attribute of the port signature of a hardware module}}
"hw.module.extern"() <{module_type = (i1) -> (), sym_name = "Core"}> : () -> ()

// -----

// expected-error @+1 {{expected 'in' or 'out'}}
func.func private @f(!hw.module<in a: i1, a: i1>)
