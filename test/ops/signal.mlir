// RUN: systemc-opt %s | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -mlir-print-op-generic | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -emit-bytecode | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -verify-roundtrip
// RUN: systemc-opt %s -mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// CHECK-LABEL: systemc.module @signals
systemc.module @signals (%in: !systemc.in<!systemc.bv<8>>, %io: !systemc.inout<i4>, %out: !systemc.out<i32>) {
  // CHECK-NEXT: %clk = systemc.signal : !systemc.signal<i1>
  // GENERIC: "systemc.signal"() <{name = "clk"}> : () -> !systemc.signal<i1>
  %clk = systemc.signal : !systemc.signal<i1>
  // CHECK-NEXT: %my_sig = systemc.signal "my sig" named : !systemc.signal<i1>
  // GENERIC: "systemc.signal"() <{name = "my sig", named}> : () -> !systemc.signal<i1>
  %my_sig = systemc.signal "my sig" named : !systemc.signal<i1>
  // CHECK-NEXT: %count = systemc.signal named {test.reset = 0 : i32} : !systemc.signal<!systemc.int<16>>
  %count = systemc.signal named {test.reset = 0 : i32} : !systemc.signal<!systemc.int<16>>
  // CHECK-NEXT: %update = systemc.func {
  %update = systemc.func {
    // CHECK-NEXT: %{{.+}} = systemc.signal.read %in : !systemc.in<!systemc.bv<8>>
    %0 = systemc.signal.read %in : !systemc.in<!systemc.bv<8>>
    // CHECK-NEXT: %[[IO:.+]] = systemc.signal.read %io : !systemc.inout<i4>
    %1 = systemc.signal.read %io : !systemc.inout<i4>
    // CHECK-NEXT: %[[V:.+]] = systemc.signal.read %clk {test.tag} : !systemc.signal<i1>
    %2 = systemc.signal.read %clk {test.tag} : !systemc.signal<i1>
    // CHECK-NEXT: systemc.signal.write %io, %[[IO]] : !systemc.inout<i4>
    systemc.signal.write %io, %1 : !systemc.inout<i4>
    // CHECK-NEXT: systemc.signal.write %my_sig, %[[V]] {test.tag} : !systemc.signal<i1>
    systemc.signal.write %my_sig, %2 {test.tag} : !systemc.signal<i1>
  }
  // CHECK: systemc.ctor {
  systemc.ctor {
    // CHECK-NEXT: systemc.method %update
    systemc.method %update
    // CHECK-NEXT: systemc.sensitive %clk, %in, %io, %out : !systemc.signal<i1>, !systemc.in<!systemc.bv<8>>, !systemc.inout<i4>, !systemc.out<i32>
    systemc.sensitive %clk, %in, %io, %out : !systemc.signal<i1>, !systemc.in<!systemc.bv<8>>, !systemc.inout<i4>, !systemc.out<i32>
    // CHECK-NEXT: systemc.sensitive{{$}}
    systemc.sensitive
    // CHECK-NEXT: systemc.sensitive {test.tag}{{$}}
    systemc.sensitive {test.tag}
  }
}
