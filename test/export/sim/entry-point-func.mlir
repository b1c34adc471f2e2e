// SystemC's entry point as a `func.func` that MLIR's C++ emitter writes:
// with `char` spelled as SystemC declares it, MLIR's `int32_t
// sc_main(int32_t v1, char** v2)` is the function SystemC's library calls.
// The testbench only includes the header.

emitc.include <"cstdio">

func.func @sc_main(%argc: i32, %argv: !emitc.ptr<!emitc.ptr<!emitc.opaque<"char">>>) -> i32 {
  %format = emitc.literal "\22sc_main(%d, %c...) from func.func\\n\22" : !emitc.ptr<!emitc.opaque<"const char">>
  %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
  %first = emitc.subscript %argv[%zero] : (!emitc.ptr<!emitc.ptr<!emitc.opaque<"char">>>, i32) -> !emitc.lvalue<!emitc.ptr<!emitc.opaque<"char">>>
  %name = emitc.load %first : !emitc.lvalue<!emitc.ptr<!emitc.opaque<"char">>>
  %c = emitc.subscript %name[%zero] : (!emitc.ptr<!emitc.opaque<"char">>, i32) -> !emitc.lvalue<!emitc.opaque<"char">>
  %char = emitc.load %c : !emitc.lvalue<!emitc.opaque<"char">>
  emitc.call_opaque "std::printf"(%format, %argc, %char) : (!emitc.ptr<!emitc.opaque<"const char">>, i32, !emitc.opaque<"char">) -> ()
  return %zero : i32
}
