// Functions of several blocks, with cf branches, as MLIR's emitter takes
// them: their locals declared at their top, blocks as labels.
// DRIVER: print(abs_diff(3, 8)); print(abs_diff(8, 3)); print(count_down(4));

func.func @abs_diff(%a: i32, %b: i32) -> i32 {
  %lt = emitc.cmp lt, %a, %b : (i32, i32) -> i1
  cf.cond_br %lt, ^less, ^more
^less:
  %d = emitc.sub %b, %a : (i32, i32) -> i32
  cf.br ^done(%d : i32)
^more:
  %e = emitc.sub %a, %b : (i32, i32) -> i32
  cf.br ^done(%e : i32)
^done(%r: i32):
  return %r : i32
}

emitc.func @count_down(%n: i32) -> i32 {
  %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
  %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
  cf.br ^loop(%n, %zero : i32, i32)
^loop(%i: i32, %acc: i32):
  %done = emitc.cmp le, %i, %zero : (i32, i32) -> i1
  cf.cond_br %done, ^exit(%acc : i32), ^body
^body:
  %a = emitc.add %acc, %i : (i32, i32) -> i32
  %j = emitc.sub %i, %one : (i32, i32) -> i32
  cf.br ^loop(%j, %a : i32, i32)
^exit(%r: i32):
  emitc.return %r : i32
}
