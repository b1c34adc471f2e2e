//===- counter-tb.cpp - A testbench for the example counter ---------------===//
//
// Drives the emitted `top` with a 10 ns clock and a reset for the first two
// cycles, prints the values at every rising edge and writes a waveform of
// the top module's ports and signals to counter.vcd.
//
//===----------------------------------------------------------------------===//

#include "counter.h"

#include <iostream>

int sc_main(int argc, char **argv) {
  sc_core::sc_clock clk("clk", 10, sc_core::SC_NS);
  sc_core::sc_signal<bool> rst("rst");
  sc_core::sc_signal<bool> odd("odd");
  sc_core::sc_signal<sc_dt::sc_uint<4>> ones("ones");

  top t("top");
  t.clk(clk);
  t.rst(rst);
  t.odd(odd);
  t.ones(ones);

  sc_core::sc_trace_file *vcd = sc_core::sc_create_vcd_trace_file("counter");
  vcd->set_time_unit(1, sc_core::SC_NS);
  sc_core::sc_trace(vcd, t.clk, "top.clk");
  sc_core::sc_trace(vcd, t.rst, "top.rst");
  sc_core::sc_trace(vcd, t.odd, "top.odd");
  sc_core::sc_trace(vcd, t.ones, "top.ones");
  sc_core::sc_trace(vcd, t.value, "top.value");

  std::cout << "time    rst  value  odd  ones\n";
  rst.write(true);
  for (int cycle = 0; cycle < 30; ++cycle) {
    if (cycle == 2)
      rst.write(false);
    // Sample just before the rising edge, when everything has settled.
    sc_core::sc_start(10, sc_core::SC_NS);
    if (cycle % 3 == 0)
      std::cout << sc_core::sc_time_stamp().to_string() << "\t" << rst.read()
                << "    " << t.value.read() << "\t" << odd.read() << "    "
                << ones.read() << "\n";
  }
  sc_core::sc_close_vcd_trace_file(vcd);
  return 0;
}
