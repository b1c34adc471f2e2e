// Drives the counter with a 10 ns clock (rising edges at 0, 10, 20, ... ns),
// holds reset for the first two edges and again around 200 ns, and prints the
// count after every rising edge.
#include "counter.h"

#include <iostream>

int sc_main(int, char **) {
  sc_core::sc_clock clk("clk", 10, sc_core::SC_NS);
  sc_core::sc_signal<bool> rst("rst");
  sc_core::sc_signal<sc_dt::sc_uint<4>> count("count");
  counter dut("dut");
  dut.clk(clk);
  dut.rst(rst);
  dut.count(count);

  auto *state = dynamic_cast<sc_core::sc_signal<sc_dt::sc_uint<4>> *>(
      sc_core::sc_find_object("dut.state"));
  if (!state) {
    std::cout << "no dut.state\n";
    return 1;
  }

  rst = true;
  sc_core::sc_start(5, sc_core::SC_NS);
  for (int edge = 1; edge <= 22; ++edge) {
    if (edge == 2)
      rst = false;
    if (edge == 20)
      rst = true;
    if (edge == 21)
      rst = false;
    sc_core::sc_start(10, sc_core::SC_NS);
    std::cout << sc_core::sc_time_stamp() << " rst=" << rst.read()
              << " count=" << count.read() << " state=" << state->read()
              << "\n";
  }
  return 0;
}
