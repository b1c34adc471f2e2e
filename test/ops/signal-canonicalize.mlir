// RUN: systemc-opt %s -canonicalize | FileCheck %s
// RUN: systemc-opt %s -mlir-print-op-generic | systemc-opt -canonicalize | FileCheck %s
// RUN: systemc-opt %s -emit-bytecode | systemc-opt -canonicalize | FileCheck %s
// RUN: systemc-opt %s -verify-roundtrip
// RUN: systemc-opt %s -cse | FileCheck %s --check-prefix=CSE

// Empty sensitivity lists disappear, others stay; unused reads are removed,
// writes and unused signals are not.
// CHECK-LABEL: systemc.module @canonical
// CHECK-NEXT: %unused = systemc.signal : !systemc.signal<i1>
// CHECK-NEXT: %update = systemc.func {
// CHECK-NEXT: %[[V:.+]] = systemc.signal.read %in : !systemc.in<i8>
// CHECK-NEXT: systemc.signal.write %out, %[[V]] : !systemc.out<i8>
// CHECK-NEXT: }
// CHECK-NEXT: systemc.ctor {
// CHECK-NEXT: systemc.method %update
// CHECK-NEXT: systemc.sensitive %in : !systemc.in<i8>
// CHECK-NEXT: }
// CHECK-NEXT: }
systemc.module @canonical (%in: !systemc.in<i8>, %out: !systemc.out<i8>) {
  %unused = systemc.signal : !systemc.signal<i1>
  %update = systemc.func {
    %dead = systemc.signal.read %in : !systemc.in<i8>
    %v = systemc.signal.read %in : !systemc.in<i8>
    systemc.signal.write %out, %v : !systemc.out<i8>
  }
  systemc.ctor {
    systemc.sensitive
    systemc.method %update
    systemc.sensitive %in : !systemc.in<i8>
    systemc.sensitive {test.tag}
  }
}

// Identical reads of one port merge, whatever writes stand between them.
// CSE-LABEL: systemc.module @merge
// CSE: %[[V:.+]] = systemc.signal.read %io : !systemc.inout<i8>
// CSE-NEXT: systemc.signal.write %io, %[[V]] : !systemc.inout<i8>
// CSE-NEXT: systemc.signal.write %io, %[[V]] : !systemc.inout<i8>
// CSE-NEXT: }
systemc.module @merge (%io: !systemc.inout<i8>) {
  %f = systemc.func {
    %a = systemc.signal.read %io : !systemc.inout<i8>
    systemc.signal.write %io, %a : !systemc.inout<i8>
    %b = systemc.signal.read %io : !systemc.inout<i8>
    systemc.signal.write %io, %b : !systemc.inout<i8>
  }
}
