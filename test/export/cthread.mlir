// Clocked threads, resets and next triggers as SystemC users write them:
// SC_CTHREAD on a port's event finder or on a signal, whose rising edge
// clocks it; both resets with their level after each kind of process;
// wait(n); next_trigger() and next_trigger(t) in a method.
// RUN: systemc-translate --export-systemc %s | FileCheck %s

// CHECK-LABEL: class clocked : public sc_core::sc_module {
// CHECK:         void step() {
// CHECK-NEXT:      wait();
// CHECK-NEXT:      wait(3);
// CHECK-NEXT:      wait(count.read());
// CHECK-NEXT:    }
// CHECK-EMPTY:
// CHECK-NEXT:    void update() {
// CHECK-NEXT:      next_trigger(2.5, sc_core::SC_US);
// CHECK-NEXT:      next_trigger();
// CHECK-NEXT:    }
// CHECK-EMPTY:
// CHECK-NEXT:    SC_HAS_PROCESS(clocked);
// CHECK-NEXT:    clocked(sc_core::sc_module_name) {
// CHECK-NEXT:      SC_CTHREAD(step, clk.pos());
// CHECK-NEXT:      reset_signal_is(rst, true);
// CHECK-NEXT:      async_reset_signal_is(q, false);
// CHECK-NEXT:      SC_CTHREAD(step, lclk.neg());
// CHECK-NEXT:      reset_signal_is(strobe, false);
// CHECK-NEXT:      SC_CTHREAD(step, strobe);
// CHECK-NEXT:      SC_THREAD(step);
// CHECK-NEXT:      sensitive << clk.pos();
// CHECK-NEXT:      async_reset_signal_is(strobe, true);
// CHECK-NEXT:      SC_METHOD(update);
// CHECK-NEXT:      reset_signal_is(rst, true);
// CHECK-NEXT:      sensitive << clk.pos();
// CHECK-NEXT:      dont_initialize();
// CHECK-NEXT:    }
// CHECK-NEXT:  };
systemc.module @clocked (%clk: !systemc.in<i1>, %lclk: !systemc.inout<!systemc.logic>, %rst: !systemc.in<i1>, %q: !systemc.out<i1>, %count: !systemc.in<i32>) {
  %strobe = systemc.signal : !systemc.signal<i1>
  %step = systemc.func {
    systemc.wait
    %n = "emitc.constant"() <{value = 3 : i32}> : () -> i32
    systemc.wait.cycles %n : i32
    %c = systemc.signal.read %count : !systemc.in<i32>
    systemc.wait.cycles %c : i32
  }
  %update = systemc.func {
    %d = "emitc.constant"() <{value = 2.5 : f64}> : () -> f64
    systemc.next_trigger.time %d us : f64
    systemc.next_trigger
  }
  systemc.ctor {
    systemc.cthread %step, pos %clk : !systemc.in<i1>
    systemc.reset_signal_is %rst, true : !systemc.in<i1>
    systemc.async_reset_signal_is %q, false : !systemc.out<i1>
    systemc.cthread %step, neg %lclk : !systemc.inout<!systemc.logic>
    systemc.reset_signal_is %strobe, false : !systemc.signal<i1>
    systemc.cthread %step, pos %strobe : !systemc.signal<i1>
    systemc.thread %step
    systemc.sensitive.pos %clk : !systemc.in<i1>
    systemc.async_reset_signal_is %strobe, true : !systemc.signal<i1>
    systemc.method %update
    systemc.reset_signal_is %rst, true : !systemc.in<i1>
    systemc.sensitive.pos %clk : !systemc.in<i1>
    systemc.dont_initialize
  }
}
