// Clocks the model with a 10 ns clock (rising edges at 0, 10, 20, ... ns,
// falling ones halfway), prints its outputs whenever one changes, and runs
// until the model's thread stops the simulation.
#include "clocked.h"

#include <iostream>

struct monitor : sc_core::sc_module {
  sc_core::sc_in<int32_t> rises{"rises"}, falls{"falls"}, step{"step"};

  SC_HAS_PROCESS(monitor);
  explicit monitor(sc_core::sc_module_name) {
    SC_METHOD(print);
    sensitive << rises << falls << step;
    dont_initialize();
  }
  void print() {
    std::cout << sc_core::sc_time_stamp() << " rises=" << rises.read()
              << " falls=" << falls.read() << " step=" << step.read() << "\n";
  }
};

int sc_main(int, char **) {
  sc_core::sc_clock clk("clk", 10, sc_core::SC_NS);
  sc_core::sc_signal<int32_t> rises("rises"), falls("falls"), step("step");
  clocked dut("dut");
  dut.clk(clk);
  dut.rises(rises);
  dut.falls(falls);
  dut.step(step);
  monitor m("monitor");
  m.rises(rises);
  m.falls(falls);
  m.step(step);

  // Without a bound: only the model's sc_stop() ends it.
  sc_core::sc_start();
  // The delta cycle that stopped finished: its writes are in, though no
  // process saw them.
  std::cout << "stopped at " << sc_core::sc_time_stamp()
            << " rises=" << rises.read() << " falls=" << falls.read()
            << " step=" << step.read() << "\n";
  return 0;
}
