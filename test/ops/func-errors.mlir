// RUN: systemc-opt %s -split-input-file -verify-diagnostics

// expected-error @+1 {{expected valid '@'-identifier for symbol name}}
systemc.cpp.func (i32)

// -----

// The linkage marker comes before the visibility.
// expected-error @+1 {{expected valid '@'-identifier for symbol name}}
systemc.cpp.func private externC @g(i32)

// -----

// expected-error @+1 {{'sym_visibility' is an inferred attribute and should not be specified in the explicit attribute dictionary}}
systemc.cpp.func private @f() attributes {sym_name = "g", sym_visibility = "private"}

// -----

// expected-error @+1 {{'sym_name' is an inferred attribute and should not be specified in the explicit attribute dictionary}}
systemc.cpp.func private @f() attributes {function_type = () -> (), sym_name = "g"}

// -----

// expected-error @+1 {{'function_type' is an inferred attribute and should not be specified in the explicit attribute dictionary}}
systemc.cpp.func private @f() attributes {function_type = () -> ()}

// -----

// expected-error @+1 {{expected non-empty function body}}
systemc.cpp.func @f() {}

// -----

// C-style variadic parameters are not modelled.
// expected-error @+1 {{expected non-function type}}
systemc.cpp.func private @f(i32, ...)

// -----

// expected-error @+1 {{'systemc.cpp.func' op incorrect number of function results (always has to be 0 or 1)}}
systemc.cpp.func private @f() -> (i32, i32)

// -----

systemc.cpp.func @f(%x: i32) -> (i32, i32) {
  // expected-error @-1 {{'systemc.cpp.func' op incorrect number of function results (always has to be 0 or 1)}}
  systemc.cpp.return %x, %x : i32, i32
}

// -----

// No visibility keyword means public, and a prototype must not be public.
// expected-error @+1 {{'systemc.cpp.func' op symbol declaration cannot have public visibility}}
systemc.cpp.func @f(i32)

// -----

// expected-error @+1 {{'systemc.cpp.func' op requires attribute 'argNames'}}
"systemc.cpp.func"() <{function_type = () -> ()}> ({}) : () -> ()

// -----

// expected-error @+1 {{'systemc.cpp.func' op attribute 'argNames' failed to satisfy constraint: string array attribute}}
"systemc.cpp.func"() <{argNames = [1 : i32], function_type = () -> (), sym_name = "f", sym_visibility = "private"}> ({}) : () -> ()

// -----

// expected-error @+1 {{'systemc.cpp.func' op attribute 'function_type' failed to satisfy constraint: type attribute of function type}}
"systemc.cpp.func"() <{argNames = [], function_type = i32, sym_name = "f", sym_visibility = "private"}> ({}) : () -> ()

// -----

// expected-error @+1 {{'systemc.cpp.func' op expects argument attribute array to have the same number of elements as the number of function arguments, got 2, but expected 1}}
"systemc.cpp.func"() <{argNames = [], arg_attrs = [{}, {}], function_type = (i32) -> (), sym_name = "f", sym_visibility = "private"}> ({}) : () -> ()

// -----

// expected-error @+1 {{'systemc.cpp.func' op arguments may only have dialect attributes}}
systemc.cpp.func private @f(i32 {plain})

// -----

// expected-error @+1 {{'systemc.cpp.func' op results may only have dialect attributes}}
systemc.cpp.func private @f() -> (i32 {plain})

// -----

// expected-error @+1 {{'systemc.cpp.func' op entry block must have 1 arguments to match function signature}}
"systemc.cpp.func"() <{argNames = ["x"], function_type = (i32) -> (), sym_name = "f"}> ({
^bb0:
  "systemc.cpp.return"() : () -> ()
}) : () -> ()

// -----

// expected-error @+1 {{'systemc.cpp.func' op type of entry block argument #0('i64') must match the type of the corresponding argument in function signature('i32')}}
"systemc.cpp.func"() <{argNames = ["x"], function_type = (i32) -> (), sym_name = "f"}> ({
^bb0(%x: i64):
  "systemc.cpp.return"() : () -> ()
}) : () -> ()

// -----

// expected-error @+1 {{'systemc.cpp.func' op incorrect number of argument names}}
"systemc.cpp.func"() <{argNames = ["x", "y"], function_type = (i32) -> (), sym_name = "f"}> ({
^bb0(%x: i32):
  "systemc.cpp.return"() : () -> ()
}) : () -> ()

// -----

// expected-error @+1 {{'systemc.cpp.func' op arg name must not be empty}}
"systemc.cpp.func"() <{argNames = ["x", ""], function_type = (i32, i32) -> (), sym_name = "f"}> ({
^bb0(%x: i32, %y: i32):
  "systemc.cpp.return"() : () -> ()
}) : () -> ()

// -----

// expected-note @+1 {{in function '@f'}}
"systemc.cpp.func"() <{argNames = ["x", "x"], function_type = (i32, i32) -> (), sym_name = "f"}> ({
// expected-note @+2 {{'x' first defined here}}
// expected-error @+1 {{redefines name 'x'}}
^bb0(%a: i32, %b: i32):
  "systemc.cpp.return"() : () -> ()
}) : () -> ()

// -----

// Arguments and every declaration of the body share one scope.
// expected-note @+2 {{'x' first defined here}}
// expected-note @+1 {{in function '@f'}}
systemc.cpp.func @f(%x: i32) {
  // expected-error @+1 {{redefines name 'x'}}
  %0 = systemc.cpp.variable "x" : i32
  systemc.cpp.return
}

// -----

// expected-note @+1 {{in function '@f'}}
systemc.cpp.func @f() {
  // expected-note @+1 {{'v' first defined here}}
  %v = systemc.cpp.variable : i32
  // expected-error @+1 {{redefines name 'v'}}
  %w = systemc.cpp.variable "v" : i32
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%x: i32) {
  // expected-error @+1 {{'systemc.cpp.return' op has 1 operands, but enclosing function (@f) returns 0}}
  systemc.cpp.return %x : i32
}

// -----

systemc.cpp.func @f(%x: i64) -> i32 {
  // expected-error @+1 {{type of return operand 0 ('i64') doesn't match function result type ('i32') in function @f}}
  systemc.cpp.return %x : i64
}

// -----

// expected-error @+1 {{'systemc.cpp.return' op expects parent op 'systemc.cpp.func'}}
systemc.cpp.return

// -----

systemc.cpp.func @f(%x: i32) {
  // expected-error @+1 {{'systemc.cpp.return' op must be the last operation in the parent block}}
  systemc.cpp.return
  systemc.cpp.assign %x = %x : i32
}

