// clocks.mlir written by hand: the same clocks, made from sc_time values, in
// the same order, watched by the same methods.

#include <systemc>

#include <cstdio>

// Prints the time, name and level of five clocks whenever one of them changes. Each clock has its
// own method, sensitive to that clock alone, and all of them report through one shared print
// function.
struct clocks : sc_core::sc_module {
  using time = sc_core::sc_time;
  sc_core::sc_clock plain{"plain", time(10, sc_core::SC_NS)};
  // High for a quarter of the period: rises at 0, falls at 2 and rises again at 8 ns.
  sc_core::sc_clock short_{"short", time(8, sc_core::SC_NS), 0.25};
  // The final false makes the first edge a falling one, so this clock starts high, falls at 3 and
  // rises at 6 ns.
  sc_core::sc_clock late{"late", time(6, sc_core::SC_NS), 0.5,
                         time(3, sc_core::SC_NS), false};
  sc_core::sc_clock offset{"offset", time(2.5, sc_core::SC_NS), 0.5,
                           time(1, sc_core::SC_NS)};
  // Rises at 4 ns, stays high for 15 and falls at 19 ns.
  sc_core::sc_clock slow{"slow", time(20, sc_core::SC_NS), 0.75,
                         time(4, sc_core::SC_NS)};

  void print(const char *name, const sc_core::sc_clock &clock) {
    // Two decimals are needed for edges such as the fall of offset at 2.25 ns.
    std::printf("%6.2f %s %d\n", sc_core::sc_time_stamp().to_seconds() * 1e9,
                name, clock.read());
  }
  void watch_plain() { print("plain", plain); }
  void watch_short() { print("short", short_); }
  void watch_late() { print("late", late); }
  void watch_offset() { print("offset", offset); }
  void watch_slow() { print("slow", slow); }

  SC_HAS_PROCESS(clocks);
  explicit clocks(sc_core::sc_module_name) {
    // Without dont_initialize(), each method also runs once at initialization, before its clock
    // has changed.
    SC_METHOD(watch_plain);
    sensitive << plain;
    SC_METHOD(watch_short);
    sensitive << short_;
    SC_METHOD(watch_late);
    sensitive << late;
    SC_METHOD(watch_offset);
    sensitive << offset;
    SC_METHOD(watch_slow);
    sensitive << slow;
  }
};

int sc_main(int, char *[]) {
  clocks top("clocks");
  sc_core::sc_start(60, sc_core::SC_NS);
  return 0;
}
