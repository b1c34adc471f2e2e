//===- pipe-tb.cpp - A testbench for the pipe example ---------------------===//
//
// Clocks the pipeline of examples/pipe.mlir with a 10 ns clock until its
// display stops the simulation. MODEL_HEADER names the header of the model:
// the emitted pipe.h, or pipe-by-hand.h.
//
//===----------------------------------------------------------------------===//

#include MODEL_HEADER

#include <cstdio>

int sc_main(int, char **) {
  sc_core::sc_clock clk("clk", 10, sc_core::SC_NS);
  pipe_top top("top");
  top.clk(clk);
  sc_core::sc_start();
  std::printf("stopped at %s\n", sc_core::sc_time_stamp().to_string().c_str());
  return 0;
}
