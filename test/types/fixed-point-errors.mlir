// RUN: systemc-opt %s -split-input-file -verify-diagnostics

// expected-error @+2 {{a fixed-point type has at least one bit}}
// expected-error @+1 {{unknown type `fixed` in dialect `systemc`}}
func.func private @f(!systemc.fixed<0, 0>)

// -----

// SystemC's library stops with error E306 for an unsigned sign-magnitude
// wrap.
// expected-error @+2 {{an unsigned fixed-point type has no overflow mode wrap_sm, which wraps a sign and a magnitude}}
// expected-error @+1 {{unknown type `ufixed` in dialect `systemc`}}
func.func private @f(!systemc.ufixed<8, 4, trn, wrap_sm>)

// -----

// expected-error @+2 {{unknown quantization mode 'round'}}
// expected-error @+1 {{unknown type `fixed` in dialect `systemc`}}
func.func private @f(!systemc.fixed<8, 4, round>)

// -----

// expected-error @+2 {{unknown overflow mode 'rnd'}}
// expected-error @+1 {{unknown type `fixed` in dialect `systemc`}}
func.func private @f(!systemc.fixed<8, 4, rnd, rnd>)

// -----

// The integer bits are required, as SystemC's template arguments are.
// expected-error @+2 {{expected ','}}
// expected-error @+1 {{unknown type `fixed` in dialect `systemc`}}
func.func private @f(!systemc.fixed<8>)
