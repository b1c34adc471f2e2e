// Variables and lvalues: emitc.variable, load, assign, address_of,
// dereference and the older apply, on locals and through pointers; what a
// load reads is what the variable held at the load, whatever is assigned
// after it.
// DRIVER: print(swap_sum(3, 4)); print(snapshot(5)); print(through_pointer(9));
// DRIVER: int32_t cell = 2; bump(&cell); print(cell);

emitc.func @swap_sum(%a: i32, %b: i32) -> i32 {
  %x = "emitc.variable"() <{value = #emitc.opaque<"">}> : () -> !emitc.lvalue<i32>
  %y = "emitc.variable"() <{value = 0 : i32}> : () -> !emitc.lvalue<i32>
  emitc.assign %a : i32 to %x : !emitc.lvalue<i32>
  emitc.assign %b : i32 to %y : !emitc.lvalue<i32>
  %t = emitc.load %x : !emitc.lvalue<i32>
  %u = emitc.load %y : !emitc.lvalue<i32>
  emitc.assign %u : i32 to %x : !emitc.lvalue<i32>
  emitc.assign %t : i32 to %y : !emitc.lvalue<i32>
  %x2 = emitc.load %x : !emitc.lvalue<i32>
  %y2 = emitc.load %y : !emitc.lvalue<i32>
  %ten = "emitc.constant"() <{value = 10 : i32}> : () -> i32
  %0 = emitc.mul %x2, %ten : (i32, i32) -> i32
  %1 = emitc.add %0, %y2 : (i32, i32) -> i32
  emitc.return %1 : i32
}

emitc.func @snapshot(%a: i32) -> i32 {
  %v = "emitc.variable"() <{value = 1 : i32}> : () -> !emitc.lvalue<i32>
  %old = emitc.load %v : !emitc.lvalue<i32>
  emitc.assign %a : i32 to %v : !emitc.lvalue<i32>
  %new = emitc.load %v : !emitc.lvalue<i32>
  %hundred = "emitc.constant"() <{value = 100 : i32}> : () -> i32
  %0 = emitc.mul %old, %hundred : (i32, i32) -> i32
  %1 = emitc.add %0, %new : (i32, i32) -> i32
  emitc.return %1 : i32
}

emitc.func @through_pointer(%a: i32) -> i32 {
  %v = "emitc.variable"() <{value = 0 : i32}> : () -> !emitc.lvalue<i32>
  %p = emitc.address_of %v : !emitc.lvalue<i32>
  %d = emitc.dereference %p : !emitc.ptr<i32>
  emitc.assign %a : i32 to %d : !emitc.lvalue<i32>
  %q = emitc.apply "&"(%v) : (!emitc.lvalue<i32>) -> !emitc.ptr<i32>
  %r = emitc.apply "*"(%q) : (!emitc.ptr<i32>) -> i32
  %pv = "emitc.variable"() <{value = #emitc.opaque<"nullptr">}> : () -> !emitc.lvalue<!emitc.ptr<i32>>
  emitc.assign %p : !emitc.ptr<i32> to %pv : !emitc.lvalue<!emitc.ptr<i32>>
  %pl = emitc.load %pv : !emitc.lvalue<!emitc.ptr<i32>>
  %pd = emitc.dereference %pl : !emitc.ptr<i32>
  %s = emitc.load %pd : !emitc.lvalue<i32>
  %0 = emitc.add %r, %s : (i32, i32) -> i32
  emitc.return %0 : i32
}

emitc.func @bump(%p: !emitc.ptr<i32>) {
  %d = emitc.dereference %p : !emitc.ptr<i32>
  %v = emitc.load %d : !emitc.lvalue<i32>
  %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
  %n = emitc.add %v, %one : (i32, i32) -> i32
  emitc.assign %n : i32 to %d : !emitc.lvalue<i32>
  emitc.return
}
