// RUN: systemc-opt %s | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -emit-bytecode | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -mlir-print-op-generic | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -verify-roundtrip
// RUN: systemc-opt %s -mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// CHECK-LABEL: systemc.cpp.func @vars(%v: i32) {
systemc.cpp.func @vars(%v: i32) {
  // CHECK-NEXT: %x = systemc.cpp.variable : i32
  // GENERIC: "systemc.cpp.variable"() <{name = "x"}> : () -> i32
  %x = systemc.cpp.variable : i32
  // CHECK-NEXT: %y = systemc.cpp.variable %v : i32
  // GENERIC: "systemc.cpp.variable"(%{{.+}}) <{name = "y"}> : (i32) -> i32
  %y = systemc.cpp.variable %v : i32
  // An explicit name wins over the SSA name and becomes the printed one.
  // CHECK-NEXT: %count = systemc.cpp.variable %y : i32
  // GENERIC: "systemc.cpp.variable"(%{{.+}}) <{name = "count"}> : (i32) -> i32
  %0 = systemc.cpp.variable "count" %y : i32
  // Discardable attributes print; the name never does.
  // CHECK-NEXT: %z = systemc.cpp.variable {foo.tag}: !emitc.ptr<i8>
  %z = systemc.cpp.variable {foo.tag} : !emitc.ptr<i8>
  // CHECK-NEXT: systemc.cpp.assign %x = %y : i32
  systemc.cpp.assign %x = %y : i32
  // CHECK-NEXT: systemc.cpp.assign %x = %count {foo.tag} : i32
  systemc.cpp.assign %x = %0 {foo.tag} : i32
  systemc.cpp.return
}

// CHECK-LABEL: systemc.module @m
systemc.module @m(%in: !systemc.in<i32>) {
  systemc.ctor {
    // CHECK: %[[R:.+]] = systemc.signal.read %in
    %r = systemc.signal.read %in : !systemc.in<i32>
    // CHECK-NEXT: %v = systemc.cpp.variable %[[R]] : i32
    %v = systemc.cpp.variable %r : i32
  }
}
