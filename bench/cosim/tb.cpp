//===- tb.cpp - One testbench for every wrapper of a benchmark design -----===//
//
// Drives a design through whichever SystemC wrapper DUT_HEADER declares as
// class DUT: the emitted one, Verilator's own (`verilator --sc`) or the
// hand-written one. A 10 ns clock; new pseudo-random input words on every
// falling edge; the outputs folded into a hash on every rising edge, before
// the edge's updates land. It prints the hash eight times during the run and
// at its end, so that the wrappers' traces can be compared.
//
// Compiled with -DDUT_HEADER='"x.h"' -DDUT=<class> and the port lists
// -D'INPUTS(X)=X(d0, 0) ...' and -D'OUTPUTS(X)=X(q0, 0) ...'. Usage:
// <program> <cycles>.
//
//===----------------------------------------------------------------------===//

#include DUT_HEADER

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#define COUNT(name, index) +1
constexpr int numInputs = 0 INPUTS(COUNT);
constexpr int numOutputs = 0 OUTPUTS(COUNT);

struct stimulus : sc_core::sc_module {
  sc_core::sc_in<bool> clk{"clk"};
  sc_core::sc_out<uint32_t> d[numInputs];
  uint32_t state = 0x12345678u;

  SC_HAS_PROCESS(stimulus);
  explicit stimulus(sc_core::sc_module_name) {
    SC_METHOD(drive);
    sensitive << clk.neg();
    dont_initialize();
  }
  void drive() {
    for (auto &port : d) {
      // xorshift32
      state ^= state << 13;
      state ^= state >> 17;
      state ^= state << 5;
      port.write(state);
    }
  }
};

struct checker : sc_core::sc_module {
  sc_core::sc_in<bool> clk{"clk"};
  sc_core::sc_in<uint32_t> q[numOutputs];
  uint64_t hash = 14695981039346656037u;
  uint64_t cycle = 0, every = 1;

  SC_HAS_PROCESS(checker);
  explicit checker(sc_core::sc_module_name) {
    SC_METHOD(sample);
    sensitive << clk.pos();
    dont_initialize();
  }
  void sample() {
    for (auto &port : q)
      hash = (hash ^ port.read()) * 1099511628211u;
    if (++cycle % every == 0)
      std::printf("cycle %10" PRIu64 " hash %016" PRIx64 "\n", cycle, hash);
  }
};

int sc_main(int argc, char **argv) {
  uint64_t cycles = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000;
  sc_core::sc_clock clk("clk", 10, sc_core::SC_NS);
  sc_core::sc_signal<uint32_t> d[numInputs], q[numOutputs];
  DUT top("top");
  top.clk(clk);
#define BIND_INPUT(name, index) top.name(d[index]);
#define BIND_OUTPUT(name, index) top.name(q[index]);
  INPUTS(BIND_INPUT)
  OUTPUTS(BIND_OUTPUT)
  stimulus stim("stim");
  stim.clk(clk);
  for (int i = 0; i < numInputs; ++i)
    stim.d[i](d[i]);
  checker check("check");
  check.clk(clk);
  for (int i = 0; i < numOutputs; ++i)
    check.q[i](q[i]);
  check.every = cycles >= 8 ? cycles / 8 : 1;

  sc_core::sc_start(sc_core::sc_time(10.0 * cycles, sc_core::SC_NS));
  std::printf("cycles %" PRIu64 " hash %016" PRIx64 "\n", check.cycle,
              check.hash);
  return 0;
}
