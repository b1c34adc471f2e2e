// RUN: systemc-opt %s -split-input-file -verify-diagnostics

// Edges exist on input and inout ports and signals of bool or sc_logic only.
systemc.module @m (%clk: !systemc.in<i1>, %q: !systemc.out<i1>) {
  %f = systemc.func {}
  systemc.ctor {
    systemc.method %f
    // expected-error @+1 {{'systemc.sensitive.pos' op operand #1 must be variadic of a SystemC sc_in<T>, sc_inout<T> or sc_signal<T> type carrying i1 or !systemc.logic, but got '!systemc.out<i1>'}}
    systemc.sensitive.pos %clk, %q : !systemc.in<i1>, !systemc.out<i1>
  }
}

// -----

systemc.module @m () {
  %s = systemc.signal : !systemc.signal<i8>
  %f = systemc.func {}
  systemc.ctor {
    systemc.method %f
    // expected-error @+1 {{'systemc.sensitive.neg' op operand #0 must be variadic of a SystemC sc_in<T>, sc_inout<T> or sc_signal<T> type carrying i1 or !systemc.logic, but got '!systemc.signal<i8>'}}
    systemc.sensitive.neg %s : !systemc.signal<i8>
  }
}

// -----

systemc.module @m (%v: !systemc.in<!systemc.lv<1>>) {
  %f = systemc.func {}
  systemc.ctor {
    systemc.thread %f
    // expected-error @+1 {{'systemc.sensitive.pos' op operand #0 must be variadic of a SystemC sc_in<T>, sc_inout<T> or sc_signal<T> type carrying i1 or !systemc.logic, but got '!systemc.in<!systemc.lv<1>>'}}
    systemc.sensitive.pos %v : !systemc.in<!systemc.lv<1>>
  }
}

// -----

// They apply to the process registered last, so one must come before.
systemc.module @m (%clk: !systemc.in<i1>) {
  %f = systemc.func {}
  systemc.ctor {
    // expected-error @+1 {{'systemc.sensitive.pos' op must follow a 'systemc.method', 'systemc.thread' or 'systemc.cthread' in its constructor: it applies to the process registered last}}
    systemc.sensitive.pos %clk : !systemc.in<i1>
    systemc.method %f
  }
}

// -----

systemc.module @m () {
  systemc.ctor {
    // expected-error @+1 {{'systemc.sensitive.neg' op must follow a 'systemc.method', 'systemc.thread' or 'systemc.cthread' in its constructor}}
    systemc.sensitive.neg
  }
}

// -----

systemc.module @m () {
  systemc.ctor {
    // expected-error @+1 {{'systemc.dont_initialize' op must follow a 'systemc.method', 'systemc.thread' or 'systemc.cthread' in its constructor: it applies to the process registered last}}
    systemc.dont_initialize
  }
}

// -----

systemc.module @m (%clk: !systemc.in<i1>) {
  %f = systemc.func {
    // expected-error @+1 {{'systemc.sensitive.pos' op expects parent op 'systemc.ctor'}}
    systemc.sensitive.pos %clk : !systemc.in<i1>
  }
}

// -----

systemc.module @m () {
  %f = systemc.func {
    // expected-error @+1 {{'systemc.dont_initialize' op expects parent op 'systemc.ctor'}}
    systemc.dont_initialize
  }
}

// -----

// Only a thread waits: a method that does is an error at the wait, with a
// note at its registration, wherever in the function the wait stands.
systemc.module @m (%clk: !systemc.in<i1>) {
  %f = systemc.func {
    %c = systemc.signal.read %clk : !systemc.in<i1>
    emitc.if %c {
      // expected-error @+1 {{'systemc.wait' op waits in member function 'f', which is registered as a method process: only a thread can wait}}
      systemc.wait
    }
  }
  systemc.ctor {
    systemc.thread %f
    // expected-note @+1 {{registered as a method here}}
    systemc.method %f
  }
}

// -----

systemc.module @m (%clk: !systemc.in<i1>) {
  %f = systemc.func {
    %d = "emitc.constant"() <{value = 1 : i32}> : () -> i32
    // expected-error @+1 {{'systemc.wait.time' op waits in member function 'f', which is registered as a method process}}
    systemc.wait.time %d ns : i32
  }
  systemc.ctor {
    // expected-note @+1 {{registered as a method here}}
    systemc.method %f
  }
}

// -----

systemc.module @m (%clk: !systemc.in<i1>) {
  %f = systemc.func {
    // expected-error @+1 {{'systemc.wait.pos' op waits in member function 'f', which is registered as a method process}}
    systemc.wait.pos %clk : !systemc.in<i1>
  }
  systemc.ctor {
    // expected-note @+1 {{registered as a method here}}
    systemc.method %f
  }
}

// -----

systemc.module @m () {
  systemc.ctor {
    // expected-error @+1 {{'systemc.wait' op must be inside a 'systemc.func' that runs as a thread process: only a thread can wait}}
    systemc.wait
  }
}

// -----

systemc.cpp.func @f(%x: !systemc.in<i1>) {
  // expected-error @+1 {{'systemc.wait.neg' op must be inside a 'systemc.func' that runs as a thread process}}
  "systemc.wait.neg"(%x) : (!systemc.in<i1>) -> ()
  systemc.cpp.return
}

// -----

systemc.module @m (%q: !systemc.out<i1>) {
  %f = systemc.func {
    // expected-error @+1 {{'systemc.wait.pos' op operand #0 must be a SystemC sc_in<T>, sc_inout<T> or sc_signal<T> type carrying i1 or !systemc.logic, but got '!systemc.out<i1>'}}
    systemc.wait.pos %q : !systemc.out<i1>
  }
}

// -----

systemc.module @m () {
  %f = systemc.func {
    %d = "emitc.constant"() <{value = 1.0 : f16}> : () -> f16
    // expected-error @+1 {{'systemc.wait.time' op operand #0 must be integer of at most 64 bits or 32-bit float or 64-bit float, but got 'f16'}}
    systemc.wait.time %d ns : f16
  }
}

// -----

// A delay converts to double: no wider integer does.
systemc.module @m () {
  %f = systemc.func {
    %d = systemc.cpp.variable : i65
    // expected-error @+1 {{'systemc.wait.time' op operand #0 must be integer of at most 64 bits or 32-bit float or 64-bit float, but got 'i65'}}
    systemc.wait.time %d ns : i65
  }
}

// -----

systemc.module @m () {
  %f = systemc.func {
    %d = "emitc.constant"() <{value = 1.0 : f64}> : () -> f64
    // expected-error @+1 {{custom op 'systemc.wait.time' expected string or keyword containing one of the following enum values for attribute 'unit' [fs, ps, ns, us, ms, s]}}
    systemc.wait.time %d minutes : f64
  }
}

// -----

systemc.module @m () {
  %f = systemc.func {
    %d = "emitc.constant"() <{value = 1.0 : f64}> : () -> f64
    // expected-error @+1 {{invalid properties {unit = 6 : i32} for op systemc.wait.time: Invalid attribute `unit` in property conversion: 6 : i32}}
    "systemc.wait.time"(%d) <{unit = 6 : i32}> : (f64) -> ()
  }
}

// -----

systemc.module @m () {
  %f = systemc.func {
    %d = "emitc.constant"() <{value = 1.0 : f64}> : () -> f64
    // expected-error @+1 {{'systemc.wait.time' op requires attribute 'unit'}}
    "systemc.wait.time"(%d) : (f64) -> ()
  }
}

// -----

// The simulation stops from something that runs while it does.
systemc.module @m () {
  systemc.ctor {
    // expected-error @+1 {{'systemc.stop' op must be inside a 'systemc.func' or a 'systemc.cpp.func', which run while the simulation does}}
    systemc.stop
  }
}

// -----

// expected-error @+1 {{'systemc.stop' op must be inside a 'systemc.func' or a 'systemc.cpp.func'}}
systemc.stop
