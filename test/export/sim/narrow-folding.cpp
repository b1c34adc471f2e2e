// Calls each function of the model and prints what it returns.
#include "narrow-folding.h"

#include <iostream>

// Feeds narrow-integer functions arguments near the limits of their types, such as 200 + 100
// against a uint8 maximum of 255. The int casts make eight-bit results print as numbers, not
// characters.
int sc_main(int, char **) {
  std::cout << "uint8_sum_wraps(200, 100) = " << uint8_sum_wraps(200, 100)
            << "\nint8_sum_wraps(100, 100, 0) = " << int8_sum_wraps(100, 100, 0)
            << "\nuint16_complement_bound(0xfff0) = "
            << uint16_complement_bound(0xfff0)
            << "\nuint8_product_over(20) = " << int(uint8_product_over(20))
            << "\nuint8_chain(20, 10, 10) = " << int(uint8_chain(20, 10, 10))
            << "\nuint8_sum_widened(250, 10) = " << uint8_sum_widened(250, 10)
            << "\nint16_negation(-32768, 0) = " << int16_negation(-32768, 0)
            << "\n";
  return 0;
}
