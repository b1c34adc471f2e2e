//===- fft-tb.cpp - A testbench for the fixed-point FFT example -----------===//
//
// Clocks the FFT of examples/fft.mlir as SystemC's example does: a 10 ns
// clock that starts with its rising edge. The source reads in_real and
// in_imag in the working directory and stops the simulation at their end;
// the sink writes out_real and out_imag there. MODEL_HEADER names the
// emitted header.
//
//===----------------------------------------------------------------------===//

#include MODEL_HEADER

int sc_main(int, char *[]) {
  sc_core::sc_clock clock("CLOCK", 10, sc_core::SC_NS, 0.5, 0.0,
                          sc_core::SC_NS);
  fft_top top("top");
  top.CLK(clock);
  sc_core::sc_start();
  return 0;
}
