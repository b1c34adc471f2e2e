// Verilator 5.006 gives the member of a port named like one of the words it
// reserves the prefix `__SYM__`: C++'s keywords, and also common C++ words
// and SystemC's (sc_in, sc_signal, sensitive, vector, ...). The emitter
// writes the member as Verilator names it.
// XFAIL: *
// RUN: systemc-translate --export-systemc %s | FileCheck %s

// CHECK:      core_model->__SYM__class = x;
// CHECK-NEXT: core_model->__SYM__sensitive = x;
// CHECK-NEXT: core_model->__SYM__sc_signal = x;
// CHECK-NEXT: core_model->__SYM__vector = x;
hw.module.extern @Core(in class: i8, in sensitive: i8, in sc_signal: i8, in vector: i8)
systemc.module @top () {
  %run = systemc.func {
    %x = systemc.cpp.variable : i8
    systemc.interop.verilated "core" @Core (class: %x: i8, sensitive: %x: i8, sc_signal: %x: i8, vector: %x: i8) -> ()
  }
}
