// RUN: systemc-opt %s | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -mlir-print-op-generic | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -emit-bytecode | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -verify-roundtrip
// RUN: systemc-opt %s -mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// Clocked threads on either edge of a port and on a signal of bool or
// sc_logic, waiting once or several times; both resets, active high and low,
// on ports of every direction and on a signal, after each kind of process;
// the next trigger of a method.
// CHECK-LABEL: systemc.module @clocked
systemc.module @clocked (%clk: !systemc.in<i1>, %lclk: !systemc.inout<!systemc.logic>, %rst: !systemc.in<i1>, %q: !systemc.out<i1>, %io: !systemc.inout<!hw.typealias<@s::@bit, i1>>) {
  %strobe = systemc.signal : !systemc.signal<i1>
  %step = systemc.func {
    // CHECK: systemc.wait{{$}}
    systemc.wait
    %n = "emitc.constant"() <{value = 3 : i32}> : () -> i32
    // CHECK: systemc.wait.cycles %{{.+}} : i32
    // GENERIC: "systemc.wait.cycles"(%{{.+}}) : (i32) -> ()
    systemc.wait.cycles %n : i32
    // CHECK-NEXT: systemc.wait.cycles %{{.+}} {test.tag} : i32
    systemc.wait.cycles %n {test.tag} : i32
  }
  %update = systemc.func {
    // CHECK: systemc.next_trigger{{$}}
    // GENERIC: "systemc.next_trigger"() : () -> ()
    systemc.next_trigger
    %d = "emitc.constant"() <{value = 2.5 : f64}> : () -> f64
    // CHECK: systemc.next_trigger.time %{{.+}} us : f64
    // GENERIC: "systemc.next_trigger.time"(%{{.+}}) <{unit = 3 : i32}> : (f64) -> ()
    systemc.next_trigger.time %d us : f64
  }
  systemc.ctor {
    // CHECK: systemc.cthread %step, pos %clk : !systemc.in<i1>
    // GENERIC: "systemc.cthread"(%{{.+}}, %{{.+}}) <{edge = 0 : i32}> : (() -> (), !systemc.in<i1>) -> ()
    systemc.cthread %step, pos %clk : !systemc.in<i1>
    // CHECK-NEXT: systemc.reset_signal_is %rst, true : !systemc.in<i1>
    // GENERIC: "systemc.reset_signal_is"(%{{.+}}) <{level = true}> : (!systemc.in<i1>) -> ()
    systemc.reset_signal_is %rst, true : !systemc.in<i1>
    // CHECK-NEXT: systemc.async_reset_signal_is %q, false : !systemc.out<i1>
    // GENERIC: "systemc.async_reset_signal_is"(%{{.+}}) <{level = false}> : (!systemc.out<i1>) -> ()
    systemc.async_reset_signal_is %q, false : !systemc.out<i1>
    // CHECK-NEXT: systemc.cthread %step, neg %lclk {test.tag} : !systemc.inout<!systemc.logic>
    // GENERIC: <{edge = 1 : i32}>
    systemc.cthread %step, neg %lclk {test.tag} : !systemc.inout<!systemc.logic>
    // CHECK-NEXT: systemc.reset_signal_is %io, false : !systemc.inout<!hw.typealias<@s::@bit, i1>>
    systemc.reset_signal_is %io, false : !systemc.inout<!hw.typealias<@s::@bit, i1>>
    // CHECK-NEXT: systemc.cthread %step, pos %strobe : !systemc.signal<i1>
    systemc.cthread %step, pos %strobe : !systemc.signal<i1>
    // CHECK-NEXT: systemc.thread %step
    systemc.thread %step
    // CHECK-NEXT: systemc.async_reset_signal_is %strobe, true {test.tag} : !systemc.signal<i1>
    systemc.async_reset_signal_is %strobe, true {test.tag} : !systemc.signal<i1>
    // CHECK-NEXT: systemc.method %update
    systemc.method %update
    // CHECK-NEXT: systemc.reset_signal_is %rst, true : !systemc.in<i1>
    systemc.reset_signal_is %rst, true : !systemc.in<i1>
    // CHECK-NEXT: systemc.sensitive.pos %clk
    systemc.sensitive.pos %clk : !systemc.in<i1>
    // CHECK-NEXT: systemc.dont_initialize
    systemc.dont_initialize
  }
}
