// Drives the emitted model of @comb_top, which evaluates the Verilator model
// of Comb, with one vector of inputs at a time and prints every port as a
// decimal number.

#include "comb.h"

#include <cstdio>

namespace {
struct Vector {
  const char *a, *b, *c; // decimal
  unsigned k;
};

// Carries across every word, wrap-around at 128 bits, shifts that cross word
// boundaries, the most negative and the largest 100-bit values, and low bits
// whose mix has its top bit set.
const Vector vectors[] = {
    {"0", "0", "0", 0},
    {"4294967295", "1", "-1", 1},
    {"340282366920938463463374607431768211455", "1", "-5", 31},
    {"18446744073709551615", "18446744073709551617",
     "-633825300114114700748351602688", 4},
    {"85070591730234615865843651857942052864", "3",
     "633825300114114700748351602687", 30},
    {"12345678901234567890123456789012345678", "98765432109876543210",
     "-12345678901234567890123456789", 17},
};
} // namespace

int sc_main(int, char **) {
  sc_core::sc_signal<sc_dt::sc_biguint<128>> a("a"), b("b"), sum("sum"),
      shl("shl");
  sc_core::sc_signal<sc_dt::sc_bigint<100>> c("c"), sra("sra");
  sc_core::sc_signal<sc_dt::sc_uint<5>> k("k");
  sc_core::sc_signal<sc_dt::sc_int<5>> mix("mix");
  sc_core::sc_signal<bool> less("less");

  comb_top top("top");
  top.a(a);
  top.b(b);
  top.c(c);
  top.k(k);
  top.sum(sum);
  top.shl(shl);
  top.sra(sra);
  top.mix(mix);
  top.less(less);

  for (const Vector &v : vectors) {
    a.write(sc_dt::sc_biguint<128>(v.a));
    b.write(sc_dt::sc_biguint<128>(v.b));
    c.write(sc_dt::sc_bigint<100>(v.c));
    k.write(v.k);
    sc_core::sc_start(1, sc_core::SC_NS);
    std::printf("a=%s b=%s c=%s k=%u\n  sum=%s shl=%s\n  sra=%s mix=%d "
                "less=%d\n",
                v.a, v.b, v.c, v.k, sum.read().to_string(sc_dt::SC_DEC).c_str(),
                shl.read().to_string(sc_dt::SC_DEC).c_str(),
                sra.read().to_string(sc_dt::SC_DEC).c_str(),
                static_cast<int>(mix.read()), less.read());
  }
  return 0;
}
