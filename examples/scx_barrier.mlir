// SystemC's scx_barrier example (2.1/scx_barrier) as IR: three threads of a
// module meet at a barrier, an event and the count of threads still to come,
// which the module holds in place of the example's scx_barrier class. Each
// thread that comes waits on the event; the last one notifies it in the next
// delta cycle and waits too, so that all three go on together and print the
// time, 11 ns, at which the last came. examples/scx_barrier-tb.cpp runs it as
// the example's sc_main does; the trace is the example's own log.

emitc.include <"cstdio">

!text = !emitc.ptr<!emitc.opaque<"const char">>
!time = !emitc.opaque<"sc_core::sc_time">

// The simulation time in the time resolution (picoseconds), as a double.
systemc.cpp.func @stamp() -> f64 {
  %t = emitc.call_opaque "sc_core::sc_time_stamp"() : () -> !time
  %to_double = systemc.cpp.member_access %t dot "to_double" : (!time) -> (() -> f64)
  %d = systemc.cpp.call_indirect %to_double() : () -> f64
  systemc.cpp.return %d : f64
}

systemc.module @X () {
  %m_barrier_event = systemc.event
  %m_thread_n = systemc.cpp.variable : i32

  // The barrier's wait(): the threads wait until the last one has come.
  %barrier_wait = systemc.func {
    %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
    %left = emitc.sub %m_thread_n, %one : (i32, i32) -> i32
    systemc.cpp.assign %m_thread_n = %left : i32
    %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
    %last = emitc.cmp eq, %left, %zero : (i32, i32) -> i1
    emitc.if %last {
      systemc.event.notify.delta %m_barrier_event
    }
    systemc.wait.event %m_barrier_event
  }

  %a = systemc.func {
    %five = "emitc.constant"() <{value = 5.0 : f64}> : () -> f64
    systemc.wait.time %five ns : f64
    systemc.cpp.call_indirect %barrier_wait() : () -> ()
    %t = systemc.cpp.call @stamp() : () -> f64
    %format = emitc.literal "\"%f - a\\n\"" : !text
    emitc.call_opaque "std::printf"(%format, %t) : (!text, f64) -> ()
  }

  %b = systemc.func {
    %eleven = "emitc.constant"() <{value = 11.0 : f64}> : () -> f64
    systemc.wait.time %eleven ns : f64
    systemc.cpp.call_indirect %barrier_wait() : () -> ()
    %t = systemc.cpp.call @stamp() : () -> f64
    %format = emitc.literal "\"%f - b\\n\"" : !text
    emitc.call_opaque "std::printf"(%format, %t) : (!text, f64) -> ()
  }

  %c = systemc.func {
    systemc.cpp.call_indirect %barrier_wait() : () -> ()
    %t = systemc.cpp.call @stamp() : () -> f64
    %format = emitc.literal "\"%f - c\\n\"" : !text
    emitc.call_opaque "std::printf"(%format, %t) : (!text, f64) -> ()
  }

  systemc.ctor {
    systemc.thread %a
    systemc.thread %b
    systemc.thread %c
    %three = "emitc.constant"() <{value = 3 : i32}> : () -> i32
    systemc.cpp.assign %m_thread_n = %three : i32
  }
}
