// Valid IR that g++ or clang++ would warn about as MLIR's emitter writes it
// compiles without warnings with both: a variable read only by an unused
// load, an array only written, two loads of one variable compared, a load
// assigned back, a variable only assigned an operation of itself, products,
// shifts and complements of bools, comparisons that the type decides, a
// bitwise or tested as a bool, a loop bound below every value, and dead
// expressions that use a value twice.
// REQUIRES: systemc
// RUN: systemc-translate --export-systemc %s -o %t.h
// RUN: %systemc-cxx -include %t.h

systemc.cpp.func @unused_load() {
  %v = "emitc.variable"() <{value = 1 : i32}> : () -> !emitc.lvalue<i32>
  %l = emitc.load %v : !emitc.lvalue<i32>
  systemc.cpp.return
}

systemc.cpp.func @written_arrays(%a: i32) {
  %arr = "emitc.variable"() <{value = #emitc.opaque<"">}> : () -> !emitc.array<4xi32>
  %i = "emitc.constant"() <{value = 1 : index}> : () -> index
  %s = emitc.subscript %arr[%i] : (!emitc.array<4xi32>, index) -> !emitc.lvalue<i32>
  emitc.assign %a : i32 to %s : !emitc.lvalue<i32>
  %var = systemc.cpp.variable : !emitc.array<2xi32>
  %t = emitc.subscript %var[%i] : (!emitc.array<2xi32>, index) -> !emitc.lvalue<i32>
  emitc.assign %a : i32 to %t : !emitc.lvalue<i32>
  systemc.cpp.return
}

systemc.cpp.func @loaded_twice(%x: i32) -> i1 {
  %v = "emitc.variable"() <{value = 1 : i32}> : () -> !emitc.lvalue<i32>
  emitc.assign %x : i32 to %v : !emitc.lvalue<i32>
  %l1 = emitc.load %v : !emitc.lvalue<i32>
  %l2 = emitc.load %v : !emitc.lvalue<i32>
  %c = emitc.cmp eq, %l1, %l2 : (i32, i32) -> i1
  systemc.cpp.return %c : i1
}

systemc.cpp.func @assigned_back(%x: i32) -> i32 {
  %v = "emitc.variable"() <{value = 1 : i32}> : () -> !emitc.lvalue<i32>
  emitc.assign %x : i32 to %v : !emitc.lvalue<i32>
  %l = emitc.load %v : !emitc.lvalue<i32>
  emitc.assign %l : i32 to %v : !emitc.lvalue<i32>
  %w = systemc.cpp.variable %x : i32
  systemc.cpp.assign %w = %w : i32
  %r = emitc.load %v : !emitc.lvalue<i32>
  systemc.cpp.return %r : i32
}

systemc.cpp.func @only_accumulated(%x: i32) {
  %v = "emitc.variable"() <{value = 0 : i32}> : () -> !emitc.lvalue<i32>
  %l = emitc.load %v : !emitc.lvalue<i32>
  %s = emitc.add %l, %x : (i32, i32) -> i32
  emitc.assign %s : i32 to %v : !emitc.lvalue<i32>
  %w = systemc.cpp.variable %x : i32
  %d = emitc.sub %w, %x : (i32, i32) -> i32
  systemc.cpp.assign %w = %d : i32
  systemc.cpp.return
}

systemc.cpp.func @bools(%a: i1, %b: i1) -> i1 {
  %m = emitc.mul %a, %b : (i1, i1) -> i1
  %s = emitc.bitwise_left_shift %a, %b : (i1, i1) -> i1
  %n = emitc.bitwise_not %b : (i1) -> i1
  %e = emitc.expression %a, %b : (i1, i1) -> i1 {
    %0 = emitc.mul %a, %b : (i1, i1) -> i1
    %1 = emitc.bitwise_left_shift %a, %0 : (i1, i1) -> i1
    %2 = emitc.bitwise_not %1 : (i1) -> i1
    emitc.yield %2 : i1
  }
  %x = emitc.logical_and %m, %s : i1, i1
  %y = emitc.logical_or %x, %n : i1, i1
  %z = emitc.logical_and %y, %e : i1, i1
  systemc.cpp.return %z : i1
}

systemc.cpp.func @decided(%u: ui32, %n: ui8, %i: index, %s: i16, %p: !emitc.ptr<i32>) -> i1 {
  %zero = "emitc.constant"() <{value = 0 : ui32}> : () -> ui32
  %c0 = emitc.cmp ge, %u, %zero : (ui32, ui32) -> i1
  %max = "emitc.constant"() <{value = 255 : ui8}> : () -> ui8
  %c1 = emitc.cmp le, %n, %max : (ui8, ui8) -> i1
  %izero = "emitc.constant"() <{value = 0 : index}> : () -> index
  %c2 = emitc.cmp lt, %izero, %i : (index, index) -> i1
  %min = "emitc.constant"() <{value = -32768 : i16}> : () -> i16
  %c3 = emitc.cmp lt, %s, %min : (i16, i16) -> i1
  %c4 = emitc.cmp eq, %p, %p : (!emitc.ptr<i32>, !emitc.ptr<i32>) -> i1
  %two = "emitc.constant"() <{value = 2 : ui8}> : () -> ui8
  %or = emitc.bitwise_or %n, %two : (ui8, ui8) -> ui8
  %c5 = emitc.cast %or : ui8 to i1
  %a0 = emitc.logical_and %c0, %c1 : i1, i1
  %a1 = emitc.logical_or %a0, %c2 : i1, i1
  %a2 = emitc.logical_and %a1, %c3 : i1, i1
  %a3 = emitc.logical_or %a2, %c4 : i1, i1
  %a4 = emitc.logical_and %a3, %c5 : i1, i1
  systemc.cpp.return %a4 : i1
}

systemc.cpp.func @empty_loop(%x: i32) {
  %zero = "emitc.constant"() <{value = 0 : ui16}> : () -> ui16
  %one = "emitc.constant"() <{value = 1 : ui16}> : () -> ui16
  emitc.for %i = %zero to %zero step %one : ui16 {
    %v = "emitc.variable"() <{value = 0 : i32}> : () -> !emitc.lvalue<i32>
    emitc.assign %x : i32 to %v : !emitc.lvalue<i32>
  }
  systemc.cpp.return
}

systemc.cpp.func @dead_expressions(%a: i32) -> i32 {
  %x = emitc.add %a, %a : (i32, i32) -> i32
  %e = emitc.expression %x : (i32) -> i32 {
    %0 = emitc.mul %x, %x : (i32, i32) -> i32
    emitc.yield %0 : i32
  }
  %f = emitc.add %e, %e : (i32, i32) -> i32
  %g = emitc.expression %a : (i32) -> i32 {
    %0 = emitc.mul %a, %a : (i32, i32) -> i32
    %1 = emitc.add %0, %0 : (i32, i32) -> i32
    emitc.yield %1 : i32
  }
  systemc.cpp.return %a : i32
}
