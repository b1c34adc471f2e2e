// Free functions, calls, variables, assignment, heap objects and member
// access.
// RUN: systemc-translate --export-systemc %s | FileCheck %s

emitc.include <"cstdio">
emitc.verbatim "struct Point { int32_t x = 0; int32_t y = 0; int32_t sum() { return x + y; } };"
// CHECK: #include <cstdio>
// CHECK-NEXT: struct Point {

// A definition used before it is defined gets a prototype first.
// CHECK-LABEL: int32_t twice(int32_t);
// CHECK-EMPTY:
// CHECK-NEXT: inline int32_t caller(int32_t a) {
// CHECK-NEXT:   int32_t r = twice(a);
// CHECK-NEXT:   return r;
// CHECK-NEXT: }
systemc.cpp.func @caller(%a: i32) -> i32 {
  %t = systemc.cpp.call @twice(%a) : (i32) -> i32
  %r = systemc.cpp.variable %t : i32
  systemc.cpp.return %r : i32
}

// CHECK-LABEL: inline int32_t twice(int32_t x) {
// CHECK-NEXT:   return x + x;
// CHECK-NEXT: }
systemc.cpp.func @twice(%x: i32) -> i32 {
  %s = emitc.add %x, %x : (i32, i32) -> i32
  systemc.cpp.return %s : i32
}

// C linkage, a declaration, a call without result use.
// CHECK-LABEL: extern "C" void log_value(int32_t);
// CHECK: extern "C" inline void notify(int32_t v) {
// CHECK-NEXT:   log_value(v);
// CHECK-NEXT:   return;
// CHECK-NEXT: }
systemc.cpp.func externC private @log_value(i32)
systemc.cpp.func externC @notify(%v: i32) {
  systemc.cpp.call @log_value(%v) : (i32) -> ()
  systemc.cpp.return
}

// CHECK-LABEL: class holder : public sc_core::sc_module {
// CHECK:   Point* point{};
// CHECK-NEXT:   Point local{};
// CHECK-NEXT:   int32_t count{};
// CHECK-EMPTY:
// CHECK-NEXT:   void update() {
// The member access denotes the member: the assignment writes it, and the
// use after it reads the new value.
// CHECK-NEXT:     point->x = count;
// CHECK-NEXT:     point->x += 1;
// CHECK-NEXT:     local.y = point->x;
// A member of function type called is a method call.
// CHECK-NEXT:     count = point->sum();
// CHECK-NEXT:     caller(count);
// CHECK-NEXT:   }
// CHECK-EMPTY:
// CHECK-NEXT:   SC_HAS_PROCESS(holder);
// CHECK-NEXT:   holder(sc_core::sc_module_name) {
// CHECK-NEXT:     point = new Point();
// CHECK-NEXT:   }
// CHECK-EMPTY:
// CHECK-NEXT:   ~holder() override {
// CHECK-NEXT:     delete point;
// CHECK-NEXT:   }
// CHECK-NEXT: };
systemc.module @holder () {
  %point = systemc.cpp.variable : !emitc.ptr<!emitc.opaque<"Point">>
  %local = systemc.cpp.variable : !emitc.opaque<"Point">
  %count = systemc.cpp.variable : i32
  %update = systemc.func {
    %x = systemc.cpp.member_access %point arrow "x" : (!emitc.ptr<!emitc.opaque<"Point">>) -> i32
    systemc.cpp.assign %x = %count : i32
    %one = emitc.literal "1" : i32
    %inc = emitc.add %x, %one : (i32, i32) -> i32
    systemc.cpp.assign %x = %inc : i32
    %y = systemc.cpp.member_access %local dot "y" : (!emitc.opaque<"Point">) -> i32
    systemc.cpp.assign %y = %x : i32
    %sum = systemc.cpp.member_access %point arrow "sum" : (!emitc.ptr<!emitc.opaque<"Point">>) -> (() -> i32)
    %s = systemc.cpp.call_indirect %sum() : () -> i32
    systemc.cpp.assign %count = %s : i32
    %c = systemc.cpp.call @caller(%count) : (i32) -> i32
  }
  systemc.ctor {
    %p = systemc.cpp.new() : () -> !emitc.ptr<!emitc.opaque<"Point">>
    systemc.cpp.assign %point = %p : !emitc.ptr<!emitc.opaque<"Point">>
  }
  systemc.cpp.destructor {
    systemc.cpp.delete %point : !emitc.ptr<!emitc.opaque<"Point">>
  }
}
