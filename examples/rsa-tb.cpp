//===- rsa-tb.cpp - A testbench for the RSA example -----------------------===//
//
// Runs the cipher of examples/rsa.mlir with the seed of the random number
// generator that the command line gives (the time when it gives none), and
// prints what it asks to, as SystemC's example prints it. MODEL_HEADER names
// the emitted header.
//
//===----------------------------------------------------------------------===//

#include MODEL_HEADER

#include <cstdlib>
#include <iostream>

void print_text(const char *text) { std::cout << text; }

void print_number(const char *text, sc_dt::sc_bigint<250> value) {
  std::cout << text << value << std::endl;
}

int sc_main(int argc, char *argv[]) {
  rsa(argc <= 1 ? -1 : std::atoi(argv[1]));
  return 0;
}
