// Events as SystemC users write them: members named like the module's other
// objects (with `_` for what SystemC rewrites), notified at once, in a delta
// cycle and after a time, cancelled; waits on one, any and all events, with
// a timeout first as SystemC takes it; whether an event ended a wait; a
// method's next trigger; the events of channels, through a port's event
// finders in the static sensitivity of the constructor and as events
// elsewhere.
// RUN: systemc-translate --export-systemc %s | FileCheck %s

// CHECK-LABEL: class events : public sc_core::sc_module {
// CHECK:         sc_core::sc_event done{"done"};
// CHECK-NEXT:    sc_core::sc_event ready_event{"ready_event"};
// CHECK-NEXT:    sc_core::sc_signal<bool> strobe{"strobe"};
// CHECK-EMPTY:
// CHECK-NEXT:    void run() {
// CHECK-NEXT:      done.notify();
// CHECK-NEXT:      ready_event.notify(sc_core::SC_ZERO_TIME);
// CHECK-NEXT:      done.notify(2.5, sc_core::SC_NS);
// CHECK-NEXT:      done.cancel();
// CHECK-NEXT:      wait(clk.posedge_event());
// CHECK-NEXT:      wait(done | strobe.negedge_event() | data.value_changed_event());
// CHECK-NEXT:      wait(2.5, sc_core::SC_MS, done & ready_event);
// CHECK-NEXT:      wait(2.5, sc_core::SC_NS, done);
// CHECK-NEXT:      if (done.triggered()) {
// CHECK-NEXT:        done.notify(sc_core::SC_ZERO_TIME);
// CHECK-NEXT:      }
// CHECK-NEXT:    }
// CHECK-EMPTY:
// CHECK-NEXT:    void update() {
// CHECK-NEXT:      next_trigger(done);
// CHECK-NEXT:      next_trigger(4, sc_core::SC_PS, done | ready_event);
// CHECK-NEXT:      next_trigger(done & ready_event);
// CHECK-NEXT:    }
// CHECK-EMPTY:
// CHECK-NEXT:    SC_HAS_PROCESS(events);
// CHECK-NEXT:    events(sc_core::sc_module_name) {
// CHECK-NEXT:      SC_THREAD(run);
// CHECK-NEXT:      sensitive << done << clk.pos() << data.value_changed() << strobe.negedge_event();
// CHECK-NEXT:      SC_METHOD(update);
// CHECK-NEXT:      sensitive << ready_event << clk.neg();
// CHECK-NEXT:      dont_initialize();
// CHECK-NEXT:    }
// CHECK-NEXT:  };
systemc.module @events (%clk: !systemc.in<i1>, %data: !systemc.inout<i8>) {
  %done = systemc.event
  %ready = systemc.event "ready event"
  %strobe = systemc.signal : !systemc.signal<i1>
  %run = systemc.func {
    %rise = systemc.signal.posedge_event %clk : !systemc.in<i1>
    %fall = systemc.signal.negedge_event %strobe : !systemc.signal<i1>
    %change = systemc.signal.value_changed_event %data : !systemc.inout<i8>
    systemc.event.notify %done
    systemc.event.notify.delta %ready
    %d = "emitc.constant"() <{value = 2.5 : f64}> : () -> f64
    systemc.event.notify.time %done, %d ns : f64
    systemc.event.cancel %done
    systemc.wait.event %rise
    systemc.wait.any %done, %fall, %change
    systemc.wait.all %done, %ready timeout %d ms : f64
    systemc.wait.event %done timeout %d ns : f64
    %late = systemc.event.triggered %done
    emitc.if %late {
      systemc.event.notify.delta %done
    }
  }
  %update = systemc.func {
    systemc.next_trigger.event %done
    %n = "emitc.constant"() <{value = 4 : i32}> : () -> i32
    systemc.next_trigger.any %done, %ready timeout %n ps : i32
    systemc.next_trigger.all %done, %ready
  }
  systemc.ctor {
    %rise = systemc.signal.posedge_event %clk : !systemc.in<i1>
    %fall = systemc.signal.negedge_event %clk : !systemc.in<i1>
    %change = systemc.signal.value_changed_event %data : !systemc.inout<i8>
    %drop = systemc.signal.negedge_event %strobe : !systemc.signal<i1>
    systemc.thread %run
    systemc.sensitive.event %done, %rise, %change, %drop
    systemc.method %update
    systemc.sensitive.event %ready, %fall
    systemc.dont_initialize
  }
}
