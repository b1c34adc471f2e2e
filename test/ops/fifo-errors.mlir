// RUN: systemc-opt %s -split-input-file -verify-diagnostics

// A FIFO is a member of a module that holds at least one value (SystemC
// stops at elaboration otherwise).
systemc.module @m () {
  // expected-error @+1 {{'systemc.fifo' op has depth 0, but SystemC stops at elaboration when a FIFO holds no value (E106): the depth is at least 1}}
  %f = systemc.fifo depth 0 : !systemc.fifo<i8>
}

// -----

systemc.module @m () {
  // expected-error @+1 {{'systemc.fifo' op has depth -2}}
  %f = systemc.fifo depth -2 : !systemc.fifo<i8>
}

// -----

systemc.module @m () {
  %g = systemc.func {
    // expected-error @+1 {{'systemc.fifo' op expects parent op 'systemc.module'}}
    %f = systemc.fifo depth 2 : !systemc.fifo<i8>
  }
}

// -----

systemc.module @m () {
  // expected-error @+1 {{'systemc.fifo' op result #0 must be a SystemC sc_fifo<T> channel, but got '!systemc.signal<i8>'}}
  %f = systemc.fifo depth 2 : !systemc.signal<i8>
}

// -----

systemc.module @m () {
  // expected-error @+1 {{'systemc.fifo' op requires attribute 'depth'}}
  %f = "systemc.fifo"() <{name = "f"}> : () -> !systemc.fifo<i8>
}

// -----

// What goes in and out has the FIFO's type.
systemc.module @m () {
  %f = systemc.fifo depth 2 : !systemc.fifo<i8>
  %g = systemc.func {
    // expected-error @+1 {{'systemc.fifo.read' op failed to verify that result is the value type of the FIFO}}
    %v = "systemc.fifo.read"(%f) : (!systemc.fifo<i8>) -> i16
  }
}

// -----

systemc.module @m () {
  %f = systemc.fifo depth 2 : !systemc.fifo<i8>
  %g = systemc.func {
    %v = "emitc.constant"() <{value = 1 : i32}> : () -> i32
    // expected-error @+1 {{'systemc.fifo.nb_write' op failed to verify that value is the value type of the FIFO}}
    %done = "systemc.fifo.nb_write"(%f, %v) : (!systemc.fifo<i8>, i32) -> i1
  }
}

// -----

systemc.module @m (%s: !systemc.in<i8>) {
  %g = systemc.func {
    // expected-error @+1 {{'systemc.fifo.num_free' op operand #0 must be a SystemC sc_fifo<T> channel, but got '!systemc.in<i8>'}}
    %n = "systemc.fifo.num_free"(%s) : (!systemc.in<i8>) -> i32
  }
}

// -----

// A blocking access may wait: only in a thread.
systemc.module @m () {
  %f = systemc.fifo depth 2 : !systemc.fifo<i8>
  %g = systemc.func {
    // expected-error @+1 {{'systemc.fifo.read' op may wait for a value in member function 'g', which is registered as a method process: only a thread can wait}}
    %v = systemc.fifo.read %f : !systemc.fifo<i8>
  }
  systemc.ctor {
    // expected-note @+1 {{registered as a method here}}
    systemc.method %g
  }
}

// -----

systemc.module @m () {
  %f = systemc.fifo depth 2 : !systemc.fifo<i8>
  %g = systemc.func {
    %c = "emitc.constant"() <{value = 1 : i8}> : () -> i8
    %t = "emitc.constant"() <{value = true}> : () -> i1
    emitc.if %t {
      // expected-error @+1 {{'systemc.fifo.write' op may wait for room in member function 'g', which is registered as a method process: only a thread can wait}}
      systemc.fifo.write %f, %c : !systemc.fifo<i8>
    }
  }
  systemc.ctor {
    // expected-note @+1 {{registered as a method here}}
    systemc.method %g
  }
}

// -----

systemc.module @m () {
  %f = systemc.fifo depth 2 : !systemc.fifo<i8>
  systemc.ctor {
    %c = "emitc.constant"() <{value = 1 : i8}> : () -> i8
    // expected-error @+1 {{'systemc.fifo.write' op must be inside a 'systemc.func' that runs as a thread process: only a thread can wait}}
    systemc.fifo.write %f, %c : !systemc.fifo<i8>
  }
}
