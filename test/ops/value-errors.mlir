// RUN: systemc-opt %s -split-input-file -verify-diagnostics

// Arithmetic: integers give integers, fixed point gives fixed point, floats
// take part only beside a fixed-point value.
systemc.cpp.func @f(%a: !systemc.int<8>, %b: !systemc.biguint<70>) {
  // expected-error @+1 {{'systemc.add' op computes an integer of integer operands, whose result must be of an integer type, but got '!systemc.fixed<8, 4>'}}
  %0 = systemc.add %a, %b : (!systemc.int<8>, !systemc.biguint<70>) -> !systemc.fixed<8, 4>
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%a: !systemc.fixed<8, 4>, %b: i32) {
  // expected-error @+1 {{'systemc.mul' op computes an sc_fxval of a fixed-point operand, whose result must be of a fixed-point type, but got 'i32'}}
  %0 = systemc.mul %a, %b : (!systemc.fixed<8, 4>, i32) -> i32
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%a: f64, %b: i32) {
  // expected-error @+1 {{'systemc.sub' op takes 'f64' only beside a fixed-point operand; floats compute with EmitC's operations}}
  %0 = systemc.sub %a, %b : (f64, i32) -> i32
  systemc.cpp.return
}

// -----

// SystemC's fixed-point types have no remainder.
systemc.cpp.func @f(%a: !systemc.fixed<8, 4>, %b: i32) {
  // expected-error @+1 {{'systemc.rem' op operand #0 must be a builtin or SystemC integer type, but got '!systemc.fixed<8, 4>'}}
  %0 = systemc.rem %a, %b : (!systemc.fixed<8, 4>, i32) -> i32
  systemc.cpp.return
}

// -----

// Bitwise operations: one kind of operand; vectors of one width, as
// SystemC's operators take them; four values need a four-valued result.
systemc.cpp.func @f(%a: !systemc.bv<8>, %b: !systemc.uint<8>) {
  // expected-error @+1 {{'systemc.and' op takes operands of one kind, integers, vectors or sc_logic, but got '!systemc.bv<8>' and '!systemc.uint<8>'}}
  %0 = systemc.and %a, %b : (!systemc.bv<8>, !systemc.uint<8>) -> !systemc.bv<8>
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%a: !systemc.bv<8>, %b: !systemc.lv<4>) {
  // expected-error @+1 {{'systemc.or' op takes vectors of one width, as SystemC does, but got 8 and 4 bits}}
  %0 = systemc.or %a, %b : (!systemc.bv<8>, !systemc.lv<4>) -> !systemc.lv<8>
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%a: !systemc.bv<4>, %b: !systemc.lv<4>) {
  // expected-error @+1 {{'systemc.xor' op has a logic vector operand, whose X and Z values a bit vector result '!systemc.bv<4>' cannot hold}}
  %0 = systemc.xor %a, %b : (!systemc.bv<4>, !systemc.lv<4>) -> !systemc.bv<4>
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%a: !systemc.lv<4>) {
  // expected-error @+1 {{'systemc.not' op has a result of 8 bits, but an operand of 4}}
  %0 = systemc.not %a : (!systemc.lv<4>) -> !systemc.lv<8>
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%a: !systemc.logic) {
  // expected-error @+1 {{'systemc.not' op computes an sc_logic of sc_logic operands, but its result is 'i1'}}
  %0 = systemc.not %a : (!systemc.logic) -> i1
  systemc.cpp.return
}

// -----

// The complement is taken in the operand's width.
systemc.cpp.func @f(%a: !systemc.unsigned) {
  // expected-error @+1 {{'systemc.not' op complements an unsigned number in its width, which '!systemc.unsigned' does not state}}
  %0 = systemc.not %a : (!systemc.unsigned) -> !systemc.unsigned
  systemc.cpp.return
}

// -----

// An sc_int, a vector or a fixed-point value shifts by a C++ integer.
systemc.cpp.func @f(%a: !systemc.uint<8>, %n: !systemc.biguint<8>) {
  // expected-error @+1 {{'systemc.shl' op shifts '!systemc.uint<8>' by '!systemc.biguint<8>', but SystemC shifts it only by a C++ integer}}
  %0 = systemc.shl %a, %n : (!systemc.uint<8>, !systemc.biguint<8>) -> i64
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%a: !systemc.lv<8>, %n: i32) {
  // expected-error @+1 {{'systemc.shr' op has a logic vector operand, whose X and Z values a bit vector result '!systemc.bv<8>' cannot hold}}
  %0 = systemc.shr %a, %n : (!systemc.lv<8>, i32) -> !systemc.bv<8>
  systemc.cpp.return
}

// -----

// Comparisons: vectors and sc_logic for equality only, of one width.
systemc.cpp.func @f(%a: !systemc.bv<8>, %b: !systemc.bv<8>) {
  // expected-error @+1 {{'systemc.cmp' op compares '!systemc.bv<8>' for equality only (eq, ne), as SystemC does}}
  %0 = systemc.cmp lt %a, %b : !systemc.bv<8>, !systemc.bv<8>
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%a: !systemc.lv<8>, %b: !systemc.bv<4>) {
  // expected-error @+1 {{'systemc.cmp' op compares vectors of one width, but got 8 and 4 bits}}
  %0 = systemc.cmp eq %a, %b : !systemc.lv<8>, !systemc.bv<4>
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%a: !systemc.logic, %b: !systemc.uint<1>) {
  // expected-error @+1 {{'systemc.cmp' op cannot compare '!systemc.logic' with '!systemc.uint<1>'}}
  %0 = systemc.cmp eq %a, %b : !systemc.logic, !systemc.uint<1>
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%a: f32, %b: i32) {
  // expected-error @+1 {{'systemc.cmp' op compares a float only with a fixed-point value; floats compare with EmitC's operations}}
  %0 = systemc.cmp eq %a, %b : f32, i32
  systemc.cpp.return
}

// -----

// A constant bit outside the width is an error where it stands.
systemc.cpp.func @f(%a: !systemc.uint<8>) {
  // expected-error @+1 {{'systemc.bit' op selects bit 8 of '!systemc.uint<8>', which has bits 0 to 7}}
  %0 = systemc.bit %a[8] : !systemc.uint<8>
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%a: !systemc.int_base) {
  // expected-error @+1 {{'systemc.bit' op selects bit -1 of '!systemc.int_base'}}
  %0 = systemc.bit %a[-1] : !systemc.int_base
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%a: !systemc.fixed<8, 4>) {
  // expected-error @+1 {{'systemc.range' op selects bit 8 of '!systemc.fixed<8, 4>', which has bits 0 to 7}}
  %0 = systemc.range %a[8, 0] : !systemc.fixed<8, 4> -> !systemc.bv<9>
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%a: !systemc.bv<8>) {
  // expected-error @+1 {{'systemc.range' op selects the range [2, 5], whose high bound is below its low bound}}
  %0 = systemc.range %a[2, 5] : !systemc.bv<8> -> !systemc.bv<4>
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%a: !systemc.uint<8>) {
  // expected-error @+1 {{'systemc.range' op reads a range of 4 bits, but its result '!systemc.uint<8>' has 8}}
  %0 = systemc.range %a[7, 4] : !systemc.uint<8> -> !systemc.uint<8>
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%a: !systemc.lv<8>) {
  // expected-error @+1 {{'systemc.range' op reads a range of '!systemc.lv<8>', which is no value of '!systemc.bv<4>'}}
  %0 = systemc.range %a[7, 4] : !systemc.lv<8> -> !systemc.bv<4>
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%a: !systemc.uint<8>) {
  // expected-error @+1 {{'systemc.range' op selects a range of a high and a low bound, but got 1 index}}
  %0 = systemc.range %a[7] : !systemc.uint<8> -> !systemc.uint<8>
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%a: !systemc.uint<8>, %i: i32) {
  // expected-error @+1 {{expected 0 dynamic index values}}
  %0 = "systemc.bit"(%a, %i) <{staticIndices = array<i64: 3>}> : (!systemc.uint<8>, i32) -> i1
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%a: !systemc.uint<8>) {
  // expected-error @+2 {{'systemc.bit' op inferred type(s) 'i1' are incompatible with return type(s) of operation '!systemc.logic'}}
  // expected-error @+1 {{'systemc.bit' op failed to infer returned types}}
  %0 = "systemc.bit"(%a) <{staticIndices = array<i64: 3>}> : (!systemc.uint<8>) -> !systemc.logic
  systemc.cpp.return
}

// -----

// Setting bits and ranges: values of the kind the target holds.
systemc.cpp.func @f(%a: !systemc.bv<8>, %l: !systemc.logic) {
  %v = systemc.cpp.variable %a : !systemc.bv<8>
  // expected-error @+1 {{'systemc.bit.set' op sets a bit of '!systemc.bv<8>', which holds no X or Z, to an sc_logic}}
  systemc.bit.set %v[3] = %l : !systemc.bv<8>, !systemc.logic
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%a: !systemc.bv<8>, %l: !systemc.lv<4>) {
  %v = systemc.cpp.variable %a : !systemc.bv<8>
  // expected-error @+1 {{'systemc.range.set' op sets a range of '!systemc.bv<8>' to '!systemc.lv<4>', which is no value of such a range}}
  systemc.range.set %v[3, 0] = %l : !systemc.bv<8>, !systemc.lv<4>
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%a: !systemc.int<16>, %b: i1) {
  %v = systemc.cpp.variable %a : !systemc.int<16>
  // expected-error @+1 {{'systemc.bit.set' op selects bit 16 of '!systemc.int<16>', which has bits 0 to 15}}
  systemc.bit.set %v[16] = %b : !systemc.int<16>, i1
  systemc.cpp.return
}

// -----

// Concatenation: two or more values of one kind, into their summed width.
systemc.cpp.func @f(%a: !systemc.uint<8>) {
  // expected-error @+1 {{'systemc.concat' op concatenates two or more values, but got 1}}
  %0 = systemc.concat %a : (!systemc.uint<8>) -> !systemc.uint<8>
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%a: !systemc.uint<8>, %b: !systemc.bv<8>) {
  // expected-error @+1 {{'systemc.concat' op concatenates integers or vectors, not both, but got '!systemc.uint<8>' and '!systemc.bv<8>'}}
  %0 = systemc.concat %a, %b : (!systemc.uint<8>, !systemc.bv<8>) -> !systemc.uint<16>
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%a: !systemc.uint<8>, %b: !systemc.bigint<100>) {
  // expected-error @+1 {{'systemc.concat' op concatenates 108 bits, which its result '!systemc.biguint<100>' must have}}
  %0 = systemc.concat %a, %b : (!systemc.uint<8>, !systemc.bigint<100>) -> !systemc.biguint<100>
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%a: !systemc.uint<8>, %b: !systemc.uint_base) {
  // expected-error @+1 {{'systemc.concat' op operand #1 must be variadic of a SystemC integer, bit vector or logic vector type with a width, but got '!systemc.uint_base'}}
  %0 = systemc.concat %a, %b : (!systemc.uint<8>, !systemc.uint_base) -> !systemc.uint<16>
  systemc.cpp.return
}

// -----

// Constants hold values of their type.
// expected-error @+1 {{constant 256 is out of the range of '!systemc.uint<8>'}}
%0 = systemc.constant 256 : !systemc.uint<8>

// -----

// expected-error @+1 {{constant 128 is out of the range of '!systemc.int<8>'}}
%0 = systemc.constant 128 : !systemc.int<8>

// -----

// expected-error @+1 {{constant -1 is out of the range of '!systemc.bv<4>'}}
%0 = systemc.constant -1 : !systemc.bv<4>

// -----

// expected-error @+1 {{'systemc.constant' op a constant of '!systemc.lv<4>' has 4 bits, but "01X" has 3}}
%0 = systemc.constant "01X" : !systemc.lv<4>

// -----

// expected-error @+1 {{'systemc.constant' op a constant of '!systemc.logic' is a string of 0, 1, X and Z, but "x" holds 'x'}}
%0 = systemc.constant "x" : !systemc.logic

// -----

// expected-error @+1 {{a constant of '!systemc.uint<8>' is no float}}
%0 = systemc.constant 1.5 : !systemc.uint<8>

// -----

// expected-error @+1 {{'systemc.constant' op a constant of '!systemc.uint<8>' holds an integer attribute of type i8}}
%0 = "systemc.constant"() <{value = 5 : i32}> : () -> !systemc.uint<8>

// -----

// expected-error @+1 {{'systemc.constant' op result #0 must be a builtin integer or a SystemC integer, bit or logic vector, sc_logic or fixed-point type with a width, but got '!systemc.signed'}}
%0 = "systemc.constant"() <{value = 5 : i32}> : () -> !systemc.signed

// -----

// Fixed-point conversions have a fixed-point side.
systemc.cpp.func @f(%a: i32) {
  // expected-error @+1 {{'systemc.fixed.convert' op converts to or from a fixed-point type, but got 'i32' to 'f64'}}
  %0 = systemc.fixed.convert %a : (i32) -> f64
  systemc.cpp.return
}
