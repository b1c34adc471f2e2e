// Conversions with SystemC's value semantics: a cast to a C++ integer, the
// target's constructor otherwise (none where C++ converts implicitly to the
// type a value initialises); a `bool` goes through `unsigned` into a
// vector (whose `bool` constructor would set every bit), an `sc_logic`
// becomes `bool` or a one-bit vector first, an unsized target takes the
// source's width.
// RUN: systemc-translate --export-systemc %s | FileCheck %s

// CHECK-LABEL: inline void convert(
systemc.cpp.func @convert(%i1: i1, %i8: i8, %u16: ui16, %int8: !systemc.int<8>,
                          %uint8: !systemc.uint<8>, %big: !systemc.bigint<70>,
                          %ubig: !systemc.biguint<80>, %bv: !systemc.bv<8>,
                          %lv: !systemc.lv<4>, %l: !systemc.logic,
                          %ib: !systemc.int_base, %ub: !systemc.uint_base,
                          %lvb: !systemc.lv_base) {
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}int16_t v0 = static_cast<int16_t>(int8);
  %0 = systemc.convert %int8 : (!systemc.int<8>) -> i16
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}sc_dt::sc_int<16> v1 = i8;
  %1 = systemc.convert %i8 : (i8) -> !systemc.int<16>
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}sc_dt::sc_bigint<70> v2 = sc_dt::sc_bigint<70>(int8);
  %2 = systemc.convert %int8 : (!systemc.int<8>) -> !systemc.bigint<70>
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}sc_dt::sc_uint<4> v3 = u16;
  %3 = systemc.convert %u16 : (ui16) -> !systemc.uint<4>
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}int8_t v4 = static_cast<int8_t>(ubig.to_uint64());
  %4 = systemc.convert %ubig : (!systemc.biguint<80>) -> i8
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}int64_t v5 = static_cast<int64_t>(big.to_int64());
  %5 = systemc.convert %big : (!systemc.bigint<70>) -> i64
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}sc_dt::sc_bv<4> v6 = sc_dt::sc_bv<4>(lv);
  %6 = systemc.convert %lv : (!systemc.lv<4>) -> !systemc.bv<4>
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}bool v7 = l.to_bool();
  %7 = systemc.convert %l : (!systemc.logic) -> i1
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}uint16_t v8 = static_cast<uint16_t>(bv.to_uint64());
  %8 = systemc.convert %bv : (!systemc.bv<8>) -> ui16
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}sc_dt::sc_bv<8> v9 = sc_dt::sc_bv<8>(static_cast<unsigned>(i1));
  %9 = systemc.convert %i1 : (i1) -> !systemc.bv<8>
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}sc_dt::sc_lv<4> v10 = sc_dt::sc_lv<4>(sc_dt::sc_lv<1>(l));
  %10 = systemc.convert %l : (!systemc.logic) -> !systemc.lv<4>
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}sc_dt::sc_logic v11 = sc_dt::sc_logic(lv.get_bit(0));
  %11 = systemc.convert %lv : (!systemc.lv<4>) -> !systemc.logic
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}sc_dt::sc_logic v12 = sc_dt::sc_logic(static_cast<bool>(i8));
  %12 = systemc.convert %i8 : (i8) -> !systemc.logic
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}bool v13 = !big.iszero();
  %13 = systemc.convert %big : (!systemc.bigint<70>) -> i1
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}bool v14 = lv.or_reduce() == sc_dt::Log_1;
  %14 = systemc.convert %lv : (!systemc.lv<4>) -> i1
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}sc_dt::sc_int_base v15 = sc_dt::sc_int<8>(i8);
  %15 = systemc.convert %i8 : (i8) -> !systemc.int_base
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}sc_dt::sc_bv_base v16 = sc_dt::sc_bv<4>(lv);
  %16 = systemc.convert %lv : (!systemc.lv<4>) -> !systemc.bv_base
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}sc_dt::sc_int_base v17 = [](const auto &value) { sc_dt::sc_int_base result(value.length()); result = value; return result; }(ub);
  %17 = systemc.convert %ub : (!systemc.uint_base) -> !systemc.int_base
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}sc_dt::sc_uint<8> v18 = sc_dt::sc_uint<8>(lvb);
  %18 = systemc.convert %lvb : (!systemc.lv_base) -> !systemc.uint<8>
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}sc_dt::sc_int<8> v19 = sc_dt::sc_int<8>(uint8);
  %19 = systemc.convert %uint8 : (!systemc.uint<8>) -> !systemc.int<8>
  // An identity conversion is the value itself.
  // CHECK-NEXT: {{\[\[maybe_unused\]\] }}int8_t v20 = i8;
  %20 = systemc.convert %i8 : (i8) -> i8
  %v0 = systemc.cpp.variable %0 : i16
  %v1 = systemc.cpp.variable %1 : !systemc.int<16>
  %v2 = systemc.cpp.variable %2 : !systemc.bigint<70>
  %v3 = systemc.cpp.variable %3 : !systemc.uint<4>
  %v4 = systemc.cpp.variable %4 : i8
  %v5 = systemc.cpp.variable %5 : i64
  %v6 = systemc.cpp.variable %6 : !systemc.bv<4>
  %v7 = systemc.cpp.variable %7 : i1
  %v8 = systemc.cpp.variable %8 : ui16
  %v9 = systemc.cpp.variable %9 : !systemc.bv<8>
  %v10 = systemc.cpp.variable %10 : !systemc.lv<4>
  %v11 = systemc.cpp.variable %11 : !systemc.logic
  %v12 = systemc.cpp.variable %12 : !systemc.logic
  %v13 = systemc.cpp.variable %13 : i1
  %v14 = systemc.cpp.variable %14 : i1
  %v15 = systemc.cpp.variable %15 : !systemc.int_base
  %v16 = systemc.cpp.variable %16 : !systemc.bv_base
  %v17 = systemc.cpp.variable %17 : !systemc.int_base
  %v18 = systemc.cpp.variable %18 : !systemc.uint<8>
  %v19 = systemc.cpp.variable %19 : !systemc.int<8>
  %v20 = systemc.cpp.variable %20 : i8
  systemc.cpp.return
}

// Builtin integers of other widths convert as the SystemC integers that hold
// them: a cast of what they convert to into a C++ integer, the target's
// constructor into one of them.
// CHECK-LABEL: inline void convert_widths(
systemc.cpp.func @convert_widths(%i12: i12, %u12: ui12, %s1: si1, %i1: i1,
                                 %i16: i16, %w: i100, %uw: ui100,
                                 %lv: !systemc.lv<4>, %l: !systemc.logic) {
  // CHECK-NEXT: int16_t v0 = static_cast<int16_t>(i12);
  %0 = systemc.convert %i12 : (i12) -> i16
  // CHECK-NEXT: sc_dt::sc_int<12> v1 = sc_dt::sc_int<12>(i16);
  %1 = systemc.convert %i16 : (i16) -> i12
  // CHECK-NEXT: sc_dt::sc_uint<12> v2 = sc_dt::sc_uint<12>(i12);
  %2 = systemc.convert %i12 : (i12) -> ui12
  // CHECK-NEXT: sc_dt::sc_biguint<100> v3 = sc_dt::sc_biguint<100>(i12);
  %3 = systemc.convert %i12 : (i12) -> ui100
  // CHECK-NEXT: int8_t v4 = static_cast<int8_t>(uw.to_uint64());
  %4 = systemc.convert %uw : (ui100) -> i8
  // CHECK-NEXT: bool v5 = !w.iszero();
  %5 = systemc.convert %w : (i100) -> i1
  // CHECK-NEXT: sc_dt::sc_int<12> v6 = sc_dt::sc_int<12>(w);
  %6 = systemc.convert %w : (i100) -> i12
  // CHECK-NEXT: sc_dt::sc_int<1> v7 = sc_dt::sc_int<1>(i1);
  %7 = systemc.convert %i1 : (i1) -> si1
  // CHECK-NEXT: int8_t v8 = static_cast<int8_t>(s1);
  %8 = systemc.convert %s1 : (si1) -> i8
  // CHECK-NEXT: sc_dt::sc_logic v9 = sc_dt::sc_logic(static_cast<bool>(u12));
  %9 = systemc.convert %u12 : (ui12) -> !systemc.logic
  // CHECK-NEXT: sc_dt::sc_uint<12> v10 = sc_dt::sc_uint<12>(l.to_bool());
  %10 = systemc.convert %l : (!systemc.logic) -> ui12
  // CHECK-NEXT: sc_dt::sc_uint<12> v11 = sc_dt::sc_uint<12>(lv);
  %11 = systemc.convert %lv : (!systemc.lv<4>) -> ui12
  // CHECK-NEXT: sc_dt::sc_bv<8> v12 = sc_dt::sc_bv<8>(w);
  %12 = systemc.convert %w : (i100) -> !systemc.bv<8>
  // CHECK-NEXT: sc_dt::sc_int_base v13 = sc_dt::sc_int<12>(i12);
  %13 = systemc.convert %i12 : (i12) -> !systemc.int_base
  // CHECK-NEXT: sc_dt::sc_signed v14 = sc_dt::sc_bigint<100>(w);
  %14 = systemc.convert %w : (i100) -> !systemc.signed
  %v0 = systemc.cpp.variable %0 : i16
  %v1 = systemc.cpp.variable %1 : i12
  %v2 = systemc.cpp.variable %2 : ui12
  %v3 = systemc.cpp.variable %3 : ui100
  %v4 = systemc.cpp.variable %4 : i8
  %v5 = systemc.cpp.variable %5 : i1
  %v6 = systemc.cpp.variable %6 : i12
  %v7 = systemc.cpp.variable %7 : si1
  %v8 = systemc.cpp.variable %8 : i8
  %v9 = systemc.cpp.variable %9 : !systemc.logic
  %v10 = systemc.cpp.variable %10 : ui12
  %v11 = systemc.cpp.variable %11 : ui12
  %v12 = systemc.cpp.variable %12 : !systemc.bv<8>
  %v13 = systemc.cpp.variable %13 : !systemc.int_base
  %v14 = systemc.cpp.variable %14 : !systemc.signed
  systemc.cpp.return
}
