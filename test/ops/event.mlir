// RUN: systemc-opt %s | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -mlir-print-op-generic | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -emit-bytecode | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -verify-roundtrip
// RUN: systemc-opt %s -mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// Member events under their SSA name and under a name of their own; the
// events of ports and signals; every notification; waits on one, any and
// all events, with a timeout and without; a method's next trigger on them;
// events in static sensitivity.
// CHECK-LABEL: systemc.module @events
systemc.module @events (%clk: !systemc.in<i1>, %data: !systemc.inout<i8>) {
  // CHECK-NEXT: %done = systemc.event{{$}}
  // GENERIC: %{{.+}} = "systemc.event"() <{name = "done"}> : () -> !systemc.event
  %done = systemc.event
  // CHECK-NEXT: %[[READY:.+]] = systemc.event "ready event" {test.tag}{{$}}
  %ready = systemc.event "ready event" {test.tag}
  %level = systemc.signal : !systemc.signal<!systemc.logic>
  %run = systemc.func {
    // CHECK: %[[RISE:.+]] = systemc.signal.posedge_event %clk : !systemc.in<i1>
    // GENERIC: "systemc.signal.posedge_event"(%{{.+}}) : (!systemc.in<i1>) -> !systemc.event
    %rise = systemc.signal.posedge_event %clk : !systemc.in<i1>
    // CHECK-NEXT: %[[FALL:.+]] = systemc.signal.negedge_event %level : !systemc.signal<!systemc.logic>
    %fall = systemc.signal.negedge_event %level : !systemc.signal<!systemc.logic>
    // CHECK-NEXT: %[[CHANGE:.+]] = systemc.signal.value_changed_event %data : !systemc.inout<i8>
    %change = systemc.signal.value_changed_event %data : !systemc.inout<i8>
    // CHECK-NEXT: systemc.event.notify %done{{$}}
    // GENERIC: "systemc.event.notify"(%{{.+}}) : (!systemc.event) -> ()
    systemc.event.notify %done
    // CHECK-NEXT: systemc.event.notify.delta %[[READY]]{{$}}
    systemc.event.notify.delta %ready
    %d = "emitc.constant"() <{value = 2.5 : f64}> : () -> f64
    // CHECK: systemc.event.notify.time %done, %[[D:.+]] ns : f64
    // GENERIC: "systemc.event.notify.time"(%{{.+}}, %{{.+}}) <{unit = 2 : i32}> : (!systemc.event, f64) -> ()
    systemc.event.notify.time %done, %d ns : f64
    // CHECK-NEXT: systemc.event.cancel %done {test.tag}{{$}}
    systemc.event.cancel %done {test.tag}
    // CHECK-NEXT: systemc.wait.event %[[RISE]]{{$}}
    // GENERIC: "systemc.wait.event"(%{{.+}}) <{operandSegmentSizes = array<i32: 1, 0>}> : (!systemc.event) -> ()
    systemc.wait.event %rise
    // CHECK-NEXT: systemc.wait.event %done timeout %[[D]] ns : f64
    // GENERIC: "systemc.wait.event"(%{{.+}}, %{{.+}}) <{operandSegmentSizes = array<i32: 1, 1>, unit = 2 : i32}> : (!systemc.event, f64) -> ()
    systemc.wait.event %done timeout %d ns : f64
    // CHECK-NEXT: %{{.+}} = systemc.event.triggered %done{{$}}
    // GENERIC: "systemc.event.triggered"(%{{.+}}) : (!systemc.event) -> i1
    %late = systemc.event.triggered %done
    // CHECK-NEXT: systemc.wait.any %done, %[[FALL]], %[[CHANGE]]{{$}}
    systemc.wait.any %done, %fall, %change
    // CHECK-NEXT: systemc.wait.all %done, %[[READY]] timeout %[[D]] ms {test.tag} : f64
    systemc.wait.all %done, %ready timeout %d ms {test.tag} : f64
  }
  %update = systemc.func {
    // CHECK: systemc.next_trigger.event %done{{$}}
    systemc.next_trigger.event %done
    %n = "emitc.constant"() <{value = 4 : i32}> : () -> i32
    // CHECK: systemc.next_trigger.any %done, %[[READY]] timeout %{{.+}} ps : i32
    systemc.next_trigger.any %done, %ready timeout %n ps : i32
    // CHECK-NEXT: systemc.next_trigger.all %done, %[[READY]]{{$}}
    systemc.next_trigger.all %done, %ready
    // CHECK-NEXT: systemc.event.triggered %[[READY]]
    %late = systemc.event.triggered %ready
  }
  systemc.ctor {
    %rise = systemc.signal.posedge_event %clk : !systemc.in<i1>
    systemc.thread %run
    // CHECK: systemc.sensitive.event %done, %{{.+}}{{$}}
    // GENERIC: "systemc.sensitive.event"(%{{.+}}, %{{.+}}) : (!systemc.event, !systemc.event) -> ()
    systemc.sensitive.event %done, %rise
    systemc.method %update
    // CHECK: systemc.sensitive.event{{$}}
    systemc.sensitive.event
  }
}
