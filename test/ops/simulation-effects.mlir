// RUN: systemc-opt %s -cse | FileCheck %s --check-prefix=CSE
// RUN: systemc-opt %s -canonicalize | FileCheck %s --check-prefix=CANON

// The time changes only while a process waits: two reads in one evaluation
// merge, a wait (or anything else that writes) keeps them apart, and a read
// nothing uses goes. Traces, clocks, trace files and the entry point stay.

// CANON: systemc.trace.file @waves
systemc.trace.file @waves "w" ns

systemc.module @m () {
  // CANON: systemc.clock
  %clk = systemc.clock period 10 ns
  %run = systemc.func {
    // CSE: %[[A:.+]] = systemc.time ns
    %a = systemc.time ns : f64
    // CSE-NOT: systemc.time ns
    %b = systemc.time ns : f64
    // Another unit is another value.
    // CSE: %[[C:.+]] = systemc.time us
    %c = systemc.time us : f64
    // CSE-NEXT: emitc.call_opaque "printf"(%[[A]], %[[A]], %[[C]])
    emitc.call_opaque "printf"(%a, %b, %c) {args = ["%g %g %g", 0 : index, 1 : index, 2 : index]} : (f64, f64, f64) -> ()
    // CSE: systemc.wait
    systemc.wait
    // CSE-NEXT: %[[D:.+]] = systemc.time ns
    %d = systemc.time ns : f64
    // CSE: emitc.call_opaque "printf"(%[[D]])
    emitc.call_opaque "printf"(%d) {args = ["%g", 0 : index]} : (f64) -> ()
    // CSE: systemc.stop
    systemc.stop
    // CSE-NEXT: %[[E:.+]] = systemc.time ns
    %e = systemc.time ns : f64
    emitc.call_opaque "printf"(%e) {args = ["%g", 0 : index]} : (f64) -> ()
    // CANON-NOT: systemc.time ps
    %unused = systemc.time ps : f64
  }
  systemc.ctor {
    systemc.thread %run
    systemc.sensitive.pos %clk : !systemc.signal<i1>
    // CANON: systemc.trace @waves, %clk
    // CANON-NEXT: systemc.trace @waves, %clk
    systemc.trace @waves, %clk : !systemc.signal<i1>
    systemc.trace @waves, %clk : !systemc.signal<i1>
  }
}

// CANON: systemc.main @m
systemc.main @m
