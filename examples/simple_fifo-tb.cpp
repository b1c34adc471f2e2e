//===- simple_fifo-tb.cpp - The sc_main of the simple_fifo example --------===//
//
// SystemC's own sc_main of the example, for examples/simple_fifo.mlir: the
// module, simulated until nothing is left to happen (the consumer waits for
// a character that never comes). MODEL_HEADER names the emitted header.
//
//===----------------------------------------------------------------------===//

#include MODEL_HEADER

int sc_main(int, char **) {
  top top1("Top1");
  sc_core::sc_start();
  return 0;
}
