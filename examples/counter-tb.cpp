//===- counter-tb.cpp - A testbench written by hand for the counter -------===//
//
// What examples/counter.mlir does with its own testbench, written in C++
// instead: it drives the emitted `top` with a 10 ns clock and a reset for the
// first two cycles and prints the values at every third rising edge. The
// model's traces go into the IR's trace file, `waves` (counter.vcd and
// counter-verilated.vcd), beside the clock traced here; it is closed at the
// end. Compile it against what `systemc-translate --export-systemc` writes
// for the IR without its `systemc.main`, which would define sc_main too.
//
//===----------------------------------------------------------------------===//

#include "counter.h"

#include <iostream>

int sc_main(int argc, char **argv) {
  Verilated::commandArgs(argc, argv);
  sc_core::sc_clock clk("clk", 10, sc_core::SC_NS);
  sc_core::sc_signal<bool> rst("rst");
  sc_core::sc_signal<bool> odd("odd");
  sc_core::sc_signal<sc_dt::sc_uint<4>> ones("ones");

  top t("top");
  t.clk(clk);
  t.rst(rst);
  t.odd(odd);
  t.ones(ones);
  sc_core::sc_trace(waves::systemc(), clk, "clk");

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
  waves::close();
  return 0;
}
