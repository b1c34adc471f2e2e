// SystemC's entry point as a `func.func` whose strings are `i8`, which
// MLIR's C++ emitter writes as `int8_t`, no `char`: what it writes is an
// overload of sc_main, and the entry point written after it hands
// SystemC's strings on. The testbench only includes the header.

emitc.include <"cstdio">

func.func @sc_main(%argc: i32, %argv: !emitc.ptr<!emitc.ptr<i8>>) -> i32 {
  %format = emitc.literal "\22sc_main(%d, %c...) with int8_t strings\\n\22" : !emitc.ptr<!emitc.opaque<"const char">>
  %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
  %first = emitc.subscript %argv[%zero] : (!emitc.ptr<!emitc.ptr<i8>>, i32) -> !emitc.lvalue<!emitc.ptr<i8>>
  %name = emitc.load %first : !emitc.lvalue<!emitc.ptr<i8>>
  %c = emitc.subscript %name[%zero] : (!emitc.ptr<i8>, i32) -> !emitc.lvalue<i8>
  %char = emitc.load %c : !emitc.lvalue<i8>
  emitc.call_opaque "std::printf"(%format, %argc, %char) : (!emitc.ptr<!emitc.opaque<"const char">>, i32, i8) -> ()
  return %zero : i32
}
