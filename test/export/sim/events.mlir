// Member events notified at once, in the next delta cycle and after a time,
// a notification cancelled and given again; a thread that waits on one
// event, on all and on any of several, with timeouts that run out and that
// do not; a thread that waits on the edges and changes of ports and
// signals; a method whose next trigger is an event, any or all of several,
// or a timeout, and whose static sensitivity is events; one sensitive to a
// port's rising edge and a signal's. Each process reports what it does with
// the time.
emitc.include <"cstdio">

!text = !emitc.ptr<!emitc.opaque<"const char">>

systemc.cpp.func @report(%what: !text, %value: i32) {
  %now = emitc.call_opaque "sc_core::sc_time_stamp"() : () -> !emitc.opaque<"sc_core::sc_time">
  %str = systemc.cpp.member_access %now dot "to_string" : (!emitc.opaque<"sc_core::sc_time">) -> (() -> !emitc.opaque<"std::string">)
  %s = systemc.cpp.call_indirect %str() : () -> !emitc.opaque<"std::string">
  %chars = systemc.cpp.member_access %s dot "c_str" : (!emitc.opaque<"std::string">) -> (() -> !text)
  %c = systemc.cpp.call_indirect %chars() : () -> !text
  %format = emitc.literal "\"%s %s %d\\n\"" : !text
  emitc.call_opaque "std::printf"(%format, %c, %what, %value) : (!text, !text, !text, i32) -> ()
  systemc.cpp.return
}

systemc.module @events (%clk: !systemc.in<i1>, %data: !systemc.in<i8>, %strobe: !systemc.in<i1>) {
  %done = systemc.event
  %ready = systemc.event
  %a = systemc.event
  %b = systemc.event
  %flag = systemc.signal : !systemc.signal<i1>
  %runs = systemc.cpp.variable : i32

  %notifier = systemc.func {
    %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
    %true = "emitc.constant"() <{value = true}> : () -> i1
    %false = "emitc.constant"() <{value = false}> : () -> i1
    %two = "emitc.constant"() <{value = 2 : i32}> : () -> i32
    %three = "emitc.constant"() <{value = 3 : i32}> : () -> i32
    %five = "emitc.constant"() <{value = 5 : i32}> : () -> i32
    %ten = "emitc.constant"() <{value = 10 : i32}> : () -> i32
    systemc.wait.time %five ns : i32
    %now = emitc.literal "\"notify done now\"" : !text
    systemc.cpp.call @report(%now, %zero) : (!text, i32) -> ()
    systemc.event.notify %done
    systemc.signal.write %flag, %true : !systemc.signal<i1>
    systemc.wait.time %five ns : i32
    systemc.event.notify.delta %ready
    systemc.signal.write %flag, %false : !systemc.signal<i1>
    systemc.wait.time %five ns : i32
    systemc.event.notify.time %done, %ten ns : i32
    systemc.wait.time %two ns : i32
    %cancel = emitc.literal "\"cancel and notify done in 3 ns\"" : !text
    systemc.cpp.call @report(%cancel, %zero) : (!text, i32) -> ()
    systemc.event.cancel %done
    systemc.event.notify.time %done, %three ns : i32
    %thirteen = "emitc.constant"() <{value = 13 : i32}> : () -> i32
    systemc.wait.time %thirteen ns : i32
    systemc.event.notify %a
    systemc.wait.time %five ns : i32
    systemc.event.notify.delta %b
    %late = "emitc.constant"() <{value = 28 : i32}> : () -> i32
    systemc.wait.time %late ns : i32
    systemc.event.notify %done
    systemc.wait.time %two ns : i32
    systemc.event.notify %a
  }

  %waiter = systemc.func {
    %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
    %ten = "emitc.constant"() <{value = 10 : i32}> : () -> i32
    systemc.wait.event %done
    %w1 = emitc.literal "\"woke on done\"" : !text
    systemc.cpp.call @report(%w1, %zero) : (!text, i32) -> ()
    systemc.wait.event %ready
    %w2 = emitc.literal "\"woke on ready\"" : !text
    systemc.cpp.call @report(%w2, %zero) : (!text, i32) -> ()
    systemc.wait.event %done
    systemc.cpp.call @report(%w1, %zero) : (!text, i32) -> ()
    systemc.wait.all %a, %b
    %w3 = emitc.literal "\"woke on a and b\"" : !text
    systemc.cpp.call @report(%w3, %zero) : (!text, i32) -> ()
    systemc.wait.event %done timeout %ten ns : i32
    %t1 = systemc.event.triggered %done
    %o1 = systemc.convert %t1 : (i1) -> i32
    %w4 = emitc.literal "\"woke on done or 10 ns, done\"" : !text
    systemc.cpp.call @report(%w4, %o1) : (!text, i32) -> ()
    %thirty = "emitc.constant"() <{value = 30.0 : f64}> : () -> f64
    systemc.wait.any %done, %b timeout %thirty ns : f64
    %t2 = systemc.event.triggered %done
    %o2 = systemc.convert %t2 : (i1) -> i32
    %w5 = emitc.literal "\"woke on done, b or 30 ns, done\"" : !text
    systemc.cpp.call @report(%w5, %o2) : (!text, i32) -> ()
  }

  %edges = systemc.func {
    %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
    %rise = systemc.signal.posedge_event %clk : !systemc.in<i1>
    %fall = systemc.signal.negedge_event %flag : !systemc.signal<i1>
    %change = systemc.signal.value_changed_event %data : !systemc.in<i8>
    %tick = systemc.signal.negedge_event %clk : !systemc.in<i1>
    %flagged = systemc.signal.value_changed_event %flag : !systemc.signal<i1>
    systemc.wait.event %rise
    %e1 = emitc.literal "\"clk rose\"" : !text
    systemc.cpp.call @report(%e1, %zero) : (!text, i32) -> ()
    systemc.wait.event %fall
    %e2 = emitc.literal "\"flag fell\"" : !text
    systemc.cpp.call @report(%e2, %zero) : (!text, i32) -> ()
    systemc.wait.event %change
    %v = systemc.signal.read %data : !systemc.in<i8>
    %d = systemc.convert %v : (i8) -> i32
    %e3 = emitc.literal "\"data changed to\"" : !text
    systemc.cpp.call @report(%e3, %d) : (!text, i32) -> ()
    systemc.wait.any %tick, %flagged
    %e4 = emitc.literal "\"clk fell or flag changed\"" : !text
    systemc.cpp.call @report(%e4, %zero) : (!text, i32) -> ()
  }

  // Runs on `a` or a change of `data`, then on what each run names next.
  %trigger = systemc.func {
    %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
    %next = emitc.add %runs, %one : (i32, i32) -> i32
    systemc.cpp.assign %runs = %next : i32
    %late = systemc.event.triggered %a
    %l = systemc.convert %late : (i1) -> i32
    %what = emitc.literal "\"trigger run, a\"" : !text
    systemc.cpp.call @report(%what, %l) : (!text, i32) -> ()
    emitc.switch %runs : i32
    case 1 {
      systemc.next_trigger.event %b
      emitc.yield
    }
    case 2 {
      %five = "emitc.constant"() <{value = 5 : i32}> : () -> i32
      systemc.next_trigger.any %done, %ready timeout %five ns : i32
      emitc.yield
    }
    case 4 {
      systemc.next_trigger.all %done, %a
      emitc.yield
    }
    default {
      emitc.yield
    }
  }

  %ticker = systemc.func {
    %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
    %what = emitc.literal "\"strobe or flag rose\"" : !text
    systemc.cpp.call @report(%what, %zero) : (!text, i32) -> ()
  }

  systemc.ctor {
    %change = systemc.signal.value_changed_event %data : !systemc.in<i8>
    %rise = systemc.signal.posedge_event %strobe : !systemc.in<i1>
    %flagged = systemc.signal.posedge_event %flag : !systemc.signal<i1>
    systemc.thread %notifier
    systemc.thread %waiter
    systemc.thread %edges
    systemc.method %trigger
    systemc.sensitive.event %a, %change
    systemc.dont_initialize
    systemc.method %ticker
    systemc.sensitive.event %rise, %flagged
    systemc.dont_initialize
  }
}
