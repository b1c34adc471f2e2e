// Modules: ports first in port order, members in IR order, the constructor
// binding instances and registering processes; classes after the modules
// they instantiate whatever the IR order.
// RUN: systemc-translate --export-systemc %s | FileCheck %s

// CHECK: #pragma once
// CHECK: #include <systemc>

!counter = !systemc.module<counter(clk: !systemc.in<i1>, value: !systemc.out<!systemc.uint<8>>)>

// The top module comes first in the IR but after the counter in C++.
// CHECK-LABEL: class counter : public sc_core::sc_module {
// CHECK-NEXT: public:
// CHECK-NEXT:   sc_core::sc_in<bool> clk{"clk"};
// CHECK-NEXT:   sc_core::sc_out<sc_dt::sc_uint<8>> value{"value"};
// CHECK-NEXT:   sc_core::sc_signal<sc_dt::sc_uint<8>> count{"count"};
// CHECK-EMPTY:
// CHECK-NEXT:   void tick() {
// CHECK-NEXT:     value.write(count.read());
// CHECK-NEXT:   }
// CHECK-EMPTY:
// CHECK-NEXT:   void run() {
// CHECK-NEXT:   }
// CHECK-EMPTY:
// CHECK-NEXT:   SC_HAS_PROCESS(counter);
// CHECK-NEXT:   counter(sc_core::sc_module_name) {
// CHECK-NEXT:     SC_METHOD(tick);
// CHECK-NEXT:     sensitive << clk << count;
// CHECK-NEXT:     SC_THREAD(run);
// CHECK-NEXT:   }
// CHECK-EMPTY:
// CHECK-NEXT:   ~counter() override {
// CHECK-NEXT:   }
// CHECK-NEXT: };

// CHECK-LABEL: class top : public sc_core::sc_module {
// CHECK-NEXT: public:
// CHECK-NEXT:   sc_core::sc_in<bool> clk{"clk"};
// CHECK-NEXT:   sc_core::sc_out<sc_dt::sc_uint<8>> out{"out"};
// CHECK-NEXT:   sc_core::sc_signal<sc_dt::sc_uint<8>> wire{"wire"};
// An instance named like its module's class spells the class qualified.
// CHECK-NEXT:   ::counter counter{"counter"};
// CHECK-NEXT:   ::counter second{"second"};
// CHECK-EMPTY:
// CHECK-NEXT:   SC_HAS_PROCESS(top);
// CHECK-NEXT:   top(sc_core::sc_module_name) {
// CHECK-NEXT:     counter.clk(clk);
// CHECK-NEXT:     counter.value(wire);
// CHECK-NEXT:     second.clk(clk);
// CHECK-NEXT:     second.value(out);
// CHECK-NEXT:   }
// CHECK-NEXT: };
systemc.module @top (%clk: !systemc.in<i1>, %out: !systemc.out<!systemc.uint<8>>) {
  %wire = systemc.signal : !systemc.signal<!systemc.uint<8>>
  %counter = systemc.instance.decl @counter : !counter
  %second = systemc.instance.decl @counter : !counter
  systemc.ctor {
    systemc.instance.bind_port %counter["clk"] to %clk : !counter, !systemc.in<i1>
    systemc.instance.bind_port %counter["value"] to %wire : !counter, !systemc.signal<!systemc.uint<8>>
    systemc.instance.bind_port %second["clk"] to %clk : !counter, !systemc.in<i1>
    systemc.instance.bind_port %second["value"] to %out : !counter, !systemc.out<!systemc.uint<8>>
  }
}

systemc.module @counter (%clk: !systemc.in<i1>, %value: !systemc.out<!systemc.uint<8>>) {
  %count = systemc.signal : !systemc.signal<!systemc.uint<8>>
  %tick = systemc.func {
    %v = systemc.signal.read %count : !systemc.signal<!systemc.uint<8>>
    systemc.signal.write %value, %v : !systemc.out<!systemc.uint<8>>
  }
  %run = systemc.func {
  }
  systemc.ctor {
    systemc.method %tick
    systemc.sensitive %clk, %count : !systemc.in<i1>, !systemc.signal<!systemc.uint<8>>
    systemc.sensitive
    systemc.thread %run
  }
  systemc.cpp.destructor {
  }
}

// A module without a constructor is still constructible from its name; a
// hardware module has no class.
// CHECK-LABEL: class empty : public sc_core::sc_module {
// CHECK-NEXT: public:
// CHECK-EMPTY:
// CHECK-NEXT:   SC_HAS_PROCESS(empty);
// CHECK-NEXT:   empty(sc_core::sc_module_name) {}
// CHECK-NEXT: };
// CHECK-NOT: Core
systemc.module @empty () {}
hw.module.extern @Core(in clk: i1, out q: i8)
