// RUN: systemc-opt %s | FileCheck %s
// RUN: systemc-opt %s | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -mlir-print-op-generic | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -emit-bytecode | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -verify-roundtrip
// RUN: systemc-opt %s | systemc-opt -mlir-print-op-generic | FileCheck %s --check-prefix=NAMES

// Names declared inside different members may repeat; a member-level
// declaration after a nested one of the same name is fine too. Printing
// gives the variables other SSA names than their own, so their names are
// written out and survive the round trip.
// CHECK-LABEL: systemc.module @scopes
// CHECK: %[[V1:.+]] = systemc.cpp.variable "v" : i32
// CHECK: %[[V2:.+]] = systemc.cpp.variable "v" : i32
// CHECK: %v = systemc.signal : !systemc.signal<i32>
// NAMES-COUNT-2: "systemc.cpp.variable"() <{name = "v"}> : () -> i32
// NAMES: "systemc.signal"() <{name = "v"}>
systemc.module @scopes () {
  systemc.ctor {
    %v = systemc.cpp.variable : i32
  }
  %f = systemc.func {
    %v = systemc.cpp.variable : i32
  }
  %v = systemc.signal : !systemc.signal<i32>
}
