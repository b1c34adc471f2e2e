// The emitter lowers instances of Verilator models itself: the header makes
// sc_time_stamp visible before the model's header, the module owns one model
// per instance, and the user's IR needs no lowering first.
// RUN: systemc-translate --export-systemc %s | FileCheck %s

// CHECK:      #include <systemc>
// CHECK-EMPTY:
// CHECK-NEXT: // Verilator's headers call sc_time_stamp() unqualified.
// CHECK-NEXT: using sc_core::sc_time_stamp;
// CHECK-NEXT: #include "VCore.h"
// CHECK:      class top : public sc_core::sc_module {
// CHECK:        top(sc_core::sc_module_name) {
// CHECK-NEXT:     a_model = new VCore("a");
// CHECK-NEXT:     b_model = new VCore("b");
// CHECK-NEXT:   }
// CHECK-NEXT:   VCore* a_model{};
// CHECK-NEXT:   VCore* b_model{};
// CHECK:        void run() {
// CHECK-NEXT:     a_model->d = x.read();
// CHECK-NEXT:     a_model->eval();
// CHECK-NEXT:     int8_t a_q = a_model->q;
// CHECK-NEXT:     b_model->d = a_q;
// CHECK-NEXT:     b_model->eval();
// CHECK-NEXT:     int8_t b_q = b_model->q;
// CHECK-NEXT:     y.write(b_q);
// CHECK-NEXT:   }
// CHECK:        ~top() override {
// CHECK-NEXT:     a_model->final();
// CHECK-NEXT:     delete a_model;
// CHECK-NEXT:     b_model->final();
// CHECK-NEXT:     delete b_model;
// CHECK-NEXT:   }
hw.module.extern @Core(in d: i8, out q: i8)
systemc.module @top (%x: !systemc.in<i8>, %y: !systemc.out<i8>) {
  %run = systemc.func {
    %v = systemc.signal.read %x : !systemc.in<i8>
    %a.q = systemc.interop.verilated "a" @Core (d: %v: i8) -> (q: i8)
    %b.q = systemc.interop.verilated "b" @Core (d: %a.q: i8) -> (q: i8)
    systemc.signal.write %y, %b.q : !systemc.out<i8>
  }
}
