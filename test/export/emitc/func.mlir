// The func dialect as MLIR's emitter takes it: func.func with one result,
// several (a std::tuple), func.call.
// DRIVER: print(use_pair(6)); print(twice_then(4)); print(pair_sum(3));


func.func @divmod(%a: i32, %b: i32) -> (i32, i32) {
  %q = emitc.div %a, %b : (i32, i32) -> i32
  %r = emitc.rem %a, %b : (i32, i32) -> i32
  func.return %q, %r : i32, i32
}

func.func @twice(%a: i32) -> i32 {
  %s = emitc.add %a, %a : (i32, i32) -> i32
  func.return %s : i32
}


func.func @use_pair(%a: i32) -> i32 {
  %seven = "emitc.constant"() <{value = 7 : i32}> : () -> i32
  %big = emitc.mul %a, %seven : (i32, i32) -> i32
  %five = "emitc.constant"() <{value = 5 : i32}> : () -> i32
  %qr:2 = func.call @divmod(%big, %five) : (i32, i32) -> (i32, i32)
  %ten = "emitc.constant"() <{value = 10 : i32}> : () -> i32
  %0 = emitc.mul %qr#0, %ten : (i32, i32) -> i32
  %1 = emitc.add %0, %qr#1 : (i32, i32) -> i32
  func.return %1 : i32
}

func.func @later(%a: i32) -> i32 {
  %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
  %0 = emitc.sub %a, %one : (i32, i32) -> i32
  func.return %0 : i32
}

func.func @twice_then(%a: i32) -> i32 {
  %0 = func.call @twice(%a) : (i32) -> i32
  %1 = func.call @later(%0) : (i32) -> i32
  func.return %1 : i32
}

func.func @pair_sum(%a: i32) -> i32 {
  %two = "emitc.constant"() <{value = 2 : i32}> : () -> i32
  %qr:2 = func.call @divmod(%a, %two) : (i32, i32) -> (i32, i32)
  %r = emitc.add %qr#1, %two : (i32, i32) -> i32
  func.return %r : i32
}
