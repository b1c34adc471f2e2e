// RUN: systemc-translate --export-systemc %s -split-input-file -verify-diagnostics

// Blanks and dots become `_` in SystemC object names; two names that come
// out alike would make SystemC rename one (warning W505), and
// sc_find_object would find the other. A process's object name is the IR
// name of its member function. The error is at the rewritten name.
systemc.module @signals () {
  // expected-warning @below {{'systemc.signal' "a b" is named 'a_b_1' in C++}}
  // expected-error @below {{'systemc.signal' "a b" would have the SystemC object name 'a_b', which another port, signal, instance, event, FIFO or process of the module has}}
  %a = systemc.signal "a b" named : !systemc.signal<i32>
  // expected-note @below {{that one is here}}
  %b = systemc.signal "a_b" named : !systemc.signal<i32>
}

// -----

systemc.module @leaf () {}

// expected-note @below {{that one is here}}
systemc.module @ports (%x_y: !systemc.in<i1>) {
  // expected-warning @below {{is named 'x_y_1' in C++}}
  // expected-error @below {{'systemc.instance.decl' "x.y" would have the SystemC object name 'x_y'}}
  %inst = systemc.instance.decl "x.y" @leaf : !systemc.module<leaf()>
}

// -----

systemc.module @process () {
  // expected-warning @below {{is named 'run_now_1' in C++}}
  // expected-error @below {{'systemc.signal' "run now" would have the SystemC object name 'run_now'}}
  %s = systemc.signal "run now" named : !systemc.signal<i32>
  // expected-note @below {{that one is here}}
  %run_now = systemc.func {}
  systemc.ctor {
    systemc.thread %run_now
  }
}

// -----

// SystemC rewrites every white-space character, as the C library tells them
// (a tab, a line feed, ...), not only a blank.
systemc.module @whitespace () {
  // expected-warning @below {{is named 'a_b_1' in C++}}
  // expected-error-re @below {{'systemc.signal' "a{{.}}b" would have the SystemC object name 'a_b'}}
  %a = systemc.signal "a\09b" named : !systemc.signal<i32>
  // expected-note @below {{that one is here}}
  %b = systemc.signal "a_b" named : !systemc.signal<i32>
}

// -----

// A process takes its function's IR name, rewritten as SystemC would.
systemc.module @process_rewritten () {
  // expected-note @below {{that one is here}}
  %s = systemc.signal "a_b" named : !systemc.signal<i32>
  // expected-warning @below {{is named 'a_b_1' in C++}}
  // expected-error @below {{the process of 'systemc.func' "a.b" would have the SystemC object name 'a_b'}}
  %f = systemc.func "a.b" {}
  systemc.ctor {
    systemc.method %f
  }
}
