//===- reset_signal_is-tb.cpp - The sc_main of the reset_signal_is example ===//
//
// SystemC's own sc_main of the example, for examples/reset_signal_is.mlir:
// a default clock (1 ns), the testbench, 5000 ns of simulation, which the
// testbench stops after 100 cycles. MODEL_HEADER names the emitted header.
//
//===----------------------------------------------------------------------===//

#include MODEL_HEADER

#include <cstdio>

int sc_main(int, char **) {
  sc_core::sc_clock clock;
  TESTBENCH testbench("testbench");
  testbench.m_clk(clock);
  sc_core::sc_start(5000, sc_core::SC_NS);
  std::printf("Done\n");
  return 0;
}
