// Members of a struct and through a pointer to it, of scalar and of array
// type; opaque types and attributes.
// DRIVER: print(members(4)); print(opaque_limits());

emitc.verbatim "struct Pair { int32_t first; int32_t rest[2]; };"

emitc.func @members(%a: i32) -> i32 {
  %s = "emitc.variable"() <{value = #emitc.opaque<"{1, {2, 3}}">}> : () -> !emitc.lvalue<!emitc.opaque<"Pair">>
  %first = "emitc.member"(%s) {member = "first"} : (!emitc.lvalue<!emitc.opaque<"Pair">>) -> !emitc.lvalue<i32>
  emitc.assign %a : i32 to %first : !emitc.lvalue<i32>
  %p = emitc.address_of %s : !emitc.lvalue<!emitc.opaque<"Pair">>
  %pv = "emitc.variable"() <{value = #emitc.opaque<"nullptr">}> : () -> !emitc.lvalue<!emitc.ptr<!emitc.opaque<"Pair">>>
  emitc.assign %p : !emitc.ptr<!emitc.opaque<"Pair">> to %pv : !emitc.lvalue<!emitc.ptr<!emitc.opaque<"Pair">>>
  %rest = "emitc.member_of_ptr"(%pv) {member = "rest"} : (!emitc.lvalue<!emitc.ptr<!emitc.opaque<"Pair">>>) -> !emitc.array<2xi32>
  %c1 = "emitc.constant"() <{value = 1 : index}> : () -> index
  %r1 = emitc.subscript %rest[%c1] : (!emitc.array<2xi32>, index) -> !emitc.lvalue<i32>
  %x = emitc.load %r1 : !emitc.lvalue<i32>
  %f = "emitc.member_of_ptr"(%pv) {member = "first"} : (!emitc.lvalue<!emitc.ptr<!emitc.opaque<"Pair">>>) -> !emitc.lvalue<i32>
  %y = emitc.load %f : !emitc.lvalue<i32>
  %ten = "emitc.constant"() <{value = 10 : i32}> : () -> i32
  %0 = emitc.mul %y, %ten : (i32, i32) -> i32
  %1 = emitc.add %0, %x : (i32, i32) -> i32
  emitc.return %1 : i32
}

emitc.func @opaque_limits() -> i64 {
  %min = "emitc.constant"() <{value = #emitc.opaque<"INT8_MIN">}> : () -> !emitc.opaque<"int8_t">
  %max = emitc.literal "INT16_MAX" : i32
  %m = emitc.cast %min : !emitc.opaque<"int8_t"> to i64
  %n = emitc.cast %max : i32 to i64
  %s = emitc.sub %n, %m : (i64, i64) -> i64
  %v = "emitc.variable"() <{value = #emitc.opaque<"-3">}> : () -> !emitc.lvalue<!emitc.ssize_t>
  %l = emitc.load %v : !emitc.lvalue<!emitc.ssize_t>
  %li = emitc.cast %l : !emitc.ssize_t to i64
  %r = emitc.add %s, %li : (i64, i64) -> i64
  emitc.return %r : i64
}
