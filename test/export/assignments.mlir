// Assignments as one writes them: an operation of the target assigned to it
// is the compound assignment, also through EmitC's loads and places; a place
// assigned what it holds writes nothing; a local that nothing reads but to
// write it back is [[maybe_unused]] (clang warns of `v += a;` alone).
// RUN: systemc-translate --export-systemc %s | FileCheck %s

emitc.verbatim "struct Node { int32_t m; };"

// CHECK-LABEL: inline int32_t compound(
// CHECK-NEXT:    int32_t n = 0;
// CHECK-NEXT:    n += a;
// CHECK-NEXT:    int32_t t[2]{};
// CHECK-NEXT:    t[1] <<= a;
// CHECK-NEXT:    uint8_t s = 0;
// CHECK-NEXT:    s *= (uint8_t) a;
// CHECK-NEXT:    return n + t[1] + (int32_t) s;
systemc.cpp.func @compound(%a: i32) -> i32 {
  %n = "emitc.variable"() <{value = 0 : i32}> : () -> !emitc.lvalue<i32>
  %0 = emitc.load %n : !emitc.lvalue<i32>
  %1 = emitc.add %0, %a : (i32, i32) -> i32
  emitc.assign %1 : i32 to %n : !emitc.lvalue<i32>
  %t = "emitc.variable"() <{value = #emitc.opaque<"">}> : () -> !emitc.array<2xi32>
  %i = "emitc.constant"() <{value = 1 : index}> : () -> index
  %e = emitc.subscript %t[%i] : (!emitc.array<2xi32>, index) -> !emitc.lvalue<i32>
  %2 = emitc.load %e : !emitc.lvalue<i32>
  %3 = emitc.bitwise_left_shift %2, %a : (i32, i32) -> i32
  %f = emitc.subscript %t[%i] : (!emitc.array<2xi32>, index) -> !emitc.lvalue<i32>
  emitc.assign %3 : i32 to %f : !emitc.lvalue<i32>
  %s = "emitc.variable"() <{value = 0 : ui8}> : () -> !emitc.lvalue<ui8>
  %4 = emitc.load %s : !emitc.lvalue<ui8>
  %5 = emitc.cast %a : i32 to ui8
  %6 = emitc.mul %4, %5 : (ui8, ui8) -> ui8
  emitc.assign %6 : ui8 to %s : !emitc.lvalue<ui8>
  %r0 = emitc.load %n : !emitc.lvalue<i32>
  %g = emitc.subscript %t[%i] : (!emitc.array<2xi32>, index) -> !emitc.lvalue<i32>
  %r1 = emitc.load %g : !emitc.lvalue<i32>
  %r2 = emitc.load %s : !emitc.lvalue<ui8>
  %w = emitc.cast %r2 : ui8 to i32
  %sum = emitc.add %r0, %r1 : (i32, i32) -> i32
  %total = emitc.add %sum, %w : (i32, i32) -> i32
  systemc.cpp.return %total : i32
}

// A product or a shift of bools has no compound form that g++ takes
// silently: the operation is written out.
// CHECK-LABEL: inline bool bools(
// CHECK-NEXT:    bool v = true;
// CHECK-NEXT:    v = v && a;
// CHECK-NEXT:    return v;
systemc.cpp.func @bools(%a: i1) -> i1 {
  %v = "emitc.variable"() <{value = true}> : () -> !emitc.lvalue<i1>
  %0 = emitc.load %v : !emitc.lvalue<i1>
  %1 = emitc.mul %0, %a : (i1, i1) -> i1
  emitc.assign %1 : i1 to %v : !emitc.lvalue<i1>
  %r = emitc.load %v : !emitc.lvalue<i1>
  systemc.cpp.return %r : i1
}

// A variable assigned itself keeps its value: nothing is written. A member
// is assigned as it stands. A variable only accumulated into, or only
// written, is [[maybe_unused]].
// CHECK-LABEL: inline void kept(
// CHECK-NEXT:    int32_t v = 0;
// CHECK-NEXT:    v = a;
// CHECK-NEXT:    int32_t w = v;
// CHECK-NEXT:    p->m = p->m;
// CHECK-NEXT:    {{\[\[maybe_unused\]\]}} int32_t sum = 0;
// CHECK-NEXT:    sum += w;
// CHECK-NEXT:    {{\[\[maybe_unused\]\]}} int32_t cells[2]{};
// CHECK-NEXT:    cells[0] = a;
// CHECK-NEXT:    return;
systemc.cpp.func @kept(%a: i32, %p: !emitc.ptr<!emitc.opaque<"Node">>) {
  %v = "emitc.variable"() <{value = 0 : i32}> : () -> !emitc.lvalue<i32>
  emitc.assign %a : i32 to %v : !emitc.lvalue<i32>
  %0 = emitc.load %v : !emitc.lvalue<i32>
  emitc.assign %0 : i32 to %v : !emitc.lvalue<i32>
  %read = emitc.load %v : !emitc.lvalue<i32>
  %w = systemc.cpp.variable %read : i32
  systemc.cpp.assign %w = %w : i32
  %m = systemc.cpp.member_access %p arrow "m" : (!emitc.ptr<!emitc.opaque<"Node">>) -> i32
  systemc.cpp.assign %m = %m : i32
  %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
  %sum = systemc.cpp.variable %zero : i32
  %1 = emitc.add %sum, %w : (i32, i32) -> i32
  systemc.cpp.assign %sum = %1 : i32
  %cells = systemc.cpp.variable : !emitc.array<2xi32>
  %i = "emitc.constant"() <{value = 0 : index}> : () -> index
  %c = emitc.subscript %cells[%i] : (!emitc.array<2xi32>, index) -> !emitc.lvalue<i32>
  emitc.assign %a : i32 to %c : !emitc.lvalue<i32>
  systemc.cpp.return
}
