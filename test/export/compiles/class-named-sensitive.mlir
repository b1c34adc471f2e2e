// A module named like what its constructor uses of sc_core::sc_module
// (`sensitive`) gets another class name.
// REQUIRES: systemc
// RUN: systemc-translate --export-systemc %s -o %t.h
// RUN: %systemc-cxx -include %t.h

systemc.module @sensitive (%a: !systemc.in<i1>) {
  %f = systemc.func {}
  systemc.ctor {
    systemc.method %f
    systemc.sensitive %a : !systemc.in<i1>
  }
}
