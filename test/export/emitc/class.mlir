// emitc.class with fields of scalar and array type, with and without an
// initial value, and methods that read them and write their elements; a
// final class.
// DRIVER: Accumulator acc; acc.reset(); acc.add(5); acc.add(7); print(acc.total());
// DRIVER: Sealed sealed; print(sealed.get());

emitc.class @Accumulator {
  emitc.field @scale : i32 = 3
  emitc.field @sum : !emitc.array<1xi32>
  emitc.field @history : !emitc.array<2xi32> = dense<[0, 0]>
  emitc.func @reset() {
    %0 = emitc.get_field @sum : !emitc.array<1xi32>
    %c0 = "emitc.constant"() <{value = 0 : index}> : () -> index
    %e = emitc.subscript %0[%c0] : (!emitc.array<1xi32>, index) -> !emitc.lvalue<i32>
    %z = "emitc.constant"() <{value = 0 : i32}> : () -> i32
    emitc.assign %z : i32 to %e : !emitc.lvalue<i32>
    emitc.return
  }
  emitc.func @add(%v: i32) {
    %0 = emitc.get_field @sum : !emitc.array<1xi32>
    %c0 = "emitc.constant"() <{value = 0 : index}> : () -> index
    %e = emitc.subscript %0[%c0] : (!emitc.array<1xi32>, index) -> !emitc.lvalue<i32>
    %s = emitc.load %e : !emitc.lvalue<i32>
    %n = emitc.add %s, %v : (i32, i32) -> i32
    emitc.assign %n : i32 to %e : !emitc.lvalue<i32>
    %h = emitc.get_field @history : !emitc.array<2xi32>
    %c1 = "emitc.constant"() <{value = 1 : index}> : () -> index
    %he = emitc.subscript %h[%c1] : (!emitc.array<2xi32>, index) -> !emitc.lvalue<i32>
    emitc.assign %v : i32 to %he : !emitc.lvalue<i32>
    emitc.return
  }
  emitc.func @total() -> i32 {
    %0 = emitc.get_field @sum : !emitc.array<1xi32>
    %c0 = "emitc.constant"() <{value = 0 : index}> : () -> index
    %e = emitc.subscript %0[%c0] : (!emitc.array<1xi32>, index) -> !emitc.lvalue<i32>
    %s = emitc.load %e : !emitc.lvalue<i32>
    %h = emitc.get_field @history : !emitc.array<2xi32>
    %c1 = "emitc.constant"() <{value = 1 : index}> : () -> index
    %he = emitc.subscript %h[%c1] : (!emitc.array<2xi32>, index) -> !emitc.lvalue<i32>
    %l = emitc.load %he : !emitc.lvalue<i32>
    %k = emitc.get_field @scale : i32
    %t = emitc.mul %s, %l : (i32, i32) -> i32
    %u = emitc.add %t, %k : (i32, i32) -> i32
    emitc.return %u : i32
  }
}

emitc.class final @Sealed {
  emitc.field @value : i32 = 42
  emitc.func @get() -> i32 {
    %v = emitc.get_field @value : i32
    emitc.return %v : i32
  }
}
