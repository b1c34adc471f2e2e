// Binds the top module's ports by position (ports come first, in port
// order), runs it for a few clock cycles and reads its signals and its
// instances' ports through their SystemC object names.
#include "hierarchy.h"

#include <iostream>
#include <string>

// Inspects a small design from outside, first listing what its object names resolve to, then
// sampling values over four clock cycles. The reader tries a name as a signal, then as an input
// port, then as an inout port; a missing name or another value type fails every cast and yields a
// default T after a message.
template <typename T> static T readObject(const char *name) {
  sc_core::sc_object *object = sc_core::sc_find_object(name);
  if (auto *signal = dynamic_cast<sc_core::sc_signal_in_if<T> *>(object))
    return signal->read();
  if (auto *port =
          dynamic_cast<sc_core::sc_port_b<sc_core::sc_signal_in_if<T>> *>(
              object))
    return (*port)->read();
  // sc_out derives from sc_inout, whose port is typed on the inout interface, so the cast above
  // does not match it.
  if (auto *port =
          dynamic_cast<sc_core::sc_port_b<sc_core::sc_signal_inout_if<T>> *>(
              object))
    return (*port)->read();
  std::cout << "no readable object " << name << "\n";
  return T();
}

int sc_main(int, char **) {
  sc_core::sc_clock clk("clk", 10, sc_core::SC_NS);
  sc_core::sc_signal<sc_dt::sc_uint<8>> total("total");
  top t("top");
  t(clk, total);

  for (const char *name :
       {"top.clk", "top.total", "top.value", "top.name", "top.copy_2",
        "top.counter", "top.counter.clk", "top.counter.value", "top.doubler",
        "top.doubler.in", "top.doubler.out"}) {
    sc_core::sc_object *object = sc_core::sc_find_object(name);
    std::cout << name << ": "
              << (object ? std::string(object->kind()) + " " + object->name()
                         : std::string("missing"))
              << "\n";
  }

  // Completes elaboration, which resolves the port bindings that readObject follows, and moves
  // past the edge at 0, so samples fall at 1, 11, 21 and 31 ns.
  sc_core::sc_start(1, sc_core::SC_NS);
  for (int cycle = 0; cycle < 4; ++cycle) {
    std::cout << sc_core::sc_time_stamp()
              << " value=" << readObject<sc_dt::sc_uint<8>>("top.value")
              << " name=" << readObject<sc_dt::sc_uint<8>>("top.name")
              << " copy_2=" << readObject<sc_dt::sc_uint<8>>("top.copy_2")
              << " counter.value="
              << readObject<sc_dt::sc_uint<8>>("top.counter.value")
              << " doubler.in="
              << readObject<sc_dt::sc_uint<8>>("top.doubler.in")
              << " total=" << total.read() << "\n";
    sc_core::sc_start(10, sc_core::SC_NS);
  }
  return 0;
}
