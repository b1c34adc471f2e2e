// RUN: systemc-translate --export-systemc %s -split-input-file -verify-diagnostics

// SC_CTHREAD takes a port's event finder, or a signal, which it clocks on
// its rising edge: the falling edge of a signal has no C++ form.
systemc.module @m (%clk: !systemc.in<i1>) {
  %s = systemc.signal : !systemc.signal<i1>
  %f = systemc.func {}
  systemc.ctor {
    // expected-error @below {{clocks a thread on the falling edge of a signal, which SC_CTHREAD cannot: it takes a signal's rising edge, or a port's edge through its event finder (clk.neg()); bind the clock to an input port}}
    systemc.cthread %f, neg %s : !systemc.signal<i1>
  }
}

// -----

// A loop is a statement: in a body, neither in a class nor at file scope.
systemc.module @m () {
  // expected-error @below {{'systemc.cpp.loop' has no C++ form in a module body, where a class holds members only}}
  systemc.cpp.loop {
  }
}

// -----

// expected-error @below {{'systemc.cpp.loop' is a statement: its place is a body, not the file scope}}
systemc.cpp.loop {
}
