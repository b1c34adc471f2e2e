// Drives the FIR filter with a 10 ns clock: two cycles of reset, then each
// sample with `valid` for one rising edge, waiting for `ready`; a reset in
// the middle clears the taps. Prints every result and the rising edges it
// took after the sample was taken (8 taps, then the output cycle).
#include "fir.h"

#include <iostream>

int sc_main(int, char **) {
  sc_core::sc_clock clk("clk", 10, sc_core::SC_NS);
  sc_core::sc_signal<bool> reset("reset"), valid("valid"), ready("ready");
  sc_core::sc_signal<int32_t> sample("sample"), result("result");
  fir dut("dut");
  dut.clk(clk);
  dut.reset(reset);
  dut.valid(valid);
  dut.sample(sample);
  dut.result(result);
  dut.ready(ready);

  auto edge = [] { sc_core::sc_start(10, sc_core::SC_NS); };
  auto filter = [&](int32_t x) {
    sample = x;
    valid = true;
    edge();
    valid = false;
    int edges = 0;
    do {
      edge();
      ++edges;
    } while (!ready.read() && edges < 20);
    std::cout << "sample=" << x << " result=" << result.read()
              << " edges=" << edges << "\n";
  };

  reset = true;
  sc_core::sc_start(5, sc_core::SC_NS);
  edge();
  reset = false;
  for (int32_t x :
       {1, 0, 0, 0, 0, 0, 0, 0, 0, 5, 5, 5, 5, 5, 5, 5, 5, -3, 7, 100, -100, 2})
    filter(x);
  reset = true;
  edge();
  reset = false;
  for (int32_t x : {3, 1, -1})
    filter(x);
  return 0;
}
