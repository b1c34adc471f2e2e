// Drives the emitted model of @alu_top, which evaluates the Verilator model
// of Alu, with a table of inputs and prints what comes out.

#include "alu.h"

#include <cinttypes>
#include <cstdio>

int sc_main(int, char **) {
  sc_core::sc_signal<int8_t> a("a");
  sc_core::sc_signal<int16_t> b("b");
  sc_core::sc_signal<bool> sub("sub");
  sc_core::sc_signal<int32_t> y("y");
  sc_core::sc_signal<bool> odd("odd");
  sc_core::sc_signal<int64_t> wide("wide");

  alu_top top("top");
  top.a(a);
  top.b(b);
  top.sub(sub);
  top.y(y);
  top.odd(odd);
  top.wide(wide);

  struct {
    uint8_t a;
    uint16_t b;
    bool sub;
  } cases[] = {
      {0, 0, false},         {1, 2, false},        {200, 1000, false},
      {200, 1000, true},     {10, 5, true},        {0xff, 0xffff, false},
      {0x80, 0x8001, false}, {0x12, 0x3456, true},
  };
  for (const auto &c : cases) {
    a.write(static_cast<int8_t>(c.a));
    b.write(static_cast<int16_t>(c.b));
    sub.write(c.sub);
    sc_core::sc_start(1, sc_core::SC_NS);
    std::printf("a=%3u b=%5u sub=%d -> y=%10" PRIu32 " odd=%d wide=%016" PRIx64
                "\n",
                c.a, c.b, c.sub, static_cast<uint32_t>(y.read()),
                odd.read() ? 1 : 0, static_cast<uint64_t>(wide.read()));
  }
  return 0;
}
