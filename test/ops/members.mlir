// RUN: systemc-opt %s | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -mlir-print-op-generic | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -emit-bytecode | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -verify-roundtrip

// CHECK-LABEL: systemc.module @members
systemc.module @members (%clk: !systemc.in<i1>) {
  // CHECK-NEXT: %update = systemc.func {
  // CHECK-NEXT: }
  %update = systemc.func {}
  // CHECK-NEXT: %run = systemc.func attributes {test.hint} {
  %run = systemc.func attributes {test.hint} {
    // CHECK-NEXT: systemc.signal.read %clk
    %0 = systemc.signal.read %clk : !systemc.in<i1>
  }
  // An explicit name that differs from the result's SSA name.
  // CHECK: %my_func = systemc.func "my func" {
  %f = systemc.func "my func" {}
  // CHECK: systemc.ctor {
  // CHECK-NEXT: systemc.method %update
  // CHECK-NEXT: systemc.thread %run
  // CHECK-NEXT: systemc.method %update {test.hint}
  // CHECK-NEXT: }
  systemc.ctor {
    systemc.method %update
    systemc.thread %run
    systemc.method %update {test.hint}
  }
  // An empty constructor or destructor keeps its block.
  // CHECK-NEXT: systemc.ctor attributes {test.second} {
  // CHECK-NEXT: }
  systemc.ctor attributes {test.second} {}
  // CHECK-NEXT: systemc.cpp.destructor {
  // CHECK-NEXT: }
  systemc.cpp.destructor {}
}

// Process registrations have no parent restriction.
// CHECK-LABEL: func.func @registration
// CHECK-NEXT: systemc.method %arg0
// CHECK-NEXT: systemc.thread %arg0
func.func @registration(%f: () -> ()) {
  systemc.method %f
  systemc.thread %f
  return
}

// A handle behind a type alias writes its type, which the text could not
// give otherwise; the plain function type is never written.
// CHECK-LABEL: func.func @aliased_handle
// CHECK-NEXT: systemc.method %arg0 : !hw.typealias<@s::@handle, () -> ()>
// CHECK-NEXT: systemc.thread %arg0 {test.hint} : !hw.typealias<@s::@handle, () -> ()>
// CHECK-NEXT: systemc.method %arg1{{$}}
func.func @aliased_handle(%h: !hw.typealias<@s::@handle, () -> ()>, %f: () -> ()) {
  systemc.method %h : !hw.typealias<@s::@handle, () -> ()>
  systemc.thread %h {test.hint} : !hw.typealias<@s::@handle, () -> ()>
  systemc.method %f : () -> ()
  return
}
