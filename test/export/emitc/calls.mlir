// Calls: emitc.call of an emitc.func declared ahead with emitc.declare_func
// and defined after its caller, an external declaration, calls of opaque
// functions with arguments, template arguments and attributes in their
// place, and calls whose results go unused.
// DRIVER: print(caller(5)); print(opaque_calls(-3.5)); print(side_effects());

emitc.include <"cmath">
emitc.include <"algorithm">
emitc.verbatim "static int32_t effects = 0; inline int32_t touch(int32_t v) { effects += v; return effects; }"

emitc.declare_func @square
emitc.func private @touch(i32) -> i32 attributes {specifiers = ["extern"]}

emitc.func @caller(%a: i32) -> i32 {
  %0 = emitc.call @square(%a) : (i32) -> i32
  %1 = emitc.call @square(%0) : (i32) -> i32
  %2 = emitc.add %0, %1 : (i32, i32) -> i32
  emitc.return %2 : i32
}

emitc.func @square(%a: i32) -> i32 attributes {specifiers = ["static", "inline"]} {
  %0 = emitc.mul %a, %a : (i32, i32) -> i32
  emitc.return %0 : i32
}

emitc.func @opaque_calls(%x: f64) -> f64 {
  %0 = emitc.call_opaque "std::fabs"(%x) : (f64) -> f64
  %1 = emitc.call_opaque "std::max"(%0) {args = [0 : index, 2.5 : f64], template_args = [f64]} : (f64) -> f64
  %2 = emitc.call_opaque "std::min"(%1, %0) : (f64, f64) -> f64
  %3 = emitc.add %1, %2 : (f64, f64) -> f64
  emitc.return %3 : f64
}

emitc.func @side_effects() -> i32 {
  %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
  %two = "emitc.constant"() <{value = 2 : i32}> : () -> i32
  %a = emitc.call @touch(%one) : (i32) -> i32
  %b = emitc.call_opaque "touch"(%two) : (i32) -> i32
  %c = emitc.call @touch(%two) : (i32) -> i32
  %hundred = "emitc.constant"() <{value = 100 : i32}> : () -> i32
  %0 = emitc.mul %a, %hundred : (i32, i32) -> i32
  %1 = emitc.add %0, %c : (i32, i32) -> i32
  %2 = emitc.sub %1, %b : (i32, i32) -> i32
  emitc.return %2 : i32
}
