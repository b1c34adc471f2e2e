// emitc.expression: grouped as its body says, inlined where it is used
// or, marked noinline or used twice, a local; with calls, loads and casts
// in it; a value used twice inside it; expressions as operands of
// expressions.
// DRIVER: print(grouping(2, 3, 4)); print(reads(6)); print(nested(5, 2)); print(shared(3, 4));
// DRIVER: print(conditions(1, 2)); print(conditions(2, 1));

emitc.verbatim "inline int32_t twice(int32_t v) { return 2 * v; }"

emitc.func @grouping(%a: i32, %b: i32, %c: i32) -> i32 {
  %e = emitc.expression %a, %b, %c : (i32, i32, i32) -> i32 {
    %0 = emitc.sub %a, %b : (i32, i32) -> i32
    %1 = emitc.sub %0, %c : (i32, i32) -> i32
    %2 = emitc.sub %b, %c : (i32, i32) -> i32
    %3 = emitc.sub %a, %2 : (i32, i32) -> i32
    %4 = emitc.mul %1, %3 : (i32, i32) -> i32
    %5 = emitc.unary_minus %4 : (i32) -> i32
    %6 = emitc.unary_minus %5 : (i32) -> i32
    emitc.yield %6 : i32
  }
  emitc.return %e : i32
}

emitc.func @reads(%a: i32) -> i32 {
  %v = "emitc.variable"() <{value = 10 : i32}> : () -> !emitc.lvalue<i32>
  %e = emitc.expression %v, %a : (!emitc.lvalue<i32>, i32) -> i32 {
    %0 = emitc.load %v : !emitc.lvalue<i32>
    %1 = emitc.call_opaque "twice"(%0) : (i32) -> i32
    %2 = emitc.add %1, %a : (i32, i32) -> i32
    emitc.yield %2 : i32
  }
  %n = emitc.expression %e noinline : (i32) -> i32 {
    %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
    %0 = emitc.add %e, %one : (i32, i32) -> i32
    emitc.yield %0 : i32
  }
  emitc.assign %n : i32 to %v : !emitc.lvalue<i32>
  %r = emitc.load %v : !emitc.lvalue<i32>
  %s = emitc.add %r, %e : (i32, i32) -> i32
  emitc.return %s : i32
}

emitc.func @nested(%a: i32, %b: i32) -> i64 {
  %x = emitc.expression %a, %b : (i32, i32) -> i32 {
    %0 = emitc.mul %a, %b : (i32, i32) -> i32
    emitc.yield %0 : i32
  }
  %y = emitc.expression %x, %a : (i32, i32) -> i64 {
    %0 = emitc.add %x, %a : (i32, i32) -> i32
    %1 = emitc.cast %0 : i32 to i64
    %2 = emitc.bitwise_left_shift %1, %1 : (i64, i64) -> i64
    emitc.yield %2 : i64
  }
  emitc.return %y : i64
}

emitc.func @shared(%a: i32, %b: i32) -> i32 {
  %e = emitc.expression %a, %b : (i32, i32) -> i32 {
    %0 = emitc.add %a, %b : (i32, i32) -> i32
    %1 = emitc.mul %0, %0 : (i32, i32) -> i32
    %2 = emitc.sub %1, %a : (i32, i32) -> i32
    emitc.yield %2 : i32
  }
  emitc.return %e : i32
}

emitc.func @conditions(%a: i32, %b: i32) -> i32 {
  %c = emitc.expression %a, %b : (i32, i32) -> i1 {
    %0 = emitc.cmp lt, %a, %b : (i32, i32) -> i1
    %1 = emitc.cmp ne, %a, %b : (i32, i32) -> i1
    %2 = emitc.logical_and %0, %1 : i1, i1
    emitc.yield %2 : i1
  }
  %r = "emitc.variable"() <{value = 0 : i32}> : () -> !emitc.lvalue<i32>
  emitc.if %c {
    %s = emitc.expression %a, %b : (i32, i32) -> i32 {
      %true = "emitc.constant"() <{value = true}> : () -> i1
      %0 = emitc.conditional %true, %a, %b : i32
      emitc.yield %0 : i32
    }
    emitc.assign %s : i32 to %r : !emitc.lvalue<i32>
  } else {
    emitc.assign %b : i32 to %r : !emitc.lvalue<i32>
  }
  %v = emitc.load %r : !emitc.lvalue<i32>
  emitc.return %v : i32
}
