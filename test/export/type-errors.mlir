// Types without a C++ form are errors that name them; nothing is written.
// RUN: systemc-translate --export-systemc %s -split-input-file -verify-diagnostics

// expected-error @below {{type 'i7' has no C++ form: C++ integers have 1, 8, 16, 32 or 64 bits}}
systemc.cpp.func private @odd_width(i7)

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
