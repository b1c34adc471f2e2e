// Defines the two functions the model only declares, with the linkage the
// model gives them, and drives the module's input with a few values.
#include "helpers.h"

#include <iostream>

int32_t offset(int32_t x) { return x + 1000; }

extern "C" void note(int32_t before, int32_t after) {
  std::cout << "  note(" << before << ", " << after << ")\n";
}

int sc_main(int, char **) {
  sc_core::sc_signal<int32_t> in("in"), out("out");
  calc c("calc");
  c.in(in);
  c.out(out);

  // Called directly too: mix(a, b) == a * 100 + a * b.
  int32_t mixed = mix(7, 5);
  std::cout << "mix(7, 5) = " << mixed << "\n";
  for (int32_t value : {1, 2, -4, 30}) {
    in = value;
    sc_core::sc_start(1, sc_core::SC_NS);
    std::cout << "scale(" << value << ") = " << out.read() << "\n";
  }
  return 0;
}
