// Fixed point: the header defines SC_INCLUDE_FX before it includes
// <systemc>; a fixed-point result is SystemC's sc_fxval fitted to its type
// by the type's constructor, unless C++ converts it where it stands.
// RUN: systemc-translate --export-systemc %s | FileCheck %s
// RUN: systemc-translate --export-systemc %s -o %t.h
// RUN: %systemc-cxx -include %t.h

// CHECK:      #pragma once
// CHECK-EMPTY:
// CHECK-NEXT: #ifndef SC_INCLUDE_FX
// CHECK-NEXT: #define SC_INCLUDE_FX
// CHECK-NEXT: #endif
// CHECK-NEXT: #include <systemc>

// CHECK-LABEL: class filter : public sc_core::sc_module {
systemc.module @filter (%x: !systemc.in<!systemc.fixed<16, 4, rnd, sat>>, %y: !systemc.out<!systemc.ufixed<8, 8>>) {
  // CHECK: sc_core::sc_in<sc_dt::sc_fixed<16, 4, sc_dt::SC_RND, sc_dt::SC_SAT>> x{"x"};
  // CHECK: sc_core::sc_out<sc_dt::sc_ufixed<8, 8>> y{"y"};
  // CHECK: sc_core::sc_signal<sc_dt::sc_fixed<8, 8, sc_dt::SC_TRN, sc_dt::SC_WRAP, 2>> acc{"acc"};
  %acc = systemc.signal : !systemc.signal<!systemc.fixed<8, 8, trn, wrap, 2>>
  %step = systemc.func {
    %v = systemc.signal.read %x : !systemc.in<!systemc.fixed<16, 4, rnd, sat>>
    %half = systemc.constant 0.5 : !systemc.fixed<16, 4, rnd, sat>
    // CHECK: sc_dt::sc_fixed<16, 4, sc_dt::SC_RND, sc_dt::SC_SAT> scaled = x.read() * sc_dt::sc_fixed<16, 4, sc_dt::SC_RND, sc_dt::SC_SAT>(0.5);
    %scaled = systemc.mul %v, %half : (!systemc.fixed<16, 4, rnd, sat>, !systemc.fixed<16, 4, rnd, sat>) -> !systemc.fixed<16, 4, rnd, sat>
    // The write converts SystemC's sc_fxval to the signal's type.
    // CHECK-NEXT: acc.write(scaled + 1);
    %one = systemc.constant 1 : i32
    %sum = systemc.add %scaled, %one : (!systemc.fixed<16, 4, rnd, sat>, i32) -> !systemc.fixed<8, 8, trn, wrap, 2>
    systemc.signal.write %acc, %sum : !systemc.signal<!systemc.fixed<8, 8, trn, wrap, 2>>
    // Into a C++ integer the value without its fraction, into a SystemC
    // integer the bits of its integer part, into a float the nearest.
    // CHECK-NEXT: sc_dt::sc_int<8> bits = sc_dt::sc_int<8>(scaled);
    // CHECK-NEXT: double real = scaled.to_double();
    // CHECK-NEXT: y.write(sc_dt::sc_ufixed<8, 8>(static_cast<int32_t>(scaled.to_int64())));
    %whole = systemc.fixed.convert %scaled : (!systemc.fixed<16, 4, rnd, sat>) -> i32
    %bits = systemc.fixed.convert %scaled : (!systemc.fixed<16, 4, rnd, sat>) -> !systemc.int<8>
    %real = systemc.fixed.convert %scaled : (!systemc.fixed<16, 4, rnd, sat>) -> f64
    %out = systemc.fixed.convert %whole : (i32) -> !systemc.ufixed<8, 8>
    systemc.signal.write %y, %out : !systemc.out<!systemc.ufixed<8, 8>>
    // A range of a fixed-point value is a bit vector.
    // CHECK: sc_dt::sc_bv<4> k2 = sc_dt::sc_bv<4>(sc_dt::sc_bv_base(scaled.range(15, 12)));
    %top = systemc.range %scaled[15, 12] : !systemc.fixed<16, 4, rnd, sat> -> !systemc.bv<4>
    %k0 = systemc.cpp.variable %bits : !systemc.int<8>
    %k1 = systemc.cpp.variable %real : f64
    %k2 = systemc.cpp.variable %top : !systemc.bv<4>
  }
  systemc.ctor {
    systemc.method %step
    systemc.sensitive %x : !systemc.in<!systemc.fixed<16, 4, rnd, sat>>
  }
}
