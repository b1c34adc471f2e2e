// RUN: systemc-translate --export-systemc %s -split-input-file -verify-diagnostics

// A clock's object name is its IR name with `_` for blanks and dots, as a
// signal's is: two that come out alike are an error at the rewritten one.
systemc.module @clocks () {
  // expected-error @below {{'systemc.clock' "a b" would have the SystemC object name 'a_b', which another port, signal, instance or process of the module has}}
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
