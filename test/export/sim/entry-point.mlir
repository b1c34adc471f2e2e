// SystemC's entry point defined in the IR: `systemc.cpp.func @sc_main` is
// `int sc_main(int argc, char *argv[])`, which SystemC's library calls.
// The testbench only includes the header.

emitc.include <"cstdio">

// Says hello when the simulation starts, under its SystemC name.
systemc.module @hello () {
  %greet = systemc.func {
    %format = emitc.literal "\22hello from %s\\n\22" : !emitc.ptr<!emitc.opaque<"const char">>
    %name = emitc.call_opaque "name"() : () -> !emitc.ptr<!emitc.opaque<"const char">>
    emitc.call_opaque "std::printf"(%format, %name) : (!emitc.ptr<!emitc.opaque<"const char">>, !emitc.ptr<!emitc.opaque<"const char">>) -> ()
  }
  systemc.ctor {
    systemc.method %greet
  }
}

systemc.cpp.func @sc_main(%argc: i32, %argv: !emitc.ptr<!emitc.ptr<i8>>) -> i32 {
  %label = emitc.literal "\22top\22" : !emitc.ptr<!emitc.opaque<"const char">>
  %top = systemc.cpp.new(%label) : (!emitc.ptr<!emitc.opaque<"const char">>) -> !emitc.ptr<!systemc.module<hello()>>
  emitc.call_opaque "sc_core::sc_start"() : () -> ()
  %format = emitc.literal "\22sc_main(%d, ...) ran the simulation\\n\22" : !emitc.ptr<!emitc.opaque<"const char">>
  emitc.call_opaque "std::printf"(%format, %argc) : (!emitc.ptr<!emitc.opaque<"const char">>, i32) -> ()
  systemc.cpp.delete %top : !emitc.ptr<!systemc.module<hello()>>
  %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
  systemc.cpp.return %zero : i32
}
