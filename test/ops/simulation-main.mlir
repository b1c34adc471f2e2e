// RUN: systemc-opt %s -split-input-file | FileCheck %s
// RUN: systemc-opt %s -split-input-file -mlir-print-op-generic | systemc-opt -split-input-file | FileCheck %s
// RUN: systemc-opt %s -split-input-file -verify-roundtrip

// The entry point's other forms: until systemc.stop, and with the top
// module's ports bound to signals of its own.

systemc.module @top () {}
// CHECK: systemc.main @top{{$}}
systemc.main @top

// -----

systemc.module @dut (%clk: !systemc.in<i1>, %q: !systemc.out<ui8>) {}
// CHECK: systemc.main @dut bind_signals for 20 ms {test.tag}
systemc.main @dut bind_signals for 20 ms {test.tag}
