// RUN: systemc-opt %s | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -emit-bytecode | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -mlir-print-op-generic | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -verify-roundtrip

!word = !hw.typealias<@types::@word, !systemc.uint<32>>

// Every kind of value type on either side, including builtin integers of any
// signedness and aliases of SystemC types.
// CHECK-LABEL: func.func @conversions
func.func @conversions(%i: i16, %s: si8, %u: ui8, %w: !word, %l: !systemc.logic) {
  // CHECK-NEXT: systemc.convert %arg0 : (i16) -> !systemc.uint<16>
  %0 = systemc.convert %i : (i16) -> !systemc.uint<16>
  // CHECK-NEXT: systemc.convert %arg1 : (si8) -> !systemc.int_base
  %1 = systemc.convert %s : (si8) -> !systemc.int_base
  // CHECK-NEXT: systemc.convert %arg2 : (ui8) -> !systemc.biguint<8>
  %2 = systemc.convert %u : (ui8) -> !systemc.biguint<8>
  // CHECK-NEXT: systemc.convert %arg3 : (!hw.typealias<@types::@word, !systemc.uint<32>>) -> !systemc.signed
  %3 = systemc.convert %w : (!word) -> !systemc.signed
  // CHECK-NEXT: systemc.convert %arg4 {tag} : (!systemc.logic) -> !systemc.lv_base
  %4 = systemc.convert %l {tag} : (!systemc.logic) -> !systemc.lv_base
  // CHECK-NEXT: systemc.convert %{{.+}} : (!systemc.lv_base) -> !systemc.bv<7>
  %5 = systemc.convert %4 : (!systemc.lv_base) -> !systemc.bv<7>
  // CHECK-NEXT: systemc.convert %{{.+}} : (!systemc.bv<7>) -> !systemc.bv_base
  %6 = systemc.convert %5 : (!systemc.bv<7>) -> !systemc.bv_base
  // CHECK-NEXT: systemc.convert %{{.+}} : (!systemc.bv_base) -> !systemc.lv<3>
  %7 = systemc.convert %6 : (!systemc.bv_base) -> !systemc.lv<3>
  // CHECK-NEXT: systemc.convert %{{.+}} : (!systemc.lv<3>) -> !systemc.unsigned
  %8 = systemc.convert %7 : (!systemc.lv<3>) -> !systemc.unsigned
  // CHECK-NEXT: systemc.convert %arg0 : (i16) -> i16
  %9 = systemc.convert %i : (i16) -> i16
  return
}
