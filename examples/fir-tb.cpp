//===- fir-tb.cpp - A testbench for the FIR filter example ----------------===//
//
// Clocks the filter of examples/fir.mlir with a 10 ns clock until its
// display stops the simulation, binding its port `clock` by name as
// SystemC's own FIR testbench does. MODEL_HEADER names the header of the
// model: the emitted fir.h, or fir-by-hand.h.
//
//===----------------------------------------------------------------------===//

#include MODEL_HEADER

#include <cstdio>

int sc_main(int, char **) {
  sc_core::sc_clock clock("clock", 10, sc_core::SC_NS);
  fir_top top("top");
  top.clock(clock);
  sc_core::sc_start();
  std::printf("stopped at %s\n", sc_core::sc_time_stamp().to_string().c_str());
  return 0;
}
