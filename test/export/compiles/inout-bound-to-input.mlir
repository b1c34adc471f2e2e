// The IR binds an instance's inout port to an input port of its module;
// SystemC binds no sc_inout to an sc_in: an error at the binding, or C++
// that compiles.
// REQUIRES: systemc
// XFAIL: *
// RUN: systemc-translate --export-systemc %s -o %t.h
// RUN: %systemc-cxx -include %t.h

systemc.module @leaf (%p: !systemc.inout<i8>) {}
systemc.module @top (%in: !systemc.in<i8>) {
  %leaf = systemc.instance.decl @leaf : !systemc.module<leaf(p: !systemc.inout<i8>)>
  systemc.ctor {
    systemc.instance.bind_port %leaf["p"] to %in : !systemc.module<leaf(p: !systemc.inout<i8>)>, !systemc.in<i8>
  }
}
