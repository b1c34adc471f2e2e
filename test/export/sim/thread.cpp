// Traces the thread's output port and its internal signal, with a monitor
// process and in a VCD file whose value changes it prints.
#include "thread.h"

#include <fstream>
#include <iostream>
#include <string>

struct monitor : sc_core::sc_module {
  sc_core::sc_in<sc_dt::sc_uint<8>> level{"level"};
  sc_core::sc_signal<int32_t> *steps = nullptr;

  SC_HAS_PROCESS(monitor);
  explicit monitor(sc_core::sc_module_name) {
    SC_METHOD(print);
    sensitive << level;
    dont_initialize();
  }
  void print() {
    std::cout << sc_core::sc_time_stamp() << " level=" << level.read()
              << " steps=" << steps->read() << "\n";
  }
};

int sc_main(int, char **) {
  sc_core::sc_signal<sc_dt::sc_uint<8>> level("level");
  pulses p("pulses");
  p.level(level);
  monitor m("monitor");
  m.level(level);
  m.steps = dynamic_cast<sc_core::sc_signal<int32_t> *>(
      sc_core::sc_find_object("pulses.wait"));
  if (!m.steps) {
    std::cout << "no pulses.wait\n";
    return 1;
  }

  // Tracing reports its time unit as an info message; the trace is the point.
  sc_core::sc_report_handler::set_actions(sc_core::SC_INFO,
                                          sc_core::SC_DO_NOTHING);
  sc_core::sc_trace_file *vcd = sc_core::sc_create_vcd_trace_file("thread");
  vcd->set_time_unit(1, sc_core::SC_NS);
  sc_core::sc_trace(vcd, level, "level");
  sc_core::sc_trace(vcd, *m.steps, "steps");
  sc_core::sc_start(100, sc_core::SC_NS);
  sc_core::sc_close_vcd_trace_file(vcd);
  std::cout << "stopped at " << sc_core::sc_time_stamp() << "\n";

  // The value changes, after the header (whose date varies).
  std::ifstream file("thread.vcd");
  bool changes = false;
  for (std::string line; std::getline(file, line);) {
    if (changes && !line.empty())
      std::cout << "vcd: " << line << "\n";
    changes |= line.find("$enddefinitions") != std::string::npos;
  }
  return 0;
}
