// What MLIR's C++ emitter writes at file scope comes out as it writes it,
// beside the SystemC classes; what a model uses before its place is declared
// first, and the names MLIR writes as they stand are taken before ours.
// RUN: systemc-translate --export-systemc %s | FileCheck %s
// RUN: systemc-translate --export-systemc --file-id=other %s | FileCheck %s --check-prefix=FILE

// std::tuple comes with the functions that hand back several values.
// CHECK:      #include <systemc>
// CHECK-NEXT: #include <tuple>
// CHECK-NEXT: #include <cstdio>
emitc.include <"cstdio">

// CHECK-NEXT: int32_t limit = 3;
// CHECK-NEXT: static const int32_t table[3] = {1, 2, 3};
emitc.global @limit : i32 = 3
emitc.global static const @table : !emitc.array<3xi32> = dense<[1, 2, 3]>

// The model calls and reads what comes after it: declared first. A member
// named like a function at file scope hides it, so the call is qualified; a
// module named like nothing else keeps its name, beside the exact names.
// CHECK-EMPTY:
// CHECK-NEXT: extern int32_t total;
// CHECK-EMPTY:
// CHECK-NEXT: static int32_t step(int32_t);
// CHECK-EMPTY:
// CHECK-NEXT: std::tuple<int32_t, int32_t> divmod(int32_t);
// CHECK-EMPTY:
// CHECK-NEXT: class counter : public sc_core::sc_module {
// CHECK:        sc_core::sc_signal<int32_t> step{"step"};
// CHECK:        void tick() {
// CHECK-NEXT:     int32_t n = ::step(total);
// CHECK-NEXT:     total = n;
// CHECK-NEXT:     int32_t v0;
// CHECK-NEXT:     std::tie(v0, std::ignore) = divmod(n);
// CHECK-NEXT:     int32_t i = limit - 1;
// CHECK-NEXT:     out.write(v0 + table[i]);
// CHECK-NEXT:   }
systemc.module @counter (%clk: !systemc.in<i1>, %out: !systemc.out<i32>) {
  %step = systemc.signal "step" : !systemc.signal<i32>
  %tick = systemc.func {
    %g = emitc.get_global @total : !emitc.lvalue<i32>
    %v = emitc.load %g : !emitc.lvalue<i32>
    %n = emitc.call @step(%v) : (i32) -> i32
    emitc.assign %n : i32 to %g : !emitc.lvalue<i32>
    %qr:2 = func.call @divmod(%n) : (i32) -> (i32, i32)
    %t = emitc.get_global @table : !emitc.array<3xi32>
    %l = emitc.get_global @limit : !emitc.lvalue<i32>
    %lv = emitc.load %l : !emitc.lvalue<i32>
    %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
    %i = emitc.sub %lv, %one : (i32, i32) -> i32
    %e = emitc.subscript %t[%i] : (!emitc.array<3xi32>, i32) -> !emitc.lvalue<i32>
    %ev = emitc.load %e : !emitc.lvalue<i32>
    %s = emitc.add %qr#0, %ev : (i32, i32) -> i32
    systemc.signal.write %out, %s : !systemc.out<i32>
  }
  systemc.ctor {
    systemc.method %tick
    systemc.sensitive %clk : !systemc.in<i1>
  }
}

// CHECK:      int32_t total = 0;
// CHECK-EMPTY:
// CHECK-NEXT: static int32_t step(int32_t v1) {
// CHECK-NEXT:   int32_t v2 = 1;
// CHECK-NEXT:   int32_t v3 = v1 + v2;
// CHECK-NEXT:   return v3;
// CHECK-NEXT: }
emitc.global @total : i32 = 0
emitc.func @step(%a: i32) -> i32 attributes {specifiers = ["static"]} {
  %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
  %r = emitc.add %a, %one : (i32, i32) -> i32
  emitc.return %r : i32
}

// CHECK-EMPTY:
// CHECK-NEXT: std::tuple<int32_t, int32_t> divmod(int32_t v1) {
// CHECK:        return std::make_tuple(v3, v4);
// CHECK-NEXT: }
func.func @divmod(%a: i32) -> (i32, i32) {
  %ten = "emitc.constant"() <{value = 10 : i32}> : () -> i32
  %q = emitc.div %a, %ten : (i32, i32) -> i32
  %r = emitc.rem %a, %ten : (i32, i32) -> i32
  return %q, %r : i32, i32
}

// A declaration of func is a prototype (MLIR writes an empty definition);
// emitc's are MLIR's.
// CHECK-EMPTY:
// CHECK-NEXT: float scale(float);
// CHECK-NEXT: extern int32_t ext(int32_t);
// CHECK-NEXT: static inline int32_t twice(int32_t v1);
func.func private @scale(f32) -> f32
emitc.func private @ext(i32) -> i32 attributes {specifiers = ["extern"]}
emitc.declare_func @twice

// A function of several blocks declares its locals at its top.
// CHECK-EMPTY:
// CHECK-NEXT: int32_t pick(bool v1, int32_t v2, int32_t v3) {
// CHECK-NEXT:   int32_t v4;
// CHECK-NEXT:   if (v1) {
// CHECK-NEXT:     v4 = v2;
// CHECK-NEXT:     goto label2;
// CHECK-NEXT:   } else {
// CHECK-NEXT:     v4 = v3;
// CHECK-NEXT:     goto label2;
// CHECK-NEXT:   }
// CHECK-NEXT: label2:
// CHECK-NEXT:   return v4;
// CHECK-NEXT: }
func.func @pick(%p: i1, %a: i32, %b: i32) -> i32 {
  cf.cond_br %p, ^done(%a : i32), ^done(%b : i32)
^done(%r: i32):
  return %r : i32
}

// CHECK-EMPTY:
// CHECK-NEXT: static inline int32_t twice(int32_t v1) {
// CHECK-NEXT:   int32_t v2 = v1 + v1;
// CHECK-NEXT:   return v2;
// CHECK-NEXT: }
emitc.func @twice(%a: i32) -> i32 attributes {specifiers = ["static", "inline"]} {
  %r = emitc.add %a, %a : (i32, i32) -> i32
  emitc.return %r : i32
}

// A file of its own writes nothing into this one, unless asked for by its id.
// CHECK-NOT: hidden
// FILE:      void hidden() {
// FILE-NEXT:   return;
// FILE-NEXT: }
emitc.file "other" {
  emitc.func @hidden() {
    emitc.return
  }
}

// CHECK-EMPTY:
// CHECK-NEXT: class Model final {
// CHECK-NEXT:  public:
// CHECK-NEXT:   int32_t gain = 2;
// CHECK-NEXT:   float state[2] = {0.0e+00f, 1.000000000e+00f};
// CHECK-NEXT:   int32_t get() {
// CHECK-NEXT:     return gain;
// CHECK-NEXT:   }
// CHECK-NEXT: };
emitc.class final @Model {
  emitc.field @gain : i32 = 2
  emitc.field @state : !emitc.array<2xf32> = dense<[0.0, 1.0]>
  emitc.func @get() -> i32 {
    %g = emitc.get_field @gain : i32
    emitc.return %g : i32
  }
}
