// Clocked threads on both edges of a port and on the rising edge of a
// signal, a thread and methods, with synchronous and asynchronous resets
// active high and low; waits for one and several clock cycles, endless loops
// left with break and started over with continue, and a method's next
// trigger after a time and on its static sensitivity. Each process reports
// what it does with the time.
emitc.include <"cstdio">

systemc.cpp.func @report(%what: !emitc.ptr<!emitc.opaque<"const char">>, %value: i32) {
  %now = emitc.call_opaque "sc_core::sc_time_stamp"() : () -> !emitc.opaque<"sc_core::sc_time">
  %text = systemc.cpp.member_access %now dot "to_string" : (!emitc.opaque<"sc_core::sc_time">) -> (() -> !emitc.opaque<"std::string">)
  %s = systemc.cpp.call_indirect %text() : () -> !emitc.opaque<"std::string">
  %chars = systemc.cpp.member_access %s dot "c_str" : (!emitc.opaque<"std::string">) -> (() -> !emitc.ptr<!emitc.opaque<"const char">>)
  %c = systemc.cpp.call_indirect %chars() : () -> !emitc.ptr<!emitc.opaque<"const char">>
  %format = emitc.literal "\"%s %s %d\\n\"" : !emitc.ptr<!emitc.opaque<"const char">>
  emitc.call_opaque "std::printf"(%format, %c, %what, %value) : (!emitc.ptr<!emitc.opaque<"const char">>, !emitc.ptr<!emitc.opaque<"const char">>, !emitc.ptr<!emitc.opaque<"const char">>, i32) -> ()
  systemc.cpp.return
}

systemc.module @clocked (%clk: !systemc.in<i1>, %rst: !systemc.in<i1>, %nrst: !systemc.in<i1>) {
  %slow = systemc.signal : !systemc.signal<i1>
  %later = systemc.cpp.variable : i1

  // Counts rising edges from its reset on; at the second it waits two more.
  %sync_count = systemc.func {
    %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
    %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
    %top = emitc.literal "\"sync from the top\"" : !emitc.ptr<!emitc.opaque<"const char">>
    systemc.cpp.call @report(%top, %zero) : (!emitc.ptr<!emitc.opaque<"const char">>, i32) -> ()
    %n = systemc.cpp.variable %zero : i32
    systemc.cpp.loop {
      systemc.wait
      %next = emitc.add %n, %one : (i32, i32) -> i32
      systemc.cpp.assign %n = %next : i32
      %tick = emitc.literal "\"sync\"" : !emitc.ptr<!emitc.opaque<"const char">>
      systemc.cpp.call @report(%tick, %n) : (!emitc.ptr<!emitc.opaque<"const char">>, i32) -> ()
      %two = "emitc.constant"() <{value = 2 : i32}> : () -> i32
      %second = emitc.cmp eq, %n, %two : (i32, i32) -> i1
      emitc.if %second {
        systemc.wait.cycles %two : i32
        %waited = emitc.literal "\"sync two cycles later\"" : !emitc.ptr<!emitc.opaque<"const char">>
        systemc.cpp.call @report(%waited, %n) : (!emitc.ptr<!emitc.opaque<"const char">>, i32) -> ()
      }
    }
  }

  // Reports each falling edge; its reset acts at once.
  %async_count = systemc.func {
    %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
    %top = emitc.literal "\"async from the top\"" : !emitc.ptr<!emitc.opaque<"const char">>
    systemc.cpp.call @report(%top, %zero) : (!emitc.ptr<!emitc.opaque<"const char">>, i32) -> ()
    systemc.cpp.loop {
      systemc.wait
      %v = systemc.signal.read %rst : !systemc.in<i1>
      %r = systemc.convert %v : (i1) -> i32
      %tick = emitc.literal "\"async fall, rst\"" : !emitc.ptr<!emitc.opaque<"const char">>
      systemc.cpp.call @report(%tick, %r) : (!emitc.ptr<!emitc.opaque<"const char">>, i32) -> ()
    }
  }

  // Halves the clock into a signal, which clocks the next thread.
  %divide = systemc.func {
    systemc.cpp.loop {
      systemc.wait
      %v = systemc.signal.read %slow : !systemc.signal<i1>
      %t = "emitc.constant"() <{value = true}> : () -> i1
      %nv = emitc.bitwise_xor %v, %t : (i1, i1) -> i1
      systemc.signal.write %slow, %nv : !systemc.signal<i1>
    }
  }
  %slow_count = systemc.func {
    %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
    %n = systemc.cpp.variable %zero : i32
    systemc.cpp.loop {
      systemc.wait
      %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
      %next = emitc.add %n, %one : (i32, i32) -> i32
      systemc.cpp.assign %n = %next : i32
      %tick = emitc.literal "\"slow rise\"" : !emitc.ptr<!emitc.opaque<"const char">>
      systemc.cpp.call @report(%tick, %n) : (!emitc.ptr<!emitc.opaque<"const char">>, i32) -> ()
    }
  }

  // Reports the even rising edges it sees from its reset (active low) on,
  // and ends after the fourth.
  %evens = systemc.func {
    %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
    %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
    %top = emitc.literal "\"evens from the top\"" : !emitc.ptr<!emitc.opaque<"const char">>
    systemc.cpp.call @report(%top, %zero) : (!emitc.ptr<!emitc.opaque<"const char">>, i32) -> ()
    %i = systemc.cpp.variable %zero : i32
    systemc.cpp.loop {
      systemc.wait
      %next = emitc.add %i, %one : (i32, i32) -> i32
      systemc.cpp.assign %i = %next : i32
      %odd = emitc.bitwise_and %i, %one : (i32, i32) -> i32
      %isodd = emitc.cast %odd : i32 to i1
      emitc.if %isodd {
        systemc.cpp.continue
      }
      %even = emitc.literal "\"evens\"" : !emitc.ptr<!emitc.opaque<"const char">>
      systemc.cpp.call @report(%even, %i) : (!emitc.ptr<!emitc.opaque<"const char">>, i32) -> ()
      %four = "emitc.constant"() <{value = 4 : i32}> : () -> i32
      %done = emitc.cmp ge, %i, %four : (i32, i32) -> i1
      emitc.if %done {
        systemc.cpp.break
      }
    }
    %end = emitc.literal "\"evens ends\"" : !emitc.ptr<!emitc.opaque<"const char">>
    systemc.cpp.call @report(%end, %i) : (!emitc.ptr<!emitc.opaque<"const char">>, i32) -> ()
  }

  // Runs at rising edges, and at once when its reset rises.
  %watch = systemc.func {
    %v = systemc.signal.read %rst : !systemc.in<i1>
    %r = systemc.convert %v : (i1) -> i32
    %what = emitc.literal "\"method, rst\"" : !emitc.ptr<!emitc.opaque<"const char">>
    systemc.cpp.call @report(%what, %r) : (!emitc.ptr<!emitc.opaque<"const char">>, i32) -> ()
  }

  // Runs at a falling edge, then 15 ns later, in turn.
  %pace = systemc.func {
    %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
    %what = emitc.literal "\"pace\"" : !emitc.ptr<!emitc.opaque<"const char">>
    systemc.cpp.call @report(%what, %zero) : (!emitc.ptr<!emitc.opaque<"const char">>, i32) -> ()
    %t = "emitc.constant"() <{value = true}> : () -> i1
    %flip = emitc.bitwise_xor %later, %t : (i1, i1) -> i1
    systemc.cpp.assign %later = %flip : i1
    emitc.if %later {
      %fifteen = "emitc.constant"() <{value = 15 : i32}> : () -> i32
      systemc.next_trigger.time %fifteen ns : i32
    } else {
      systemc.next_trigger
    }
  }

  systemc.ctor {
    systemc.cthread %sync_count, pos %clk : !systemc.in<i1>
    systemc.reset_signal_is %rst, true : !systemc.in<i1>
    systemc.cthread %async_count, neg %clk : !systemc.in<i1>
    systemc.async_reset_signal_is %rst, true : !systemc.in<i1>
    systemc.cthread %divide, pos %clk : !systemc.in<i1>
    systemc.cthread %slow_count, pos %slow : !systemc.signal<i1>
    systemc.thread %evens
    systemc.sensitive.pos %clk : !systemc.in<i1>
    systemc.reset_signal_is %nrst, false : !systemc.in<i1>
    systemc.method %watch
    systemc.sensitive.pos %clk : !systemc.in<i1>
    systemc.async_reset_signal_is %rst, true : !systemc.in<i1>
    systemc.dont_initialize
    systemc.method %pace
    systemc.sensitive.neg %clk : !systemc.in<i1>
    systemc.dont_initialize
  }
}
