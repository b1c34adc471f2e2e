// An instance that cannot be lowered is an error of the emitter, which then
// writes no header at all.
// RUN: rm -f %t.h
// RUN: not systemc-translate --export-systemc %s -o %t.h 2>&1 | FileCheck %s
// RUN: not test -e %t.h

// CHECK: error: 'systemc.interop.verilated' op port 'd' of hardware module 'Wide' has type i65, which a Verilator model cannot hold as a C++ integer (at most 64 bits)
hw.module.extern @Wide(in d: i65)
systemc.module @top () {
  %run = systemc.func {
    %v = systemc.cpp.variable : i65
    systemc.interop.verilated "w" @Wide (d: %v: i65) -> ()
  }
}
