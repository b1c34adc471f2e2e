// RUN: systemc-opt %s | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -emit-bytecode | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -mlir-print-op-generic | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -verify-roundtrip

// CHECK-LABEL: func.func private @ports
// CHECK-SAME: !systemc.in<i32>, !systemc.out<i1>, !systemc.inout<!systemc.lv<4>>
// CHECK-SAME: !systemc.signal<!systemc.int<16>>, !systemc.in<!systemc.signal<i1>>
// CHECK-SAME: !systemc.in<!hw.typealias<@scope::@word, i32>>
func.func private @ports(!systemc.in<i32>, !systemc.out<i1>, !systemc.inout<!systemc.lv<4>>, !systemc.signal<!systemc.int<16>>, !systemc.in<!systemc.signal<i1>>, !systemc.in<!hw.typealias<@scope::@word, i32>>)

// CHECK-LABEL: func.func private @widths
// CHECK-SAME: !systemc.int<32>, !systemc.uint<8>, !systemc.bigint<128>, !systemc.biguint<256>
// CHECK-SAME: !systemc.bv<8>, !systemc.lv<4>, !systemc.int<0>, !systemc.bv<4294967295>
func.func private @widths(!systemc.int<32>, !systemc.uint<8>, !systemc.bigint<128>, !systemc.biguint<256>, !systemc.bv<8>, !systemc.lv<4>, !systemc.int<0>, !systemc.bv<4294967295>)

// CHECK-LABEL: func.func private @bases
// CHECK-SAME: !systemc.int_base, !systemc.uint_base, !systemc.signed, !systemc.unsigned
// CHECK-SAME: !systemc.bv_base, !systemc.lv_base, !systemc.logic
func.func private @bases(!systemc.int_base, !systemc.uint_base, !systemc.signed, !systemc.unsigned, !systemc.bv_base, !systemc.lv_base, !systemc.logic)

// CHECK-LABEL: func.func private @modules
// CHECK-SAME: !systemc.module<counter(clk: !systemc.in<i1>, value: !systemc.out<!systemc.uint<8>>)>
// CHECK-SAME: !systemc.module<top()>
// CHECK-SAME: !systemc.module<m(a: i32, a: i32)>
func.func private @modules(!systemc.module<counter(clk: !systemc.in<i1>, value: !systemc.out<!systemc.uint<8>>)>, !systemc.module<top()>, !systemc.module<m(a: i32, a: i32)>)

// Type aliases print by their alias inside port types.
!word = !systemc.uint<32>
// CHECK-LABEL: func.func private @aliased
// CHECK-SAME: !systemc.in<!systemc.uint<32>>
func.func private @aliased(!systemc.in<!word>)
