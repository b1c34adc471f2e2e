// Calls each function of the model and prints what it returns.
#include "loop-bounds.h"

#include <iostream>

int sc_main(int, char **) {
  std::cout << "bound_is_variable(10) = " << bound_is_variable(10)
            << "\nbound_reads_variable(10) = " << bound_reads_variable(10)
            << "\nstep_is_variable(10) = " << step_is_variable(10) << "\n";
  return 0;
}
