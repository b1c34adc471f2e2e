// RUN: systemc-opt %s -split-input-file -verify-diagnostics

// expected-error @+1 {{unknown type `foo` in dialect `systemc`}}
func.func private @f(!systemc.foo)

// -----

// expected-error @+2 {{expected integer value}}
// expected-error @+1 {{unknown type `int` in dialect `systemc`}}
func.func private @f(!systemc.int<>)

// -----

// expected-error @+2 {{expected integer value}}
// expected-error @+1 {{unknown type `bv` in dialect `systemc`}}
func.func private @f(!systemc.bv<x>)

// -----

// expected-error @+2 {{integer value too large}}
// expected-error @+1 {{unknown type `biguint` in dialect `systemc`}}
func.func private @f(!systemc.biguint<4294967296>)

// -----

// expected-error @+2 {{expected '<'}}
// expected-error @+1 {{unknown type `lv` in dialect `systemc`}}
func.func private @f(!systemc.lv)

// -----

// The first group reports an empty mnemonic when its own parser fails.
// expected-error @+3 {{expected non-function type}}
// expected-error @+2 {{failed to parse InputType parameter 'baseType' which is to be a `::mlir::Type`}}
// expected-error @+1 {{unknown type `` in dialect `systemc`}}
func.func private @f(!systemc.in<>)

// -----

// expected-error @+3 {{expected non-function type}}
// expected-error @+2 {{failed to parse OutputType parameter 'baseType' which is to be a `::mlir::Type`}}
// expected-error @+1 {{unknown type `` in dialect `systemc`}}
func.func private @f(!systemc.out<>)

// -----

// expected-error @+3 {{expected non-function type}}
// expected-error @+2 {{failed to parse InOutType parameter 'baseType' which is to be a `::mlir::Type`}}
// expected-error @+1 {{unknown type `` in dialect `systemc`}}
func.func private @f(!systemc.inout<>)

// -----

// expected-error @+3 {{expected non-function type}}
// expected-error @+2 {{failed to parse SignalType parameter 'baseType' which is to be a `::mlir::Type`}}
// expected-error @+1 {{unknown type `` in dialect `systemc`}}
func.func private @f(!systemc.signal<>)

// -----

// expected-error @+2 {{expected valid keyword}}
// expected-error @+1 {{unknown type `` in dialect `systemc`}}
func.func private @f(!systemc.module<"m"()>)

// -----

// expected-error @+2 {{expected valid keyword}}
// expected-error @+1 {{unknown type `` in dialect `systemc`}}
func.func private @f(!systemc.module<m("a": i1)>)

// -----

// expected-error @+2 {{expected ':'}}
// expected-error @+1 {{unknown type `` in dialect `systemc`}}
func.func private @f(!systemc.module<m(a i1)>)

// -----

// No keyword at all: the mnemonic in the message is empty.
// expected-error @+1 {{unknown type `` in dialect `systemc`}}
func.func private @f(!systemc<"in">)

// -----

// A type without parameters takes none: they are not dropped silently.
// expected-error @+1 {{type `logic` takes no parameters}}
func.func private @f(!systemc.logic<5>)

// -----

// The module type and the port type around it fail too.
// expected-error @+3 {{type `int_base` takes no parameters}}
// expected-error @+2 {{failed to parse InputType parameter 'baseType'}}
// expected-error @+1 {{unknown type `` in dialect `systemc`}}
func.func private @f(!systemc.module<m(a: !systemc.in<!systemc.int_base<8>>)>)

// -----

// A body that failed is read again, and fails again, wherever it comes back;
// a good body of the same start parsed before it does not stand in for it.
func.func private @g(!systemc.module<m(a: !systemc.in<i1>)>)
// expected-error @+2 {{expected ':'}}
// expected-error @+1 {{unknown type `` in dialect `systemc`}}
func.func private @f(!systemc.module<m(a: !systemc.in<i1>, b)>)

// -----

func.func private @g(!systemc.module<m(a: !systemc.in<i1>)>)
// expected-error @+2 {{expected ':'}}
// expected-error @+1 {{unknown type `` in dialect `systemc`}}
func.func private @f(!systemc.module<m(a: !systemc.in<i1>, b)>)
