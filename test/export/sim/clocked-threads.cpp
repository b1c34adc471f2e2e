// Clocks the processes of clocked-threads.mlir with a 10 ns clock (rising at
// 0 ns) for 100 ns. The active-low reset is low from 17 ns to 23 ns, over
// one rising edge; the reset is high from 43 ns to 47 ns, between two rising
// edges, and from 58 ns to 72 ns, over two.
#include "clocked-threads.h"

#include <cstdio>

struct resets : sc_core::sc_module {
  sc_core::sc_out<bool> rst{"rst"};
  sc_core::sc_out<bool> nrst{"nrst"};

  SC_HAS_PROCESS(resets);
  explicit resets(sc_core::sc_module_name) { SC_THREAD(drive); }
  void drive() {
    rst.write(false);
    nrst.write(true);
    wait(17, sc_core::SC_NS);
    nrst.write(false);
    wait(6, sc_core::SC_NS);
    nrst.write(true);
    wait(20, sc_core::SC_NS);
    rst.write(true);
    wait(4, sc_core::SC_NS);
    rst.write(false);
    wait(11, sc_core::SC_NS);
    rst.write(true);
    wait(14, sc_core::SC_NS);
    rst.write(false);
  }
};

int sc_main(int, char **) {
  sc_core::sc_clock clk("clk", 10, sc_core::SC_NS);
  sc_core::sc_signal<bool> rst("rst"), nrst("nrst");
  resets drive("drive");
  drive.rst(rst);
  drive.nrst(nrst);
  clocked dut("dut");
  dut.clk(clk);
  dut.rst(rst);
  dut.nrst(nrst);
  sc_core::sc_start(100, sc_core::SC_NS);
  std::printf("stopped at %s\n", sc_core::sc_time_stamp().to_string().c_str());
  return 0;
}
