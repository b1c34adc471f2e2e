// Drives the tracker, looks at the heap object through the data member the
// model declares, and checks that destroying the module deletes the object
// (its destructor prints).
#include "heap.h"

#include <iostream>

int sc_main(int, char **) {
  sc_core::sc_signal<int32_t> in("in"), out("out");
  {
    tracker t("tracker");
    t.in(in);
    t.out(out);
    for (int32_t value : {5, -3, 42}) {
      in = value;
      sc_core::sc_start(1, sc_core::SC_NS);
      std::cout << "in=" << value << " out=" << out.read()
                << " hits=" << t.tally->hits << " last=(" << t.tally->last.x
                << ", " << t.tally->last.y << ")\n";
    }
    std::cout << "destroying the module\n";
  }
  std::cout << "destroyed\n";
  return 0;
}
