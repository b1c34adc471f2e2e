// Clocks the emitted model of @stages_top from an sc_clock, changes its
// inputs on every falling edge and prints its outputs on every rising edge,
// before the edge's updates land, until the model's thread stops the
// simulation.

#include "stages.h"

#include <cstdio>

struct bench : sc_core::sc_module {
  sc_core::sc_in<bool> clk{"clk"};
  sc_core::sc_out<bool> rst{"rst"}, in_valid{"in_valid"};
  sc_core::sc_out<uint32_t> d{"d"};
  sc_core::sc_in<bool> out_valid{"out_valid"};
  sc_core::sc_in<uint32_t> q{"q"}, cycles{"cycles"};
  unsigned falls = 0;

  SC_HAS_PROCESS(bench);
  explicit bench(sc_core::sc_module_name) {
    SC_METHOD(drive);
    sensitive << clk.neg();
    dont_initialize();
    SC_METHOD(print);
    sensitive << clk.pos();
    dont_initialize();
  }
  void drive() {
    ++falls;
    rst.write(falls < 2);
    in_valid.write(falls % 3 != 0);
    d.write(falls * 7);
  }
  void print() {
    std::printf("%6s rst=%d in_valid=%d d=%3u | out_valid=%d q=%4u cycles=%u\n",
                sc_core::sc_time_stamp().to_string().c_str(), rst.read(),
                in_valid.read(), d.read(), out_valid.read(), q.read(),
                cycles.read());
  }
};

int sc_main(int, char **) {
  sc_core::sc_clock clk("clk", 10, sc_core::SC_NS);
  sc_core::sc_signal<bool> rst("rst"), in_valid("in_valid"),
      out_valid("out_valid");
  sc_core::sc_signal<uint32_t> d("d"), q("q"), cycles("cycles");

  stages_top top("top");
  top.clk(clk);
  top.rst(rst);
  top.in_valid(in_valid);
  top.d(d);
  top.out_valid(out_valid);
  top.q(q);
  top.cycles(cycles);
  bench b("bench");
  b.clk(clk);
  b.rst(rst);
  b.in_valid(in_valid);
  b.d(d);
  b.out_valid(out_valid);
  b.q(q);
  b.cycles(cycles);

  rst.write(true);
  // Only the model's thread ends it.
  sc_core::sc_start();
  std::printf("stopped at %s after %u cycles\n",
              sc_core::sc_time_stamp().to_string().c_str(), cycles.read());
  return 0;
}
