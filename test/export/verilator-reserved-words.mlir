// Verilator 5.006 gives the member of a port named like one of the words it
// reserves the prefix `__SYM__`: most of C++'s keywords, and common words of
// C++ and SystemC (sc_signal, sensitive, vector, ...). The emitter writes the
// member as Verilator names it: `register` and `or_eq` are among the words,
// `reinterpret_cast` and `sc_main` are not.
// RUN: systemc-translate --export-systemc %s | FileCheck %s

// CHECK:      core_model->__SYM__class = x;
// CHECK-NEXT: core_model->__SYM__sensitive = x;
// CHECK-NEXT: core_model->__SYM__sc_signal = x;
// CHECK-NEXT: core_model->__SYM__vector = x;
// CHECK-NEXT: core_model->__SYM__register = x;
// CHECK-NEXT: core_model->__SYM__or_eq = x;
// CHECK-NEXT: core_model->__SYM__queue = x;
// CHECK-NEXT: core_model->sc_main = x;
// CHECK-NEXT: core_model->eval();
hw.module.extern @Core(in class: i8, in sensitive: i8, in sc_signal: i8, in vector: i8, in register: i8, in or_eq: i8, in queue: i8, in sc_main: i8)
systemc.module @top () {
  %run = systemc.func {
    %x = systemc.cpp.variable : i8
    systemc.interop.verilated "core" @Core (class: %x: i8, sensitive: %x: i8, sc_signal: %x: i8, vector: %x: i8, register: %x: i8, or_eq: %x: i8, queue: %x: i8, sc_main: %x: i8) -> ()
  }
}
