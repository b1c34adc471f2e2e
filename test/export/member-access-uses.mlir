// A member access is written again at each use, so nothing folds into it:
// its object is evaluated once, where the IR evaluates it, and every use
// reaches the member of that object, also after what chose it changed.
// RUN: systemc-translate --export-systemc %s | FileCheck %s

emitc.verbatim "struct Box { int32_t x = 0; };"

// CHECK-LABEL: inline int32_t pick(Box* a, Box* b, bool p) {
// CHECK-NEXT:    bool sel = p;
// CHECK-NEXT:    Box* [[OBJ:[a-z0-9_]+]] = sel ? a : b;
// CHECK-NEXT:    [[OBJ]]->x = 1;
// CHECK-NEXT:    sel = false;
// CHECK-NEXT:    return [[OBJ]]->x + 2;
// CHECK-NEXT:  }
systemc.cpp.func @pick(%a: !emitc.ptr<!emitc.opaque<"Box">>, %b: !emitc.ptr<!emitc.opaque<"Box">>, %p: i1) -> i32 {
  %sel = systemc.cpp.variable %p : i1
  %o = emitc.conditional %sel, %a, %b : !emitc.ptr<!emitc.opaque<"Box">>
  %m = systemc.cpp.member_access %o arrow "x" : (!emitc.ptr<!emitc.opaque<"Box">>) -> i32
  %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
  systemc.cpp.assign %m = %one : i32
  %f = "emitc.constant"() <{value = false}> : () -> i1
  systemc.cpp.assign %sel = %f : i1
  %two = "emitc.constant"() <{value = 2 : i32}> : () -> i32
  %r = emitc.add %m, %two : (i32, i32) -> i32
  systemc.cpp.return %r : i32
}

// A cast of the object has one use too, in an access used twice.
// CHECK-LABEL: inline void cast(Box* a) {
// CHECK-NEXT:    Box* [[CAST:[a-z0-9_]+]] = (Box*) a;
// CHECK-NEXT:    [[CAST]]->x += 1;
systemc.cpp.func @cast(%a: !emitc.ptr<!emitc.opaque<"Box">>) {
  %c = emitc.cast %a : !emitc.ptr<!emitc.opaque<"Box">> to !emitc.ptr<!emitc.opaque<"Box">>
  %m = systemc.cpp.member_access %c arrow "x" : (!emitc.ptr<!emitc.opaque<"Box">>) -> i32
  %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
  %n = emitc.add %m, %one : (i32, i32) -> i32
  systemc.cpp.assign %m = %n : i32
  systemc.cpp.return
}
