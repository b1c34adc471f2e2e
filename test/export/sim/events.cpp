// Runs the processes of events.mlir for 80 ns with a 10 ns clock (rising at
// 0 ns); `data` changes at 42 ns and `strobe` rises at 52 ns. The member
// events carry their names as SystemC's.
#include "events.h"

#include <cstdio>

struct stimulus : sc_core::sc_module {
  sc_core::sc_out<int8_t> data{"data"};
  sc_core::sc_out<bool> strobe{"strobe"};

  SC_HAS_PROCESS(stimulus);
  explicit stimulus(sc_core::sc_module_name) { SC_THREAD(drive); }
  void drive() {
    wait(42, sc_core::SC_NS);
    data.write(7);
    wait(10, sc_core::SC_NS);
    strobe.write(true);
  }
};

int sc_main(int, char **) {
  sc_core::sc_clock clk("clk", 10, sc_core::SC_NS);
  sc_core::sc_signal<int8_t> data("data");
  sc_core::sc_signal<bool> strobe("strobe");
  stimulus drive("drive");
  drive.data(data);
  drive.strobe(strobe);
  events dut("dut");
  dut.clk(clk);
  dut.data(data);
  dut.strobe(strobe);
  sc_core::sc_start(80, sc_core::SC_NS);
  for (const char *name : {"dut.done", "dut.ready", "dut.a", "dut.b"})
    std::printf("%s %s\n", name,
                sc_core::sc_find_event(name) ? "found" : "missing");
  std::printf("stopped at %s\n", sc_core::sc_time_stamp().to_string().c_str());
  return 0;
}
