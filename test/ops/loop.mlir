// RUN: systemc-opt %s | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -mlir-print-op-generic | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -emit-bytecode | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -verify-roundtrip
// RUN: systemc-opt %s -mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// A thread's endless loop, left from an `emitc.if` in it and started over
// from another, with a loop nested in it whose exits are its own; a free
// function loops too.
// CHECK-LABEL: systemc.module @loops
systemc.module @loops (%clk: !systemc.in<i1>, %valid: !systemc.in<i1>) {
  %run = systemc.func {
    // CHECK: systemc.cpp.loop {
    // GENERIC: "systemc.cpp.loop"() ({
    systemc.cpp.loop {
      // CHECK-NEXT: systemc.wait
      systemc.wait
      %v = systemc.signal.read %valid : !systemc.in<i1>
      // CHECK: emitc.if
      emitc.if %v {
        // CHECK-NEXT: systemc.cpp.break{{$}}
        // GENERIC: "systemc.cpp.break"() : () -> ()
        systemc.cpp.break
      }
      // CHECK: systemc.cpp.loop attributes {test.tag} {
      systemc.cpp.loop attributes {test.tag} {
        // CHECK-NEXT: systemc.cpp.continue {test.tag}{{$}}
        // GENERIC: "systemc.cpp.continue"() {test.tag} : () -> ()
        systemc.cpp.continue {test.tag}
      }
    }
  }
  systemc.ctor {
    systemc.thread %run
    systemc.sensitive.pos %clk : !systemc.in<i1>
  }
}

// CHECK-LABEL: systemc.cpp.func @count
systemc.cpp.func @count(%n: i32) -> i32 {
  %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
  %i = systemc.cpp.variable %zero : i32
  // CHECK: {{(systemc\.)?}}cpp.loop {
  systemc.cpp.loop {
    %done = emitc.cmp ge, %i, %n : (i32, i32) -> i1
    emitc.if %done {
      systemc.cpp.break
    }
    %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
    %next = emitc.add %i, %one : (i32, i32) -> i32
    systemc.cpp.assign %i = %next : i32
  }
  systemc.cpp.return %i : i32
}

// A method's loop ends when something leaves it.
// CHECK-LABEL: systemc.module @search
systemc.module @search (%a: !systemc.in<i8>) {
  %look = systemc.func {
    // CHECK: systemc.cpp.loop
    systemc.cpp.loop {
      emitc.if %true {
        systemc.cpp.loop {
          systemc.cpp.break
        }
        systemc.cpp.continue
      } else {
        systemc.cpp.break
      }
    }
  }
  %true = "emitc.constant"() <{value = true}> : () -> i1
  systemc.ctor {
    systemc.method %look
  }
}
