// Globals: with and without an initial value, const, static, extern, of
// array type, read and written through emitc.get_global.
// DRIVER: print(count_up()); print(count_up()); print(table_at(2)); print(limit + 0);

emitc.global @counter : i32 = 10
emitc.global static const @table : !emitc.array<4xi32> = dense<[3, 1, 4, 1]>
emitc.global const @limit : i64 = 40
emitc.global @scratch : !emitc.array<2xf32>
emitc.global extern @external_flag : i32

emitc.func @count_up() -> i32 {
  %g = emitc.get_global @counter : !emitc.lvalue<i32>
  %v = emitc.load %g : !emitc.lvalue<i32>
  %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
  %n = emitc.add %v, %one : (i32, i32) -> i32
  emitc.assign %n : i32 to %g : !emitc.lvalue<i32>
  %s = emitc.get_global @scratch : !emitc.array<2xf32>
  %c0 = "emitc.constant"() <{value = 0 : index}> : () -> index
  %e = emitc.subscript %s[%c0] : (!emitc.array<2xf32>, index) -> !emitc.lvalue<f32>
  %f = emitc.cast %n : i32 to f32
  emitc.assign %f : f32 to %e : !emitc.lvalue<f32>
  %r = emitc.load %g : !emitc.lvalue<i32>
  emitc.return %r : i32
}

emitc.func @table_at(%i: index) -> i64 {
  %t = emitc.get_global @table : !emitc.array<4xi32>
  %e = emitc.subscript %t[%i] : (!emitc.array<4xi32>, index) -> !emitc.lvalue<i32>
  %v = emitc.load %e : !emitc.lvalue<i32>
  %w = emitc.cast %v : i32 to i64
  %l = emitc.get_global @limit : !emitc.lvalue<i64>
  %lv = emitc.load %l : !emitc.lvalue<i64>
  %r = emitc.add %w, %lv : (i64, i64) -> i64
  emitc.return %r : i64
}
