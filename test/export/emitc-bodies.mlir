// EmitC in bodies, as MLIR's emitter means it: variables and lvalues,
// arrays, members, addresses, calls of several results, expressions grouped
// as the IR says, do and switch, literals that keep their type.
// RUN: systemc-translate --export-systemc %s | FileCheck %s

emitc.verbatim "struct Point { int32_t x; int32_t y[2]; };"
emitc.verbatim "std::tuple<int32_t, int32_t, int32_t> split(int32_t);"

// Arrays and variables directly in a module are data members, named before
// the member functions that use them.
// CHECK-LABEL: class fir : public sc_core::sc_module {
// CHECK-NEXT: public:
// CHECK-NEXT:    sc_core::sc_in<int32_t> in{"in"};
// CHECK-NEXT:    sc_core::sc_out<int32_t> out{"out"};
// CHECK-NEXT:    int32_t taps[4]{};
// CHECK-NEXT:    int32_t coefs[4] = {1, 2, 3, 4};
// CHECK-NEXT:    int32_t count{};
// CHECK-EMPTY:
// CHECK-NEXT:    void step() {
// CHECK-NEXT:      int32_t x = in.read();
// CHECK-NEXT:      taps[0] = x;
// CHECK-NEXT:      out.write(x * coefs[0] + count);
// CHECK-NEXT:    }
// CHECK-EMPTY:
// CHECK-NEXT:    SC_HAS_PROCESS(fir);
// CHECK-NEXT:    fir(sc_core::sc_module_name) {}
// CHECK-NEXT: };
systemc.module @fir (%in: !systemc.in<i32>, %out: !systemc.out<i32>) {
  %taps = systemc.cpp.variable : !emitc.array<4xi32>
  %coefs = "emitc.variable"() <{value = dense<[1, 2, 3, 4]> : !emitc.array<4xi32>}> : () -> !emitc.array<4xi32>
  %count = "emitc.variable"() <{value = #emitc.opaque<"">}> : () -> !emitc.lvalue<i32>
  %step = systemc.func {
    %c0 = "emitc.constant"() <{value = 0 : index}> : () -> index
    %t0 = emitc.subscript %taps[%c0] : (!emitc.array<4xi32>, index) -> !emitc.lvalue<i32>
    %x = systemc.signal.read %in : !systemc.in<i32>
    emitc.assign %x : i32 to %t0 : !emitc.lvalue<i32>
    %k0 = emitc.subscript %coefs[%c0] : (!emitc.array<4xi32>, index) -> !emitc.lvalue<i32>
    %k = emitc.load %k0 : !emitc.lvalue<i32>
    %n = emitc.load %count : !emitc.lvalue<i32>
    %p = emitc.mul %x, %k : (i32, i32) -> i32
    %s = emitc.add %p, %n : (i32, i32) -> i32
    systemc.signal.write %out, %s : !systemc.out<i32>
  }
}

// A load folds into its user unless a write stands between; one read twice
// is a local.
// CHECK-LABEL: inline int32_t loads(
// CHECK-NEXT:    int32_t v = 1;
// CHECK-NEXT:    int32_t old = v;
// CHECK-NEXT:    int32_t folds = v;
// CHECK-NEXT:    v = folds + folds;
// CHECK-NEXT:    return v - old;
// CHECK-NEXT: }
systemc.cpp.func @loads(%a: i32) -> i32 {
  %v = "emitc.variable"() <{value = 1 : i32}> : () -> !emitc.lvalue<i32>
  %old = emitc.load %v : !emitc.lvalue<i32>
  %folds = emitc.load %v : !emitc.lvalue<i32>
  %twice = emitc.add %folds, %folds : (i32, i32) -> i32
  emitc.assign %twice : i32 to %v : !emitc.lvalue<i32>
  %new = emitc.load %v : !emitc.lvalue<i32>
  %r = emitc.sub %new, %old : (i32, i32) -> i32
  systemc.cpp.return %r : i32
}

// Subscripts, members and dereferences denote places, written at each use;
// an uninitialised variable is value-initialised.
// CHECK-LABEL: inline int32_t places(Point* p, int8_t a[2][3]) {
// CHECK-NEXT:    int8_t* ea = &a[1][1];
// CHECK-NEXT:    int8_t dv = *ea;
// CHECK-NEXT:    Point* pv = nullptr;
// CHECK-NEXT:    pv = p;
// CHECK-NEXT:    Point s{};
// CHECK-NEXT:    s.x = (int32_t) dv;
// CHECK-NEXT:    return *&s.x + pv->y[1];
// CHECK-NEXT: }
systemc.cpp.func @places(%p: !emitc.ptr<!emitc.opaque<"Point">>, %a: !emitc.array<2x3xi8>) -> i32 {
  %c1 = "emitc.constant"() <{value = 1 : index}> : () -> index
  %e = emitc.subscript %a[%c1, %c1] : (!emitc.array<2x3xi8>, index, index) -> !emitc.lvalue<i8>
  %ea = emitc.address_of %e : !emitc.lvalue<i8>
  %d = emitc.dereference %ea : !emitc.ptr<i8>
  %dv = emitc.load %d : !emitc.lvalue<i8>
  %pv = "emitc.variable"() <{value = #emitc.opaque<"nullptr">}> : () -> !emitc.lvalue<!emitc.ptr<!emitc.opaque<"Point">>>
  emitc.assign %p : !emitc.ptr<!emitc.opaque<"Point">> to %pv : !emitc.lvalue<!emitc.ptr<!emitc.opaque<"Point">>>
  %y = "emitc.member_of_ptr"(%pv) {member = "y"} : (!emitc.lvalue<!emitc.ptr<!emitc.opaque<"Point">>>) -> !emitc.array<2xi32>
  %y1 = emitc.subscript %y[%c1] : (!emitc.array<2xi32>, index) -> !emitc.lvalue<i32>
  %s = "emitc.variable"() <{value = #emitc.opaque<"">}> : () -> !emitc.lvalue<!emitc.opaque<"Point">>
  %sx = "emitc.member"(%s) {member = "x"} : (!emitc.lvalue<!emitc.opaque<"Point">>) -> !emitc.lvalue<i32>
  %w = emitc.cast %dv : i8 to i32
  emitc.assign %w : i32 to %sx : !emitc.lvalue<i32>
  %sxa = emitc.apply "&"(%sx) : (!emitc.lvalue<i32>) -> !emitc.ptr<i32>
  %sxv = emitc.apply "*"(%sxa) : (!emitc.ptr<i32>) -> i32
  %yv = emitc.load %y1 : !emitc.lvalue<i32>
  %r = emitc.add %sxv, %yv : (i32, i32) -> i32
  systemc.cpp.return %r : i32
}

// A result nothing uses is dropped; several come back through std::tie. An
// include stands where MLIR's emitter writes it too.
// CHECK-LABEL: inline int32_t calls(int32_t a) {
// CHECK-NEXT:    #include <cassert>
// CHECK-NEXT:    assert(a > 0);
// CHECK-NEXT:    (void) std::abs(a);
// CHECK-NEXT:    int32_t v0;
// CHECK-NEXT:    int32_t v1;
// CHECK-NEXT:    std::tie(v0, std::ignore, v1) = split(a);
// CHECK-NEXT:    return v0 + v1;
// CHECK-NEXT: }
systemc.cpp.func @calls(%a: i32) -> i32 {
  emitc.include <"cassert">
  emitc.verbatim "assert({} > 0);" args %a : i32
  %unused = emitc.call_opaque "std::abs"(%a) : (i32) -> i32
  %qr:3 = emitc.call_opaque "split"(%a) : (i32) -> (i32, i32, i32)
  %r = emitc.add %qr#0, %qr#2 : (i32, i32) -> i32
  systemc.cpp.return %r : i32
}

// Inside an expression, an operand binding no tighter than its operator is
// in parentheses, as MLIR writes it; one marked noinline is a local, and so
// is a value used twice inside one, computed once before it. One that
// nothing uses is evaluated for its effects only.
// CHECK-LABEL: inline int32_t expressions(int32_t a, int32_t b, int32_t c) {
// CHECK-NEXT:    int32_t kept = -(((a - b) - c) * a);
// CHECK-NEXT:    int32_t v0 = kept + b;
// CHECK-NEXT:    int32_t shared = v0 * v0;
// CHECK-NEXT:    (void) (std::abs(a) + b);
// CHECK-NEXT:    bool p = a > b;
// CHECK-NEXT:    return p ? (p ? shared : c) : c;
// CHECK-NEXT: }
systemc.cpp.func @expressions(%a: i32, %b: i32, %c: i32) -> i32 {
  %lhs = emitc.expression %a, %b, %c : (i32, i32, i32) -> i32 {
    %0 = emitc.sub %a, %b : (i32, i32) -> i32
    %1 = emitc.sub %0, %c : (i32, i32) -> i32
    %2 = emitc.mul %1, %a : (i32, i32) -> i32
    emitc.yield %2 : i32
  }
  %kept = emitc.expression %lhs noinline : (i32) -> i32 {
    %0 = emitc.unary_minus %lhs : (i32) -> i32
    emitc.yield %0 : i32
  }
  %shared = emitc.expression %kept, %b : (i32, i32) -> i32 {
    %0 = emitc.add %kept, %b : (i32, i32) -> i32
    %1 = emitc.mul %0, %0 : (i32, i32) -> i32
    emitc.yield %1 : i32
  }
  %effect = emitc.expression %a, %b : (i32, i32) -> i32 {
    %0 = emitc.call_opaque "std::abs"(%a) : (i32) -> i32
    %1 = emitc.add %0, %b : (i32, i32) -> i32
    emitc.yield %1 : i32
  }
  %unused = emitc.expression %a : (i32) -> i32 {
    %0 = emitc.unary_minus %a : (i32) -> i32
    emitc.yield %0 : i32
  }
  %p = emitc.cmp gt, %a, %b : (i32, i32) -> i1
  %r = emitc.expression %p, %shared, %c : (i1, i32, i32) -> i32 {
    %0 = emitc.conditional %p, %shared, %c : i32
    %1 = emitc.conditional %p, %0, %c : i32
    emitc.yield %1 : i32
  }
  systemc.cpp.return %r : i32
}

// A constant used twice in an expression is written at both uses.
// CHECK-LABEL: inline int32_t twice_constant(int32_t a) {
// CHECK-NEXT:    return a * 2 + 2;
// CHECK-NEXT: }
systemc.cpp.func @twice_constant(%a: i32) -> i32 {
  %e = emitc.expression %a : (i32) -> i32 {
    %two = "emitc.constant"() <{value = 2 : i32}> : () -> i32
    %0 = emitc.mul %a, %two : (i32, i32) -> i32
    %1 = emitc.add %0, %two : (i32, i32) -> i32
    emitc.yield %1 : i32
  }
  systemc.cpp.return %e : i32
}

// An expression that nothing uses writes nothing, also where its body uses
// an outer value twice or computes one twice, and what only it uses is left
// out in turn.
// CHECK-LABEL: inline int32_t dead(int32_t a) {
// CHECK-NEXT:    return a;
// CHECK-NEXT: }
systemc.cpp.func @dead(%a: i32) -> i32 {
  %x = emitc.add %a, %a : (i32, i32) -> i32
  %e = emitc.expression %x : (i32) -> i32 {
    %0 = emitc.mul %x, %x : (i32, i32) -> i32
    %1 = emitc.add %0, %0 : (i32, i32) -> i32
    emitc.yield %1 : i32
  }
  %f = emitc.add %e, %e : (i32, i32) -> i32
  %y = emitc.mul %a, %a : (i32, i32) -> i32
  %g = emitc.expression %y : (i32) -> i32 {
    %0 = emitc.mul %y, %y : (i32, i32) -> i32
    emitc.yield %0 : i32
  }
  systemc.cpp.return %a : i32
}

// A bound read from a variable is read once, before the loop; the condition
// of a do-while is evaluated where C++ evaluates it, after each iteration.
// CHECK-LABEL: inline int32_t control(int32_t n) {
// CHECK-NEXT:    int32_t acc = 0;
// CHECK-NEXT:    int32_t limit = acc;
// CHECK-NEXT:    for (int32_t i = 0; i < limit; i += 1) {
// CHECK-NEXT:      acc = i;
// CHECK-NEXT:    }
// CHECK-NEXT:    do {
// CHECK-NEXT:      acc += 1;
// CHECK-NEXT:    } while (acc < n);
// CHECK-NEXT:    switch (acc) {
// CHECK-NEXT:    case 1: {
// CHECK-NEXT:      acc = 0;
// CHECK-NEXT:      break;
// CHECK-NEXT:    }
// CHECK-NEXT:    default: {
// CHECK-NEXT:      break;
// CHECK-NEXT:    }
// CHECK-NEXT:    }
// CHECK-NEXT:    return acc;
// CHECK-NEXT: }
systemc.cpp.func @control(%n: i32) -> i32 {
  %acc = "emitc.variable"() <{value = 0 : i32}> : () -> !emitc.lvalue<i32>
  %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
  %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
  %limit = emitc.load %acc : !emitc.lvalue<i32>
  emitc.for %i = %zero to %limit step %one : i32 {
    emitc.assign %i : i32 to %acc : !emitc.lvalue<i32>
  }
  emitc.do {
    %v = emitc.load %acc : !emitc.lvalue<i32>
    %w = emitc.add %v, %one : (i32, i32) -> i32
    emitc.assign %w : i32 to %acc : !emitc.lvalue<i32>
  } while {
    %c = emitc.expression %acc, %n : (!emitc.lvalue<i32>, i32) -> i1 {
      %v = emitc.load %acc : !emitc.lvalue<i32>
      %lt = emitc.cmp lt, %v, %n : (i32, i32) -> i1
      emitc.yield %lt : i1
    }
    emitc.yield %c : i1
  }
  %s = emitc.load %acc : !emitc.lvalue<i32>
  emitc.switch %s : i32
  case 1 {
    emitc.assign %zero : i32 to %acc : !emitc.lvalue<i32>
    emitc.yield
  }
  default {
  }
  %r = emitc.load %acc : !emitc.lvalue<i32>
  systemc.cpp.return %r : i32
}

// Folded, a literal has its constant's type: 100000L * 100000L does not
// overflow an int, 4294967295u / 2u divides unsigned numbers. An initial
// value takes the variable's.
// CHECK-LABEL: inline int64_t literals() {
// CHECK-NEXT:    int64_t v = 9223372036854775807;
// CHECK-NEXT:    return 100000L * 100000L - v + (int64_t) (4294967295u / 2u) + (int64_t) _Float16(1.5) + (int64_t) 7;
// CHECK-NEXT: }
systemc.cpp.func @literals() -> i64 {
  %a = "emitc.constant"() <{value = 100000 : i64}> : () -> i64
  %a2 = "emitc.constant"() <{value = 100000 : i64}> : () -> i64
  %b = emitc.mul %a, %a2 : (i64, i64) -> i64
  %v = "emitc.variable"() <{value = 9223372036854775807 : i64}> : () -> !emitc.lvalue<i64>
  %vl = emitc.load %v : !emitc.lvalue<i64>
  %b2 = emitc.sub %b, %vl : (i64, i64) -> i64
  %c = "emitc.constant"() <{value = 4294967295 : ui32}> : () -> ui32
  %d = "emitc.constant"() <{value = 2 : ui32}> : () -> ui32
  %e = emitc.div %c, %d : (ui32, ui32) -> ui32
  %f = emitc.cast %e : ui32 to i64
  %h = "emitc.constant"() <{value = 1.5 : f16}> : () -> f16
  %hi = emitc.cast %h : f16 to i64
  %u = "emitc.constant"() <{value = 7 : ui64}> : () -> ui64
  %ui = emitc.cast %u : ui64 to i64
  %s1 = emitc.add %b2, %f : (i64, i64) -> i64
  %s2 = emitc.add %s1, %hi : (i64, i64) -> i64
  %s3 = emitc.add %s2, %ui : (i64, i64) -> i64
  systemc.cpp.return %s3 : i64
}
