// Identifiers that text of the model's own looks up where it stands (a
// verbatim statement, an opaque constant or argument, a literal, an opaque
// type) are no name that the emitter makes up or takes from a value's text
// there or around it: such a local would capture what the text means. A
// name the IR gives (a variable's, an argument's) stays: the text may mean
// it. A type that a member hides is reached at file scope.
// RUN: systemc-translate --export-systemc %s | FileCheck %s

emitc.include <"cstdio">
emitc.verbatim "constexpr int32_t SCALE = 3;"
emitc.verbatim "inline int32_t step(int32_t x) { return x + 1; }"
emitc.verbatim "struct Pt { int32_t x = 0; };"
emitc.verbatim "constexpr int32_t limit = 9;"

// CHECK-LABEL: inline int32_t texts(int32_t a) {
// CHECK-NEXT:    {{\[\[maybe_unused\]\]}} int32_t count = a;
// CHECK-NEXT:    int32_t SCALE_1 = a * a;
// CHECK-NEXT:    int32_t step_1 = SCALE_1 + SCALE_1;
// CHECK-NEXT:    int32_t inner = step_1 * step_1;
// CHECK-NEXT:    std::printf("%d %d\n", count, SCALE);
// CHECK-NEXT:    if (a > 0) {
// CHECK-NEXT:      (void) step(inner);
// CHECK-NEXT:      (void) std::abs(inner);
// CHECK-NEXT:    }
// CHECK-NEXT:    return inner + inner;
systemc.cpp.func @texts(%a: i32) -> i32 {
  %count = systemc.cpp.variable %a : i32
  %SCALE = emitc.mul %a, %a : (i32, i32) -> i32
  %step = emitc.add %SCALE, %SCALE : (i32, i32) -> i32
  %inner = emitc.mul %step, %step : (i32, i32) -> i32
  emitc.verbatim "std::printf(\"%d %d\\n\", count, SCALE);"
  %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
  %positive = emitc.cmp gt, %a, %zero : (i32, i32) -> i1
  emitc.if %positive {
    %s = emitc.call_opaque "step"(%inner) : (i32) -> i32
    %abs = emitc.call_opaque "std::abs"(%inner) : (i32) -> i32
  }
  %twice = emitc.add %inner, %inner : (i32, i32) -> i32
  systemc.cpp.return %twice : i32
}

// An opaque constant and an opaque argument look names up too.
// CHECK-LABEL: inline int32_t clamp(int32_t a) {
// CHECK-NEXT:    int32_t limit_1 = a + a;
// CHECK-NEXT:    int32_t SCALE_1 = limit_1 * limit_1;
// CHECK-NEXT:    int32_t m = std::min(SCALE_1, limit);
// CHECK-NEXT:    return m + SCALE + SCALE_1;
systemc.cpp.func @clamp(%a: i32) -> i32 {
  %limit = emitc.add %a, %a : (i32, i32) -> i32
  %SCALE = emitc.mul %limit, %limit : (i32, i32) -> i32
  %m = emitc.call_opaque "std::min"(%SCALE) {args = [0 : index, #emitc.opaque<"limit">]} : (i32) -> i32
  %k = "emitc.constant"() <{value = #emitc.opaque<"SCALE">}> : () -> i32
  %mk = emitc.add %m, %k : (i32, i32) -> i32
  %r = emitc.add %mk, %SCALE : (i32, i32) -> i32
  systemc.cpp.return %r : i32
}

// A member named like an opaque type and like a function that the class
// calls: uses of those in the class are qualified.
// CHECK-LABEL: class shapes : public sc_core::sc_module {
// CHECK-NEXT:  public:
// CHECK-NEXT:    sc_core::sc_out<int32_t> step{"step"};
// CHECK-NEXT:    ::Pt* origin{};
// CHECK-NEXT:    int32_t Pt{};
// CHECK-EMPTY:
// CHECK-NEXT:    void run() {
// CHECK-NEXT:      ::Pt p{};
// CHECK-NEXT:      step.write(::step(Pt + p.x));
systemc.module @shapes (%step: !systemc.out<i32>) {
  %origin = systemc.cpp.variable : !emitc.ptr<!emitc.opaque<"Pt">>
  %Pt = systemc.cpp.variable : i32
  %run = systemc.func {
    %p = "emitc.variable"() <{value = #emitc.opaque<"">}> : () -> !emitc.lvalue<!emitc.opaque<"Pt">>
    %x = "emitc.member"(%p) <{member = "x"}> : (!emitc.lvalue<!emitc.opaque<"Pt">>) -> !emitc.lvalue<i32>
    %px = emitc.load %x : !emitc.lvalue<i32>
    %sum = emitc.add %Pt, %px : (i32, i32) -> i32
    %next = emitc.call_opaque "step"(%sum) : (i32) -> i32
    systemc.signal.write %step, %next : !systemc.out<i32>
  }
}
