// RUN: systemc-opt %s | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -mlir-print-op-generic | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -emit-bytecode | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -verify-roundtrip

// CHECK-LABEL: systemc.module @adder (%a: !systemc.in<i32>, %b: !systemc.in<i32>, %sum: !systemc.out<i32>) {
// CHECK-NEXT: }
systemc.module @adder (%a: !systemc.in<i32>, %b: !systemc.in<i32>, %sum: !systemc.out<i32>) {}

// CHECK-LABEL: systemc.module private @empty () {
// CHECK-NEXT: }
systemc.module private @empty () {}

// CHECK-LABEL: systemc.module nested @"quoted name" () {
systemc.module nested @"quoted name" () {}

// Port attributes, module attributes and ports behind type aliases.
// CHECK-LABEL: systemc.module @annotated
// CHECK-SAME: (%clk: !systemc.in<i1> {test.clock}, %d: !systemc.inout<!systemc.lv<4>>, %q: !hw.typealias<@types::@port, !systemc.out<i8>>)
// CHECK-SAME: attributes {test.top}
systemc.module @annotated (%clk: !systemc.in<i1> {test.clock}, %d: !systemc.inout<!systemc.lv<4>>, %q: !hw.typealias<@types::@port, !systemc.out<i8>>) attributes {test.top} {}

// The body is a graph region: a value may be used before it is defined.
// CHECK-LABEL: systemc.module @graph
// CHECK: %update = systemc.func {
// CHECK: systemc.signal.write %s, %{{.+}} : !systemc.signal<i8>
// CHECK: %s = systemc.signal : !systemc.signal<i8>
systemc.module @graph (%in: !systemc.in<i8>) {
  %update = systemc.func {
    %v = systemc.signal.read %in : !systemc.in<i8>
    systemc.signal.write %s, %v : !systemc.signal<i8>
  }
  %s = systemc.signal : !systemc.signal<i8>
}

// Port names that are no SSA names are written out, so that they survive.
// CHECK-LABEL: systemc.module @odd_port_names (%a_b: !systemc.in<i1>, %_2: !systemc.out<i1>)
// CHECK-SAME: attributes {portNames = ["a b", "2"]}
systemc.module @odd_port_names (%x: !systemc.in<i1>, %y: !systemc.out<i1>) attributes {portNames = ["a b", "2"]} {}

// A signal may hold the name the printer gives such a port: both keep theirs.
// CHECK-LABEL: systemc.module @port_and_signal (%a_b: !systemc.in<i1>)
// CHECK-SAME: attributes {portNames = ["a b"]}
// CHECK-NEXT: %a_b_0 = systemc.signal "a_b" : !systemc.signal<i1>
systemc.module @port_and_signal (%x: !systemc.in<i1>) attributes {portNames = ["a b"]} {
  %s = systemc.signal "a_b" : !systemc.signal<i1>
}
