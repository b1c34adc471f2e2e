// Value operations as SystemC's operators: written as they stand where the
// value SystemC gives is the result's type or C++ converts it to that type
// where it stands, converted explicitly otherwise; constants at their uses.
// RUN: systemc-translate --export-systemc %s | FileCheck %s
// RUN: systemc-translate --export-systemc %s -o %t.h
// RUN: %systemc-cxx -include %t.h

// No fixed-point type, no SC_INCLUDE_FX.
// CHECK-NOT: SC_INCLUDE_FX
// CHECK: #include <systemc>

// CHECK-LABEL: inline sc_dt::sc_bigint<250> modular(
systemc.cpp.func @modular(%d: !systemc.bigint<250>, %n: !systemc.bigint<250>) -> !systemc.bigint<250> {
  // The product's operator takes the value of each operand, so a product
  // wide enough for it is written as it stands there.
  // CHECK-NEXT: return d * d % n;
  %sq = systemc.mul %d, %d : (!systemc.bigint<250>, !systemc.bigint<250>) -> !systemc.bigint<500>
  %r = systemc.rem %sq, %n : (!systemc.bigint<500>, !systemc.bigint<250>) -> !systemc.bigint<250>
  systemc.cpp.return %r : !systemc.bigint<250>
}

// CHECK-LABEL: inline void integers(
systemc.cpp.func @integers(%a: !systemc.int<8>, %b: !systemc.uint<8>, %c: !systemc.biguint<128>, %u: ui64, %w: !systemc.biguint<8>) {
  // Two sc_int compute as int64; the result's own type needs nothing.
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}int64_t vs = a + a;
  %s = systemc.add %a, %a : (!systemc.int<8>, !systemc.int<8>) -> i64
  // A stated narrower type: the value SystemC computes, converted.
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}sc_dt::sc_int<8> vt = sc_dt::sc_int<8>(a * a) + a;
  %p = systemc.mul %a, %a : (!systemc.int<8>, !systemc.int<8>) -> !systemc.int<8>
  %t = systemc.add %p, %a : (!systemc.int<8>, !systemc.int<8>) -> !systemc.int<8>
  // An int64 compares with a uint64 as unsigned, which C++ says without a
  // warning once the signed one is converted.
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}bool vlt = static_cast<uint64_t>(a) < b;
  %lt = systemc.cmp lt %a, %b : !systemc.int<8>, !systemc.uint<8>
  // SystemC's exact operators take a 64-bit unsigned number of 2^63 or more
  // for a negative one: it goes in as an sc_biguint<64>.
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}sc_dt::sc_biguint<128> vx = c ^ sc_dt::sc_biguint<64>(u);
  %x = systemc.xor %c, %u : (!systemc.biguint<128>, ui64) -> !systemc.biguint<128>
  // SystemC complements an sc_biguint in one bit more than it has.
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}sc_dt::sc_biguint<8> vn = sc_dt::sc_biguint<8>(~w);
  %n = systemc.not %w : (!systemc.biguint<8>) -> !systemc.biguint<8>
  // A product tested as a bool is compared with zero.
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}bool vnz = a * a != 0;
  %nz = systemc.mul %a, %a : (!systemc.int<8>, !systemc.int<8>) -> i1
  %vs = systemc.cpp.variable %s : i64
  %vt = systemc.cpp.variable %t : !systemc.int<8>
  %vlt = systemc.cpp.variable %lt : i1
  %vx = systemc.cpp.variable %x : !systemc.biguint<128>
  %vn = systemc.cpp.variable %n : !systemc.biguint<8>
  %vnz = systemc.cpp.variable %nz : i1
  systemc.cpp.return
}

// CHECK-LABEL: inline sc_dt::sc_uint<16> bits(
systemc.cpp.func @bits(%x: !systemc.uint<16>, %v: !systemc.lv<8>, %b: !systemc.bv<8>, %s: !systemc.bigint<70>, %i: i32) -> !systemc.uint<16> {
  // CHECK-NEXT: sc_dt::sc_uint<16> y = x;
  %y = systemc.cpp.variable %x : !systemc.uint<16>
  // A bit vector's bit is a bool through to_bool(); a logic vector's an
  // sc_logic.
  // CHECK-NEXT: y[0] = b[i].to_bool();
  %0 = systemc.bit %b[%i : i32] : !systemc.bv<8>
  systemc.bit.set %y[0] = %0 : !systemc.uint<16>, i1
  // A range is a proxy: converted where it is used.
  // CHECK-NEXT: y.range(15, 12) = sc_dt::sc_uint<4>(x.range(7, 4));
  %1 = systemc.range %x[7, 4] : !systemc.uint<16> -> !systemc.uint<4>
  systemc.range.set %y[15, 12] = %1 : !systemc.uint<16>, !systemc.uint<4>
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}sc_dt::sc_logic vl = sc_dt::sc_logic(v[3]);
  %l = systemc.bit %v[3] : !systemc.lv<8>
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}sc_dt::sc_logic vany = sc_dt::sc_logic(v.or_reduce());
  %any = systemc.reduce or %v : !systemc.lv<8>
  // SystemC's and_reduce() of a negative sc_signed is not to be trusted.
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}bool vall = s == -1;
  %all = systemc.reduce and %s : !systemc.bigint<70>
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}sc_dt::sc_bv<16> vword = (b, b);
  %word = systemc.concat %b, %b : (!systemc.bv<8>, !systemc.bv<8>) -> !systemc.bv<16>
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}sc_dt::sc_lv<8> vm = v & b;
  %m = systemc.and %v, %b : (!systemc.lv<8>, !systemc.bv<8>) -> !systemc.lv<8>
  %vl = systemc.cpp.variable %l : !systemc.logic
  %vany = systemc.cpp.variable %any : !systemc.logic
  %vall = systemc.cpp.variable %all : i1
  %vword = systemc.cpp.variable %word : !systemc.bv<16>
  %vm = systemc.cpp.variable %m : !systemc.lv<8>
  systemc.cpp.return %y : !systemc.uint<16>
}

// CHECK-LABEL: inline void constants(
systemc.cpp.func @constants(%a: !systemc.biguint<128>, %b: !systemc.int<8>, %v: !systemc.lv<4>) {
  // No literal holds a 128-bit value: SystemC's string constructor does,
  // after a 0 so that SystemC takes it for no negative number.
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}sc_dt::sc_biguint<129> vs = a + sc_dt::sc_biguint<128>("0x0FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF");
  %max = systemc.constant 340282366920938463463374607431768211455 : !systemc.biguint<128>
  %s = systemc.add %a, %max : (!systemc.biguint<128>, !systemc.biguint<128>) -> !systemc.biguint<129>
  // Where the operator is SystemC's through the other operand, a literal.
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}sc_dt::sc_biguint<129> vt = a + 1;
  %one = systemc.constant 1 : !systemc.biguint<128>
  %t = systemc.add %a, %one : (!systemc.biguint<128>, !systemc.biguint<128>) -> !systemc.biguint<129>
  // An sc_int constant takes part as the int64 it converts to.
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}int64_t vu = b - 3L;
  %three = systemc.constant 3 : !systemc.int<8>
  %u = systemc.sub %b, %three : (!systemc.int<8>, !systemc.int<8>) -> i64
  // A logic vector's string as SystemC reads it; a string that would read
  // as a hexadecimal number gets a binary prefix.
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}sc_dt::sc_lv<4> vx = v | sc_dt::sc_lv<4>("0b00XZ1");
  %k = systemc.constant "0XZ1" : !systemc.lv<4>
  %x = systemc.or %v, %k : (!systemc.lv<4>, !systemc.lv<4>) -> !systemc.lv<4>
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}sc_dt::sc_logic vz = sc_dt::SC_LOGIC_Z;
  %z = systemc.constant "Z" : !systemc.logic
  %vs = systemc.cpp.variable %s : !systemc.biguint<129>
  %vt = systemc.cpp.variable %t : !systemc.biguint<129>
  %vu = systemc.cpp.variable %u : i64
  %vx = systemc.cpp.variable %x : !systemc.lv<4>
  %vz = systemc.cpp.variable %z : !systemc.logic
  systemc.cpp.return
}
