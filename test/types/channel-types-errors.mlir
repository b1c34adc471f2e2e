// RUN: systemc-opt %s -split-input-file -verify-diagnostics

// expected-error @+2 {{expected non-function type}}
// expected-error @+1 {{failed to parse FifoType parameter 'baseType' which is to be a `::mlir::Type`}}
func.func private @f(!systemc.fifo<>)

// -----

// expected-error @+1 {{expected '<'}}
func.func private @f(!systemc.fifo)

// -----

// expected-error @+1 {{type `event` takes no parameters}}
func.func private @f(!systemc.event<i1>)
