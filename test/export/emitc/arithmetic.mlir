// The arithmetic, bitwise, logical and comparison operators on integers and
// floats, unary operators, casts and constants of every integer width.
// DRIVER: print(arith(7, 3)); print(arith(-7, 3)); print(arith(1000, 30));
// DRIVER: print(bits(0x5a5a, 3)); print(bits(-1, 31));
// DRIVER: print(logic(1, 2)); print(logic(2, 1)); print(logic(0, 0));
// DRIVER: print(real(1.5, 0.25)); print(real(-3.0, 8.0));
// DRIVER: print(wide(3)); print(wide(-3)); print(narrow(200)); print(narrow(-56));
// DRIVER: print(unsigned_div(7)); print(constants());

emitc.func @arith(%a: i32, %b: i32) -> i32 {
  %0 = emitc.add %a, %b : (i32, i32) -> i32
  %1 = emitc.sub %0, %b : (i32, i32) -> i32
  %2 = emitc.mul %1, %b : (i32, i32) -> i32
  %3 = emitc.div %2, %b : (i32, i32) -> i32
  %4 = emitc.rem %a, %b : (i32, i32) -> i32
  %5 = emitc.sub %3, %4 : (i32, i32) -> i32
  %6 = emitc.unary_minus %5 : (i32) -> i32
  %7 = emitc.unary_minus %6 : (i32) -> i32
  %8 = emitc.unary_plus %7 : (i32) -> i32
  %9 = emitc.mul %a, %a : (i32, i32) -> i32
  %10 = emitc.cast %9 : i32 to i64
  %11 = emitc.cast %8 : i32 to i64
  %12 = emitc.add %10, %11 : (i64, i64) -> i64
  %13 = emitc.cast %12 : i64 to i32
  emitc.return %13 : i32
}

emitc.func @bits(%a: i32, %s: i32) -> i32 {
  %0 = emitc.bitwise_and %a, %s : (i32, i32) -> i32
  %1 = emitc.bitwise_or %0, %a : (i32, i32) -> i32
  %2 = emitc.bitwise_xor %1, %s : (i32, i32) -> i32
  %3 = emitc.bitwise_not %2 : (i32) -> i32
  %u = emitc.cast %3 : i32 to ui32
  %su = emitc.cast %s : i32 to ui32
  %4 = emitc.bitwise_right_shift %u, %su : (ui32, ui32) -> ui32
  %5 = emitc.bitwise_left_shift %4, %su : (ui32, ui32) -> ui32
  %6 = emitc.cast %5 : ui32 to i32
  %7 = emitc.bitwise_xor %6, %3 : (i32, i32) -> i32
  emitc.return %7 : i32
}

emitc.func @logic(%a: i32, %b: i32) -> i32 {
  %lt = emitc.cmp lt, %a, %b : (i32, i32) -> i1
  %le = emitc.cmp le, %a, %b : (i32, i32) -> i1
  %gt = emitc.cmp gt, %a, %b : (i32, i32) -> i1
  %ge = emitc.cmp ge, %a, %b : (i32, i32) -> i1
  %eq = emitc.cmp eq, %a, %b : (i32, i32) -> i1
  %ne = emitc.cmp ne, %a, %b : (i32, i32) -> i1
  %0 = emitc.logical_and %lt, %le : i1, i1
  %1 = emitc.logical_or %gt, %eq : i1, i1
  %2 = emitc.logical_not %ne : i1
  %3 = emitc.logical_or %2, %ge : i1, i1
  %four = "emitc.constant"() <{value = 4 : i32}> : () -> i32
  %two = "emitc.constant"() <{value = 2 : i32}> : () -> i32
  %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
  %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
  %c0 = emitc.conditional %0, %four, %zero : i32
  %c1 = emitc.conditional %1, %two, %zero : i32
  %c2 = emitc.conditional %3, %one, %zero : i32
  %s = emitc.add %c0, %c1 : (i32, i32) -> i32
  %r = emitc.add %s, %c2 : (i32, i32) -> i32
  %ai = emitc.cast %a : i32 to i1
  %r2 = emitc.conditional %ai, %r, %zero : i32
  emitc.return %r2 : i32
}

emitc.func @real(%a: f64, %b: f64) -> f64 {
  %0 = emitc.mul %a, %b : (f64, f64) -> f64
  %1 = emitc.div %0, %b : (f64, f64) -> f64
  %2 = emitc.sub %1, %b : (f64, f64) -> f64
  %h = "emitc.constant"() <{value = 0.1 : f32}> : () -> f32
  %hd = emitc.cast %h : f32 to f64
  %3 = emitc.add %2, %hd : (f64, f64) -> f64
  %big = "emitc.constant"() <{value = 1.0e20 : f64}> : () -> f64
  %4 = emitc.div %3, %big : (f64, f64) -> f64
  %5 = emitc.mul %4, %big : (f64, f64) -> f64
  %6 = emitc.unary_minus %5 : (f64) -> f64
  emitc.return %6 : f64
}

emitc.func @wide(%a: i64) -> i64 {
  %m = "emitc.constant"() <{value = 100000 : i64}> : () -> i64
  %0 = emitc.mul %m, %m : (i64, i64) -> i64
  %1 = emitc.mul %0, %a : (i64, i64) -> i64
  %min = "emitc.constant"() <{value = -30000000000 : i64}> : () -> i64
  %2 = emitc.cmp eq, %1, %min : (i64, i64) -> i1
  %3 = emitc.conditional %2, %a, %1 : i64
  emitc.return %3 : i64
}

emitc.func @narrow(%a: i32) -> i32 {
  %0 = emitc.cast %a : i32 to i8
  %1 = emitc.cast %a : i32 to ui8
  %2 = emitc.cast %0 : i8 to i32
  %3 = emitc.cast %1 : ui8 to i32
  %k = "emitc.constant"() <{value = 1000 : i32}> : () -> i32
  %4 = emitc.mul %2, %k : (i32, i32) -> i32
  %5 = emitc.add %4, %3 : (i32, i32) -> i32
  emitc.return %5 : i32
}

emitc.func @unsigned_div(%a: ui32) -> ui32 {
  %zero = "emitc.constant"() <{value = 0 : ui32}> : () -> ui32
  %one = "emitc.constant"() <{value = 1 : ui32}> : () -> ui32
  %two = "emitc.constant"() <{value = 2 : ui32}> : () -> ui32
  %0 = emitc.sub %zero, %one : (ui32, ui32) -> ui32
  %1 = emitc.div %0, %two : (ui32, ui32) -> ui32
  %2 = emitc.rem %1, %a : (ui32, ui32) -> ui32
  emitc.return %2 : ui32
}

emitc.func @constants() -> i64 {
  %t = "emitc.constant"() <{value = true}> : () -> i1
  %f = "emitc.constant"() <{value = false}> : () -> i1
  %a = "emitc.constant"() <{value = -5 : i16}> : () -> i16
  %b = "emitc.constant"() <{value = 65535 : ui16}> : () -> ui16
  %c = "emitc.constant"() <{value = 4000000000 : ui64}> : () -> ui64
  %d = "emitc.constant"() <{value = 3 : index}> : () -> index
  %e = "emitc.constant"() <{value = 5 : index}> : () -> !emitc.size_t
  %l = emitc.literal "7" : i64
  %x = emitc.logical_and %t, %f : i1, i1
  %xi = emitc.cast %x : i1 to i64
  %ai = emitc.cast %a : i16 to i64
  %bi = emitc.cast %b : ui16 to i64
  %cc = emitc.add %c, %c : (ui64, ui64) -> ui64
  %ci = emitc.cast %cc : ui64 to i64
  %de = emitc.mul %d, %d : (index, index) -> index
  %di = emitc.cast %de : index to i64
  %ei = emitc.cast %e : !emitc.size_t to i64
  %0 = emitc.add %xi, %ai : (i64, i64) -> i64
  %1 = emitc.add %0, %bi : (i64, i64) -> i64
  %2 = emitc.add %1, %ci : (i64, i64) -> i64
  %3 = emitc.add %2, %di : (i64, i64) -> i64
  %4 = emitc.add %3, %ei : (i64, i64) -> i64
  %5 = emitc.add %4, %l : (i64, i64) -> i64
  emitc.return %5 : i64
}
