// RUN: systemc-opt %s | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -mlir-print-op-generic | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -emit-bytecode | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -verify-roundtrip
// RUN: systemc-opt %s -mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

hw.module.extern @Counter(in clk: i1, in rst: i1, out count: i8)
hw.module.extern @Empty()
hw.module.extern @Probe(in "data in": i8, in in: i1, out "q out": i8, out "": i1)

// The generated model is driven from a member function of a SystemC module;
// each result is named after the instance and its port.
// CHECK-LABEL: systemc.module @Top
// CHECK:   %update = systemc.func {
// CHECK:     %counter.count = systemc.interop.verilated "counter" @Counter (clk: %{{.+}}: i1, rst: %{{.+}}: i1) -> (count: i8)
// CHECK:     systemc.signal.write %count, %counter.count : !systemc.out<i8>
// GENERIC: "systemc.interop.verilated"(%{{.+}}, %{{.+}}) <{inputNames = ["clk", "rst"], instanceName = "counter", moduleName = @Counter, resultNames = ["count"]}> : (i1, i1) -> i8
systemc.module @Top(%clk: !systemc.in<i1>, %rst: !systemc.in<i1>, %count: !systemc.out<i8>) {
  %update = systemc.func {
    %c = systemc.signal.read %clk : !systemc.in<i1>
    %r = systemc.signal.read %rst : !systemc.in<i1>
    %n = systemc.interop.verilated "counter" @Counter (clk: %c: i1, rst: %r: i1) -> (count: i8)
    systemc.signal.write %count, %n : !systemc.out<i8>
  }
  systemc.ctor {
    systemc.method %update
    systemc.sensitive %clk : !systemc.in<i1>
  }
}

// No parent is required. Port lists may be empty (the arrow stays), names
// that are no bare identifiers stay quoted, discardable attributes survive,
// and two instances may share an instance name.
// CHECK-LABEL: func.func @loose
// CHECK-SAME: (%[[V:.+]]: i8, %[[B:.+]]: i1)
// CHECK: systemc.interop.verilated "e" @Empty () -> (){{$}}
// CHECK: %probe.q_out, %probe. = systemc.interop.verilated "probe" @Probe ("data in": %[[V]]: i8, in: %[[B]]: i1) -> ("q out": i8, "": i1) {note = "kept"}
// CHECK: %probe.q_out_0, %probe._1 = systemc.interop.verilated "probe" @Probe
// GENERIC: "systemc.interop.verilated"() <{inputNames = [], instanceName = "e", moduleName = @Empty, resultNames = []}> : () -> ()
func.func @loose(%v: i8, %b: i1) {
  systemc.interop.verilated "e" @Empty () -> ()
  %0:2 = systemc.interop.verilated "probe" @Probe ("data in": %v: i8, "in": %b: i1) -> ("q out": i8, "": i1) {note = "kept"}
  %1:2 = systemc.interop.verilated "probe" @Probe ("data in": %v: i8, in: %b: i1) -> ("q out": i8, "": i1)
  return
}
