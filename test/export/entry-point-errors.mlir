// RUN: systemc-translate --export-systemc %s -split-input-file -verify-diagnostics

// SystemC's entry point has SystemC's signature, or none.
// expected-error @below {{function 'sc_main' is SystemC's entry point, int sc_main(int argc, char *argv[]), so its type must be (i32, !emitc.ptr<!emitc.ptr<i8>>) -> i32, with i8 or !emitc.opaque<"char"> for char, not '(i32) -> i32'}}
systemc.cpp.func @sc_main(%argc: i32) -> i32 {
  systemc.cpp.return %argc : i32
}

// -----

// expected-error @below {{function 'sc_main' is SystemC's entry point}}
systemc.cpp.func @sc_main(%argc: ui32, %argv: !emitc.ptr<!emitc.ptr<i8>>) -> i32 {
  %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
  systemc.cpp.return %zero : i32
}

// -----

// expected-error @below {{'func.func' @sc_main is SystemC's entry point, int sc_main(int argc, char *argv[]), so it must be a function of type (i32, !emitc.ptr<!emitc.ptr<i8>>) -> i32, with i8 or !emitc.opaque<"char"> for char}}
func.func @sc_main(%argc: i32, %argv: !emitc.ptr<i8>) -> i32 {
  return %argc : i32
}

// -----

// expected-error @below {{'emitc.func' @sc_main is SystemC's entry point, which its library calls: it cannot be static}}
emitc.func @sc_main(%argc: i32, %argv: !emitc.ptr<!emitc.ptr<!emitc.opaque<"char">>>) -> i32 attributes {specifiers = ["static"]} {
  emitc.return %argc : i32
}

// -----

// A global of that name is no entry point.
// expected-error @below {{'emitc.global' @sc_main is SystemC's entry point}}
emitc.global @sc_main : i32 = 0
