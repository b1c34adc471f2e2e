// Conversions whose result depends on SystemC's value semantics, one free
// function each: sign and zero extension, truncation, four-valued to
// two-valued values, bit vectors to integers and back, and builtin integers
// of the widths that no C++ integer has.

// Sign extension.
systemc.cpp.func @int8_to_i16(%x: !systemc.int<8>) -> i16 {
  %r = systemc.convert %x : (!systemc.int<8>) -> i16
  systemc.cpp.return %r : i16
}
systemc.cpp.func @int8_to_int16(%x: !systemc.int<8>) -> !systemc.int<16> {
  %r = systemc.convert %x : (!systemc.int<8>) -> !systemc.int<16>
  systemc.cpp.return %r : !systemc.int<16>
}
systemc.cpp.func @i8_to_bigint70(%x: i8) -> !systemc.bigint<70> {
  %r = systemc.convert %x : (i8) -> !systemc.bigint<70>
  systemc.cpp.return %r : !systemc.bigint<70>
}
// A signed source extends with its sign into an unsigned target too.
systemc.cpp.func @int8_to_biguint16(%x: !systemc.int<8>) -> !systemc.biguint<16> {
  %r = systemc.convert %x : (!systemc.int<8>) -> !systemc.biguint<16>
  systemc.cpp.return %r : !systemc.biguint<16>
}
systemc.cpp.func @i64_to_biguint80(%x: i64) -> !systemc.biguint<80> {
  %r = systemc.convert %x : (i64) -> !systemc.biguint<80>
  systemc.cpp.return %r : !systemc.biguint<80>
}
// An unsigned source extends with zeros.
systemc.cpp.func @ui8_to_bigint70(%x: ui8) -> !systemc.bigint<70> {
  %r = systemc.convert %x : (ui8) -> !systemc.bigint<70>
  systemc.cpp.return %r : !systemc.bigint<70>
}

// Truncation.
systemc.cpp.func @i16_to_uint4(%x: i16) -> !systemc.uint<4> {
  %r = systemc.convert %x : (i16) -> !systemc.uint<4>
  systemc.cpp.return %r : !systemc.uint<4>
}
systemc.cpp.func @bigint16_to_int8(%x: !systemc.bigint<16>) -> !systemc.int<8> {
  %r = systemc.convert %x : (!systemc.bigint<16>) -> !systemc.int<8>
  systemc.cpp.return %r : !systemc.int<8>
}
systemc.cpp.func @biguint80_to_i8(%x: !systemc.biguint<80>) -> i8 {
  %r = systemc.convert %x : (!systemc.biguint<80>) -> i8
  systemc.cpp.return %r : i8
}

// Four-valued to two-valued.
systemc.cpp.func @lv4_to_bv4(%x: !systemc.lv<4>) -> !systemc.bv<4> {
  %r = systemc.convert %x : (!systemc.lv<4>) -> !systemc.bv<4>
  systemc.cpp.return %r : !systemc.bv<4>
}
systemc.cpp.func @logic_to_i1(%x: !systemc.logic) -> i1 {
  %r = systemc.convert %x : (!systemc.logic) -> i1
  systemc.cpp.return %r : i1
}
// A vector whose width is known at run time keeps it.
systemc.cpp.func @lvbase_to_bvbase(%x: !systemc.lv_base) -> !systemc.bv_base {
  %r = systemc.convert %x : (!systemc.lv_base) -> !systemc.bv_base
  systemc.cpp.return %r : !systemc.bv_base
}
// Folded into a negation: the comparison needs its parentheses.
systemc.cpp.func @lv4_not_set(%x: !systemc.lv<4>) -> i1 {
  %set = systemc.convert %x : (!systemc.lv<4>) -> i1
  %r = emitc.logical_not %set : i1
  systemc.cpp.return %r : i1
}

// Bit vectors to integers and back.
systemc.cpp.func @bv8_to_i32(%x: !systemc.bv<8>) -> i32 {
  %r = systemc.convert %x : (!systemc.bv<8>) -> i32
  systemc.cpp.return %r : i32
}
systemc.cpp.func @bv8_to_int8(%x: !systemc.bv<8>) -> !systemc.int<8> {
  %r = systemc.convert %x : (!systemc.bv<8>) -> !systemc.int<8>
  systemc.cpp.return %r : !systemc.int<8>
}
systemc.cpp.func @bv8_to_bigint12(%x: !systemc.bv<8>) -> !systemc.bigint<12> {
  %r = systemc.convert %x : (!systemc.bv<8>) -> !systemc.bigint<12>
  systemc.cpp.return %r : !systemc.bigint<12>
}
systemc.cpp.func @int8_to_bv12(%x: !systemc.int<8>) -> !systemc.bv<12> {
  %r = systemc.convert %x : (!systemc.int<8>) -> !systemc.bv<12>
  systemc.cpp.return %r : !systemc.bv<12>
}
systemc.cpp.func @i16_to_bv8(%x: i16) -> !systemc.bv<8> {
  %r = systemc.convert %x : (i16) -> !systemc.bv<8>
  systemc.cpp.return %r : !systemc.bv<8>
}
systemc.cpp.func @bigint70_to_lv6(%x: !systemc.bigint<70>) -> !systemc.lv<6> {
  %r = systemc.convert %x : (!systemc.bigint<70>) -> !systemc.lv<6>
  systemc.cpp.return %r : !systemc.lv<6>
}

// Builtin integers of other widths hold exactly their bits: a signless or
// signed one extends its sign, an unsigned one zeros, a narrower target
// keeps the low bits.
systemc.cpp.func @i12_to_i16(%x: i12) -> i16 {
  %r = systemc.convert %x : (i12) -> i16
  systemc.cpp.return %r : i16
}
systemc.cpp.func @ui12_to_i16(%x: ui12) -> i16 {
  %r = systemc.convert %x : (ui12) -> i16
  systemc.cpp.return %r : i16
}
systemc.cpp.func @i16_to_i12(%x: i16) -> i12 {
  %r = systemc.convert %x : (i16) -> i12
  systemc.cpp.return %r : i12
}
systemc.cpp.func @i12_to_ui12(%x: i12) -> ui12 {
  %r = systemc.convert %x : (i12) -> ui12
  systemc.cpp.return %r : ui12
}
systemc.cpp.func @i12_to_ui100(%x: i12) -> ui100 {
  %r = systemc.convert %x : (i12) -> ui100
  systemc.cpp.return %r : ui100
}
systemc.cpp.func @ui12_to_si100(%x: ui12) -> si100 {
  %r = systemc.convert %x : (ui12) -> si100
  systemc.cpp.return %r : si100
}
systemc.cpp.func @si100_to_i12(%x: si100) -> i12 {
  %r = systemc.convert %x : (si100) -> i12
  systemc.cpp.return %r : i12
}
systemc.cpp.func @i65_to_i64(%x: i65) -> i64 {
  %r = systemc.convert %x : (i65) -> i64
  systemc.cpp.return %r : i64
}
systemc.cpp.func @ui64_to_i65(%x: ui64) -> i65 {
  %r = systemc.convert %x : (ui64) -> i65
  systemc.cpp.return %r : i65
}
systemc.cpp.func @i33_to_ui33(%x: i33) -> ui33 {
  %r = systemc.convert %x : (i33) -> ui33
  systemc.cpp.return %r : ui33
}
// A signed bit is 0 or -1.
systemc.cpp.func @si1_to_i8(%x: si1) -> i8 {
  %r = systemc.convert %x : (si1) -> i8
  systemc.cpp.return %r : i8
}
systemc.cpp.func @i12_to_bv16(%x: i12) -> !systemc.bv<16> {
  %r = systemc.convert %x : (i12) -> !systemc.bv<16>
  systemc.cpp.return %r : !systemc.bv<16>
}
systemc.cpp.func @lv12_to_ui12(%x: !systemc.lv<12>) -> ui12 {
  %r = systemc.convert %x : (!systemc.lv<12>) -> ui12
  systemc.cpp.return %r : ui12
}
systemc.cpp.func @ui100_to_i1(%x: ui100) -> i1 {
  %r = systemc.convert %x : (ui100) -> i1
  systemc.cpp.return %r : i1
}
