// RUN: systemc-opt %s | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -mlir-print-op-generic | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -emit-bytecode | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -verify-roundtrip
// RUN: systemc-opt %s -mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// Every value operation in its textual form, on the kinds of operands it
// takes: integers of both signs and every class, vectors, logic, fixed point.
// CHECK-LABEL: systemc.cpp.func @integers
systemc.cpp.func @integers(%a: !systemc.bigint<250>, %b: !systemc.biguint<8>, %c: !systemc.int<8>, %d: !systemc.uint<8>, %e: i32, %f: !systemc.signed) -> i1 {
  // CHECK: add %a, %b : (!systemc.bigint<250>, !systemc.biguint<8>) -> !systemc.bigint<251>
  %0 = systemc.add %a, %b : (!systemc.bigint<250>, !systemc.biguint<8>) -> !systemc.bigint<251>
  // CHECK: sub %c, %d : (!systemc.int<8>, !systemc.uint<8>) -> ui64
  %1 = systemc.sub %c, %d : (!systemc.int<8>, !systemc.uint<8>) -> ui64
  // CHECK: mul %c, %e : (!systemc.int<8>, i32) -> !systemc.int<8>
  %2 = systemc.mul %c, %e : (!systemc.int<8>, i32) -> !systemc.int<8>
  // CHECK: div %a, %e : (!systemc.bigint<250>, i32) -> !systemc.signed
  %3 = systemc.div %a, %e : (!systemc.bigint<250>, i32) -> !systemc.signed
  // CHECK: rem %f, %a : (!systemc.signed, !systemc.bigint<250>) -> !systemc.bigint<250>
  %4 = systemc.rem %f, %a : (!systemc.signed, !systemc.bigint<250>) -> !systemc.bigint<250>
  // CHECK: neg %b : (!systemc.biguint<8>) -> !systemc.bigint<9>
  %5 = systemc.neg %b : (!systemc.biguint<8>) -> !systemc.bigint<9>
  // CHECK: and %c, %d : (!systemc.int<8>, !systemc.uint<8>) -> !systemc.uint<8>
  %6 = systemc.and %c, %d : (!systemc.int<8>, !systemc.uint<8>) -> !systemc.uint<8>
  // CHECK: or %a, %b
  %7 = systemc.or %a, %b : (!systemc.bigint<250>, !systemc.biguint<8>) -> !systemc.bigint<250>
  // CHECK: xor %d, %e
  %8 = systemc.xor %d, %e : (!systemc.uint<8>, i32) -> i64
  // CHECK: not %b : (!systemc.biguint<8>) -> !systemc.biguint<8>
  %9 = systemc.not %b : (!systemc.biguint<8>) -> !systemc.biguint<8>
  // CHECK: shl %b, %e : (!systemc.biguint<8>, i32) -> !systemc.biguint<40>
  %10 = systemc.shl %b, %e : (!systemc.biguint<8>, i32) -> !systemc.biguint<40>
  // CHECK: shr %a, %b : (!systemc.bigint<250>, !systemc.biguint<8>) -> !systemc.bigint<250>
  %11 = systemc.shr %a, %b : (!systemc.bigint<250>, !systemc.biguint<8>) -> !systemc.bigint<250>
  // CHECK: cmp lt %c, %d : !systemc.int<8>, !systemc.uint<8>
  // GENERIC: "systemc.cmp"(%{{.+}}, %{{.+}}) <{predicate = 2 : i32}> : (!systemc.int<8>, !systemc.uint<8>) -> i1
  %12 = systemc.cmp lt %c, %d : !systemc.int<8>, !systemc.uint<8>
  systemc.cpp.return %12 : i1
}

// Bits and ranges, constant and computed; setting them on a variable.
// CHECK-LABEL: systemc.cpp.func @bits
systemc.cpp.func @bits(%x: !systemc.uint<16>, %v: !systemc.lv<4>, %i: i32, %n: index, %l: !systemc.logic) -> !systemc.uint<16> {
  // CHECK: bit %x[15] : !systemc.uint<16>
  // GENERIC: "systemc.bit"(%{{.+}}) <{staticIndices = array<i64: 15>}> : (!systemc.uint<16>) -> i1
  %0 = systemc.bit %x[15] : !systemc.uint<16>
  // CHECK: bit %v[%i : i32] : !systemc.lv<4>
  // GENERIC: "systemc.bit"(%{{.+}}, %{{.+}}) <{staticIndices = array<i64: -9223372036854775808>}> : (!systemc.lv<4>, i32) -> !systemc.logic
  %1 = systemc.bit %v[%i : i32] : !systemc.lv<4>
  // CHECK: range %x[7, 4] : !systemc.uint<16> -> !systemc.uint<4>
  %2 = systemc.range %x[7, 4] : !systemc.uint<16> -> !systemc.uint<4>
  // CHECK: range %x[%n : index, 2] : !systemc.uint<16> -> !systemc.uint<8>
  %3 = systemc.range %x[%n : index, 2] : !systemc.uint<16> -> !systemc.uint<8>
  // CHECK: range %v[3, 0] : !systemc.lv<4> -> !systemc.lv<4>
  %4 = systemc.range %v[3, 0] : !systemc.lv<4> -> !systemc.lv<4>
  // CHECK: concat %x, %{{.+}}, %x : (!systemc.uint<16>, !systemc.uint<4>, !systemc.uint<16>) -> !systemc.int<36>
  %5 = systemc.concat %x, %2, %x : (!systemc.uint<16>, !systemc.uint<4>, !systemc.uint<16>) -> !systemc.int<36>
  // CHECK: reduce xnor %v : !systemc.lv<4>
  %6 = systemc.reduce xnor %v : !systemc.lv<4>
  // CHECK: reduce and %x : !systemc.uint<16>
  %7 = systemc.reduce and %x : !systemc.uint<16>
  %y = systemc.cpp.variable %x : !systemc.uint<16>
  // CHECK: bit.set %y[0] = %{{.+}} : !systemc.uint<16>, i1
  systemc.bit.set %y[0] = %7 : !systemc.uint<16>, i1
  // CHECK: range.set %y[%i : i32, 12] = %{{.+}} : !systemc.uint<16>, !systemc.uint<4>
  systemc.range.set %y[%i : i32, 12] = %2 : !systemc.uint<16>, !systemc.uint<4>
  %w = systemc.cpp.variable %v : !systemc.lv<4>
  // CHECK: bit.set %w[1] = %l : !systemc.lv<4>, !systemc.logic
  systemc.bit.set %w[1] = %l : !systemc.lv<4>, !systemc.logic
  systemc.cpp.return %y : !systemc.uint<16>
}

// Four values, constants of every kind, fixed point.
// CHECK-LABEL: systemc.cpp.func @values
systemc.cpp.func @values(%v: !systemc.lv<4>, %b: !systemc.bv<4>, %l: !systemc.logic, %f: !systemc.fixed<16, 4, rnd, sat>, %g: f64) -> !systemc.fixed<16, 4, rnd, sat> {
  // CHECK: constant "01XZ" : !systemc.lv<4>
  %k = systemc.constant "01XZ" : !systemc.lv<4>
  // CHECK: and %v, %b : (!systemc.lv<4>, !systemc.bv<4>) -> !systemc.lv<4>
  %0 = systemc.and %v, %b : (!systemc.lv<4>, !systemc.bv<4>) -> !systemc.lv<4>
  // CHECK: not %l : (!systemc.logic) -> !systemc.logic
  %1 = systemc.not %l : (!systemc.logic) -> !systemc.logic
  // CHECK: cmp ne %v, %{{.+}} : !systemc.lv<4>, !systemc.lv<4>
  %2 = systemc.cmp ne %v, %k : !systemc.lv<4>, !systemc.lv<4>
  // CHECK: constant 340282366920938463463374607431768211455 : !systemc.biguint<128>
  %3 = systemc.constant 340282366920938463463374607431768211455 : !systemc.biguint<128>
  // CHECK: constant -170141183460469231731687303715884105728 : !systemc.bigint<128>
  %4 = systemc.constant -170141183460469231731687303715884105728 : !systemc.bigint<128>
  // A hexadecimal literal is a number too.
  // CHECK: constant 255 : !systemc.bv<8>
  // GENERIC: "systemc.constant"() <{value = -1 : i8}> : () -> !systemc.bv<8>
  %5 = systemc.constant 0xff : !systemc.bv<8>
  // CHECK: constant "X" : !systemc.logic
  %6 = systemc.constant "X" : !systemc.logic
  // CHECK: constant -1 : si1
  %7 = systemc.constant -1 : si1
  // CHECK: constant 0.1 : !systemc.fixed<16, 4, rnd, sat>
  %8 = systemc.constant 0.1 : !systemc.fixed<16, 4, rnd, sat>
  // CHECK: constant -2.5E-10 : !systemc.fixed<8, 4>
  %9 = systemc.constant -2.5e-10 : !systemc.fixed<8, 4>
  // CHECK: mul %f, %g : (!systemc.fixed<16, 4, rnd, sat>, f64) -> !systemc.fixed<16, 4, rnd, sat>
  %10 = systemc.mul %f, %g : (!systemc.fixed<16, 4, rnd, sat>, f64) -> !systemc.fixed<16, 4, rnd, sat>
  // CHECK: cmp ge %f, %{{.+}} : !systemc.fixed<16, 4, rnd, sat>, !systemc.fixed<16, 4, rnd, sat>
  %11 = systemc.cmp ge %f, %8 : !systemc.fixed<16, 4, rnd, sat>, !systemc.fixed<16, 4, rnd, sat>
  // CHECK: systemc.fixed.convert %g : (f64) -> !systemc.ufixed<8, 8>
  %12 = systemc.fixed.convert %g : (f64) -> !systemc.ufixed<8, 8>
  // CHECK: range %f[15, 8] : !systemc.fixed<16, 4, rnd, sat> -> !systemc.bv<8>
  %13 = systemc.range %f[15, 8] : !systemc.fixed<16, 4, rnd, sat> -> !systemc.bv<8>
  systemc.cpp.return %10 : !systemc.fixed<16, 4, rnd, sat>
}
