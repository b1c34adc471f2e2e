//===- scx_barrier-tb.cpp - The sc_main of the scx_barrier example --------===//
//
// SystemC's own sc_main of the example, for examples/scx_barrier.mlir: the
// module, 1000 ns of simulation. MODEL_HEADER names the emitted header.
//
//===----------------------------------------------------------------------===//

#include MODEL_HEADER

#include <cstdio>

int sc_main(int, char **) {
  sc_core::sc_clock clock;
  X x("x");
  sc_core::sc_start(1000, sc_core::SC_NS);
  std::printf("Program completed\n");
  return 0;
}
