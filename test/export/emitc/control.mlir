// Control flow: if with and without else, nested for loops over integers
// and sizes, do-while, switch with cases, negative cases and a default; a
// loop bound read from a variable the loop changes.
// DRIVER: print(classify(-4)); print(classify(0)); print(classify(9));
// DRIVER: print(triangle(5)); print(collatz(27)); print(shrinking(10));
// DRIVER: for (int32_t s = -2; s < 5; ++s) print(state_name(s));

emitc.func @classify(%a: i32) -> i32 {
  %r = "emitc.variable"() <{value = 0 : i32}> : () -> !emitc.lvalue<i32>
  %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
  %neg = emitc.cmp lt, %a, %zero : (i32, i32) -> i1
  emitc.if %neg {
    %m = "emitc.constant"() <{value = -1 : i32}> : () -> i32
    emitc.assign %m : i32 to %r : !emitc.lvalue<i32>
  } else {
    %pos = emitc.cmp gt, %a, %zero : (i32, i32) -> i1
    emitc.if %pos {
      %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
      emitc.assign %one : i32 to %r : !emitc.lvalue<i32>
    }
  }
  %v = emitc.load %r : !emitc.lvalue<i32>
  emitc.return %v : i32
}

emitc.func @triangle(%n: i32) -> i32 {
  %acc = "emitc.variable"() <{value = 0 : i32}> : () -> !emitc.lvalue<i32>
  %c0 = "emitc.constant"() <{value = 0 : i32}> : () -> i32
  %c1 = "emitc.constant"() <{value = 1 : i32}> : () -> i32
  emitc.for %i = %c0 to %n step %c1 : i32 {
    %z = "emitc.constant"() <{value = 0 : index}> : () -> index
    %o = "emitc.constant"() <{value = 1 : index}> : () -> index
    %ii = emitc.cast %i : i32 to index
    emitc.for %j = %z to %ii step %o {
      %s = emitc.load %acc : !emitc.lvalue<i32>
      %n1 = emitc.add %s, %c1 : (i32, i32) -> i32
      emitc.assign %n1 : i32 to %acc : !emitc.lvalue<i32>
    }
  }
  %r = emitc.load %acc : !emitc.lvalue<i32>
  emitc.return %r : i32
}

emitc.func @collatz(%start: i32) -> i32 {
  %x = "emitc.variable"() <{value = 0 : i32}> : () -> !emitc.lvalue<i32>
  emitc.assign %start : i32 to %x : !emitc.lvalue<i32>
  %steps = "emitc.variable"() <{value = 0 : i32}> : () -> !emitc.lvalue<i32>
  %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
  %two = "emitc.constant"() <{value = 2 : i32}> : () -> i32
  %three = "emitc.constant"() <{value = 3 : i32}> : () -> i32
  emitc.do {
    %v = emitc.load %x : !emitc.lvalue<i32>
    %m = emitc.rem %v, %two : (i32, i32) -> i32
    %odd = emitc.cmp eq, %m, %one : (i32, i32) -> i1
    emitc.if %odd {
      %t = emitc.mul %v, %three : (i32, i32) -> i32
      %t1 = emitc.add %t, %one : (i32, i32) -> i32
      emitc.assign %t1 : i32 to %x : !emitc.lvalue<i32>
    } else {
      %h = emitc.div %v, %two : (i32, i32) -> i32
      emitc.assign %h : i32 to %x : !emitc.lvalue<i32>
    }
    %s = emitc.load %steps : !emitc.lvalue<i32>
    %s1 = emitc.add %s, %one : (i32, i32) -> i32
    emitc.assign %s1 : i32 to %steps : !emitc.lvalue<i32>
  } while {
    %c = emitc.expression %x, %one : (!emitc.lvalue<i32>, i32) -> i1 {
      %v = emitc.load %x : !emitc.lvalue<i32>
      %ne = emitc.cmp ne, %v, %one : (i32, i32) -> i1
      emitc.yield %ne : i1
    }
    emitc.yield %c : i1
  }
  %r = emitc.load %steps : !emitc.lvalue<i32>
  emitc.return %r : i32
}

emitc.func @shrinking(%n: i32) -> i32 {
  %limit = "emitc.variable"() <{value = 0 : i32}> : () -> !emitc.lvalue<i32>
  emitc.assign %n : i32 to %limit : !emitc.lvalue<i32>
  %count = "emitc.variable"() <{value = 0 : i32}> : () -> !emitc.lvalue<i32>
  %c0 = "emitc.constant"() <{value = 0 : i32}> : () -> i32
  %c1 = "emitc.constant"() <{value = 1 : i32}> : () -> i32
  %ub = emitc.load %limit : !emitc.lvalue<i32>
  emitc.for %i = %c0 to %ub step %c1 : i32 {
    %l = emitc.load %limit : !emitc.lvalue<i32>
    %l1 = emitc.sub %l, %c1 : (i32, i32) -> i32
    emitc.assign %l1 : i32 to %limit : !emitc.lvalue<i32>
    %k = emitc.load %count : !emitc.lvalue<i32>
    %k1 = emitc.add %k, %c1 : (i32, i32) -> i32
    emitc.assign %k1 : i32 to %count : !emitc.lvalue<i32>
  }
  %r = emitc.load %count : !emitc.lvalue<i32>
  emitc.return %r : i32
}

emitc.func @state_name(%s: i32) -> i32 {
  %r = "emitc.variable"() <{value = 0 : i32}> : () -> !emitc.lvalue<i32>
  emitc.switch %s : i32
  case -1 {
    %v = "emitc.constant"() <{value = 10 : i32}> : () -> i32
    emitc.assign %v : i32 to %r : !emitc.lvalue<i32>
    emitc.yield
  }
  case 0 {
    %v = "emitc.constant"() <{value = 20 : i32}> : () -> i32
    emitc.assign %v : i32 to %r : !emitc.lvalue<i32>
    emitc.yield
  }
  case 3 {
    %x = "emitc.variable"() <{value = 5 : i32}> : () -> !emitc.lvalue<i32>
    %v = emitc.load %x : !emitc.lvalue<i32>
    %w = emitc.mul %v, %v : (i32, i32) -> i32
    emitc.assign %w : i32 to %r : !emitc.lvalue<i32>
    emitc.yield
  }
  default {
    %v = "emitc.constant"() <{value = 99 : i32}> : () -> i32
    emitc.assign %v : i32 to %r : !emitc.lvalue<i32>
  }
  %v = emitc.load %r : !emitc.lvalue<i32>
  emitc.return %v : i32
}
