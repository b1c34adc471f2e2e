// The entry point's locals take names that hide nothing it uses: not the
// top module's class, not the trace files' structs, not its own parameters;
// a port named like a keyword gets a legal one, and a signal for a port
// named like the top module another object name than the top instance's.
// What it writes compiles.
// RUN: systemc-translate --export-systemc %s -o %t.cpp
// RUN: FileCheck %s < %t.cpp
// RUN: %if systemc %{ %systemc-cxx -include %t.cpp %}

// CHECK:      int sc_main(int argc, char *argv[]) {
// CHECK-NEXT:   (void)argc;
// CHECK-NEXT:   (void)argv;
// CHECK-NEXT:   top [[TOP:top_[0-9]+]]("top");
// CHECK-NEXT:   sc_core::sc_signal<bool> [[A:top_[0-9]+]]("top_signal");
// CHECK-NEXT:   sc_core::sc_signal<bool> [[B:argc_[0-9]+]]("argc");
// CHECK-NEXT:   sc_core::sc_signal<bool> [[C:class_[0-9]+]]("class");
// CHECK-NEXT:   sc_core::sc_signal<bool> [[D:waves_[0-9]+]]("waves");
// CHECK-NEXT:   [[TOP]].top_{{[0-9]+}}([[A]]);
// CHECK-NEXT:   [[TOP]].argc([[B]]);
// CHECK-NEXT:   [[TOP]].class_{{[0-9]+}}([[C]]);
// CHECK-NEXT:   [[TOP]].waves([[D]]);
// CHECK-NEXT:   sc_core::sc_start();
// CHECK-NEXT:   waves::close();
systemc.trace.file @waves "w" ns
systemc.module @top (%top: !systemc.in<i1>, %argc: !systemc.in<i1>, %class: !systemc.in<i1>, %waves: !systemc.in<i1>) {
  systemc.ctor {
    systemc.trace @waves, %waves : !systemc.in<i1>
  }
}
systemc.main @top bind_signals
