// RUN: systemc-opt %s -split-input-file -verify-diagnostics

// A clocked thread runs a member function of its module on a clock edge.
systemc.module @m (%clk: !systemc.in<i1>) {
  %f = systemc.func {}
  systemc.ctor {
    // expected-error @+1 {{custom op 'systemc.cthread' expected string or keyword containing one of the following enum values for attribute 'edge' [pos, neg]}}
    systemc.cthread %f, both %clk : !systemc.in<i1>
  }
}

// -----

systemc.module @m (%clk: !systemc.in<i8>) {
  %f = systemc.func {}
  systemc.ctor {
    // expected-error @+1 {{'systemc.cthread' op operand #1 must be a SystemC sc_in<T>, sc_inout<T> or sc_signal<T> type carrying i1 or !systemc.logic, but got '!systemc.in<i8>'}}
    systemc.cthread %f, pos %clk : !systemc.in<i8>
  }
}

// -----

systemc.module @m (%clk: !systemc.out<i1>) {
  %f = systemc.func {}
  systemc.ctor {
    // expected-error @+1 {{'systemc.cthread' op operand #1 must be a SystemC sc_in<T>, sc_inout<T> or sc_signal<T> type carrying i1 or !systemc.logic, but got '!systemc.out<i1>'}}
    systemc.cthread %f, pos %clk : !systemc.out<i1>
  }
}

// -----

systemc.module @m (%clk: !systemc.in<i1>) {
  %f = systemc.func {
    // expected-error @+1 {{'systemc.cthread' op expects parent op 'systemc.ctor'}}
    systemc.cthread %f, pos %clk : !systemc.in<i1>
  }
}

// -----

systemc.module @m (%clk: !systemc.in<i1>) {
  systemc.ctor {
    %h = systemc.cpp.variable : () -> ()
    // expected-error @+1 {{'systemc.cthread' op runs a 'systemc.func' of its module, whose result the handle must be}}
    systemc.cthread %h, pos %clk : !systemc.in<i1>
  }
}

// -----

// A reset is a bool channel of the process registered last.
systemc.module @m (%rst: !systemc.in<!systemc.logic>) {
  %f = systemc.func {}
  systemc.ctor {
    systemc.thread %f
    // expected-error @+1 {{'systemc.reset_signal_is' op operand #0 must be a SystemC sc_in<T>, sc_out<T>, sc_inout<T> or sc_signal<T> type carrying i1, but got '!systemc.in<!systemc.logic>'}}
    systemc.reset_signal_is %rst, true : !systemc.in<!systemc.logic>
  }
}

// -----

systemc.module @m (%rst: !systemc.in<i1>) {
  %f = systemc.func {}
  systemc.ctor {
    // expected-error @+1 {{'systemc.async_reset_signal_is' op must follow a 'systemc.method', 'systemc.thread' or 'systemc.cthread' in its constructor: it applies to the process registered last}}
    systemc.async_reset_signal_is %rst, true : !systemc.in<i1>
    systemc.thread %f
  }
}

// -----

systemc.module @m (%rst: !systemc.in<i1>) {
  %f = systemc.func {}
  systemc.ctor {
    systemc.thread %f
    // expected-error @+1 {{'systemc.reset_signal_is' op requires attribute 'level'}}
    "systemc.reset_signal_is"(%rst) : (!systemc.in<i1>) -> ()
  }
}

// -----

// Waiting several times is waiting: not in a method, and at least once
// (SystemC stops at wait(0)).
systemc.module @m () {
  %f = systemc.func {
    %n = "emitc.constant"() <{value = 2 : i32}> : () -> i32
    // expected-error @+1 {{'systemc.wait.cycles' op waits in member function 'f', which is registered as a method process: only a thread can wait}}
    systemc.wait.cycles %n : i32
  }
  systemc.ctor {
    // expected-note @+1 {{registered as a method here}}
    systemc.method %f
  }
}

// -----

systemc.module @m () {
  %f = systemc.func {
    %n = "emitc.constant"() <{value = 0 : i32}> : () -> i32
    // expected-error @+1 {{'systemc.wait.cycles' op waits 0 times, which SystemC stops the simulation at (E525): wait(n) takes n above 0}}
    systemc.wait.cycles %n : i32
  }
}

// -----

systemc.module @m () {
  %f = systemc.func {
    %n = "emitc.constant"() <{value = -3 : i32}> : () -> i32
    // expected-error @+1 {{'systemc.wait.cycles' op waits -3 times}}
    systemc.wait.cycles %n : i32
  }
}

// -----

systemc.module @m () {
  %f = systemc.func {
    %n = "emitc.constant"() <{value = 2 : i64}> : () -> i64
    // expected-error @+1 {{'systemc.wait.cycles' op operand #0 must be 32-bit signless integer, but got 'i64'}}
    "systemc.wait.cycles"(%n) : (i64) -> ()
  }
}

// -----

// Only a method has a next trigger: a thread or a clocked thread waits.
systemc.module @m (%clk: !systemc.in<i1>) {
  %f = systemc.func {
    %c = systemc.signal.read %clk : !systemc.in<i1>
    emitc.if %c {
      // expected-error @+1 {{'systemc.next_trigger' op sets the next trigger of member function 'f', which is registered as a thread process: only a method has a next trigger, a thread waits}}
      systemc.next_trigger
    }
  }
  systemc.ctor {
    systemc.method %f
    // expected-note @+1 {{registered as a clocked thread here}}
    systemc.cthread %f, pos %clk : !systemc.in<i1>
  }
}

// -----

systemc.module @m () {
  %f = systemc.func {
    %d = "emitc.constant"() <{value = 1 : i32}> : () -> i32
    // expected-error @+1 {{'systemc.next_trigger.time' op sets the next trigger of member function 'f', which is registered as a thread process}}
    systemc.next_trigger.time %d ns : i32
  }
  systemc.ctor {
    // expected-note @+1 {{registered as a thread here}}
    systemc.thread %f
  }
}

// -----

systemc.module @m () {
  systemc.ctor {
    // expected-error @+1 {{'systemc.next_trigger' op must be inside a 'systemc.func' that runs as a method process: only a method has a next trigger}}
    systemc.next_trigger
  }
}

// -----

// SystemC has no time below zero: a negative one becomes an enormous one.
systemc.module @m () {
  %f = systemc.func {
    %d = "emitc.constant"() <{value = -2 : i32}> : () -> i32
    // expected-error @+1 {{'systemc.next_trigger.time' op takes a negative time (-2 ns), which sc_core::sc_time cannot hold: SystemC makes an enormous time of it}}
    systemc.next_trigger.time %d ns : i32
  }
}

// -----

systemc.module @m () {
  %f = systemc.func {
    %d = "emitc.constant"() <{value = -0.5 : f64}> : () -> f64
    // expected-error @+1 {{'systemc.wait.time' op takes a negative time (-0.5 us)}}
    systemc.wait.time %d us : f64
  }
}
