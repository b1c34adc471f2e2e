// Calls each function of the model and prints what it returns.
#include "literal-types.h"

#include <iostream>

// Evaluates the calls inside one chained output expression, a line for each, and returns without
// starting a simulation; sc_main serves as the entry point that the SystemC library calls.
int sc_main(int, char **) {
  std::cout << "uint32_wraps(5, 10) = " << uint32_wraps(5, 10) << "\n"
            << "uint32_product_wraps(2) = " << uint32_product_wraps(2) << "\n"
            << "int64_shift() = " << int64_shift() << "\n"
            << "uint64_shift() = " << uint64_shift() << "\n"
            << "uint64_complement() = " << uint64_complement() << "\n"
            << "uint32_literal_tree() = " << uint32_literal_tree() << "\n"
            << "int64_tree_shifted(40) = " << int64_tree_shifted(40) << "\n";
  return 0;
}
