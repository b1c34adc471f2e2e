// RUN: systemc-opt %s | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -mlir-print-op-generic | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -emit-bytecode | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -verify-roundtrip

// CHECK: hw.module.extern @Core(in clk: i1, in d: i8, out q: i8)
hw.module.extern @Core(in clk: i1, in d: i8, out q: i8)

// CHECK: hw.module.extern private @Empty()
hw.module.extern private @Empty()

// Inputs and outputs keep their interleaved order.
// CHECK: hw.module.extern @Mixed(out q: i8, in d: !systemc.uint<8>, out r: !hw.inout<i1>)
hw.module.extern @Mixed(out q: i8, in d: !systemc.uint<8>, out r: !hw.inout<i1>)

// Names that are no bare identifiers stay quoted; bare identifiers, keywords
// and type-like names print bare, however they were written.
// CHECK: hw.module.extern @Names(in "data in": i8, in "": i1, in "1st": i1, in in: i1, out i8: i8, out a.b$c: i1, out plain: i1)
hw.module.extern @Names(in "data in": i8, in "": i1, in "1st": i1, in in: i1, out i8: i8, out a.b$c: i1, out "plain": i1)

// CHECK: hw.module.extern nested @Attrs(in a: i1) {comment = "kept"}
hw.module.extern nested @Attrs(in a: i1) {comment = "kept"}
