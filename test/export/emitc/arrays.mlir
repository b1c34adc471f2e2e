// Arrays: locals initialised by a list, by a splat and not at all, of one
// and two dimensions; subscripts of arrays and pointers; arrays as
// parameters; the address of an element.
// DRIVER: int32_t data[4] = {5, -2, 7, 1}; print(sum(data)); print(grid()); print(copy_max(data));
// DRIVER: print(data[3]); print(pointer_walk(data));

emitc.func @sum(%a: !emitc.array<4xi32>) -> i32 {
  %acc = "emitc.variable"() <{value = 0 : i32}> : () -> !emitc.lvalue<i32>
  %c0 = "emitc.constant"() <{value = 0 : index}> : () -> !emitc.size_t
  %c1 = "emitc.constant"() <{value = 1 : index}> : () -> !emitc.size_t
  %c4 = "emitc.constant"() <{value = 4 : index}> : () -> !emitc.size_t
  emitc.for %i = %c0 to %c4 step %c1 : !emitc.size_t {
    %e = emitc.subscript %a[%i] : (!emitc.array<4xi32>, !emitc.size_t) -> !emitc.lvalue<i32>
    %x = emitc.load %e : !emitc.lvalue<i32>
    %s = emitc.load %acc : !emitc.lvalue<i32>
    %n = emitc.add %s, %x : (i32, i32) -> i32
    emitc.assign %n : i32 to %acc : !emitc.lvalue<i32>
  }
  %r = emitc.load %acc : !emitc.lvalue<i32>
  emitc.return %r : i32
}

emitc.func @grid() -> i32 {
  %g = "emitc.variable"() <{value = dense<[[1, 2, 3], [4, 5, 6]]> : !emitc.array<2x3xi32>}> : () -> !emitc.array<2x3xi32>
  %z = "emitc.variable"() <{value = dense<7> : !emitc.array<3xi32>}> : () -> !emitc.array<3xi32>
  %u = "emitc.variable"() <{value = #emitc.opaque<"">}> : () -> !emitc.array<2xi32>
  %c0 = "emitc.constant"() <{value = 0 : index}> : () -> index
  %c1 = "emitc.constant"() <{value = 1 : index}> : () -> index
  %c2 = "emitc.constant"() <{value = 2 : index}> : () -> index
  %e12 = emitc.subscript %g[%c1, %c2] : (!emitc.array<2x3xi32>, index, index) -> !emitc.lvalue<i32>
  %z1 = emitc.subscript %z[%c1] : (!emitc.array<3xi32>, index) -> !emitc.lvalue<i32>
  %u0 = emitc.subscript %u[%c0] : (!emitc.array<2xi32>, index) -> !emitc.lvalue<i32>
  %a = emitc.load %e12 : !emitc.lvalue<i32>
  %b = emitc.load %z1 : !emitc.lvalue<i32>
  %s = emitc.mul %a, %b : (i32, i32) -> i32
  emitc.assign %s : i32 to %u0 : !emitc.lvalue<i32>
  %r = emitc.load %u0 : !emitc.lvalue<i32>
  emitc.return %r : i32
}

emitc.func @copy_max(%a: !emitc.array<4xi32>) -> i32 {
  %best = "emitc.variable"() <{value = -2147483648 : i32}> : () -> !emitc.lvalue<i32>
  %c0 = "emitc.constant"() <{value = 0 : i32}> : () -> i32
  %c1 = "emitc.constant"() <{value = 1 : i32}> : () -> i32
  %c4 = "emitc.constant"() <{value = 4 : i32}> : () -> i32
  emitc.for %i = %c0 to %c4 step %c1 : i32 {
    %e = emitc.subscript %a[%i] : (!emitc.array<4xi32>, i32) -> !emitc.lvalue<i32>
    %x = emitc.load %e : !emitc.lvalue<i32>
    %b = emitc.load %best : !emitc.lvalue<i32>
    %gt = emitc.cmp gt, %x, %b : (i32, i32) -> i1
    emitc.if %gt {
      emitc.assign %x : i32 to %best : !emitc.lvalue<i32>
    }
    %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
    emitc.assign %zero : i32 to %e : !emitc.lvalue<i32>
  }
  %r = emitc.load %best : !emitc.lvalue<i32>
  emitc.return %r : i32
}

emitc.func @pointer_walk(%a: !emitc.array<4xi32>) -> i32 {
  %c2 = "emitc.constant"() <{value = 2 : index}> : () -> index
  %e = emitc.subscript %a[%c2] : (!emitc.array<4xi32>, index) -> !emitc.lvalue<i32>
  %p = emitc.address_of %e : !emitc.lvalue<i32>
  %c1 = "emitc.constant"() <{value = 1 : index}> : () -> index
  %q = emitc.subscript %p[%c1] : (!emitc.ptr<i32>, index) -> !emitc.lvalue<i32>
  %nine = "emitc.constant"() <{value = 9 : i32}> : () -> i32
  emitc.assign %nine : i32 to %q : !emitc.lvalue<i32>
  %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
  %p1 = emitc.add %p, %one : (!emitc.ptr<i32>, i32) -> !emitc.ptr<i32>
  %d = emitc.dereference %p1 : !emitc.ptr<i32>
  %v = emitc.load %d : !emitc.lvalue<i32>
  %diff = emitc.sub %p1, %p : (!emitc.ptr<i32>, !emitc.ptr<i32>) -> !emitc.ptrdiff_t
  %di = emitc.cast %diff : !emitc.ptrdiff_t to i32
  %r = emitc.add %v, %di : (i32, i32) -> i32
  emitc.return %r : i32
}
