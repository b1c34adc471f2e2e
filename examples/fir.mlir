// SystemC's FIR filter example, in the style of its RTL version, as IR: a
// state machine and a datapath, each a clocked thread that waits for the
// rising edge of the clock (its static sensitivity) once a step, with a
// synchronous reset; a stimulus thread that resets the filter and feeds it
// samples; and a display method that prints each result and stops the
// simulation after the last. The filter has eight taps: a new sample shifts
// in, the first state multiplies and adds four of them, the second the
// other four, and the output state hands out the sum.
// examples/fir-by-hand.h is the same model written by hand in SystemC.

emitc.include <"cstdio">

!stimulus = !systemc.module<stimulus(clock: !systemc.in<i1>, reset: !systemc.out<i1>, input_valid: !systemc.out<i1>, sample: !systemc.out<i32>)>
!fir_fsm = !systemc.module<fir_fsm(clock: !systemc.in<i1>, reset: !systemc.in<i1>, input_valid: !systemc.in<i1>, state_out: !systemc.out<i32>)>
!fir_data = !systemc.module<fir_data(clock: !systemc.in<i1>, state_in: !systemc.in<i32>, sample: !systemc.in<i32>, output_ready: !systemc.out<i1>, result: !systemc.out<i32>)>
!display = !systemc.module<display(clock: !systemc.in<i1>, output_ready: !systemc.in<i1>, result: !systemc.in<i32>)>

// Holds reset for three cycles, then feeds 24 samples, one every five
// cycles, each valid for one cycle.
systemc.module @stimulus (%clock: !systemc.in<i1>, %reset: !systemc.out<i1>, %input_valid: !systemc.out<i1>, %sample: !systemc.out<i32>) {
  %feed = systemc.func {
    %true = "emitc.constant"() <{value = true}> : () -> i1
    %false = "emitc.constant"() <{value = false}> : () -> i1
    %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
    %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
    systemc.signal.write %reset, %true : !systemc.out<i1>
    systemc.signal.write %input_valid, %false : !systemc.out<i1>
    systemc.signal.write %sample, %zero : !systemc.out<i32>
    %three = "emitc.constant"() <{value = 3 : i32}> : () -> i32
    emitc.for %i = %zero to %three step %one : i32 {
      systemc.wait
    }
    systemc.signal.write %reset, %false : !systemc.out<i1>
    %samples = "emitc.constant"() <{value = 24 : i32}> : () -> i32
    emitc.for %n = %zero to %samples step %one : i32 {
      systemc.wait
      // A sawtooth between -25 and 24.
      %step = "emitc.constant"() <{value = 37 : i32}> : () -> i32
      %period = "emitc.constant"() <{value = 50 : i32}> : () -> i32
      %offset = "emitc.constant"() <{value = 25 : i32}> : () -> i32
      %scaled = emitc.mul %n, %step : (i32, i32) -> i32
      %wrapped = emitc.rem %scaled, %period : (i32, i32) -> i32
      %value = emitc.sub %wrapped, %offset : (i32, i32) -> i32
      systemc.signal.write %sample, %value : !systemc.out<i32>
      systemc.signal.write %input_valid, %true : !systemc.out<i1>
      systemc.wait
      systemc.signal.write %input_valid, %false : !systemc.out<i1>
      %idle = "emitc.constant"() <{value = 3 : i32}> : () -> i32
      emitc.for %j = %zero to %idle step %one : i32 {
        systemc.wait
      }
    }
  }

  systemc.ctor {
    systemc.thread %feed
    systemc.sensitive.pos %clock : !systemc.in<i1>
  }
}

// The state machine: reset (0) goes to waiting (1), which goes to the first
// multiply-add (2) on a valid sample, then the second (3), then the output
// (4) and back to waiting. Reset wins over every state.
systemc.module @fir_fsm (%clock: !systemc.in<i1>, %reset: !systemc.in<i1>, %input_valid: !systemc.in<i1>, %state_out: !systemc.out<i32>) {
  %step = systemc.func {
    %s_reset = "emitc.constant"() <{value = 0 : i32}> : () -> i32
    %s_wait = "emitc.constant"() <{value = 1 : i32}> : () -> i32
    %s_first = "emitc.constant"() <{value = 2 : i32}> : () -> i32
    %s_second = "emitc.constant"() <{value = 3 : i32}> : () -> i32
    %s_output = "emitc.constant"() <{value = 4 : i32}> : () -> i32
    %state = systemc.cpp.variable %s_reset : i32
    systemc.signal.write %state_out, %s_reset : !systemc.out<i32>
    // Runs until the display stops the simulation, long before the bound.
    %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
    %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
    %forever = "emitc.constant"() <{value = 1000000 : i32}> : () -> i32
    emitc.for %cycle = %zero to %forever step %one : i32 {
      systemc.wait
      // Waiting unless a state below says otherwise.
      %next = systemc.cpp.variable %s_wait : i32
      %v = systemc.signal.read %input_valid : !systemc.in<i1>
      %in_wait = emitc.cmp eq, %state, %s_wait : (i32, i32) -> i1
      %starts = emitc.logical_and %in_wait, %v : i1, i1
      emitc.if %starts {
        systemc.cpp.assign %next = %s_first : i32
      }
      %in_first = emitc.cmp eq, %state, %s_first : (i32, i32) -> i1
      emitc.if %in_first {
        systemc.cpp.assign %next = %s_second : i32
      }
      %in_second = emitc.cmp eq, %state, %s_second : (i32, i32) -> i1
      emitc.if %in_second {
        systemc.cpp.assign %next = %s_output : i32
      }
      %r = systemc.signal.read %reset : !systemc.in<i1>
      emitc.if %r {
        systemc.cpp.assign %next = %s_reset : i32
      }
      systemc.cpp.assign %state = %next : i32
      systemc.signal.write %state_out, %state : !systemc.out<i32>
    }
  }

  systemc.ctor {
    systemc.thread %step
    systemc.sensitive.pos %clock : !systemc.in<i1>
  }
}

// The datapath: eight taps of the samples shifted in, the sum of their
// products with the coefficients, built in two states, handed out in the
// third. A reset clears the taps.
systemc.module @fir_data (%clock: !systemc.in<i1>, %state_in: !systemc.in<i32>, %sample: !systemc.in<i32>, %output_ready: !systemc.out<i1>, %result: !systemc.out<i32>) {
  %step = systemc.func {
    %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
    %t0 = systemc.cpp.variable %zero : i32
    %t1 = systemc.cpp.variable %zero : i32
    %t2 = systemc.cpp.variable %zero : i32
    %t3 = systemc.cpp.variable %zero : i32
    %t4 = systemc.cpp.variable %zero : i32
    %t5 = systemc.cpp.variable %zero : i32
    %t6 = systemc.cpp.variable %zero : i32
    %t7 = systemc.cpp.variable %zero : i32
    %acc = systemc.cpp.variable %zero : i32
    %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
    %forever = "emitc.constant"() <{value = 1000000 : i32}> : () -> i32
    emitc.for %cycle = %zero to %forever step %one : i32 {
      systemc.wait
      %s = systemc.signal.read %state_in : !systemc.in<i32>
      %s_reset = "emitc.constant"() <{value = 0 : i32}> : () -> i32
      %in_reset = emitc.cmp eq, %s, %s_reset : (i32, i32) -> i1
      emitc.if %in_reset {
        systemc.cpp.assign %t0 = %zero : i32
        systemc.cpp.assign %t1 = %zero : i32
        systemc.cpp.assign %t2 = %zero : i32
        systemc.cpp.assign %t3 = %zero : i32
        systemc.cpp.assign %t4 = %zero : i32
        systemc.cpp.assign %t5 = %zero : i32
        systemc.cpp.assign %t6 = %zero : i32
        systemc.cpp.assign %t7 = %zero : i32
        systemc.cpp.assign %acc = %zero : i32
      }
      %s_first = "emitc.constant"() <{value = 2 : i32}> : () -> i32
      %in_first = emitc.cmp eq, %s, %s_first : (i32, i32) -> i1
      emitc.if %in_first {
        systemc.cpp.assign %t7 = %t6 : i32
        systemc.cpp.assign %t6 = %t5 : i32
        systemc.cpp.assign %t5 = %t4 : i32
        systemc.cpp.assign %t4 = %t3 : i32
        systemc.cpp.assign %t3 = %t2 : i32
        systemc.cpp.assign %t2 = %t1 : i32
        systemc.cpp.assign %t1 = %t0 : i32
        %x = systemc.signal.read %sample : !systemc.in<i32>
        systemc.cpp.assign %t0 = %x : i32
        %c0 = "emitc.constant"() <{value = -6 : i32}> : () -> i32
        %c1 = "emitc.constant"() <{value = -4 : i32}> : () -> i32
        %c2 = "emitc.constant"() <{value = 13 : i32}> : () -> i32
        %c3 = "emitc.constant"() <{value = 16 : i32}> : () -> i32
        %p0 = emitc.mul %t0, %c0 : (i32, i32) -> i32
        %p1 = emitc.mul %t1, %c1 : (i32, i32) -> i32
        %p2 = emitc.mul %t2, %c2 : (i32, i32) -> i32
        %p3 = emitc.mul %t3, %c3 : (i32, i32) -> i32
        %s01 = emitc.add %p0, %p1 : (i32, i32) -> i32
        %s23 = emitc.add %p2, %p3 : (i32, i32) -> i32
        %sum = emitc.add %s01, %s23 : (i32, i32) -> i32
        systemc.cpp.assign %acc = %sum : i32
      }
      %s_second = "emitc.constant"() <{value = 3 : i32}> : () -> i32
      %in_second = emitc.cmp eq, %s, %s_second : (i32, i32) -> i1
      emitc.if %in_second {
        %c4 = "emitc.constant"() <{value = 18 : i32}> : () -> i32
        %c5 = "emitc.constant"() <{value = 41 : i32}> : () -> i32
        %c6 = "emitc.constant"() <{value = 23 : i32}> : () -> i32
        %c7 = "emitc.constant"() <{value = -2 : i32}> : () -> i32
        %p4 = emitc.mul %t4, %c4 : (i32, i32) -> i32
        %p5 = emitc.mul %t5, %c5 : (i32, i32) -> i32
        %p6 = emitc.mul %t6, %c6 : (i32, i32) -> i32
        %p7 = emitc.mul %t7, %c7 : (i32, i32) -> i32
        %s45 = emitc.add %p4, %p5 : (i32, i32) -> i32
        %s67 = emitc.add %p6, %p7 : (i32, i32) -> i32
        %part = emitc.add %s45, %s67 : (i32, i32) -> i32
        %sum = emitc.add %acc, %part : (i32, i32) -> i32
        systemc.cpp.assign %acc = %sum : i32
      }
      %s_output = "emitc.constant"() <{value = 4 : i32}> : () -> i32
      %in_output = emitc.cmp eq, %s, %s_output : (i32, i32) -> i1
      emitc.if %in_output {
        systemc.signal.write %result, %acc : !systemc.out<i32>
      }
      systemc.signal.write %output_ready, %in_output : !systemc.out<i1>
    }
  }

  systemc.ctor {
    systemc.thread %step
    systemc.sensitive.pos %clock : !systemc.in<i1>
  }
}

// Prints each result the filter hands out and ends the simulation at the
// 24th.
systemc.module @display (%clock: !systemc.in<i1>, %output_ready: !systemc.in<i1>, %result: !systemc.in<i32>) {
  %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
  %count = systemc.cpp.variable %zero : i32

  %show = systemc.func {
    %ready = systemc.signal.read %output_ready : !systemc.in<i1>
    emitc.if %ready {
      %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
      %next = emitc.add %count, %one : (i32, i32) -> i32
      systemc.cpp.assign %count = %next : i32
      %r = systemc.signal.read %result : !systemc.in<i32>
      %format = emitc.literal "\"result %2d: %5d\\n\"" : !emitc.ptr<!emitc.opaque<"const char">>
      emitc.call_opaque "std::printf"(%format, %count, %r) : (!emitc.ptr<!emitc.opaque<"const char">>, i32, i32) -> ()
      %last = "emitc.constant"() <{value = 24 : i32}> : () -> i32
      %done = emitc.cmp eq, %count, %last : (i32, i32) -> i1
      emitc.if %done {
        systemc.stop
      }
    }
  }

  systemc.ctor {
    systemc.method %show
    systemc.sensitive.pos %clock : !systemc.in<i1>
    systemc.dont_initialize
  }
}

// The filter: stimulus, state machine, datapath and display, bound by
// signals, all on the top module's clock.
systemc.module @fir_top (%clock: !systemc.in<i1>) {
  %reset = systemc.signal : !systemc.signal<i1>
  %input_valid = systemc.signal : !systemc.signal<i1>
  %sample = systemc.signal : !systemc.signal<i32>
  %state = systemc.signal : !systemc.signal<i32>
  %output_ready = systemc.signal : !systemc.signal<i1>
  %result = systemc.signal : !systemc.signal<i32>
  %stim = systemc.instance.decl @stimulus : !stimulus
  %fsm = systemc.instance.decl @fir_fsm : !fir_fsm
  %data = systemc.instance.decl @fir_data : !fir_data
  %disp = systemc.instance.decl @display : !display

  systemc.ctor {
    systemc.instance.bind_port %stim["clock"] to %clock : !stimulus, !systemc.in<i1>
    systemc.instance.bind_port %stim["reset"] to %reset : !stimulus, !systemc.signal<i1>
    systemc.instance.bind_port %stim["input_valid"] to %input_valid : !stimulus, !systemc.signal<i1>
    systemc.instance.bind_port %stim["sample"] to %sample : !stimulus, !systemc.signal<i32>
    systemc.instance.bind_port %fsm["clock"] to %clock : !fir_fsm, !systemc.in<i1>
    systemc.instance.bind_port %fsm["reset"] to %reset : !fir_fsm, !systemc.signal<i1>
    systemc.instance.bind_port %fsm["input_valid"] to %input_valid : !fir_fsm, !systemc.signal<i1>
    systemc.instance.bind_port %fsm["state_out"] to %state : !fir_fsm, !systemc.signal<i32>
    systemc.instance.bind_port %data["clock"] to %clock : !fir_data, !systemc.in<i1>
    systemc.instance.bind_port %data["state_in"] to %state : !fir_data, !systemc.signal<i32>
    systemc.instance.bind_port %data["sample"] to %sample : !fir_data, !systemc.signal<i32>
    systemc.instance.bind_port %data["output_ready"] to %output_ready : !fir_data, !systemc.signal<i1>
    systemc.instance.bind_port %data["result"] to %result : !fir_data, !systemc.signal<i32>
    systemc.instance.bind_port %disp["clock"] to %clock : !display, !systemc.in<i1>
    systemc.instance.bind_port %disp["output_ready"] to %output_ready : !display, !systemc.signal<i1>
    systemc.instance.bind_port %disp["result"] to %result : !display, !systemc.signal<i32>
  }
}
