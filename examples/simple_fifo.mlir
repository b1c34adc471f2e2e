// SystemC's simple_fifo example as IR: a producer that writes a sentence one
// character at a time into a FIFO of ten, and a consumer that reads and
// prints each, with <1> or <9> where one or nine are left to read. Both wait
// while the FIFO is full or empty. The example's FIFO is its own channel
// class with its own events; here it is SystemC's sc_fifo, which behaves
// alike, a member of the module whose threads share it: the dialect's ports
// are signal ports (sc_in, sc_out, sc_inout), so the FIFO has no port
// through which a producer and a consumer of their own would reach it.
// examples/simple_fifo-tb.cpp runs it as the example's sc_main does; the
// trace is the example's own log.

emitc.include <"cstdio">

!text = !emitc.ptr<!emitc.opaque<"const char">>

systemc.module @top () {
  %fifo_inst = systemc.fifo "Fifo1" depth 10 : !systemc.fifo<i8>

  %producer = systemc.func {
    %sentence = emitc.literal "\"Visit www.accellera.org and see what SystemC can do for you today!\\n\"" : !text
    %str = systemc.cpp.variable %sentence : !text
    systemc.cpp.loop {
      %at = emitc.dereference %str : !text
      %char = emitc.load %at : !emitc.lvalue<!emitc.opaque<"const char">>
      %c = emitc.cast %char : !emitc.opaque<"const char"> to i8
      %nul = "emitc.constant"() <{value = 0 : i8}> : () -> i8
      %end = emitc.cmp eq, %c, %nul : (i8, i8) -> i1
      emitc.if %end {
        systemc.cpp.break
      }
      systemc.fifo.write %fifo_inst, %c : !systemc.fifo<i8>
      %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
      %next = emitc.add %str, %one : (!text, i32) -> !text
      systemc.cpp.assign %str = %next : !text
    }
  }

  %consumer = systemc.func {
    %lines = emitc.literal "\"\\n\\n\"" : !text
    emitc.call_opaque "std::printf"(%lines) : (!text) -> ()
    systemc.cpp.loop {
      %c = systemc.fifo.read %fifo_inst : !systemc.fifo<i8>
      %char = emitc.literal "\"%c\"" : !text
      emitc.call_opaque "std::printf"(%char, %c) : (!text, i8) -> ()
      %left = systemc.fifo.num_available %fifo_inst : !systemc.fifo<i8>
      %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
      %is_one = emitc.cmp eq, %left, %one : (i32, i32) -> i1
      emitc.if %is_one {
        %mark = emitc.literal "\"<1>\"" : !text
        emitc.call_opaque "std::printf"(%mark) : (!text) -> ()
      }
      %nine = "emitc.constant"() <{value = 9 : i32}> : () -> i32
      %is_nine = emitc.cmp eq, %left, %nine : (i32, i32) -> i1
      emitc.if %is_nine {
        %mark = emitc.literal "\"<9>\"" : !text
        emitc.call_opaque "std::printf"(%mark) : (!text) -> ()
      }
    }
  }

  systemc.ctor {
    systemc.thread %producer
    systemc.thread %consumer
  }
}
