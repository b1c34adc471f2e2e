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
// CHECK-NEXT:     y.write(b_model->q);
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

// Ports of every width. An input goes in with its bits above the width
// clear: a signed or signless value of a width no C++ integer has as the
// unsigned number of its bits, an unsigned one and one of a C++ integer's
// width as it is; a port of more than 64 bits a 32-bit word at a time, least
// significant first, from a value written once per word, so never folded.
// An output is read as the value of its type: SystemC's integers extend the
// sign of a signed one from its top bit. Such an output is copied before it
// is written; one the model holds as a plain C++ integer is written from the
// model (verilated-in-place.mlir).
// CHECK-LABEL: class widths : public sc_core::sc_module {
// CHECK:        void run() {
// CHECK-NEXT:     sc_dt::sc_bigint<65> [[B:.+]] = b.read();
// CHECK-NEXT:     w_model->s = sc_dt::sc_uint<12>(s.read());
// CHECK-NEXT:     w_model->u = u.read();
// CHECK-NEXT:     w_model->n = bool(n.read());
// CHECK-NEXT:     w_model->b[0] = [[B]].range(31, 0).to_uint();
// CHECK-NEXT:     w_model->b[1] = [[B]].range(63, 32).to_uint();
// CHECK-NEXT:     w_model->b[2] = [[B]].range(64, 64).to_uint();
// CHECK-NEXT:     w_model->eval();
// CHECK-NEXT:     sc_dt::sc_int<12> w_q = w_model->q;
// CHECK-NEXT:     sc_dt::sc_bigint<100> w_r;
// CHECK-NEXT:     w_r.range(31, 0) = w_model->r[0];
// CHECK-NEXT:     w_r.range(63, 32) = w_model->r[1];
// CHECK-NEXT:     w_r.range(95, 64) = w_model->r[2];
// CHECK-NEXT:     w_r.range(99, 96) = w_model->r[3];
// CHECK-NEXT:     q.write(w_q);
// CHECK-NEXT:     r.write(w_r);
// CHECK-NEXT:     e.write(w_model->e);
// CHECK-NEXT:   }
hw.module.extern @W(in s: si12, in u: ui5, in n: si1, in b: i65, out q: si12, out r: i100, out e: ui64)
systemc.module @widths (%s: !systemc.in<si12>, %u: !systemc.in<ui5>, %n: !systemc.in<si1>, %b: !systemc.in<i65>, %q: !systemc.out<si12>, %r: !systemc.out<i100>, %e: !systemc.out<ui64>) {
  %run = systemc.func {
    %vs = systemc.signal.read %s : !systemc.in<si12>
    %vu = systemc.signal.read %u : !systemc.in<ui5>
    %vn = systemc.signal.read %n : !systemc.in<si1>
    %vb = systemc.signal.read %b : !systemc.in<i65>
    %w.q, %w.r, %w.e = systemc.interop.verilated "w" @W (s: %vs: si12, u: %vu: ui5, n: %vn: si1, b: %vb: i65) -> (q: si12, r: i100, e: ui64)
    systemc.signal.write %q, %w.q : !systemc.out<si12>
    systemc.signal.write %r, %w.r : !systemc.out<i100>
    systemc.signal.write %e, %w.e : !systemc.out<ui64>
  }
}

// A wide first input is written once per word: it is named, not folded.
// CHECK-LABEL: class wide_first : public sc_core::sc_module {
// CHECK:        void run() {
// CHECK-NEXT:     sc_dt::sc_biguint<65> [[D:.+]] = d.read();
// CHECK-NEXT:     m_model->d[0] = [[D]].range(31, 0).to_uint();
// CHECK-NEXT:     m_model->d[1] = [[D]].range(63, 32).to_uint();
// CHECK-NEXT:     m_model->d[2] = [[D]].range(64, 64).to_uint();
// CHECK-NEXT:     m_model->eval();
// CHECK-NEXT:   }
hw.module.extern @WideIn(in d: ui65)
systemc.module @wide_first (%d: !systemc.in<ui65>) {
  %run = systemc.func {
    %v = systemc.signal.read %d : !systemc.in<ui65>
    systemc.interop.verilated "m" @WideIn (d: %v: ui65) -> ()
  }
}
