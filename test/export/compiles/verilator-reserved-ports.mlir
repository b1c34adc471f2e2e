// The members the emitter writes for ports named like Verilator's reserved
// words are those of Verilator's own model; glibc's `stdin` and `stdout`,
// macros that expand to their own name, are members like any other.
// REQUIRES: verilator
// RUN: rm -rf %t && mkdir -p %t
// RUN: verilator --cc %S/Inputs/ReservedPorts.v --top-module ReservedPorts --Mdir %t -Wno-fatal -Wno-lint
// RUN: systemc-translate --export-systemc %s -o %t/top.h
// RUN: %systemc-cxx %verilator-include -I%t -include %t/top.h

hw.module.extern @ReservedPorts(in sensitive: ui8, in sc_signal: ui8, in vector: ui8, in register: ui8, in or_eq: ui8, in class: ui8, in plain: ui8, in stdin: ui8, out sc_out: ui8, out stdout: ui8)
systemc.module @top (%y: !systemc.out<ui8>, %z: !systemc.out<ui8>) {
  %run = systemc.func {
    %x = systemc.cpp.variable : ui8
    %r:2 = systemc.interop.verilated "m" @ReservedPorts (sensitive: %x: ui8, sc_signal: %x: ui8, vector: %x: ui8, register: %x: ui8, or_eq: %x: ui8, class: %x: ui8, plain: %x: ui8, stdin: %x: ui8) -> (sc_out: ui8, stdout: ui8)
    systemc.signal.write %y, %r#0 : !systemc.out<ui8>
    systemc.signal.write %z, %r#1 : !systemc.out<ui8>
  }
}
