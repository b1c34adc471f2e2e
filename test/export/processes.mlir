// Clocked processes as SystemC users write them: edge sensitivity of ports
// through their event finders and of signals through their events,
// dont_initialize() for the process registered last, every kind of wait,
// sc_stop(). A channel read before a wait is read there: it folds across no
// wait, which lets every other process run; it folds across sc_stop(), which
// changes no channel.
// RUN: systemc-translate --export-systemc %s | FileCheck %s

// CHECK-LABEL: class clocked : public sc_core::sc_module {
// CHECK:         sc_core::sc_signal<bool> wait_1{"wait"};
// CHECK-NEXT:    sc_core::sc_signal<sc_dt::sc_logic> level{"level"};
// CHECK-EMPTY:
// CHECK-NEXT:    void step() {
// CHECK-NEXT:      sc_core::sc_stop();
// CHECK-NEXT:      out.write(in.read());
// CHECK-NEXT:    }
// CHECK-EMPTY:
// CHECK-NEXT:    void run() {
// CHECK-NEXT:      int8_t before = in.read();
// CHECK-NEXT:      wait();
// CHECK-NEXT:      out.write(before);
// CHECK-NEXT:      wait(2.5, sc_core::SC_NS);
// CHECK-NEXT:      wait(3, sc_core::SC_FS);
// CHECK-NEXT:      wait(3, sc_core::SC_PS);
// CHECK-NEXT:      wait(3, sc_core::SC_US);
// CHECK-NEXT:      wait(3, sc_core::SC_MS);
// CHECK-NEXT:      wait(3 + 3, sc_core::SC_SEC);
// CHECK-NEXT:      wait(clk.posedge_event());
// CHECK-NEXT:      wait(io.negedge_event());
// CHECK-NEXT:      wait(wait_1.posedge_event());
// CHECK-NEXT:      wait(level.negedge_event());
// CHECK-NEXT:    }
// CHECK-EMPTY:
// CHECK-NEXT:    SC_HAS_PROCESS(clocked);
// CHECK-NEXT:    clocked(sc_core::sc_module_name) {
// CHECK-NEXT:      SC_METHOD(step);
// CHECK-NEXT:      sensitive << clk.pos() << io.pos() << wait_1.posedge_event() << level.posedge_event();
// CHECK-NEXT:      dont_initialize();
// CHECK-NEXT:      SC_THREAD(run);
// CHECK-NEXT:      sensitive << clk.neg() << wait_1.negedge_event();
// CHECK-NEXT:      sensitive << in;
// CHECK-NEXT:    }
// CHECK-NEXT:  };
systemc.module @clocked (%clk: !systemc.in<i1>, %io: !systemc.inout<!systemc.logic>, %in: !systemc.in<i8>, %out: !systemc.out<i8>) {
  // Named like the member function that the waits call.
  %wait = systemc.signal : !systemc.signal<i1>
  %level = systemc.signal : !systemc.signal<!systemc.logic>
  %step = systemc.func {
    %v = systemc.signal.read %in : !systemc.in<i8>
    systemc.stop
    systemc.signal.write %out, %v : !systemc.out<i8>
  }
  %run = systemc.func {
    %before = systemc.signal.read %in : !systemc.in<i8>
    systemc.wait
    systemc.signal.write %out, %before : !systemc.out<i8>
    %d = emitc.literal "2.5" : f64
    systemc.wait.time %d ns : f64
    %ticks = "emitc.constant"() <{value = 3 : ui64}> : () -> ui64
    systemc.wait.time %ticks fs : ui64
    systemc.wait.time %ticks ps : ui64
    systemc.wait.time %ticks us : ui64
    systemc.wait.time %ticks ms : ui64
    %twice = emitc.add %ticks, %ticks : (ui64, ui64) -> ui64
    systemc.wait.time %twice s : ui64
    systemc.wait.pos %clk : !systemc.in<i1>
    systemc.wait.neg %io : !systemc.inout<!systemc.logic>
    systemc.wait.pos %wait : !systemc.signal<i1>
    systemc.wait.neg %level : !systemc.signal<!systemc.logic>
  }
  systemc.ctor {
    systemc.method %step
    systemc.sensitive.pos %clk, %io, %wait, %level : !systemc.in<i1>, !systemc.inout<!systemc.logic>, !systemc.signal<i1>, !systemc.signal<!systemc.logic>
    systemc.sensitive.pos
    systemc.dont_initialize
    systemc.thread %run
    systemc.sensitive.neg %clk, %wait : !systemc.in<i1>, !systemc.signal<i1>
    systemc.sensitive %in : !systemc.in<i8>
  }
}

// A free function stops the simulation too.
// CHECK-LABEL: inline void finish() {
// CHECK-NEXT:    sc_core::sc_stop();
systemc.cpp.func @finish() {
  systemc.stop
  systemc.cpp.return
}
