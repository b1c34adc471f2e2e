// RUN: systemc-translate --export-systemc %s -split-input-file -verify-diagnostics

// A clock is a member like a signal: a C++ name that is not its IR name is
// warned about, and its object name is its IR name with `_` for blanks and
// dots, so two that come out alike are an error at the rewritten one.
systemc.module @clocks () {
  // expected-warning @below {{'systemc.clock' "a b" is named 'a_b_1' in C++: the name is no C++ identifier}}
  // expected-error @below {{'systemc.clock' "a b" would have the SystemC object name 'a_b', which another port, signal, instance, event, FIFO or process of the module has}}
  %a = systemc.clock "a b" period 10 ns
  // expected-note @below {{that one is here}}
  %b = systemc.signal "a_b" : !systemc.signal<i1>
}

// -----

// The entry point elaborates the top module with its ports bound: an
// instance that leaves one unbound is an error, as it would stop SystemC.
!leaf = !systemc.module<leaf(a: !systemc.in<i1>)>
systemc.module @leaf (%a: !systemc.in<i1>) {}
systemc.module @top () {
  // expected-error @below {{'systemc.instance.decl' "l" leaves port 'a' of module 'leaf' unbound}}
  %l = systemc.instance.decl @leaf : !leaf
}
systemc.main @top
