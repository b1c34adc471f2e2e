// SystemC's reset_signal_is example (2.1/reset_signal_is) as IR: a producer
// and a consumer that hand values over with a ready/valid handshake, each a
// clocked thread on the rising edge of the clock with a synchronous reset
// active low, and a testbench thread that pulls the reset low once every 20
// cycles and stops the simulation after 100. A reset starts each thread
// again from the top of its member function: the consumer says so, and the
// producer counts from zero again. examples/reset_signal_is-tb.cpp clocks it
// as the example's sc_main does; the trace is the example's own log.

emitc.include <"cstdio">

!text = !emitc.ptr<!emitc.opaque<"const char">>
!time = !emitc.opaque<"sc_core::sc_time">
!string = !emitc.opaque<"std::string">
!consumer = !systemc.module<CONSUMER(m_clk: !systemc.in<i1>, m_ready: !systemc.inout<i1>, m_reset: !systemc.in<i1>, m_valid: !systemc.in<i1>, m_value: !systemc.in<i32>)>
!producer = !systemc.module<PRODUCER(m_clk: !systemc.in<i1>, m_ready: !systemc.in<i1>, m_reset: !systemc.in<i1>, m_valid: !systemc.inout<i1>, m_value: !systemc.inout<i32>)>

// The simulation time as SystemC prints it: `1 ns`.
systemc.cpp.func @now() -> !string {
  %t = emitc.call_opaque "sc_core::sc_time_stamp"() : () -> !time
  %to_string = systemc.cpp.member_access %t dot "to_string" : (!time) -> (() -> !string)
  %s = systemc.cpp.call_indirect %to_string() : () -> !string
  systemc.cpp.return %s : !string
}

systemc.module @CONSUMER (%m_clk: !systemc.in<i1>, %m_ready: !systemc.inout<i1>, %m_reset: !systemc.in<i1>, %m_valid: !systemc.in<i1>, %m_value: !systemc.in<i32>) {
  %consumer = systemc.func {
    %time = systemc.cpp.call @now() : () -> !string
    %c_str = systemc.cpp.member_access %time dot "c_str" : (!string) -> (() -> !text)
    %t = systemc.cpp.call_indirect %c_str() : () -> !text
    %reset = emitc.literal "\"%s: reset\\n\"" : !text
    emitc.call_opaque "std::printf"(%reset, %t) : (!text, !text) -> ()
    systemc.cpp.loop {
      %true = "emitc.constant"() <{value = true}> : () -> i1
      systemc.signal.write %m_ready, %true : !systemc.inout<i1>
      // do { wait(); } while (!m_valid);
      systemc.cpp.loop {
        systemc.wait
        %valid = systemc.signal.read %m_valid : !systemc.in<i1>
        emitc.if %valid {
          systemc.cpp.break
        }
      }
      %now = systemc.cpp.call @now() : () -> !string
      %now_str = systemc.cpp.member_access %now dot "c_str" : (!string) -> (() -> !text)
      %n = systemc.cpp.call_indirect %now_str() : () -> !text
      %v = systemc.signal.read %m_value : !systemc.in<i32>
      %got = emitc.literal "\"%s: %d\\n\"" : !text
      emitc.call_opaque "std::printf"(%got, %n, %v) : (!text, !text, i32) -> ()
    }
  }

  systemc.ctor {
    systemc.cthread %consumer, pos %m_clk : !systemc.in<i1>
    systemc.reset_signal_is %m_reset, false : !systemc.in<i1>
  }
}

systemc.module @PRODUCER (%m_clk: !systemc.in<i1>, %m_ready: !systemc.in<i1>, %m_reset: !systemc.in<i1>, %m_valid: !systemc.inout<i1>, %m_value: !systemc.inout<i32>) {
  %producer = systemc.func {
    %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
    systemc.signal.write %m_value, %zero : !systemc.inout<i32>
    systemc.cpp.loop {
      %true = "emitc.constant"() <{value = true}> : () -> i1
      systemc.signal.write %m_valid, %true : !systemc.inout<i1>
      // do { wait(); } while (!m_ready);
      systemc.cpp.loop {
        systemc.wait
        %ready = systemc.signal.read %m_ready : !systemc.in<i1>
        emitc.if %ready {
          systemc.cpp.break
        }
      }
      %v = systemc.signal.read %m_value : !systemc.inout<i32>
      %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
      %next = emitc.add %v, %one : (i32, i32) -> i32
      systemc.signal.write %m_value, %next : !systemc.inout<i32>
    }
  }

  systemc.ctor {
    systemc.cthread %producer, pos %m_clk : !systemc.in<i1>
    systemc.reset_signal_is %m_reset, false : !systemc.in<i1>
  }
}

systemc.module @TESTBENCH (%m_clk: !systemc.in<i1>) {
  %m_consumer = systemc.instance.decl "consumer" @CONSUMER : !consumer
  %m_producer = systemc.instance.decl "producer" @PRODUCER : !producer
  %m_ready = systemc.signal : !systemc.signal<i1>
  %m_reset = systemc.signal : !systemc.signal<i1>
  %m_valid = systemc.signal : !systemc.signal<i1>
  %m_value = systemc.signal : !systemc.signal<i32>

  // Holds the reset low in the 13th cycle of every 20, for 100 cycles.
  %testbench = systemc.func {
    %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
    %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
    %states = "emitc.constant"() <{value = 100 : i32}> : () -> i32
    emitc.for %state = %zero to %states step %one : i32 {
      %twenty = "emitc.constant"() <{value = 20 : i32}> : () -> i32
      %twelve = "emitc.constant"() <{value = 12 : i32}> : () -> i32
      %phase = emitc.rem %state, %twenty : (i32, i32) -> i32
      %low = emitc.cmp ne, %phase, %twelve : (i32, i32) -> i1
      systemc.signal.write %m_reset, %low : !systemc.signal<i1>
      systemc.wait
    }
    systemc.stop
  }

  systemc.ctor {
    systemc.cthread %testbench, pos %m_clk : !systemc.in<i1>
    systemc.instance.bind_port %m_consumer["m_clk"] to %m_clk : !consumer, !systemc.in<i1>
    systemc.instance.bind_port %m_consumer["m_ready"] to %m_ready : !consumer, !systemc.signal<i1>
    systemc.instance.bind_port %m_consumer["m_reset"] to %m_reset : !consumer, !systemc.signal<i1>
    systemc.instance.bind_port %m_consumer["m_valid"] to %m_valid : !consumer, !systemc.signal<i1>
    systemc.instance.bind_port %m_consumer["m_value"] to %m_value : !consumer, !systemc.signal<i32>
    systemc.instance.bind_port %m_producer["m_clk"] to %m_clk : !producer, !systemc.in<i1>
    systemc.instance.bind_port %m_producer["m_ready"] to %m_ready : !producer, !systemc.signal<i1>
    systemc.instance.bind_port %m_producer["m_reset"] to %m_reset : !producer, !systemc.signal<i1>
    systemc.instance.bind_port %m_producer["m_valid"] to %m_valid : !producer, !systemc.signal<i1>
    systemc.instance.bind_port %m_producer["m_value"] to %m_value : !producer, !systemc.signal<i32>
  }
}
