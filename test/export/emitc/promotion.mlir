// emitc.expression computes with C++'s own conversions, as MLIR's emitter
// writes it: 8- and 16-bit operands and bools are ints inside, converted to
// the expression's type only where it is stored or folded outside. Literals
// in an expression are MLIR's, ints, where they compute without overflow.
// DRIVER: print(wraps(200, 100)); print(wraps(1, 2)); print(half(200, 100));
// DRIVER: print(twice(200, 100)); print(narrow(60000, 60000));
// DRIVER: print(bools(true, true)); print(bools(true, false));
// DRIVER: print(literals()); print(widened(200, 100)); print(signs(100, 100));

// 200 + 100 is 300 in C++: never below 200.
emitc.func @wraps(%a: ui8, %b: ui8) -> i1 {
  %e = emitc.expression %a, %b : (ui8, ui8) -> i1 {
    %0 = emitc.add %a, %b : (ui8, ui8) -> ui8
    %1 = emitc.cmp lt, %0, %a : (ui8, ui8) -> i1
    emitc.yield %1 : i1
  }
  emitc.return %e : i1
}

// (200 + 100) >> 1 is 150, stored into a uint8_t.
emitc.func @half(%a: ui8, %b: ui8) -> ui8 {
  %e = emitc.expression %a, %b : (ui8, ui8) -> ui8 {
    %one = "emitc.constant"() <{value = 1 : ui8}> : () -> ui8
    %0 = emitc.add %a, %b : (ui8, ui8) -> ui8
    %1 = emitc.bitwise_right_shift %0, %one : (ui8, ui8) -> ui8
    emitc.yield %1 : ui8
  }
  emitc.return %e : ui8
}

// A sum used twice is computed once, as the int C++ computes it in.
emitc.func @twice(%a: ui8, %b: ui8) -> ui16 {
  %e = emitc.expression %a, %b : (ui8, ui8) -> ui16 {
    %0 = emitc.add %a, %b : (ui8, ui8) -> ui8
    %1 = emitc.div %0, %0 : (ui8, ui8) -> ui8
    %2 = emitc.add %1, %0 : (ui8, ui8) -> ui8
    %3 = emitc.cast %2 : ui8 to ui16
    emitc.yield %3 : ui16
  }
  emitc.return %e : ui16
}

// (a ^ b) - a is a negative int where a ^ b < a, and divides as one: for
// 60000 and 60000, -60000 / 60000 is -1, stored as 65535.
emitc.func @narrow(%a: ui16, %b: ui16) -> ui16 {
  %e = emitc.expression %a, %b : (ui16, ui16) -> ui16 {
    %0 = emitc.bitwise_xor %a, %b : (ui16, ui16) -> ui16
    %1 = emitc.sub %0, %a : (ui16, ui16) -> ui16
    %2 = emitc.div %1, %b : (ui16, ui16) -> ui16
    emitc.yield %2 : ui16
  }
  emitc.return %e : ui16
}

// Bools are ints inside: true + true is 2, and 2 >> 1 is 1.
emitc.func @bools(%a: i1, %b: i1) -> i32 {
  %e = emitc.expression %a, %b : (i1, i1) -> i1 {
    %0 = emitc.add %a, %b : (i1, i1) -> i1
    %1 = emitc.bitwise_right_shift %0, %b : (i1, i1) -> i1
    %2 = emitc.mul %1, %a : (i1, i1) -> i1
    emitc.yield %2 : i1
  }
  %r = emitc.cast %e : i1 to i32
  emitc.return %r : i32
}

// ~(255 ^ 2) / (2 | 1) is -84 in ints, 4294967212 as a uint32_t.
emitc.func @literals() -> ui32 {
  %e = emitc.expression : () -> ui32 {
    %a = "emitc.constant"() <{value = 255 : ui32}> : () -> ui32
    %b = "emitc.constant"() <{value = 2 : ui32}> : () -> ui32
    %c = "emitc.constant"() <{value = 1 : ui32}> : () -> ui32
    %0 = emitc.bitwise_xor %a, %b : (ui32, ui32) -> ui32
    %1 = emitc.bitwise_not %0 : (ui32) -> ui32
    %2 = emitc.bitwise_or %b, %c : (ui32, ui32) -> ui32
    %3 = emitc.div %1, %2 : (ui32, ui32) -> ui32
    emitc.yield %3 : ui32
  }
  emitc.return %e : ui32
}

// An expression whose value folds into a cast outside: the cast takes the
// value of its type, 44, not the int 300.
emitc.func @widened(%a: ui8, %b: ui8) -> i32 {
  %e = emitc.expression %a, %b : (ui8, ui8) -> ui8 {
    %0 = emitc.add %a, %b : (ui8, ui8) -> ui8
    emitc.yield %0 : ui8
  }
  %w = emitc.expression %e : (ui8) -> i32 {
    %0 = emitc.cast %e : ui8 to i32
    emitc.yield %0 : i32
  }
  emitc.return %w : i32
}

// 100 + 100 is 200 in ints, above what an int8_t holds: compared as ints.
emitc.func @signs(%a: i8, %b: i8) -> i1 {
  %e = emitc.expression %a, %b : (i8, i8) -> i1 {
    %0 = emitc.add %a, %b : (i8, i8) -> i8
    %zero = "emitc.constant"() <{value = 0 : i8}> : () -> i8
    %1 = emitc.cmp gt, %0, %zero : (i8, i8) -> i1
    emitc.yield %1 : i1
  }
  emitc.return %e : i1
}
