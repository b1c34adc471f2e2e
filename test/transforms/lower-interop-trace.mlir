// RUN: systemc-opt %s --systemc-lower-interop | FileCheck %s
// RUN: systemc-opt %s --systemc-lower-interop | systemc-translate --export-systemc | FileCheck %s --check-prefix=CPP

// Each model goes into the trace files that take the models' signals, and
// only those, as soon as the constructor creates it, before the next model
// is created: the lowered IR traces what the instances did.
// CHECK-LABEL: systemc.ctor {
// CHECK:         systemc.cpp.assign %a_model =
// CHECK-NEXT:    systemc.trace.verilated @one, %a_model : !emitc.ptr<!emitc.opaque<"VCore">>
// CHECK-NEXT:    systemc.trace.verilated @three, %a_model
// CHECK-NEXT:    emitc.literal "\22b\22"
// CHECK:         systemc.cpp.assign %b_model =
// CHECK-NEXT:    systemc.trace.verilated @one, %b_model
// CHECK-NEXT:    systemc.trace.verilated @three, %b_model
// CHECK-NEXT:    systemc.method
// CHECK-NOT:     @two

// CPP:      a_model = new VCore("a");
// CPP-NEXT: a_model->trace(one::verilated(), 99); // needs verilator --trace
// CPP-NEXT: a_model->trace(three::verilated(), 99); // needs verilator --trace
// CPP-NEXT: b_model = new VCore("b");
systemc.trace.file @one "one" ns verilated "one-models"
systemc.trace.file @two "two" ns
systemc.trace.file @three "three" ns verilated "three-models"
hw.module.extern @Core(in d: ui8, out q: ui8)
systemc.module @top () {
  %run = systemc.func {
    %x = systemc.cpp.variable : ui8
    %a.q = systemc.interop.verilated "a" @Core (d: %x: ui8) -> (q: ui8)
    %b.q = systemc.interop.verilated "b" @Core (d: %a.q: ui8) -> (q: ui8)
    systemc.cpp.assign %x = %b.q : ui8
  }
  systemc.ctor {
    systemc.method %run
  }
}
