// The C++ spelling of every type a model can hold, as function parameters.
// RUN: systemc-translate --export-systemc %s | FileCheck %s

emitc.verbatim "struct Stats;"

!alias = !hw.typealias<@scope::@byte, !systemc.uint<8>>
!adder = !systemc.module<adder(a: !systemc.in<i32>)>

systemc.module @adder (%a: !systemc.in<i32>) {}

// CHECK-LABEL: void builtin(
// CHECK-SAME: bool, int8_t, int16_t, int32_t, int64_t, int32_t, uint8_t, uint64_t,
// CHECK-SAME: size_t, _Float16, float, double);
systemc.cpp.func private @builtin(i1, i8, i16, i32, i64, si32, ui8, ui64,
                                  index, f16, f32, f64)

// Builtin integers of the widths no C++ integer has are SystemC's, signless
// ones signed; one signless or unsigned bit is a `bool`.
// CHECK-LABEL: void widths(
// CHECK-SAME: bool, sc_dt::sc_int<1>, sc_dt::sc_int<2>, sc_dt::sc_int<12>,
// CHECK-SAME: sc_dt::sc_uint<12>, sc_dt::sc_int<33>, sc_dt::sc_uint<63>,
// CHECK-SAME: sc_dt::sc_bigint<65>, sc_dt::sc_biguint<100>, sc_dt::sc_bigint<128>,
// CHECK-SAME: sc_core::sc_in<sc_dt::sc_uint<12>>, sc_core::sc_signal<sc_dt::sc_bigint<200>>);
systemc.cpp.func private @widths(ui1, si1, i2, si12, ui12, i33, ui63, i65,
                                 ui100, si128, !systemc.in<ui12>,
                                 !systemc.signal<i200>)

// A signed bit holds 0 and -1, and its constants say so.
// CHECK-LABEL: inline int8_t signed_bit() {
// CHECK-NEXT:    return (int8_t) -1;
systemc.cpp.func @signed_bit() -> i8 {
  %c = "emitc.constant"() <{value = -1 : si1}> : () -> si1
  %r = emitc.cast %c : si1 to i8
  systemc.cpp.return %r : i8
}

// CHECK-LABEL: void emitc(
// CHECK-SAME: Stats, Stats*, int32_t**, size_t, ssize_t, ptrdiff_t);
systemc.cpp.func private @emitc(!emitc.opaque<"Stats">,
                                !emitc.ptr<!emitc.opaque<"Stats">>,
                                !emitc.ptr<!emitc.ptr<i32>>, !emitc.size_t,
                                !emitc.ssize_t, !emitc.ptrdiff_t)

// CHECK-LABEL: void values(
// CHECK-SAME: sc_dt::sc_int<1>, sc_dt::sc_uint<64>, sc_dt::sc_bigint<128>,
// CHECK-SAME: sc_dt::sc_biguint<65>, sc_dt::sc_bv<4>, sc_dt::sc_lv<8>,
// CHECK-SAME: sc_dt::sc_int_base, sc_dt::sc_uint_base, sc_dt::sc_signed,
// CHECK-SAME: sc_dt::sc_unsigned, sc_dt::sc_bv_base, sc_dt::sc_lv_base,
// CHECK-SAME: sc_dt::sc_logic);
systemc.cpp.func private @values(!systemc.int<1>, !systemc.uint<64>,
                                 !systemc.bigint<128>, !systemc.biguint<65>,
                                 !systemc.bv<4>, !systemc.lv<8>,
                                 !systemc.int_base, !systemc.uint_base,
                                 !systemc.signed, !systemc.unsigned,
                                 !systemc.bv_base, !systemc.lv_base,
                                 !systemc.logic)

// CHECK-LABEL: void channels(
// CHECK-SAME: sc_core::sc_in<bool>, sc_core::sc_out<sc_dt::sc_uint<8>>,
// CHECK-SAME: sc_core::sc_inout<sc_dt::sc_lv<4>>,
// CHECK-SAME: sc_core::sc_signal<sc_core::sc_signal<int32_t>>,
// CHECK-SAME: adder, sc_dt::sc_uint<8>, sc_core::sc_in<sc_dt::sc_uint<8>>);
systemc.cpp.func private @channels(!systemc.in<i1>,
                                   !systemc.out<!systemc.uint<8>>,
                                   !systemc.inout<!systemc.lv<4>>,
                                   !systemc.signal<!systemc.signal<i32>>,
                                   !adder, !alias, !systemc.in<!alias>)
