// RUN: systemc-opt %s -split-input-file -verify-diagnostics

// An event is a member of a module, with a name.
systemc.module @m () {
  %f = systemc.func {
    // expected-error @+1 {{'systemc.event' op expects parent op 'systemc.module'}}
    %e = systemc.event
  }
}

// -----

systemc.module @m () {
  // expected-error @+1 {{'systemc.event' op 'name' attribute must not be empty}}
  %e = systemc.event ""
}

// -----

// expected-note @+2 {{in module '@m'}}
// expected-note @+1 {{'done' first defined here}}
systemc.module @m (%done: !systemc.in<i1>) {
  // expected-error @+1 {{redefines name 'done'}}
  %done_0 = systemc.event "done"
}

// -----

// Only a member event is notified: a channel's events are the channel's.
systemc.module @m (%clk: !systemc.in<i1>) {
  %f = systemc.func {
    %e = systemc.signal.posedge_event %clk : !systemc.in<i1>
    // expected-error @+1 {{'systemc.event.notify.delta' op notifies an event of a channel, which only the channel notifies: a process notifies a 'systemc.event'}}
    systemc.event.notify.delta %e
  }
}

// -----

systemc.module @m () {
  %chars = systemc.fifo depth 2 : !systemc.fifo<i8>
  %f = systemc.func {
    %e = systemc.fifo.data_read_event %chars : !systemc.fifo<i8>
    // expected-error @+1 {{'systemc.event.cancel' op notifies an event of a channel, which only the channel notifies}}
    systemc.event.cancel %e
  }
}

// -----

// Nothing runs during elaboration to see an immediate notification, which
// SystemC refuses there (E521).
systemc.module @m () {
  %done = systemc.event
  systemc.ctor {
    // expected-error @+1 {{'systemc.event.notify' op notifies at once in a constructor, which SystemC does not allow during elaboration (E521): notify in a delta cycle or after a time instead}}
    systemc.event.notify %done
  }
}

// -----

// A channel's events: edges only where the channel has them.
systemc.module @m (%v: !systemc.in<i8>) {
  %f = systemc.func {
    // expected-error @+1 {{'systemc.signal.posedge_event' op operand #0 must be a SystemC sc_in<T>, sc_inout<T> or sc_signal<T> type carrying i1 or !systemc.logic, but got '!systemc.in<i8>'}}
    %e = systemc.signal.posedge_event %v : !systemc.in<i8>
  }
}

// -----

systemc.module @m (%q: !systemc.out<i8>) {
  %f = systemc.func {
    // expected-error @+1 {{'systemc.signal.value_changed_event' op operand #0 must be a SystemC sc_in<T> type or a SystemC sc_inout<T> type or a SystemC sc_signal<T> type, but got '!systemc.out<i8>'}}
    %e = systemc.signal.value_changed_event %q : !systemc.out<i8>
  }
}

// -----

// A wait on events is a wait: only in a thread.
systemc.module @m () {
  %done = systemc.event
  %f = systemc.func {
    // expected-error @+1 {{'systemc.wait.any' op waits in member function 'f', which is registered as a method process: only a thread can wait}}
    systemc.wait.any %done, %done
  }
  systemc.ctor {
    // expected-note @+1 {{registered as a method here}}
    systemc.method %f
  }
}

// -----

systemc.module @m () {
  %done = systemc.event
  systemc.ctor {
    // expected-error @+1 {{'systemc.wait.event' op must be inside a 'systemc.func' that runs as a thread process: only a thread can wait}}
    systemc.wait.event %done
  }
}

// -----

// How many events a wait takes, and a timeout with its unit.
systemc.module @m () {
  %done = systemc.event
  %f = systemc.func {
    // expected-error @+1 {{'systemc.wait.event' op takes one event, but has 2; several are waited on with '.any' or '.all'}}
    systemc.wait.event %done, %done
  }
}

// -----

systemc.module @m () {
  %f = systemc.func {
    // expected-error @+1 {{'systemc.wait.all' op takes at least one event: SystemC stops the simulation at an empty event list}}
    "systemc.wait.all"() <{operandSegmentSizes = array<i32: 0, 0>}> : () -> ()
  }
}

// -----

systemc.module @m () {
  %done = systemc.event
  %f = systemc.func {
    %d = "emitc.constant"() <{value = 1 : i32}> : () -> i32
    // expected-error @+1 {{'systemc.wait.any' op takes a timeout with its unit, and a unit only with a timeout}}
    "systemc.wait.any"(%done, %d) <{operandSegmentSizes = array<i32: 1, 1>}> : (!systemc.event, i32) -> ()
  }
}

// -----

systemc.module @m () {
  %done = systemc.event
  %f = systemc.func {
    // expected-error @+1 {{'systemc.next_trigger.event' op takes a timeout with its unit, and a unit only with a timeout}}
    "systemc.next_trigger.event"(%done) <{operandSegmentSizes = array<i32: 1, 0>, unit = 2 : i32}> : (!systemc.event) -> ()
  }
}

// -----

systemc.module @m () {
  %done = systemc.event
  %f = systemc.func {
    %d = systemc.cpp.variable : i128
    // expected-error @+1 {{'systemc.wait.event' op operand #1 must be integer of at most 64 bits or 32-bit float or 64-bit float, but got 'i128'}}
    systemc.wait.event %done timeout %d ns : i128
  }
}

// -----

// Only a method has a next trigger.
systemc.module @m () {
  %done = systemc.event
  %f = systemc.func {
    // expected-error @+1 {{'systemc.next_trigger.all' op sets the next trigger of member function 'f', which is registered as a thread process: only a method has a next trigger, a thread waits}}
    systemc.next_trigger.all %done, %done
  }
  systemc.ctor {
    // expected-note @+1 {{registered as a thread here}}
    systemc.thread %f
  }
}

// -----

systemc.module @m () {
  %done = systemc.event
  systemc.ctor {
    // expected-error @+1 {{'systemc.event.triggered' op must be inside a 'systemc.func': it asks about the process that runs it}}
    %late = systemc.event.triggered %done
  }
}

// -----

// Static sensitivity applies to the process registered last.
systemc.module @m () {
  %done = systemc.event
  systemc.ctor {
    // expected-error @+1 {{'systemc.sensitive.event' op must follow a 'systemc.method', 'systemc.thread' or 'systemc.cthread' in its constructor: it applies to the process registered last}}
    systemc.sensitive.event %done
  }
}

// -----

systemc.module @m () {
  %done = systemc.event
  %f = systemc.func {
    // expected-error @+1 {{'systemc.sensitive.event' op expects parent op 'systemc.ctor'}}
    systemc.sensitive.event %done
  }
}

// -----

systemc.module @m () {
  %done = systemc.event
  %f = systemc.func {
    %d = "emitc.constant"() <{value = -1 : i64}> : () -> i64
    // expected-error @+1 {{'systemc.event.notify.time' op takes a negative time (-1 ps)}}
    systemc.event.notify.time %done, %d ps : i64
    // Unsigned, the same bits are a time.
    %u = "emitc.constant"() <{value = 4294967295 : ui32}> : () -> ui32
    systemc.event.notify.time %done, %u ps : ui32
  }
}

// -----

systemc.module @m () {
  %done = systemc.event
  %f = systemc.func {
    %d = "emitc.constant"() <{value = -3.0 : f32}> : () -> f32
    // expected-error @+1 {{'systemc.wait.any' op takes a negative time (-3 ms)}}
    systemc.wait.any %done timeout %d ms : f32
  }
}
