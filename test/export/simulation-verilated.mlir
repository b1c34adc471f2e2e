// The signals of Verilator's models go into the VCD files of the trace files
// that take them: each model is traced into each such file as it is
// created, through one class of Verilator's VCD writer that SystemC's kernel
// drives, written once; the trace files come before the first class that
// uses them, wherever the IR puts them; sc_main hands the command line to
// Verilator.
// RUN: systemc-translate --export-systemc %s | FileCheck %s

// CHECK:      #include <systemc>
// CHECK-EMPTY:
// CHECK-NEXT: // Verilator's headers call sc_time_stamp() unqualified.
// CHECK-NEXT: using sc_core::sc_time_stamp;
// CHECK-NEXT: #include "verilated_vcd_c.h"
// CHECK-NEXT: #include "VCore.h"
// CHECK-EMPTY:
// CHECK-NEXT: // The signals of Verilator's models in a VCD file of Verilator's own, written
// CHECK-NEXT: // at every time step of SystemC's kernel: on SystemC's time, in its resolution.
// CHECK-NEXT: class VerilatedModelsVcd final : public sc_core::sc_trace_file, public VerilatedVcdC {
// CHECK:        void cycle(bool delta) override {
// CHECK:          dump(static_cast<uint64_t>(sc_core::sc_time_stamp().value()));
// CHECK:      };
// CHECK-NOT:  class VerilatedModelsVcd
// CHECK:      // The trace file "a.vcd", in time units of 1 ns,
// CHECK-NEXT: // and the signals of Verilator's models in "a-models.vcd".
// CHECK-NEXT: struct a {
// CHECK:        static VerilatedModelsVcd *verilated() {
// CHECK-NEXT:     if (!models) {
// CHECK-NEXT:       Verilated::traceEverOn(true);
// CHECK-NEXT:       models = new VerilatedModelsVcd("a-models.vcd");
// CHECK-NEXT:     }
// CHECK-NEXT:     return models;
// CHECK-NEXT:   }
// CHECK-NEXT:   /// Once the simulation has ended.
// CHECK-NEXT:   static void close() {
// CHECK-NEXT:     if (file)
// CHECK-NEXT:       sc_core::sc_close_vcd_trace_file(file);
// CHECK-NEXT:     file = nullptr;
// CHECK-NEXT:     // SystemC's kernel keeps calling it.
// CHECK-NEXT:     if (models)
// CHECK-NEXT:       models->finish();
// CHECK-NEXT:   }
// CHECK-NEXT:   inline static sc_core::sc_trace_file *file = nullptr;
// CHECK-NEXT:   inline static VerilatedModelsVcd *models = nullptr;
// CHECK-NEXT: };
// CHECK:      struct c {
// CHECK:      class top : public sc_core::sc_module {
// CHECK:        top(sc_core::sc_module_name) {
// CHECK-NEXT:     core_model = new VCore("core");
// CHECK-NEXT:     core_model->trace(a::verilated(), 99); // needs verilator --trace
// CHECK-NEXT:     core_model->trace(c::verilated(), 99); // needs verilator --trace
// CHECK-NEXT:   }
hw.module.extern @Core(in d: ui8, out q: ui8)
systemc.module @top () {
  %run = systemc.func {
    %x = systemc.cpp.variable : ui8
    %q = systemc.interop.verilated "core" @Core (d: %x: ui8) -> (q: ui8)
    systemc.cpp.assign %x = %q : ui8
  }
}

// The one that takes no model's signals comes in the IR's order, before the
// entry point, which closes it.
// CHECK:      struct b {
// CHECK:      int sc_main(int argc, char *argv[]) {
// CHECK-NEXT:   Verilated::commandArgs(argc, argv);
// CHECK-NEXT:   top top_1("top");
// CHECK-NEXT:   sc_core::sc_start();
// CHECK-NEXT:   a::close();
// CHECK-NEXT:   b::close();
// CHECK-NEXT:   c::close();
// CHECK-NEXT:   return 0;
// CHECK-NEXT: }
systemc.main @top

systemc.trace.file @a "a" ns verilated "a-models"
systemc.trace.file @b "b" ns
systemc.trace.file @c "c" ps verilated "c-models"
