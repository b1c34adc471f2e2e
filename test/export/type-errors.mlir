// Types without a C++ form are errors that name them; nothing is written.
// RUN: systemc-translate --export-systemc %s -split-input-file -verify-diagnostics

// expected-error @below {{type 'i0' has no C++ form: SystemC holds no value of zero bits}}
systemc.cpp.func private @no_bits(i0)


// -----

// A constant of a wide integer type would be written as a C++ integer
// literal, which holds at most 64 bits.
systemc.cpp.func @wide_constant() {
  // expected-error @below {{the constant 18446744073709551616 : i100 has no C++ literal: it has more than 64 bits}}
  %0 = emitc.call_opaque "f"() {args = [18446744073709551616 : i100]} : () -> i32
  systemc.cpp.return
}

// -----

// expected-error @below {{type '!systemc.int<65>' has no C++ form: sc_dt::sc_int holds at most 64 bits}}
systemc.cpp.func private @wide(!systemc.int<65>)

// -----

// expected-error @below {{type '!systemc.uint<0>' has no C++ form: SystemC holds no value of zero bits}}
systemc.cpp.func private @empty(!systemc.uint<0>)

// -----

// expected-error @below {{type '!systemc.bv<0>' has no C++ form: SystemC holds no value of zero bits}}
systemc.cpp.func private @empty_vector(!systemc.in<!systemc.bv<0>>)

// -----

// expected-error @below {{type '!hw.inout<i8>' has no C++ form}}
systemc.cpp.func private @inout(!hw.inout<i8>)

// -----

// expected-error @below {{type '!systemc.module<missing()>' has no C++ form: there is no 'systemc.module' "missing"}}
systemc.cpp.func private @uses_missing(!systemc.module<missing()>)

// -----

// expected-error @below {{type 'f80' has no C++ form}}
systemc.cpp.func private @float(f80)

// -----

// expected-error @below {{type 'bf16' has no C++ form: g++ 12 has no bfloat16 type}}
systemc.cpp.func private @bfloat(bf16)

// -----

// EmitC's operations take no integers of the widths that C++ has no integer
// of: its verifier refuses them before anything is emitted, so arithmetic on
// such a value goes through a conversion. (Should EmitC take them, the
// emitter must write what their arithmetic means on sc_int and sc_biguint.)
systemc.cpp.func @odd_arithmetic(%a: i12) -> i12 {
  // expected-error @below {{'emitc.add' op operand #0 must be type supported by EmitC, but got 'i12'}}
  %0 = emitc.add %a, %a : (i12, i12) -> i12
  systemc.cpp.return %0 : i12
}

// -----

// A tensor's C++ class holds a static shape, as MLIR's emitter has it.
// expected-error @below {{type 'tensor<?xi32>' has no C++ form: a 'Tensor' has a static shape}}
systemc.cpp.func private @dynamic(tensor<?xi32>)
