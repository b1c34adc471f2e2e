// RUN: systemc-opt %s -canonicalize | FileCheck %s
// RUN: systemc-opt %s -mlir-print-op-generic | systemc-opt -canonicalize | FileCheck %s
// RUN: systemc-opt %s -emit-bytecode | systemc-opt -canonicalize | FileCheck %s
// RUN: systemc-opt %s -verify-roundtrip

// Round trips x : A -> B -> A, one row per pair of lines. Each row that folds
// returns its own argument; the inner conversions are then dead and go too.

// CHECK-LABEL: func.func @round_trips_that_fold
// CHECK-NOT:   systemc.convert
// CHECK:       return %arg0, %arg1, %arg2, %arg3, %arg4, %arg5, %arg6, %arg7, %arg8
func.func @round_trips_that_fold(%a0: i8, %a1: !systemc.int<8>, %a2: !systemc.bv<4>,
    %a3: !systemc.logic, %a4: i1, %a5: !systemc.bv<8>, %a6: i64,
    %a7: !systemc.int_base, %a8: !systemc.uint_base)
    -> (i8, !systemc.int<8>, !systemc.bv<4>, !systemc.logic, i1, !systemc.bv<8>,
        i64, !systemc.int_base, !systemc.uint_base) {
  // i8 through uint<8>: 8 bits fit in 8.
  %b0 = systemc.convert %a0 : (i8) -> !systemc.uint<8>
  %r0 = systemc.convert %b0 : (!systemc.uint<8>) -> i8
  // int<8> through bigint<16>: both signed, 8 bits fit in 16.
  %b1 = systemc.convert %a1 : (!systemc.int<8>) -> !systemc.bigint<16>
  %r1 = systemc.convert %b1 : (!systemc.bigint<16>) -> !systemc.int<8>
  // bv<4> through lv<4>: two-valued through four-valued.
  %b2 = systemc.convert %a2 : (!systemc.bv<4>) -> !systemc.lv<4>
  %r2 = systemc.convert %b2 : (!systemc.lv<4>) -> !systemc.bv<4>
  // logic through lv<1>.
  %b3 = systemc.convert %a3 : (!systemc.logic) -> !systemc.lv<1>
  %r3 = systemc.convert %b3 : (!systemc.lv<1>) -> !systemc.logic
  // i1 through logic.
  %b4 = systemc.convert %a4 : (i1) -> !systemc.logic
  %r4 = systemc.convert %b4 : (!systemc.logic) -> i1
  // bv<8> through bv_base, which holds any width.
  %b5 = systemc.convert %a5 : (!systemc.bv<8>) -> !systemc.bv_base
  %r5 = systemc.convert %b5 : (!systemc.bv_base) -> !systemc.bv<8>
  // i64 through uint_base: 64 bits fit in a native integer.
  %b6 = systemc.convert %a6 : (i64) -> !systemc.uint_base
  %r6 = systemc.convert %b6 : (!systemc.uint_base) -> i64
  // int_base through int<64>.
  %b7 = systemc.convert %a7 : (!systemc.int_base) -> !systemc.int<64>
  %r7 = systemc.convert %b7 : (!systemc.int<64>) -> !systemc.int_base
  // uint_base through unsigned.
  %b8 = systemc.convert %a8 : (!systemc.uint_base) -> !systemc.unsigned
  %r8 = systemc.convert %b8 : (!systemc.unsigned) -> !systemc.uint_base
  return %r0, %r1, %r2, %r3, %r4, %r5, %r6, %r7, %r8
      : i8, !systemc.int<8>, !systemc.bv<4>, !systemc.logic, i1, !systemc.bv<8>,
        i64, !systemc.int_base, !systemc.uint_base
}

// CHECK-LABEL: func.func @round_trips_that_stay
// CHECK:       %[[B0:.+]] = systemc.convert %arg0 : (!systemc.uint<8>) -> i4
// CHECK-NEXT:  %[[R0:.+]] = systemc.convert %[[B0]] : (i4) -> !systemc.uint<8>
// CHECK-NEXT:  %[[B1:.+]] = systemc.convert %arg1 : (i32) -> !systemc.int<32>
// CHECK-NEXT:  %[[R1:.+]] = systemc.convert %[[B1]] : (!systemc.int<32>) -> i32
// CHECK-NEXT:  %[[B2:.+]] = systemc.convert %arg2 : (!systemc.lv<4>) -> !systemc.bv<4>
// CHECK-NEXT:  %[[R2:.+]] = systemc.convert %[[B2]] : (!systemc.bv<4>) -> !systemc.lv<4>
// CHECK-NEXT:  %[[B3:.+]] = systemc.convert %arg3 : (i65) -> !systemc.unsigned
// CHECK-NEXT:  %[[R3:.+]] = systemc.convert %[[B3]] : (!systemc.unsigned) -> i65
// CHECK-NEXT:  %[[B4:.+]] = systemc.convert %arg4 : (!systemc.int_base) -> !systemc.int<63>
// CHECK-NEXT:  %[[R4:.+]] = systemc.convert %[[B4]] : (!systemc.int<63>) -> !systemc.int_base
// CHECK-NEXT:  %[[B5:.+]] = systemc.convert %arg5 : (!systemc.bv_base) -> !systemc.bv<8>
// CHECK-NEXT:  %[[R5:.+]] = systemc.convert %[[B5]] : (!systemc.bv<8>) -> !systemc.bv_base
// CHECK-NEXT:  return %[[R0]], %[[R1]], %[[R2]], %[[R3]], %[[R4]], %[[R5]]
func.func @round_trips_that_stay(%a0: !systemc.uint<8>, %a1: i32, %a2: !systemc.lv<4>,
    %a3: i65, %a4: !systemc.int_base, %a5: !systemc.bv_base)
    -> (!systemc.uint<8>, i32, !systemc.lv<4>, i65, !systemc.int_base, !systemc.bv_base) {
  // uint<8> through i4: 8 bits do not fit in 4.
  %b0 = systemc.convert %a0 : (!systemc.uint<8>) -> i4
  %r0 = systemc.convert %b0 : (i4) -> !systemc.uint<8>
  // i32 through int<32>: a signed type on one side only.
  %b1 = systemc.convert %a1 : (i32) -> !systemc.int<32>
  %r1 = systemc.convert %b1 : (!systemc.int<32>) -> i32
  // lv<4> through bv<4>: four-valued through two-valued.
  %b2 = systemc.convert %a2 : (!systemc.lv<4>) -> !systemc.bv<4>
  %r2 = systemc.convert %b2 : (!systemc.bv<4>) -> !systemc.lv<4>
  // i65 through unsigned: wider than a native integer.
  %b3 = systemc.convert %a3 : (i65) -> !systemc.unsigned
  %r3 = systemc.convert %b3 : (!systemc.unsigned) -> i65
  // int_base through int<63>: a native integer needs 64 bits.
  %b4 = systemc.convert %a4 : (!systemc.int_base) -> !systemc.int<63>
  %r4 = systemc.convert %b4 : (!systemc.int<63>) -> !systemc.int_base
  // bv_base through bv<8>: any width through a fixed one.
  %b5 = systemc.convert %a5 : (!systemc.bv_base) -> !systemc.bv<8>
  %r5 = systemc.convert %b5 : (!systemc.bv<8>) -> !systemc.bv_base
  return %r0, %r1, %r2, %r3, %r4, %r5
      : !systemc.uint<8>, i32, !systemc.lv<4>, i65, !systemc.int_base, !systemc.bv_base
}

// An identity conversion folds whatever defines its operand; otherwise only a
// conversion back to the very type converted from folds.
// CHECK-LABEL: func.func @only_round_trips_fold
// CHECK-NEXT:  %[[NARROW:.+]] = systemc.convert %arg0 : (i8) -> !systemc.uint<8>
// CHECK-NEXT:  %[[WIDE:.+]] = systemc.convert %[[NARROW]] : (!systemc.uint<8>) -> i16
// CHECK-NEXT:  %[[ARG:.+]] = systemc.convert %arg1 : (i16) -> !systemc.uint<16>
// CHECK-NEXT:  %[[SIG:.+]] = systemc.signal.read
// CHECK-NEXT:  %[[READ:.+]] = systemc.convert %[[SIG]] : (i8) -> !systemc.uint<8>
// CHECK-NEXT:  return %arg1, %[[WIDE]], %[[ARG]], %[[READ]], %[[NARROW]], %arg0
func.func @only_round_trips_fold(%a: i8, %b: i16, %s: !systemc.signal<i8>)
    -> (i16, i16, !systemc.uint<16>, !systemc.uint<8>, !systemc.uint<8>, i8) {
  %same = systemc.convert %b : (i16) -> i16
  %narrow = systemc.convert %a : (i8) -> !systemc.uint<8>
  %wide = systemc.convert %narrow : (!systemc.uint<8>) -> i16
  %arg = systemc.convert %b : (i16) -> !systemc.uint<16>
  %read = systemc.signal.read %s : !systemc.signal<i8>
  %conv = systemc.convert %read : (i8) -> !systemc.uint<8>
  // The inner conversion stays while something else uses it.
  %back = systemc.convert %narrow : (!systemc.uint<8>) -> i8
  // Unused conversions have no effect and are removed.
  %dead = systemc.convert %a : (i8) -> !systemc.bv<8>
  return %same, %wide, %arg, %conv, %narrow, %back
      : i16, i16, !systemc.uint<16>, !systemc.uint<8>, !systemc.uint<8>, i8
}

// Aliases are not looked through: a round trip across one stays, even where
// the aliased type would fold, and even where the alias would hide a type
// that must not fold (lv<4> through bv_base loses X and Z).
!uint8 = !hw.typealias<@types::@uint8, !systemc.uint<8>>
!lv4 = !hw.typealias<@types::@lv4, !systemc.lv<4>>
// CHECK-LABEL: func.func @aliases
// CHECK-NEXT:  %[[B0:.+]] = systemc.convert %arg0 : (i8) -> !hw.typealias<@types::@uint8, !systemc.uint<8>>
// CHECK-NEXT:  %[[R0:.+]] = systemc.convert %[[B0]]
// CHECK-NEXT:  %[[B1:.+]] = systemc.convert %arg1 : (!hw.typealias<@types::@lv4, !systemc.lv<4>>) -> !systemc.bv_base
// CHECK-NEXT:  %[[R1:.+]] = systemc.convert %[[B1]]
// CHECK-NEXT:  return %[[R0]], %[[R1]], %arg2
func.func @aliases(%a: i8, %b: !lv4, %c: !uint8) -> (i8, !lv4, !uint8) {
  %b0 = systemc.convert %a : (i8) -> !uint8
  %r0 = systemc.convert %b0 : (!uint8) -> i8
  %b1 = systemc.convert %b : (!lv4) -> !systemc.bv_base
  %r1 = systemc.convert %b1 : (!systemc.bv_base) -> !lv4
  %same = systemc.convert %c : (!uint8) -> !uint8
  return %r0, %r1, %same : i8, !lv4, !uint8
}
