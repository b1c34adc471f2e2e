// Clocks the emitted model of @fifos, which holds a 12-bit FIFO of four words
// and a 100-bit FIFO of two words, both fed the same pushes and pops, and
// prints both after every cycle: the oldest word (`-` when the FIFO is
// empty, where Verilog leaves it undefined), the count, and whether it is
// empty or full.

#include "fifo.h"

#include <cstdio>
#include <string>

namespace {
struct Step {
  bool rst, push, pop;
  unsigned d12;
  const char *d100; // decimal
};

// Reset, fill both (the 100-bit FIFO refuses what it has no room for), push
// and pop together when full (the push is refused, the pop drops the oldest),
// drain both, pop when empty, and reset with data inside.
const Step steps[] = {
    {true, false, false, 0, "0"},
    {true, false, false, 0, "0"},
    {false, true, false, 0x123, "-5"},
    {false, true, false, 0xabc, "-633825300114114700748351602688"},
    {false, true, false, 0xfff, "633825300114114700748351602687"},
    {false, true, false, 0x800, "12345678901234567890123456789"},
    {false, true, true, 0x001, "1"},
    {false, false, true, 0, "0"},
    {false, true, true, 0x7ff, "-1"},
    {false, false, true, 0, "0"},
    {false, false, true, 0, "0"},
    {false, false, true, 0, "0"},
    {false, false, true, 0, "0"},
    {false, true, false, 0x456, "-98765432109876543210"},
    {true, true, false, 0x789, "42"},
    {false, true, false, 0x0a5, "-42"},
    {false, false, false, 0, "0"},
};

std::string word(bool empty, const std::string &value) {
  return empty ? "-" : value;
}
} // namespace

int sc_main(int, char **) {
  // A period of 10 ns whose rising edges fall at 5, 15, 25, ... ns, halfway
  // between the steps at which the inputs change.
  sc_core::sc_clock clk("clk", sc_core::sc_time(10, sc_core::SC_NS), 0.5,
                        sc_core::sc_time(5, sc_core::SC_NS), true);
  sc_core::sc_signal<bool> rst("rst"), push("push"), pop("pop");
  sc_core::sc_signal<sc_dt::sc_uint<12>> d12("d12"), q12("q12");
  sc_core::sc_signal<sc_dt::sc_bigint<100>> d100("d100"), q100("q100");
  sc_core::sc_signal<bool> empty12("empty12"), full12("full12");
  sc_core::sc_signal<bool> empty100("empty100"), full100("full100");
  sc_core::sc_signal<sc_dt::sc_uint<3>> count12("count12");
  sc_core::sc_signal<sc_dt::sc_uint<2>> count100("count100");

  fifos top("top");
  top.clk(clk);
  top.rst(rst);
  top.push(push);
  top.pop(pop);
  top.d12(d12);
  top.d100(d100);
  top.q12(q12);
  top.empty12(empty12);
  top.full12(full12);
  top.count12(count12);
  top.q100(q100);
  top.empty100(empty100);
  top.full100(full100);
  top.count100(count100);

  int cycle = 0;
  for (const Step &step : steps) {
    rst.write(step.rst);
    push.write(step.push);
    pop.write(step.pop);
    d12.write(step.d12);
    d100.write(sc_dt::sc_bigint<100>(step.d100));
    sc_core::sc_start(10, sc_core::SC_NS);
    std::printf(
        "%6s cycle=%2d rst=%d push=%d pop=%d d12=%4u d100=%s\n"
        "       fifo12: q=%s count=%u empty=%d full=%d\n"
        "       fifo100: q=%s count=%u empty=%d full=%d\n",
        sc_core::sc_time_stamp().to_string().c_str(), cycle++, step.rst,
        step.push, step.pop, step.d12, step.d100,
        word(empty12.read(), q12.read().to_string(sc_dt::SC_DEC)).c_str(),
        static_cast<unsigned>(count12.read()), empty12.read(), full12.read(),
        word(empty100.read(), q100.read().to_string(sc_dt::SC_DEC)).c_str(),
        static_cast<unsigned>(count100.read()), empty100.read(),
        full100.read());
  }
  return 0;
}
