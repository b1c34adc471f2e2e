// Calls each function of the model and prints what it returns. The expected
// output is what the IR means: the constants' values, and the values the
// C++ of the same computation gives when every IR value is a named local of
// its type.
#include "values.h"

#include <iostream>

int sc_main(int, char **) {
  std::cout << "int64_min() = " << int64_min() << "\n";
  for (int64_t x : {INT64_MIN, INT64_MIN + 1, int64_t(0)})
    std::cout << "is_int64_min(" << x << ") = " << is_int64_min(x) << "\n";
  std::cout << "uint64_max() = " << uint64_max() << "\n"
            << "above_int64_max() = " << above_int64_max() << "\n"
            << "uint64_max_minus(1) = " << uint64_max_minus(1) << "\n"
            << "uint32_max() = " << uint32_max() << "\n"
            << "above_int32_max() = " << above_int32_max() << "\n";

  Box a, b;
  std::cout << "member_again(a, b, true) = " << member_again(&a, &b, true)
            << ", a.x = " << a.x << ", b.x = " << b.x << "\n";

  for (bool p : {false, true})
    for (bool q : {false, true})
      for (bool r : {false, true})
        std::cout << "conditional_in_if(" << p << ", " << q << ", " << r
                  << ") = " << conditional_in_if(p, q, r) << "\n";
  for (bool p : {false, true})
    std::cout << "conditional_operands(" << p
              << ", 7, 3) = " << conditional_operands(p, 7, 3) << "\n";
  for (bool p : {false, true})
    for (bool q : {false, true})
      for (auto [x, y] : {std::pair{1, 2}, std::pair{5, 2}})
        std::cout << "conditional_conditions(" << p << ", " << q << ", " << x
                  << ", " << y << ") = " << conditional_conditions(p, q, x, y)
                  << "\n";
  return 0;
}
