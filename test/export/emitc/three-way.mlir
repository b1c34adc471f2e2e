// The three-way comparison, which MLIR's emitter writes as C++20's `<=>`:
// a SystemC header is C++17, where it does not compile.
// REFUSED: file-scope: 'emitc.cmp' three_way has no C++17 form
// REFUSED: bodies: 'emitc.cmp' three_way has no C++17 form

emitc.include <"compare">

emitc.func @before(%a: i32, %b: i32) -> i1 {
  %c = emitc.cmp three_way, %a, %b : (i32, i32) -> !emitc.opaque<"std::strong_ordering">
  %lt = emitc.call_opaque "std::is_lt"(%c) : (!emitc.opaque<"std::strong_ordering">) -> i1
  emitc.return %lt : i1
}
