// Every binding the verifier allows either compiles against SystemC or is an
// error at the binding: an instance's inout port bound to an input port of
// its module is the one SystemC refuses (an sc_inout binds to nothing it
// cannot write).
// REQUIRES: systemc
// RUN: systemc-translate --export-systemc %s -split-input-file -verify-diagnostics
// RUN: split-file %s %t
// RUN: systemc-translate --export-systemc %t/allowed.mlir -o %t/allowed.h
// RUN: %systemc-cxx -include %t/allowed.h

systemc.module @leaf (%p: !systemc.inout<i8>) {}
systemc.module @top (%in: !systemc.in<i8>) {
  %leaf = systemc.instance.decl @leaf : !systemc.module<leaf(p: !systemc.inout<i8>)>
  systemc.ctor {
    // expected-error @below {{binds inout port 'p' of module 'leaf' to an input port of its parent, which SystemC does not: an sc_inout binds to a signal or to an inout or output port}}
    systemc.instance.bind_port %leaf["p"] to %in : !systemc.module<leaf(p: !systemc.inout<i8>)>, !systemc.in<i8>
  }
}

// -----

//--- allowed.mlir
// An input binds to every channel kind but an output (which the verifier
// refuses), an inout and an output to an inout, an output or a signal.
systemc.module @leaf (%i: !systemc.in<i8>, %io: !systemc.inout<i8>, %o: !systemc.out<i8>) {}
systemc.module @top (%in: !systemc.in<i8>, %inout: !systemc.inout<i8>, %out: !systemc.out<i8>) {
  %s = systemc.signal : !systemc.signal<i8>
  %a = systemc.instance.decl @leaf : !systemc.module<leaf(i: !systemc.in<i8>, io: !systemc.inout<i8>, o: !systemc.out<i8>)>
  %b = systemc.instance.decl @leaf : !systemc.module<leaf(i: !systemc.in<i8>, io: !systemc.inout<i8>, o: !systemc.out<i8>)>
  %c = systemc.instance.decl @leaf : !systemc.module<leaf(i: !systemc.in<i8>, io: !systemc.inout<i8>, o: !systemc.out<i8>)>
  systemc.ctor {
    systemc.instance.bind_port %a["i"] to %in : !systemc.module<leaf(i: !systemc.in<i8>, io: !systemc.inout<i8>, o: !systemc.out<i8>)>, !systemc.in<i8>
    systemc.instance.bind_port %a["io"] to %inout : !systemc.module<leaf(i: !systemc.in<i8>, io: !systemc.inout<i8>, o: !systemc.out<i8>)>, !systemc.inout<i8>
    systemc.instance.bind_port %a["o"] to %out : !systemc.module<leaf(i: !systemc.in<i8>, io: !systemc.inout<i8>, o: !systemc.out<i8>)>, !systemc.out<i8>
    systemc.instance.bind_port %b["i"] to %inout : !systemc.module<leaf(i: !systemc.in<i8>, io: !systemc.inout<i8>, o: !systemc.out<i8>)>, !systemc.inout<i8>
    systemc.instance.bind_port %b["io"] to %out : !systemc.module<leaf(i: !systemc.in<i8>, io: !systemc.inout<i8>, o: !systemc.out<i8>)>, !systemc.out<i8>
    systemc.instance.bind_port %b["o"] to %inout : !systemc.module<leaf(i: !systemc.in<i8>, io: !systemc.inout<i8>, o: !systemc.out<i8>)>, !systemc.inout<i8>
    systemc.instance.bind_port %c["i"] to %s : !systemc.module<leaf(i: !systemc.in<i8>, io: !systemc.inout<i8>, o: !systemc.out<i8>)>, !systemc.signal<i8>
    systemc.instance.bind_port %c["io"] to %s : !systemc.module<leaf(i: !systemc.in<i8>, io: !systemc.inout<i8>, o: !systemc.out<i8>)>, !systemc.signal<i8>
    systemc.instance.bind_port %c["o"] to %s : !systemc.module<leaf(i: !systemc.in<i8>, io: !systemc.inout<i8>, o: !systemc.out<i8>)>, !systemc.signal<i8>
  }
}
