// RUN: systemc-opt %s -split-input-file -verify-diagnostics

// The instance is checked against the module it names, in a fixed order:
// each case below also breaks the checks that come after the one it reports.

func.func @f(%c: i1) {
  // A plain error without the operation prefix and without a note.
  // expected-error-re @+1 {{{{^}}cannot find module definition 'Missing'{{$}}}}
  systemc.interop.verilated "core" @Missing (clk: %c: i1) -> ()
  return
}

// -----

// expected-note @+1 {{module declared here}}
func.func private @NotHW(i1)

func.func @f(%c: i1) {
  // expected-error @+1 {{'systemc.interop.verilated' op symbol reference 'NotHW' isn't a hardware module}}
  systemc.interop.verilated "core" @NotHW (clk: %c: i1) -> ()
  return
}

// -----

// expected-note @+1 {{module declared here}}
hw.module.extern @Core(in clk: i1, in d: i8, out q: i8)

func.func @f(%c: i1) {
  // expected-error @+1 {{'systemc.interop.verilated' op has a wrong number of operands; expected 2 but got 1}}
  systemc.interop.verilated "core" @Core (x: %c: i1) -> ()
  return
}

// -----

// expected-note @+1 {{module declared here}}
hw.module.extern @Core(in clk: i1, in d: i8, out q: i8)

func.func @f(%c: i1, %v: i8) {
  // expected-error @+1 {{'systemc.interop.verilated' op operand type #1 must be 'i8', but got 'i1'}}
  systemc.interop.verilated "core" @Core (clk: %c: i1, x: %c: i1) -> ()
  return
}

// -----

// expected-note @+1 {{module declared here}}
hw.module.extern @Core(in clk: i1, in d: i8, out q: i8)

func.func @f(%c: i1, %v: i8) {
  // expected-error @+1 {{'systemc.interop.verilated' op has a wrong number of input port names; expected 2 but got 3}}
  "systemc.interop.verilated"(%c, %v) <{inputNames = ["clk", "d", "x"], instanceName = "core", moduleName = @Core, resultNames = []}> : (i1, i8) -> ()
  return
}

// -----

// expected-note @+1 {{module declared here}}
hw.module.extern @Core(in clk: i1, in d: i8, out q: i8)

func.func @f(%c: i1, %v: i8) {
  // expected-error @+1 {{'systemc.interop.verilated' op input port name #1 must be "d", but got "x"}}
  systemc.interop.verilated "core" @Core (clk: %c: i1, x: %v: i8) -> ()
  return
}

// -----

// expected-note @+1 {{module declared here}}
hw.module.extern @Core(in clk: i1, in d: i8, out q: i8)

func.func @f(%c: i1, %v: i8) {
  // expected-error @+1 {{'systemc.interop.verilated' op has a wrong number of results; expected 1 but got 2}}
  %0:2 = systemc.interop.verilated "core" @Core (clk: %c: i1, d: %v: i8) -> (q: i1, r: i1)
  return
}

// -----

// expected-note @+1 {{module declared here}}
hw.module.extern @Core(in clk: i1, in d: i8, out q: i8)

func.func @f(%c: i1, %v: i8) {
  // expected-error @+1 {{'systemc.interop.verilated' op result type #0 must be 'i8', but got 'i16'}}
  %0 = systemc.interop.verilated "core" @Core (clk: %c: i1, d: %v: i8) -> (x: i16)
  return
}

// -----

// expected-note @+1 {{module declared here}}
hw.module.extern @Core(in clk: i1, in d: i8, out q: i8)

func.func @f(%c: i1, %v: i8) {
  // expected-error @+1 {{'systemc.interop.verilated' op has a wrong number of output port names; expected 1 but got 0}}
  %0 = "systemc.interop.verilated"(%c, %v) <{inputNames = ["clk", "d"], instanceName = "core", moduleName = @Core, resultNames = []}> : (i1, i8) -> i8
  return
}

// -----

// expected-note @+1 {{module declared here}}
hw.module.extern @Core(in clk: i1, in d: i8, out q: i8)

func.func @f(%c: i1, %v: i8) {
  // expected-error @+1 {{'systemc.interop.verilated' op output port name #0 must be "q", but got "x"}}
  %0 = systemc.interop.verilated "core" @Core (clk: %c: i1, d: %v: i8) -> (x: i8)
  return
}
