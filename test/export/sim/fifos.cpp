// Runs the processes of fifos.mlir for 45 ns with a 10 ns clock (rising at
// 0 ns). The FIFOs carry their names as SystemC object names.
#include "fifos.h"

#include <cstdio>

int sc_main(int, char **) {
  sc_core::sc_clock clk("clk", 10, sc_core::SC_NS);
  fifos dut("dut");
  dut.clk(clk);
  sc_core::sc_start(45, sc_core::SC_NS);
  for (const char *name : {"dut.chars", "dut.small_words"})
    std::printf("%s %s\n", name,
                sc_core::sc_find_object(name) ? "found" : "missing");
  std::printf("stopped at %s\n", sc_core::sc_time_stamp().to_string().c_str());
  return 0;
}
