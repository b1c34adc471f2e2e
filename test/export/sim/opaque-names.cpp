// Runs the functions whose text a local could capture, and the module whose
// ports are named like the functions it calls.
#include "opaque-names.h"

#include <iostream>

int sc_main(int, char **) {
  std::cout << "with_limit(3) = " << with_limit(3) << "\n"
            << "with_twice(3) = " << with_twice(3) << "\n"
            << "with_point(3) = " << with_point(3) << "\n";
  sc_core::sc_signal<int32_t> in("in"), out("out");
  absolute a("a");
  a.abs(in);
  a.sleep(out);
  for (int32_t value : {-5, 12}) {
    in = value;
    sc_core::sc_start(1, sc_core::SC_NS);
    std::cout << "abs(" << value << ") = " << out.read() << "\n";
  }
  return 0;
}
