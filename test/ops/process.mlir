// RUN: systemc-opt %s | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -mlir-print-op-generic | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -emit-bytecode | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -verify-roundtrip
// RUN: systemc-opt %s -mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// Edge sensitivity of input and inout ports and signals of bool and sc_logic
// (also behind a type alias), `dont_initialize`, every kind of wait in a
// thread (also nested in a loop and in a function registered twice as a
// thread), and the end of the simulation in a method and a free function.
// CHECK-LABEL: systemc.module @clocked
systemc.module @clocked (%clk: !systemc.in<i1>, %io: !systemc.inout<!systemc.logic>, %en: !systemc.in<!hw.typealias<@s::@bit, i1>>, %out: !systemc.out<i8>) {
  // CHECK-NEXT: %strobe = systemc.signal : !systemc.signal<i1>
  %strobe = systemc.signal : !systemc.signal<i1>
  %level = systemc.signal : !systemc.signal<!systemc.logic>
  // CHECK: %run = systemc.func {
  %run = systemc.func {
    // CHECK-NEXT: systemc.wait{{$}}
    // GENERIC: "systemc.wait"() : () -> ()
    systemc.wait
    // CHECK-NEXT: systemc.wait {test.tag}{{$}}
    systemc.wait {test.tag}
    // CHECK-NEXT: %[[D:.+]] = "emitc.constant"
    %d = "emitc.constant"() <{value = 2.5 : f64}> : () -> f64
    // CHECK-NEXT: systemc.wait.time %[[D]] ns : f64
    // GENERIC: "systemc.wait.time"(%{{.+}}) <{unit = 2 : i32}> : (f64) -> ()
    systemc.wait.time %d ns : f64
    %n = "emitc.constant"() <{value = 3 : i32}> : () -> i32
    // CHECK: systemc.wait.time %{{.+}} fs : i32
    systemc.wait.time %n fs : i32
    // CHECK-NEXT: systemc.wait.time %{{.+}} ps : i32
    systemc.wait.time %n ps : i32
    // CHECK-NEXT: systemc.wait.time %{{.+}} us {test.tag} : i32
    systemc.wait.time %n us {test.tag} : i32
    // CHECK-NEXT: systemc.wait.time %{{.+}} ms : i32
    systemc.wait.time %n ms : i32
    // CHECK-NEXT: systemc.wait.time %{{.+}} s : i32
    // GENERIC: "systemc.wait.time"(%{{.+}}) <{unit = 5 : i32}> : (i32) -> ()
    systemc.wait.time %n s : i32
    // CHECK-NEXT: systemc.wait.pos %clk : !systemc.in<i1>
    // GENERIC: "systemc.wait.pos"(%{{.+}}) : (!systemc.in<i1>) -> ()
    systemc.wait.pos %clk : !systemc.in<i1>
    // CHECK-NEXT: systemc.wait.neg %io : !systemc.inout<!systemc.logic>
    systemc.wait.neg %io : !systemc.inout<!systemc.logic>
    // CHECK-NEXT: systemc.wait.pos %level : !systemc.signal<!systemc.logic>
    systemc.wait.pos %level : !systemc.signal<!systemc.logic>
    // CHECK-NEXT: systemc.wait.neg %en {test.tag} : !systemc.in<!hw.typealias<@s::@bit, i1>>
    systemc.wait.neg %en {test.tag} : !systemc.in<!hw.typealias<@s::@bit, i1>>
    %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
    %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
    // CHECK: emitc.for
    emitc.for %i = %zero to %n step %one : i32 {
      // CHECK-NEXT: systemc.wait.pos %strobe : !systemc.signal<i1>
      systemc.wait.pos %strobe : !systemc.signal<i1>
    }
  }
  // CHECK: %done = systemc.func {
  %done = systemc.func {
    // CHECK-NEXT: systemc.stop{{$}}
    // GENERIC: "systemc.stop"() : () -> ()
    systemc.stop
    %v = systemc.signal.read %clk : !systemc.in<i1>
    emitc.if %v {
      // CHECK: systemc.stop {test.tag}{{$}}
      systemc.stop {test.tag}
    }
  }
  // CHECK: systemc.ctor {
  systemc.ctor {
    // CHECK-NEXT: systemc.thread %run
    systemc.thread %run
    // CHECK-NEXT: systemc.sensitive.pos %clk, %io, %strobe, %level, %en : !systemc.in<i1>, !systemc.inout<!systemc.logic>, !systemc.signal<i1>, !systemc.signal<!systemc.logic>, !systemc.in<!hw.typealias<@s::@bit, i1>>
    // GENERIC: "systemc.sensitive.pos"(%{{.+}}, %{{.+}}, %{{.+}}, %{{.+}}, %{{.+}}) : (!systemc.in<i1>, !systemc.inout<!systemc.logic>, !systemc.signal<i1>, !systemc.signal<!systemc.logic>, !systemc.in<!hw.typealias<@s::@bit, i1>>) -> ()
    systemc.sensitive.pos %clk, %io, %strobe, %level, %en : !systemc.in<i1>, !systemc.inout<!systemc.logic>, !systemc.signal<i1>, !systemc.signal<!systemc.logic>, !systemc.in<!hw.typealias<@s::@bit, i1>>
    // CHECK-NEXT: systemc.dont_initialize{{$}}
    // GENERIC: "systemc.dont_initialize"() : () -> ()
    systemc.dont_initialize
    // CHECK-NEXT: systemc.thread %run
    systemc.thread %run
    // CHECK-NEXT: systemc.sensitive.neg %clk : !systemc.in<i1>
    // GENERIC: "systemc.sensitive.neg"(%{{.+}}) : (!systemc.in<i1>) -> ()
    systemc.sensitive.neg %clk : !systemc.in<i1>
    // CHECK-NEXT: systemc.sensitive.pos{{$}}
    systemc.sensitive.pos
    // CHECK-NEXT: systemc.sensitive.neg {test.tag}{{$}}
    systemc.sensitive.neg {test.tag}
    // CHECK-NEXT: systemc.dont_initialize {test.tag}{{$}}
    systemc.dont_initialize {test.tag}
    // CHECK-NEXT: systemc.method %done
    systemc.method %done
    // CHECK-NEXT: systemc.sensitive %strobe : !systemc.signal<i1>
    systemc.sensitive %strobe : !systemc.signal<i1>
  }
}

// A free function stops the simulation too (its body prints the dialect's
// operations without their prefix).
// CHECK-LABEL: systemc.cpp.func @finish
// CHECK-NEXT: {{^ *(systemc\.)?}}stop{{$}}
systemc.cpp.func @finish() {
  systemc.stop
  systemc.cpp.return
}
