// RUN: systemc-opt %s -split-input-file -verify-diagnostics

func.func @f(%c: i1) {
  // expected-error @+1 {{invalid kind of attribute specified}}
  systemc.interop.verilated @Core (clk: %c: i1) -> ()
  return
}

// -----

func.func @f(%c: i1) {
  // expected-error @+1 {{invalid kind of attribute specified}}
  systemc.interop.verilated "core" "Core" (clk: %c: i1) -> ()
  return
}

// -----

func.func @f(%c: i1) {
  // expected-error @+1 {{expected ':'}}
  systemc.interop.verilated "core" @Core (clk %c: i1) -> ()
  return
}

// -----

func.func @f(%c: i1) {
  // expected-error @+1 {{expected '->'}}
  systemc.interop.verilated "core" @Core (clk: %c: i1) (q: i8)
  return
}

// -----

func.func @f(%c: i1) {
  // expected-error @+1 {{expected valid keyword or string}}
  %q = systemc.interop.verilated "core" @Core (clk: %c: i1) -> (: i8)
  return
}

// -----

// Inherent attributes in the dictionary are checked where it begins.
func.func @f(%c: i1) {
  // expected-error @+1 {{'systemc.interop.verilated' op attribute 'resultNames' failed to satisfy constraint: string array attribute}}
  systemc.interop.verilated "core" @Core (clk: %c: i1) -> () {resultNames = [1]}
  return
}

// -----

// Missing properties are reported in field order.
func.func @f(%c: i1) {
  // expected-error @+1 {{'systemc.interop.verilated' op requires attribute 'inputNames'}}
  "systemc.interop.verilated"(%c) : (i1) -> ()
  return
}

// -----

func.func @f(%c: i1) {
  // expected-error @+1 {{'systemc.interop.verilated' op requires attribute 'resultNames'}}
  "systemc.interop.verilated"(%c) <{inputNames = ["clk"], instanceName = "core", moduleName = @Core}> : (i1) -> ()
  return
}

// -----

// The name arrays' constraints come before the operands, inputNames first.
func.func @f(%c: i1) {
  // expected-error @+1 {{'systemc.interop.verilated' op attribute 'inputNames' failed to satisfy constraint: string array attribute}}
  "systemc.interop.verilated"(%c) <{inputNames = [1], instanceName = "core", moduleName = @Core, resultNames = [2]}> : (i1) -> ()
  return
}

// -----

func.func @f() {
  // expected-error @+1 {{Invalid attribute `moduleName` in property conversion: @Top::@Core}}
  "systemc.interop.verilated"() <{inputNames = [], instanceName = "core", moduleName = @Top::@Core, resultNames = []}> : () -> ()
  return
}
