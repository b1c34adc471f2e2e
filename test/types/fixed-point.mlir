// RUN: systemc-opt %s | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -emit-bytecode | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -verify-roundtrip

// The modes that SystemC's template arguments default print only where a
// later one differs: `trn`, `wrap`, 0 go from the end.
// CHECK-LABEL: func.func private @fixed
// CHECK-SAME: !systemc.fixed<16, 4>, !systemc.fixed<16, 4>, !systemc.fixed<12, 2, rnd>
// CHECK-SAME: !systemc.fixed<12, 2, rnd, sat>, !systemc.fixed<8, 8, trn, wrap, 2>
// CHECK-SAME: !systemc.fixed<8, -3, trn, sat>, !systemc.fixed<4, 20, rnd_conv, wrap_sm, 1>
// CHECK-SAME: !systemc.ufixed<8, 1, trn_zero, sat_sym>, !systemc.ufixed<1, 0>
func.func private @fixed(!systemc.fixed<16, 4>, !systemc.fixed<16, 4, trn, wrap, 0>, !systemc.fixed<12, 2, rnd, wrap, 0>, !systemc.fixed<12, 2, rnd, sat>, !systemc.fixed<8, 8, trn, wrap, 2>, !systemc.fixed<8, -3, trn, sat>, !systemc.fixed<4, 20, rnd_conv, wrap_sm, 1>, !systemc.ufixed<8, 1, trn_zero, sat_sym>, !systemc.ufixed<1, 0>)

// Distinct parameters, distinct types: a signal of each.
// CHECK-LABEL: func.func private @channels
// CHECK-SAME: !systemc.signal<!systemc.fixed<8, 4>>, !systemc.signal<!systemc.ufixed<8, 4>>
func.func private @channels(!systemc.signal<!systemc.fixed<8, 4>>, !systemc.signal<!systemc.ufixed<8, 4>>)
