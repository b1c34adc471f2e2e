// The target of an assignment is written as a name, never as the folded
// expression of a value: a variable, or a member, which is written again
// where it is used, however its object was computed. (A target that is no
// variable or member is an error: emission-errors.mlir.)
// RUN: systemc-translate --export-systemc %s | FileCheck %s

emitc.verbatim "struct Box { int32_t x = 0; Box *next = nullptr; };"

// CHECK-LABEL: void f() {
// CHECK-NEXT:    box->x = in.read();
// CHECK-NEXT:    box->next->x = v + 1;
// CHECK-NEXT:    v = box->x;
// CHECK-NEXT:  }
systemc.module @m (%in: !systemc.in<i32>) {
  %v = systemc.cpp.variable : i32
  %box = systemc.cpp.variable : !emitc.ptr<!emitc.opaque<"Box">>
  %f = systemc.func {
    %r = systemc.signal.read %in : !systemc.in<i32>
    %x = systemc.cpp.member_access %box arrow "x" : (!emitc.ptr<!emitc.opaque<"Box">>) -> i32
    systemc.cpp.assign %x = %r : i32
    %next = systemc.cpp.member_access %box arrow "next" : (!emitc.ptr<!emitc.opaque<"Box">>) -> !emitc.ptr<!emitc.opaque<"Box">>
    %nx = systemc.cpp.member_access %next arrow "x" : (!emitc.ptr<!emitc.opaque<"Box">>) -> i32
    %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
    %s = emitc.add %v, %one : (i32, i32) -> i32
    systemc.cpp.assign %nx = %s : i32
    systemc.cpp.assign %v = %x : i32
  }
}
