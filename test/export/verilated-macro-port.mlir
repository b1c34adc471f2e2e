// A port named like a macro that the header's includes define (`F_OK`) has a
// member in Verilator's model that no C++ reaches: `model->F_OK` is
// `model->0`. That is an error at the instance, not a header that does not
// compile.
// XFAIL: *
// RUN: systemc-translate --export-systemc %s -verify-diagnostics

hw.module.extern @Core(in F_OK: i8)
systemc.module @top () {
  %run = systemc.func {
    %x = systemc.cpp.variable : i8
    // expected-error @below {{}}
    systemc.interop.verilated "core" @Core (F_OK: %x: i8) -> ()
  }
}
