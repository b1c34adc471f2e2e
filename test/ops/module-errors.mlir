// RUN: systemc-opt %s -split-input-file -verify-diagnostics

// expected-error @+1 {{'systemc.module' op incorrect number of function results (always has to be 0)}}
"systemc.module"() <{function_type = (!systemc.in<i1>) -> i1, portNames = ["a"]}> ({
^bb0(%arg0: !systemc.in<i1>):
}) {sym_name = "m"} : () -> ()

// -----

// expected-error @+1 {{'systemc.module' op incorrect number of port names}}
"systemc.module"() <{function_type = (!systemc.in<i1>) -> (), portNames = []}> ({
^bb0(%arg0: !systemc.in<i1>):
}) {sym_name = "m"} : () -> ()

// -----

// The port-type message is reported at the port, without the operation prefix.
// expected-error @+1 {{module port must be of type 'sc_in', 'sc_out', or 'sc_inout'}}
systemc.module @m (%a: !systemc.in<i1>, %b: i32) {}

// -----

// expected-error @+1 {{module port must be of type 'sc_in', 'sc_out', or 'sc_inout'}}
systemc.module @m (%a: !systemc.signal<i1>) {}

// -----

// expected-error @+1 {{'systemc.module' op port name must not be empty}}
"systemc.module"() <{function_type = (!systemc.in<i1>) -> (), portNames = [""]}> ({
^bb0(%arg0: !systemc.in<i1>):
}) {sym_name = "m"} : () -> ()

// -----

// expected-error @+1 {{'systemc.module' op requires attribute 'function_type'}}
"systemc.module"() <{}> ({
^bb0:
}) {sym_name = "m"} : () -> ()

// -----

// expected-error @+1 {{'systemc.module' op requires attribute 'portNames'}}
"systemc.module"() <{function_type = () -> ()}> ({
^bb0:
}) {sym_name = "m"} : () -> ()

// -----

// expected-error @+1 {{'systemc.module' op attribute 'function_type' failed to satisfy constraint: type attribute of function type}}
"systemc.module"() <{function_type = i32, portNames = []}> ({
^bb0:
}) {sym_name = "m"} : () -> ()

// -----

// expected-error @+1 {{'systemc.module' op attribute 'arg_attrs' failed to satisfy constraint: Array of dictionary attributes}}
"systemc.module"() <{function_type = () -> (), portNames = [], arg_attrs = [1]}> ({
^bb0:
}) {sym_name = "m"} : () -> ()

// -----

// expected-error @+1 {{'systemc.module' op attribute 'portNames' failed to satisfy constraint: string array attribute}}
"systemc.module"() <{function_type = () -> (), portNames = [1]}> ({
^bb0:
}) {sym_name = "m"} : () -> ()

// -----

// expected-error @+1 {{'systemc.module' op region #0 ('body') failed to verify constraint: region with 1 blocks}}
"systemc.module"() <{function_type = () -> (), portNames = []}> ({
}) {sym_name = "m"} : () -> ()

// -----

// expected-error @+1 {{'systemc.module' op requires string attribute 'sym_name'}}
"systemc.module"() <{function_type = () -> (), portNames = []}> ({
^bb0:
}) : () -> ()

// -----

// expected-error @+1 {{'systemc.module' op expects argument attribute array to have the same number of elements as the number of function arguments, got 0, but expected 1}}
"systemc.module"() <{function_type = (!systemc.in<i1>) -> (), portNames = ["a"], arg_attrs = []}> ({
^bb0(%arg0: !systemc.in<i1>):
}) {sym_name = "m"} : () -> ()

// -----

// expected-error @+1 {{'systemc.module' op arguments may only have dialect attributes}}
systemc.module @m (%a: !systemc.in<i1> {plain}) {}

// -----

// expected-error @+1 {{'systemc.module' op entry block must have 1 arguments to match function signature}}
"systemc.module"() <{function_type = (!systemc.in<i1>) -> (), portNames = ["a"]}> ({
^bb0:
}) {sym_name = "m"} : () -> ()

// -----

// expected-error @+1 {{'systemc.module' op type of entry block argument #0('!systemc.in<i2>') must match the type of the corresponding argument in function signature('!systemc.in<i1>')}}
"systemc.module"() <{function_type = (!systemc.in<i1>) -> (), portNames = ["a"]}> ({
^bb0(%arg0: !systemc.in<i2>):
}) {sym_name = "m"} : () -> ()

// -----

func.func @f() {
  // expected-error @+1 {{'systemc.module' op expects parent op 'builtin.module'}}
  systemc.module @m () {}
  return
}

// -----

// expected-error @+1 {{expected valid '@'-identifier for symbol name}}
systemc.module m () {}
