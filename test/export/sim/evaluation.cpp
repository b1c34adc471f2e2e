// Calls the helpers and looks the signal up by the name SystemC gives it.
#include "evaluation.h"

#include <iostream>

int sc_main(int, char **) {
  top t("top");
  std::cout << "trips(3) = " << trips(3) << "\n";
  std::cout << "negate() = " << negate() << "\n";
  std::cout << "top.a_b found: "
            << (sc_core::sc_find_object("top.a_b") ? "yes" : "no") << "\n";
  sc_core::sc_start(1, sc_core::SC_NS);
  return 0;
}
