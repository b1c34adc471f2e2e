// RUN: systemc-translate --export-systemc %s -split-input-file -verify-diagnostics

// C++ copies no event and no FIFO: neither is a variable, a parameter or a
// result.
systemc.module @m () {
  // expected-error @below {{type '!systemc.event' has no C++ form here: C++ copies no sc_event, so an event is a 'systemc.event' of a module or an event of a channel, used where it stands}}
  %e = systemc.cpp.variable : !systemc.event
}

// -----

// expected-error @below {{type '!systemc.fifo<i8>' has no C++ form here: C++ copies no sc_fifo, so a FIFO is a 'systemc.fifo' of a module, used where it stands}}
systemc.cpp.func @take(%f: !systemc.fifo<i8>) {
  systemc.cpp.return
}

// -----

// A FIFO carries what a signal carries.
systemc.module @m () {
  // expected-error @below {{type '!systemc.fifo<f16>' has no C++ form: SystemC cannot trace _Float16, which a port or signal must}}
  %f = systemc.fifo depth 2 : !systemc.fifo<f16>
}

// -----

systemc.module @m () {
  // expected-error @below {{type '!systemc.fifo<!emitc.array<2xi8>>' has no C++ form: a port or signal carries values, and C++ copies no array}}
  %f = systemc.fifo depth 2 : !systemc.fifo<!emitc.array<2xi8>>
}

// -----

// Events and FIFOs have object names among the module's others.
systemc.module @m () {
  // expected-warning @below {{'systemc.event' "a b" is named 'a_b_1' in C++: the name is no C++ identifier}}
  // expected-error @below {{'systemc.event' "a b" would have the SystemC object name 'a_b', which another port, signal, instance, event, FIFO or process of the module has}}
  %e = systemc.event "a b"
  // expected-note @below {{that one is here}}
  %s = systemc.signal "a_b" : !systemc.signal<i32>
}

// -----

systemc.module @m () {
  // expected-warning @below {{'systemc.fifo' "run now" is named 'run_now_1' in C++: the name is no C++ identifier}}
  // expected-error @below {{'systemc.fifo' "run now" would have the SystemC object name 'run_now'}}
  %f = systemc.fifo "run now" depth 2 : !systemc.fifo<i8>
  // expected-note @below {{that one is here}}
  %run_now = systemc.func {}
  systemc.ctor {
    systemc.thread %run_now
  }
}
