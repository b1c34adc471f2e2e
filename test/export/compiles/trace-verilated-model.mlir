// A trace file that takes the signals of Verilator's models needs models
// verilated with --trace: with it the program compiles without a warning;
// without it, the compiler stops at the model's trace() call, whose line
// says which flag is missing.
// REQUIRES: verilator
// RUN: rm -rf %t && mkdir -p %t/traced %t/plain
// RUN: verilator --cc --trace %S/Inputs/Count.v --top-module Count --Mdir %t/traced
// RUN: verilator --cc %S/Inputs/Count.v --top-module Count --Mdir %t/plain
// RUN: systemc-translate --export-systemc %s -o %t/sim.cpp
// RUN: %systemc-cxx %verilator-include -I%t/traced -include %t/sim.cpp
// RUN: not %systemc-cxx %verilator-include -I%t/plain -include %t/sim.cpp 2>&1 | FileCheck %s

// CHECK: error: {{.*}}class VCount{{.*}} has no member named {{.*}}trace
// CHECK-NEXT: core_model->trace(waves::verilated(), 99); // needs verilator --trace

systemc.trace.file @waves "w" ns verilated "w-models"
hw.module.extern @Count(in clk: i1, out q: ui8)
systemc.module @top () {
  %clk = systemc.clock period 10 ns
  %q = systemc.signal : !systemc.signal<ui8>
  %run = systemc.func {
    %c = systemc.signal.read %clk : !systemc.signal<i1>
    %v = systemc.interop.verilated "core" @Count (clk: %c: i1) -> (q: ui8)
    systemc.signal.write %q, %v : !systemc.signal<ui8>
  }
  systemc.ctor {
    systemc.method %run
    systemc.sensitive %clk : !systemc.signal<i1>
    systemc.trace @waves, %q : !systemc.signal<ui8>
  }
}
systemc.main @top for 100 ns
