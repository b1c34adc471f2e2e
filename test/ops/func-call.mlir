// RUN: systemc-opt %s | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -emit-bytecode | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -mlir-print-op-generic | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -verify-roundtrip

systemc.cpp.func private @add(i32, i32) -> i32
systemc.cpp.func private @tick()

// CHECK-LABEL: systemc.cpp.func @calls(%a: i32, %b: i32, %fn: (i32) -> i32, %proc: () -> ()) -> i32 {
systemc.cpp.func @calls(%a: i32, %b: i32, %fn: (i32) -> i32, %proc: () -> ()) -> i32 {
  // CHECK-NEXT: %[[SUM:.+]] = systemc.cpp.call @add(%a, %b) : (i32, i32) -> i32
  %sum = systemc.cpp.call @add(%a, %b) : (i32, i32) -> i32
  // CHECK-NEXT: systemc.cpp.call @tick() : () -> (){{$}}
  systemc.cpp.call @tick() : () -> ()
  // CHECK-NEXT: systemc.cpp.call @tick() {foo.tag} : () -> ()
  systemc.cpp.call @tick() {foo.tag} : () -> ()
  // CHECK-NEXT: %[[R:.+]] = systemc.cpp.call_indirect %fn(%[[SUM]]) : (i32) -> i32
  %r = systemc.cpp.call_indirect %fn(%sum) : (i32) -> i32
  // CHECK-NEXT: systemc.cpp.call_indirect %proc() {foo.tag} : () -> ()
  systemc.cpp.call_indirect %proc() {foo.tag} : () -> ()
  // CHECK-NEXT: systemc.cpp.return %[[R]] : i32
  systemc.cpp.return %r : i32
}

// Calls inside a module reach functions of the enclosing symbol table.
// CHECK-LABEL: systemc.module @m
// CHECK: %[[V:.+]] = systemc.cpp.variable : i32
// CHECK: systemc.cpp.call @add(%[[V]], %[[V]]) : (i32, i32) -> i32
systemc.module @m() {
  %f = systemc.func {
    %v = systemc.cpp.variable : i32
    %0 = systemc.cpp.call @add(%v, %v) : (i32, i32) -> i32
  }
}
