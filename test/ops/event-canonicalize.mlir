// RUN: systemc-opt %s -cse -canonicalize | FileCheck %s
// RUN: systemc-opt %s -emit-bytecode | systemc-opt -cse -canonicalize | FileCheck %s

// A channel's events are the same each time: CSE merges them and an unused
// one goes. Notifications stay, twice where they are there twice, but
// change nothing this evaluation reads: reads still merge across them
// (`event.triggered`, a FIFO's count). A wait on events lets other
// processes run: nothing read before it stands in for what is read after
// it. An empty event sensitivity goes.
// CHECK-LABEL: systemc.module @events
// CHECK:       %run = systemc.func {
// CHECK-NEXT:    %[[RISE:.+]] = systemc.signal.posedge_event %clk : !systemc.in<i1>
// CHECK-NEXT:    systemc.wait.any %[[RISE]], %[[RISE]]
// CHECK-NEXT:    systemc.wait.event %[[RISE]]
// CHECK-NEXT:    %[[LATE:.+]] = systemc.event.triggered %done
// CHECK-NEXT:    systemc.event.notify %done
// CHECK-NEXT:    systemc.event.notify %done
// CHECK-NEXT:    systemc.event.notify.delta %done
// CHECK-NEXT:    systemc.event.notify.delta %done
// CHECK-NEXT:    systemc.event.cancel %done
// CHECK-NEXT:    systemc.event.cancel %done
// CHECK-NEXT:    %[[N:.+]] = systemc.fifo.num_available %chars
// CHECK-NEXT:    systemc.event.notify.delta %done
// CHECK-NEXT:    emitc.add %[[N]], %[[N]]
// CHECK-NEXT:    %[[AB:.+]] = emitc.logical_and %[[LATE]], %[[LATE]]
// CHECK-NEXT:    %[[ABC:.+]] = emitc.logical_and %[[AB]], %[[LATE]]
// CHECK-NEXT:    systemc.wait.event %done
// CHECK-NEXT:    %[[AFTER:.+]] = systemc.event.triggered %done
// CHECK-NEXT:    %[[ALL:.+]] = emitc.logical_and %[[ABC]], %[[AFTER]]
// CHECK-NEXT:    systemc.signal.write %late, %[[ALL]]
// CHECK:       systemc.ctor {
// CHECK-NEXT:    systemc.thread %run
// CHECK-NEXT:    systemc.sensitive.event %done
// CHECK-NEXT:    systemc.sensitive.event %done
// CHECK-NEXT:  }
systemc.module @events (%clk: !systemc.in<i1>, %late: !systemc.out<i1>, %count: !systemc.out<i32>) {
  %done = systemc.event
  %chars = systemc.fifo depth 4 : !systemc.fifo<i8>
  %run = systemc.func {
    %r1 = systemc.signal.posedge_event %clk : !systemc.in<i1>
    %r2 = systemc.signal.posedge_event %clk : !systemc.in<i1>
    %unused = systemc.signal.negedge_event %clk : !systemc.in<i1>
    systemc.wait.any %r1, %r2
    systemc.wait.event %r1
    %a = systemc.event.triggered %done
    %b = systemc.event.triggered %done
    %dead = systemc.event.triggered %done
    systemc.event.notify %done
    systemc.event.notify %done
    %c = systemc.event.triggered %done
    systemc.event.notify.delta %done
    systemc.event.notify.delta %done
    systemc.event.cancel %done
    systemc.event.cancel %done
    %n1 = systemc.fifo.num_available %chars : !systemc.fifo<i8>
    systemc.event.notify.delta %done
    %n2 = systemc.fifo.num_available %chars : !systemc.fifo<i8>
    %sum = emitc.add %n1, %n2 : (i32, i32) -> i32
    %t = emitc.logical_and %a, %b : i1, i1
    %u = emitc.logical_and %t, %c : i1, i1
    systemc.wait.event %done
    %e = systemc.event.triggered %done
    %v = emitc.logical_and %u, %e : i1, i1
    systemc.signal.write %late, %v : !systemc.out<i1>
    systemc.signal.write %count, %sum : !systemc.out<i32>
  }
  systemc.ctor {
    systemc.thread %run
    systemc.sensitive.event
    systemc.sensitive.event %done
    systemc.sensitive.event %done
  }
}

// A channel's reads merge across what only changes what the kernel runs
// later (a notification, a next trigger), not across what lets other
// processes run (a wait on an event, a FIFO access that may wait).
// CHECK-LABEL: systemc.module @reads
// CHECK:       %[[A:.+]] = systemc.signal.read %in
// CHECK-NEXT:  systemc.event.notify %done
// CHECK-NEXT:  systemc.wait.event %done
// CHECK-NEXT:  %[[C:.+]] = systemc.signal.read %in
// CHECK-NEXT:  %[[X:.+]] = systemc.fifo.read %chars
// CHECK-NEXT:  %[[D:.+]] = systemc.signal.read %in
// CHECK-NEXT:  systemc.next_trigger
// CHECK-NEXT:  systemc.signal.write %out, %[[A]]
// CHECK-NEXT:  systemc.signal.write %out, %[[A]]
// CHECK-NEXT:  systemc.signal.write %out, %[[C]]
// CHECK-NEXT:  systemc.signal.write %out, %[[D]]
// CHECK-NEXT:  systemc.signal.write %out, %[[D]]
// CHECK-NEXT:  systemc.signal.write %out, %[[X]]
systemc.module @reads (%in: !systemc.in<i8>, %out: !systemc.out<i8>) {
  %done = systemc.event
  %chars = systemc.fifo depth 2 : !systemc.fifo<i8>
  %run = systemc.func {
    %a = systemc.signal.read %in : !systemc.in<i8>
    systemc.event.notify %done
    %b = systemc.signal.read %in : !systemc.in<i8>
    systemc.wait.event %done
    %c = systemc.signal.read %in : !systemc.in<i8>
    %x = systemc.fifo.read %chars : !systemc.fifo<i8>
    %d = systemc.signal.read %in : !systemc.in<i8>
    systemc.next_trigger
    %e = systemc.signal.read %in : !systemc.in<i8>
    systemc.signal.write %out, %a : !systemc.out<i8>
    systemc.signal.write %out, %b : !systemc.out<i8>
    systemc.signal.write %out, %c : !systemc.out<i8>
    systemc.signal.write %out, %d : !systemc.out<i8>
    systemc.signal.write %out, %e : !systemc.out<i8>
    systemc.signal.write %out, %x : !systemc.out<i8>
  }
}
