// Outputs of Verilator models read in place: an output that one write takes,
// in the same block or nested in it, is written straight from the model; one
// used otherwise, or more than once, is copied right after `eval()`; one that
// nothing uses is not read. Emitting the lowered IR writes the same C++ (the
// value read is numbered in the input, as the IR printer numbers it in the
// lowered text).
// RUN: systemc-translate --export-systemc %s | FileCheck %s
// RUN: systemc-translate --export-systemc %s -o %t.direct.h
// RUN: systemc-opt --systemc-lower-interop %s | systemc-translate --export-systemc -o %t.lowered.h
// RUN: diff %t.direct.h %t.lowered.h

// CHECK:      class top : public sc_core::sc_module {
// CHECK:        top(sc_core::sc_module_name) {
// CHECK-NEXT:     a_model = new VCore("a");
// CHECK-NEXT:     b_model = new VCore("b");
// CHECK-NEXT:     c_model = new VCore("c");
// CHECK-NEXT:     d_model = new VCore("d");
// CHECK-NEXT:   }
// CHECK-NEXT:   VCore* a_model{};
// CHECK-NEXT:   VCore* b_model{};
// CHECK-NEXT:   VCore* c_model{};
// CHECK-NEXT:   VCore* d_model{};
// CHECK:        void run() {
// CHECK-NEXT:     int8_t v0 = x.read();
// CHECK-NEXT:     a_model->d = v0;
// CHECK-NEXT:     a_model->eval();
// CHECK-NEXT:     int8_t a_q = a_model->q;
// CHECK-NEXT:     bool a_r = a_model->r;
// CHECK-NEXT:     b_model->d = a_q;
// CHECK-NEXT:     b_model->eval();
// CHECK-NEXT:     y.write(b_model->q);
// CHECK-NEXT:     if (a_r) {
// CHECK-NEXT:       z.write(b_model->r);
// CHECK-NEXT:     }
// CHECK-NEXT:     c_model->d = v0;
// CHECK-NEXT:     c_model->eval();
// CHECK-NEXT:     int8_t c_q = c_model->q;
// CHECK-NEXT:     w.write(c_q);
// CHECK-NEXT:     w.write(c_q);
// CHECK-NEXT:     d_model->d = v0;
// CHECK-NEXT:     d_model->eval();
// CHECK-NEXT:   }
// CHECK:        ~top() override {
// CHECK-NEXT:     a_model->final();
// CHECK-NEXT:     delete a_model;
// CHECK-NEXT:     b_model->final();
// CHECK-NEXT:     delete b_model;
// CHECK-NEXT:     c_model->final();
// CHECK-NEXT:     delete c_model;
// CHECK-NEXT:     d_model->final();
// CHECK-NEXT:     delete d_model;
// CHECK-NEXT:   }
hw.module.extern @Core(in d: i8, out q: i8, out r: i1)
systemc.module @top (%x: !systemc.in<i8>, %y: !systemc.out<i8>, %z: !systemc.out<i1>, %w: !systemc.out<i8>) {
  %run = systemc.func {
    %0 = systemc.signal.read %x : !systemc.in<i8>
    %a.q, %a.r = systemc.interop.verilated "a" @Core (d: %0: i8) -> (q: i8, r: i1)
    %b.q, %b.r = systemc.interop.verilated "b" @Core (d: %a.q: i8) -> (q: i8, r: i1)
    systemc.signal.write %y, %b.q : !systemc.out<i8>
    emitc.if %a.r {
      systemc.signal.write %z, %b.r : !systemc.out<i1>
    }
    %c.q, %c.r = systemc.interop.verilated "c" @Core (d: %0: i8) -> (q: i8, r: i1)
    systemc.signal.write %w, %c.q : !systemc.out<i8>
    systemc.signal.write %w, %c.q : !systemc.out<i8>
    // Nothing reads the outputs of this one.
    %d.q, %d.r = systemc.interop.verilated "d" @Core (d: %0: i8) -> (q: i8, r: i1)
  }
}
