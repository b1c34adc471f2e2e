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
  %flag = systemc.signal : !systemc.signal<i1>
  %run = systemc.func {
    // CSE: %[[A:.+]] = systemc.time ns
    %a = systemc.time ns : f64
    %b = systemc.time ns : f64
    // Another unit is another value.
    // CSE-NEXT: %[[C:.+]] = systemc.time us
    %c = systemc.time us : f64
    // CSE-NEXT: systemc.wait
    systemc.wait
    // CSE-NEXT: %[[D:.+]] = systemc.time ns
    %d = systemc.time ns : f64
    // A write changes a channel only at its next update: no time passes.
    %s = systemc.signal.read %clk : !systemc.signal<i1>
    systemc.signal.write %flag, %s : !systemc.signal<i1>
    %again = systemc.time ns : f64
    // CSE-NOT: systemc.time
    // CSE: emitc.call_opaque "printf"(%[[A]], %[[A]], %[[C]], %[[D]], %[[D]])
    emitc.call_opaque "printf"(%a, %b, %c, %d, %again) {args = ["%g %g %g %g %g", 0 : index, 1 : index, 2 : index, 3 : index, 4 : index]} : (f64, f64, f64, f64, f64) -> ()
    // CSE-NEXT: %[[E:.+]] = systemc.time ns
    %e = systemc.time ns : f64
    // CSE-NEXT: systemc.stop
    systemc.stop
    // CSE-NEXT: %[[F:.+]] = systemc.time ns
    %f = systemc.time ns : f64
    // CSE-NEXT: emitc.call_opaque "printf"(%[[E]], %[[F]])
    emitc.call_opaque "printf"(%e, %f) {args = ["%g %g", 0 : index, 1 : index]} : (f64, f64) -> ()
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
