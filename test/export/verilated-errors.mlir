// An instance that cannot be lowered is an error of the emitter, which then
// writes no header at all.
// RUN: rm -f %t.h
// RUN: not systemc-translate --export-systemc %s -o %t.h 2>&1 | FileCheck %s
// RUN: not test -e %t.h

// CHECK: error: 'systemc.interop.verilated' op port 'd' of hardware module 'Real' has type f32, which a Verilator model cannot hold: its ports are integers of one bit or more
hw.module.extern @Real(in d: f32)
systemc.module @top () {
  %run = systemc.func {
    %v = systemc.cpp.variable : f32
    systemc.interop.verilated "r" @Real (d: %v: f32) -> ()
  }
}
