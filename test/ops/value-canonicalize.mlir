// RUN: systemc-opt %s -canonicalize -split-input-file | FileCheck %s
// RUN: systemc-opt %s -cse -split-input-file | FileCheck %s --check-prefix=CSE

// Integer folds, one row each: the constant is what SystemC computes, then
// converted to the result type.
// CHECK-LABEL: func.func @integers
func.func @integers() -> (ui8, i32, i1, i1, !systemc.biguint<129>, !systemc.bigint<9>, ui64, !systemc.biguint<108>, !systemc.biguint<8>, i1, !systemc.int<4>, i64) {
  %u200 = systemc.constant 200 : ui8
  %u100 = systemc.constant 100 : ui8
  %m1 = systemc.constant -1 : !systemc.int<8>
  %one = systemc.constant 1 : !systemc.uint<8>
  %i32m1 = systemc.constant -1 : i32
  %u16one = systemc.constant 1 : ui16
  %max = systemc.constant 340282366920938463463374607431768211455 : !systemc.biguint<128>
  %b1 = systemc.constant 1 : !systemc.biguint<128>
  %b5 = systemc.constant 5 : !systemc.biguint<8>
  %b10 = systemc.constant 10 : !systemc.biguint<8>
  %z = systemc.constant 0 : !systemc.uint<8>
  %b255 = systemc.constant 255 : !systemc.biguint<8>
  %n100 = systemc.constant 100 : i32
  %two = systemc.constant 2 : i32
  %six = systemc.constant 6 : i32
  %x = systemc.constant -100 : !systemc.int<8>
  %three = systemc.constant 3 : i32
  // C++ adds two uint8_t as ints: 300, then 44 in a uint8_t.
  // CHECK-DAG: %[[R0:.+]] = systemc.constant 44 : ui8
  %r0 = systemc.add %u200, %u100 : (ui8, ui8) -> ui8
  // CHECK-DAG: %[[R1:.+]] = systemc.constant 300 : i32
  %r1 = systemc.add %u200, %u100 : (ui8, ui8) -> i32
  // An sc_int compares with an sc_uint as C++ compares an int64 with a
  // uint64: -1 is the larger.
  // CHECK-DAG: %[[FALSE:.+]] = systemc.constant 0 : i1
  %r2 = systemc.cmp lt %m1, %one : !systemc.int<8>, !systemc.uint<8>
  // A uint16_t takes part as an int: -1 < 1.
  // CHECK-DAG: %[[TRUE:.+]] = systemc.constant 1 : i1
  %r3 = systemc.cmp lt %i32m1, %u16one : i32, ui16
  // sc_biguint sums exactly and widens.
  // CHECK-DAG: %[[R4:.+]] = systemc.constant 340282366920938463463374607431768211456 : !systemc.biguint<129>
  %r4 = systemc.add %max, %b1 : (!systemc.biguint<128>, !systemc.biguint<128>) -> !systemc.biguint<129>
  // The difference of two sc_biguint is an sc_signed.
  // CHECK-DAG: %[[R5:.+]] = systemc.constant -5 : !systemc.bigint<9>
  %r5 = systemc.sub %b5, %b10 : (!systemc.biguint<8>, !systemc.biguint<8>) -> !systemc.bigint<9>
  // A uint64 wraps.
  // CHECK-DAG: %[[R6:.+]] = systemc.constant 18446744073709551615 : ui64
  %r6 = systemc.sub %z, %one : (!systemc.uint<8>, !systemc.uint<8>) -> ui64
  // An exact left shift widens.
  // CHECK-DAG: %[[R7:.+]] = systemc.constant 323250903058198497381659317370880 : !systemc.biguint<108>
  %r7 = systemc.shl %b255, %n100 : (!systemc.biguint<8>, i32) -> !systemc.biguint<108>
  // The complement of an sc_biguint<8> in its 8 bits.
  // CHECK-DAG: %[[R8:.+]] = systemc.constant 55 : !systemc.biguint<8>
  %c200 = systemc.constant 200 : !systemc.biguint<8>
  %r8 = systemc.not %c200 : (!systemc.biguint<8>) -> !systemc.biguint<8>
  // A C++ integer converts to bool by testing for zero: 2 & 6 is true.
  %r9 = systemc.and %two, %six : (i32, i32) -> i1
  // Into a narrower type, the low bits: -100 >> 3 is -13, 0b0011 of it.
  // CHECK-DAG: %[[R10:.+]] = systemc.constant 3 : !systemc.int<4>
  %r10 = systemc.shr %x, %three : (!systemc.int<8>, i32) -> !systemc.int<4>
  // A quotient truncates towards zero.
  // CHECK-DAG: %[[R11:.+]] = systemc.constant -33 : i64
  %r11 = systemc.div %x, %three : (!systemc.int<8>, i32) -> i64
  // CHECK: return %[[R0]], %[[R1]], %[[FALSE]], %[[TRUE]], %[[R4]], %[[R5]], %[[R6]], %[[R7]], %[[R8]], %[[TRUE]], %[[R10]], %[[R11]]
  return %r0, %r1, %r2, %r3, %r4, %r5, %r6, %r7, %r8, %r9, %r10, %r11 : ui8, i32, i1, i1, !systemc.biguint<129>, !systemc.bigint<9>, ui64, !systemc.biguint<108>, !systemc.biguint<8>, i1, !systemc.int<4>, i64
}

// -----

// What C++ or SystemC leaves undefined does not fold: a signed overflow, a
// quotient by zero, a shift outside the promoted type's bits or of a
// negative number, an exact shift by a negative amount.
// CHECK-LABEL: func.func @undefined
func.func @undefined() -> (i64, !systemc.bigint<9>, i64, i64, !systemc.bigint<8>) {
  %max = systemc.constant 9223372036854775807 : !systemc.int<64>
  %one = systemc.constant 1 : !systemc.int<64>
  %b = systemc.constant 5 : !systemc.bigint<8>
  %zero = systemc.constant 0 : !systemc.bigint<8>
  %n64 = systemc.constant 64 : i32
  %m1 = systemc.constant -1 : !systemc.int<8>
  %nm1 = systemc.constant -1 : i32
  // CHECK: systemc.add
  %0 = systemc.add %max, %one : (!systemc.int<64>, !systemc.int<64>) -> i64
  // CHECK: systemc.div
  %1 = systemc.div %b, %zero : (!systemc.bigint<8>, !systemc.bigint<8>) -> !systemc.bigint<9>
  // CHECK: systemc.shl
  %2 = systemc.shl %one, %n64 : (!systemc.int<64>, i32) -> i64
  // CHECK: systemc.shl
  %3 = systemc.shl %m1, %one : (!systemc.int<8>, !systemc.int<64>) -> i64
  // CHECK: systemc.shr
  %4 = systemc.shr %b, %nm1 : (!systemc.bigint<8>, i32) -> !systemc.bigint<8>
  return %0, %1, %2, %3, %4 : i64, !systemc.bigint<9>, i64, i64, !systemc.bigint<8>
}

// -----

// Four values, with SystemC's tables; vectors, bits, ranges, concatenation
// and reductions.
// CHECK-LABEL: func.func @bits
func.func @bits() -> (!systemc.lv<4>, !systemc.lv<4>, !systemc.lv<4>, !systemc.lv<4>, !systemc.logic, !systemc.bv<6>, !systemc.bv<4>, i1, i1, !systemc.uint<8>, !systemc.uint<12>, !systemc.logic, !systemc.logic, i1, i1) {
  %v = systemc.constant "01XZ" : !systemc.lv<4>
  %ones = systemc.constant "1111" : !systemc.lv<4>
  %zeros = systemc.constant "0000" : !systemc.lv<4>
  %x = systemc.constant "X" : !systemc.logic
  %zero = systemc.constant "0" : !systemc.logic
  %b = systemc.constant 11 : !systemc.bv<4>
  %two = systemc.constant 2 : i32
  %m1 = systemc.constant -1 : !systemc.bigint<100>
  %w = systemc.constant 43981 : !systemc.uint<16>
  %hi = systemc.constant 171 : !systemc.uint<8>
  %lo = systemc.constant 12 : !systemc.uint<4>
  %oz = systemc.constant "1Z" : !systemc.lv<2>
  %z = systemc.constant "Z" : !systemc.lv<1>
  %seven = systemc.constant 7 : !systemc.uint<8>
  // CHECK-DAG: %[[AND:.+]] = systemc.constant "01XX" : !systemc.lv<4>
  %0 = systemc.and %v, %ones : (!systemc.lv<4>, !systemc.lv<4>) -> !systemc.lv<4>
  // CHECK-DAG: %[[OR:.+]] = systemc.constant "1111" : !systemc.lv<4>
  %1 = systemc.or %v, %ones : (!systemc.lv<4>, !systemc.lv<4>) -> !systemc.lv<4>
  %2 = systemc.xor %v, %zeros : (!systemc.lv<4>, !systemc.lv<4>) -> !systemc.lv<4>
  // CHECK-DAG: %[[NOT:.+]] = systemc.constant "10XX" : !systemc.lv<4>
  %3 = systemc.not %v : (!systemc.lv<4>) -> !systemc.lv<4>
  // CHECK-DAG: %[[LOGIC:.+]] = systemc.constant "0" : !systemc.logic
  %4 = systemc.and %x, %zero : (!systemc.logic, !systemc.logic) -> !systemc.logic
  // A vector's left shift widens; into fewer bits, the low ones.
  // CHECK-DAG: %[[SHL6:.+]] = systemc.constant 44 : !systemc.bv<6>
  %5 = systemc.shl %b, %two : (!systemc.bv<4>, i32) -> !systemc.bv<6>
  // CHECK-DAG: %[[SHR:.+]] = systemc.constant 2 : !systemc.bv<4>
  %6 = systemc.shr %b, %two : (!systemc.bv<4>, i32) -> !systemc.bv<4>
  // CHECK-DAG: %[[TRUE:.+]] = systemc.constant 1 : i1
  %7 = systemc.bit %m1[99] : !systemc.bigint<100>
  %8 = systemc.cmp eq %v, %v : !systemc.lv<4>, !systemc.lv<4>
  // CHECK-DAG: %[[RANGE:.+]] = systemc.constant 188 : !systemc.uint<8>
  %9 = systemc.range %w[11, 4] : !systemc.uint<16> -> !systemc.uint<8>
  // CHECK-DAG: %[[CONCAT:.+]] = systemc.constant 2748 : !systemc.uint<12>
  %10 = systemc.concat %hi, %lo : (!systemc.uint<8>, !systemc.uint<4>) -> !systemc.uint<12>
  // An X or Z decides an and unless a 0 does; a lone Z reduces to X.
  // CHECK-DAG: %[[RX:.+]] = systemc.constant "X" : !systemc.logic
  %11 = systemc.reduce and %oz : !systemc.lv<2>
  %12 = systemc.reduce or %z : !systemc.lv<1>
  %13 = systemc.reduce xor %seven : !systemc.uint<8>
  // CHECK-DAG: %[[FALSE:.+]] = systemc.constant 0 : i1
  %14 = systemc.reduce and %seven : !systemc.uint<8>
  // CHECK: return %[[AND]], %[[OR]], %[[AND]], %[[NOT]], %[[LOGIC]], %[[SHL6]], %[[SHR]], %[[TRUE]], %[[TRUE]], %[[RANGE]], %[[CONCAT]], %[[RX]], %[[RX]], %[[TRUE]], %[[FALSE]]
  return %0, %1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14 : !systemc.lv<4>, !systemc.lv<4>, !systemc.lv<4>, !systemc.lv<4>, !systemc.logic, !systemc.bv<6>, !systemc.bv<4>, i1, i1, !systemc.uint<8>, !systemc.uint<12>, !systemc.logic, !systemc.logic, i1, i1
}

// -----

// A value operation reads the variables and members among its operands: two
// reads of a variable are one only where nothing that may assign it stands
// between them. Without such operands it is pure.
// CSE-LABEL: func.func @reads
func.func @reads(%a: !systemc.uint<8>, %b: !systemc.uint<8>) -> (i64, i64, i64, i64) {
  // CSE: %[[P:.+]] = systemc.add %arg0, %arg1
  // CSE-NOT: systemc.add %arg0, %arg1
  %0 = systemc.add %a, %b : (!systemc.uint<8>, !systemc.uint<8>) -> i64
  %1 = systemc.add %a, %b : (!systemc.uint<8>, !systemc.uint<8>) -> i64
  // CSE: %[[V:.+]] = systemc.cpp.variable
  %v = systemc.cpp.variable %a : !systemc.uint<8>
  // CSE: %[[R1:.+]] = systemc.mul %[[V]], %arg1
  %2 = systemc.mul %v, %b : (!systemc.uint<8>, !systemc.uint<8>) -> i64
  // CSE-NEXT: systemc.cpp.assign %[[V]] = %arg1
  systemc.cpp.assign %v = %b : !systemc.uint<8>
  // CSE-NEXT: %[[R2:.+]] = systemc.mul %[[V]], %arg1
  %3 = systemc.mul %v, %b : (!systemc.uint<8>, !systemc.uint<8>) -> i64
  // CSE: return %[[P]], %[[P]], %[[R1]], %[[R2]]
  return %0, %1, %2, %3 : i64, i64, i64, i64
}

// -----

// Unused values go, reads of variables among them; a bit set on a variable
// stays.
// CHECK-LABEL: func.func @dead
func.func @dead(%a: !systemc.uint<8>, %i: i1) -> !systemc.uint<8> {
  // CHECK-NEXT: %[[V:.+]] = systemc.cpp.variable
  %v = systemc.cpp.variable %a : !systemc.uint<8>
  %0 = systemc.mul %v, %a : (!systemc.uint<8>, !systemc.uint<8>) -> i64
  %1 = systemc.bit %v[3] : !systemc.uint<8>
  // CHECK-NEXT: systemc.bit.set %[[V]][2] = %arg1
  systemc.bit.set %v[2] = %i : !systemc.uint<8>, i1
  // CHECK-NEXT: return %[[V]]
  return %v : !systemc.uint<8>
}
