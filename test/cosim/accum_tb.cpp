// Clocks the emitted model of @accum_top, which holds two Verilator models of
// Accum, from an sc_clock and prints both models' state after every cycle.

#include "accum.h"

#include <cstdio>

int sc_main(int, char **) {
  // A period of 10 ns whose rising edges fall at 5, 15, 25, ... ns, halfway
  // between the steps at which the inputs change.
  sc_core::sc_clock clk("clk", sc_core::sc_time(10, sc_core::SC_NS), 0.5,
                        sc_core::sc_time(5, sc_core::SC_NS), true);
  sc_core::sc_signal<bool> rst("rst");
  sc_core::sc_signal<int8_t> d1("d1"), d2("d2");
  sc_core::sc_signal<int16_t> total1("total1"), total2("total2");
  sc_core::sc_signal<int8_t> count1("count1"), count2("count2");

  accum_top top("top");
  top.clk(clk);
  top.rst(rst);
  top.d1(d1);
  top.d2(d2);
  top.total1(total1);
  top.count1(count1);
  top.total2(total2);
  top.count2(count2);

  // Each step sets the inputs and runs one clock period.
  for (int cycle = 0; cycle < 12; ++cycle) {
    bool reset = cycle < 2 || cycle == 8;
    unsigned v1 = 3 * cycle, v2 = 100 + cycle;
    rst.write(reset);
    d1.write(static_cast<int8_t>(v1));
    d2.write(static_cast<int8_t>(v2));
    sc_core::sc_start(10, sc_core::SC_NS);
    std::printf("%6s cycle=%2d rst=%d d1=%3u d2=%3u | total1=%5u count1=%3u "
                "total2=%5u count2=%3u\n",
                sc_core::sc_time_stamp().to_string().c_str(), cycle, reset, v1,
                v2, static_cast<uint16_t>(total1.read()),
                static_cast<uint8_t>(count1.read()),
                static_cast<uint16_t>(total2.read()),
                static_cast<uint8_t>(count2.read()));
  }
  return 0;
}
