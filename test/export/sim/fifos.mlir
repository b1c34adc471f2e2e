// A thread that writes five values into a FIFO of three, waiting while it
// is full, and one that reads them with pauses, waiting while it is empty;
// a thread woken by the FIFO's reads; a method that tries three writes a
// clock cycle into a FIFO of two without waiting, and one that tries three
// reads whenever it was written, each told whether it could; the counts of
// what a FIFO holds and has room for. Each process reports what it does with the
// time.
emitc.include <"cstdio">

!text = !emitc.ptr<!emitc.opaque<"const char">>

systemc.cpp.func @report(%what: !text, %value: i32, %count: i32) {
  %now = emitc.call_opaque "sc_core::sc_time_stamp"() : () -> !emitc.opaque<"sc_core::sc_time">
  %str = systemc.cpp.member_access %now dot "to_string" : (!emitc.opaque<"sc_core::sc_time">) -> (() -> !emitc.opaque<"std::string">)
  %s = systemc.cpp.call_indirect %str() : () -> !emitc.opaque<"std::string">
  %chars = systemc.cpp.member_access %s dot "c_str" : (!emitc.opaque<"std::string">) -> (() -> !text)
  %c = systemc.cpp.call_indirect %chars() : () -> !text
  %format = emitc.literal "\"%s %s %d, %d\\n\"" : !text
  emitc.call_opaque "std::printf"(%format, %c, %what, %value, %count) : (!text, !text, !text, i32, i32) -> ()
  systemc.cpp.return
}

systemc.module @fifos (%clk: !systemc.in<i1>) {
  %chars = systemc.fifo depth 3 : !systemc.fifo<i8>
  %words = systemc.fifo "small words" depth 2 : !systemc.fifo<!systemc.uint<12>>
  %next = systemc.cpp.variable : i32

  // Writes 'a' to 'e'; each write reports the value and the room left.
  %producer = systemc.func {
    %a = "emitc.constant"() <{value = 97 : i8}> : () -> i8
    %zero = "emitc.constant"() <{value = 0 : i8}> : () -> i8
    %one = "emitc.constant"() <{value = 1 : i8}> : () -> i8
    %c = systemc.cpp.variable %zero : i8
    systemc.cpp.loop {
      %v = emitc.add %a, %c : (i8, i8) -> i8
      systemc.fifo.write %chars, %v : !systemc.fifo<i8>
      %free = systemc.fifo.num_free %chars : !systemc.fifo<i8>
      %value = systemc.convert %v : (i8) -> i32
      %what = emitc.literal "\"wrote, room\"" : !text
      systemc.cpp.call @report(%what, %value, %free) : (!text, i32, i32) -> ()
      %n = emitc.add %c, %one : (i8, i8) -> i8
      systemc.cpp.assign %c = %n : i8
      %five = "emitc.constant"() <{value = 5 : i8}> : () -> i8
      %done = emitc.cmp eq, %c, %five : (i8, i8) -> i1
      emitc.if %done {
        systemc.cpp.break
      }
    }
  }

  // Reads every 10 ns from 10 ns on; each read reports the value and what
  // is left to read.
  %consumer = systemc.func {
    %ten = "emitc.constant"() <{value = 10 : i32}> : () -> i32
    systemc.cpp.loop {
      systemc.wait.time %ten ns : i32
      %v = systemc.fifo.read %chars : !systemc.fifo<i8>
      %left = systemc.fifo.num_available %chars : !systemc.fifo<i8>
      %value = systemc.convert %v : (i8) -> i32
      %what = emitc.literal "\"read, left\"" : !text
      systemc.cpp.call @report(%what, %value, %left) : (!text, i32, i32) -> ()
    }
  }

  %watcher = systemc.func {
    %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
    %read = systemc.fifo.data_read_event %chars : !systemc.fifo<i8>
    systemc.cpp.loop {
      systemc.wait.event %read
      %free = systemc.fifo.num_free %chars : !systemc.fifo<i8>
      %what = emitc.literal "\"a read freed room\"" : !text
      systemc.cpp.call @report(%what, %zero, %free) : (!text, i32, i32) -> ()
    }
  }

  // Tries three writes at each rising edge.
  %feeder = systemc.func {
    %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
    %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
    %three = "emitc.constant"() <{value = 3 : i32}> : () -> i32
    emitc.for %i = %zero to %three step %one : i32 {
      %w = systemc.convert %next : (i32) -> !systemc.uint<12>
      %ok = systemc.fifo.nb_write %words, %w : !systemc.fifo<!systemc.uint<12>>
      %done = systemc.convert %ok : (i1) -> i32
      %what = emitc.literal "\"nb_write, done\"" : !text
      systemc.cpp.call @report(%what, %next, %done) : (!text, i32, i32) -> ()
      %n = emitc.add %next, %one : (i32, i32) -> i32
      systemc.cpp.assign %next = %n : i32
    }
  }

  // Tries three reads whenever the FIFO was written: the third finds
  // nothing, and its value is zero.
  %poller = systemc.func {
    %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
    %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
    %three = "emitc.constant"() <{value = 3 : i32}> : () -> i32
    emitc.for %i = %zero to %three step %one : i32 {
      %ok, %w = systemc.fifo.nb_read %words : !systemc.fifo<!systemc.uint<12>>
      %done = systemc.convert %ok : (i1) -> i32
      %value = systemc.convert %w : (!systemc.uint<12>) -> i32
      %what = emitc.literal "\"nb_read, done\"" : !text
      systemc.cpp.call @report(%what, %value, %done) : (!text, i32, i32) -> ()
    }
  }

  systemc.ctor {
    %written = systemc.fifo.data_written_event %words : !systemc.fifo<!systemc.uint<12>>
    systemc.thread %producer
    systemc.thread %consumer
    systemc.thread %watcher
    systemc.method %feeder
    systemc.sensitive.pos %clk : !systemc.in<i1>
    systemc.dont_initialize
    systemc.method %poller
    systemc.sensitive.event %written
    systemc.dont_initialize
  }
}
