// What an expression writes keeps its meaning: every operand is written
// once, signs stay apart from what follows them, a literal whose text is no
// name or number keeps its grouping, and a loop's bound and step are read
// once, as the IR reads them.
// RUN: systemc-translate --export-systemc %s | FileCheck %s

// A chain of unsized conversions writes its source once: each lambda takes
// the value as its argument and captures nothing.
// CHECK-LABEL: inline sc_dt::sc_bv_base chain(sc_dt::sc_int_base result) {
// CHECK-NEXT:    return [](const auto &value) { sc_dt::sc_bv_base result(value.length()); result = value; return result; }([](const auto &value) { sc_dt::sc_signed result(value.length()); result = value; return result; }([](const auto &value) { sc_dt::sc_uint_base result(value.length()); result = value; return result; }(result)));
systemc.cpp.func @chain(%result: !systemc.int_base) -> !systemc.bv_base {
  %a = systemc.convert %result : (!systemc.int_base) -> !systemc.uint_base
  %b = systemc.convert %a : (!systemc.uint_base) -> !systemc.signed
  %c = systemc.convert %b : (!systemc.signed) -> !systemc.bv_base
  systemc.cpp.return %c : !systemc.bv_base
}

// CHECK-LABEL: inline double tokens({{\[\[maybe_unused\]\]}} double a, {{\[\[maybe_unused\]\]}} int32_t b) {
// CHECK-NEXT:    return -(-1.5) + (double) (-(-2) + 2 * (a + b));
systemc.cpp.func @tokens(%a: f64, %b: i32) -> f64 {
  %c = "emitc.constant"() <{value = -1.5 : f64}> : () -> f64
  %n = emitc.unary_minus %c : (f64) -> f64
  %lit = emitc.literal "-2" : i32
  %m = emitc.unary_minus %lit : (i32) -> i32
  %sum = emitc.literal "a + b" : i32
  %two = "emitc.constant"() <{value = 2 : i32}> : () -> i32
  %p = emitc.mul %two, %sum : (i32, i32) -> i32
  %q = emitc.add %m, %p : (i32, i32) -> i32
  %qf = emitc.cast %q : i32 to f64
  %r = emitc.add %n, %qf : (f64, f64) -> f64
  systemc.cpp.return %r : f64
}

// The bound is a variable that the body changes: it is read into a local
// before the loop. (Constants are written where they are used.)
// CHECK-LABEL: inline size_t trips(size_t n) {
// CHECK-NEXT:    size_t count = n;
// CHECK-NEXT:    size_t trips = 0;
// CHECK-NEXT:    size_t v0 = count;
// CHECK-NEXT:    for (size_t i = 0; i < v0; i += 1) {
// CHECK-NEXT:      count -= 1;
// CHECK-NEXT:      trips += 1;
// CHECK-NEXT:    }
systemc.cpp.func @trips(%n: index) -> index {
  %count = systemc.cpp.variable %n : index
  %zero = "emitc.constant"() <{value = 0 : index}> : () -> index
  %trips = systemc.cpp.variable %zero : index
  %one = "emitc.constant"() <{value = 1 : index}> : () -> index
  emitc.for %i = %zero to %count step %one {
    %less = emitc.sub %count, %one : (index, index) -> index
    systemc.cpp.assign %count = %less : index
    %more = emitc.add %trips, %one : (index, index) -> index
    systemc.cpp.assign %trips = %more : index
  }
  systemc.cpp.return %trips : index
}
