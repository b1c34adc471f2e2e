// RUN: systemc-opt %s | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -emit-bytecode | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -mlir-print-op-generic | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -verify-roundtrip

// CHECK-LABEL: func.func private @hw_types
// CHECK-SAME: !hw.typealias<@scope::@word, i32>
// CHECK-SAME: !hw.typealias<@scope::@outer, !hw.typealias<@scope::@word, i32>>
// CHECK-SAME: !hw.inout<i8>
func.func private @hw_types(!hw.typealias<@scope::@word, i32>, !hw.typealias<@scope::@outer, !hw.typealias<@scope::@word, i32>>, !hw.inout<i8>)

// CHECK-LABEL: func.func private @module_types
// CHECK-SAME: !hw.module<in clk: i1, out "q out": !systemc.uint<8>, in d: i8>
// CHECK-SAME: !hw.module<>
func.func private @module_types(!hw.module<in clk: i1, out "q out": !systemc.uint<8>, in "d": i8>, !hw.module<>)
