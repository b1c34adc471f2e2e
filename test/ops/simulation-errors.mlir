// RUN: systemc-opt %s -split-input-file -verify-diagnostics

// Clocks SystemC refuses: a period of zero or below, a duty cycle outside
// (0, 1), a start before 0.
systemc.module @m () {
  // expected-error @+1 {{'systemc.clock' op has a period of 0 ns; a clock's period must be greater than zero}}
  %clk = systemc.clock period 0 ns
}

// -----

systemc.module @m () {
  // expected-error @+1 {{has a period of -2.5 us}}
  %clk = systemc.clock period -2.5 us
}

// -----

systemc.module @m () {
  // expected-error @+1 {{'systemc.clock' op has a duty cycle of 1; a duty cycle lies strictly between 0 and 1}}
  %clk = systemc.clock period 10 ns duty 1
}

// -----

systemc.module @m () {
  // expected-error @+1 {{has a duty cycle of 0;}}
  %clk = systemc.clock period 10 ns duty 0.0
}

// -----

systemc.module @m () {
  // expected-error @+1 {{'systemc.clock' op starts at -1 ns; a clock starts at time 0 or later}}
  %clk = systemc.clock period 10 ns start -1 ns
}

// -----

// A clock is a bool channel (the generic form could say otherwise).
systemc.module @m () {
  // expected-error @+1 {{'systemc.clock' op must be a !systemc.signal<i1>: a clock carries a bool, but this one is a '!systemc.signal<i8>'}}
  %clk = "systemc.clock"() <{name = "clk", period = 1.0 : f64, periodUnit = 2 : i32}> : () -> !systemc.signal<i8>
}

// -----

systemc.module @m () {
  // expected-error @+1 {{expected a time unit (fs, ps, ns, us, ms or s), but got 'sec'}}
  %clk = systemc.clock period 1 sec
}

// -----

// SystemC drives a clock itself: a write to it is an error at the write...
systemc.module @m () {
  // expected-note @+1 {{the clock is declared here}}
  %clk = systemc.clock period 10 ns
  %f = systemc.func {
    %v = systemc.signal.read %clk : !systemc.signal<i1>
    // expected-error @+1 {{'systemc.signal.write' op writes clock 'clk', which SystemC drives itself: an sc_clock takes no writes}}
    systemc.signal.write %clk, %v : !systemc.signal<i1>
  }
}

// -----

// ...and so is a binding to a port that may write it.
!sub = !systemc.module<sub(a: !systemc.in<i1>, b: !systemc.inout<i1>)>
systemc.module @sub (%a: !systemc.in<i1>, %b: !systemc.inout<i1>) {}
systemc.module @m () {
  // expected-note @+1 {{the clock is declared here}}
  %clk = systemc.clock period 10 ns
  %s = systemc.instance.decl @sub : !sub
  systemc.ctor {
    systemc.instance.bind_port %s["a"] to %clk : !sub, !systemc.signal<i1>
    // expected-error @+1 {{'systemc.instance.bind_port' op binds clock 'clk' to port 'b', which may write it: an sc_clock binds to input ports only}}
    systemc.instance.bind_port %s["b"] to %clk : !sub, !systemc.signal<i1>
  }
}

// -----

// A clock is a member of a module, and its name one of the module's.
// expected-error @+1 {{'systemc.clock' op expects parent op 'systemc.module'}}
%clk = systemc.clock period 10 ns

// -----

// expected-note @+2 {{in module '@m'}}
// expected-note @+1 {{'clk' first defined here}}
systemc.module @m (%clk: !systemc.in<i1>) {
  // expected-error @+1 {{redefines name 'clk'}}
  %c = systemc.clock "clk" period 10 ns
}

// -----

// The entry point names a module, the top one; a file has one.
// expected-error @+1 {{'systemc.main' op names no module '@nothing'}}
systemc.main @nothing

// -----

// expected-note @+1 {{declared here}}
systemc.cpp.func private @top()
// expected-error @+1 {{'systemc.main' op names '@top', which is no 'systemc.module'}}
systemc.main @top

// -----

systemc.module @top () {}
// expected-note @+1 {{the first one is here}}
systemc.main @top
// expected-error @+1 {{'systemc.main' op is a second entry point; a file has one, which is 'sc_main'}}
systemc.main @top for 10 ns

// -----

systemc.module @top () {}
// expected-error @+1 {{'systemc.main' op defines 'sc_main', which 'systemc.cpp.func' @sc_main defines too}}
systemc.main @top
// expected-note @+1 {{that one is here}}
systemc.cpp.func private @sc_main(i32, !emitc.ptr<!emitc.ptr<!emitc.opaque<"char">>>) -> i32

// -----

// A top module with ports elaborates only with something bound to them.
// expected-note @+1 {{module declared here}}
systemc.module @top (%clk: !systemc.in<i1>) {}
// expected-error @+1 {{'systemc.main' op elaborates module '@top', whose ports nothing binds: give the top module no ports, or bind each to a signal of its own ('bind_signals')}}
systemc.main @top

// -----

systemc.module @top () {}
// expected-error @+1 {{'systemc.main' op runs for 0 ns; a simulation runs for a time greater than zero, or without 'for' until 'systemc.stop'}}
systemc.main @top for 0 ns

// -----

systemc.module @top () {}
// expected-error @+1 {{'systemc.main' op needs both a length of time and its unit, or neither}}
"systemc.main"() <{top = @top, duration = 5.0 : f64}> : () -> ()

// -----

// expected-error @+1 {{'systemc.main' op expects parent op 'builtin.module'}}
systemc.module @top () { systemc.main @top }

// -----

// Trace files write files of their own.
// expected-error @+1 {{'systemc.trace.file' op has an empty file name}}
systemc.trace.file @w "" ns

// -----

// expected-error @+1 {{'systemc.trace.file' op has a file name with a NUL character, which would end it there}}
systemc.trace.file @w "w" ns verilated "x\00y"

// -----

// expected-error @+1 {{'systemc.trace.file' op writes the signals of the Verilator models to its own file 'w.vcd'}}
systemc.trace.file @w "w" ns verilated "w"

// -----

// expected-note @+1 {{that one is here}}
systemc.trace.file @a "one" ns verilated "two"
// expected-error @+1 {{'systemc.trace.file' op writes 'two.vcd', which trace file @a writes too}}
systemc.trace.file @b "two" ps

// -----

// A trace takes what SystemC can trace, and what lives as long as the
// simulation: a port, signal, clock or member variable of the module.
systemc.trace.file @w "w" ns
systemc.module @m () {
  %p = systemc.cpp.variable : !emitc.ptr<i32>
  systemc.ctor {
    // expected-error @+1 {{'systemc.trace' op cannot trace a value of type '!emitc.ptr<i32>': SystemC has no sc_trace for it}}
    systemc.trace @w, %p : !emitc.ptr<i32>
  }
}

// -----

systemc.trace.file @w "w" ns
systemc.module @m (%b: !systemc.in<i8>) {
  systemc.ctor {
    // expected-error @+1 {{'systemc.trace' op cannot trace a value of type 'i8': SystemC has no sc_trace for int8_t (trace ui8 or !systemc.int<8> instead)}}
    systemc.trace @w, %b : !systemc.in<i8>
  }
}

// -----

systemc.trace.file @w "w" ns
systemc.module @m () {
  %s = systemc.signal : !systemc.signal<f16>
  systemc.ctor {
    // expected-error @+1 {{cannot trace a value of type 'f16'}}
    systemc.trace @w, %s : !systemc.signal<f16>
  }
}

// -----

systemc.trace.file @w "w" ns
systemc.module @m () {
  systemc.ctor {
    %local = systemc.cpp.variable : i32
    // expected-error @+1 {{'systemc.trace' op traces a value that is no port, signal, clock or member variable of its module: a trace reads what lives as long as the simulation}}
    systemc.trace @w, %local : i32
  }
}

// -----

// SystemC takes traces before the simulation starts: in a constructor.
systemc.trace.file @w "w" ns
systemc.module @m () {
  %s = systemc.signal : !systemc.signal<i1>
  %f = systemc.func {
    // expected-error @+1 {{'systemc.trace' op expects parent op 'systemc.ctor'}}
    systemc.trace @w, %s : !systemc.signal<i1>
  }
}

// -----

systemc.module @m () {
  %s = systemc.signal : !systemc.signal<i1>
  %w = systemc.func {}
  systemc.ctor {
    // expected-error @+1 {{'systemc.trace' op names no 'systemc.trace.file' @w}}
    systemc.trace @w, %s : !systemc.signal<i1>
  }
}

// -----

// A Verilator model's signals go into a trace file that takes them.
// expected-note @+1 {{the trace file is here}}
systemc.trace.file @w "w" ns
systemc.module @m () {
  %core = systemc.cpp.variable : !emitc.ptr<!emitc.opaque<"VCore">>
  systemc.ctor {
    // expected-error @+1 {{'systemc.trace.verilated' op traces a Verilator model into trace file @w, which takes no model's signals: give it 'verilated' and a file name}}
    systemc.trace.verilated @w, %core : !emitc.ptr<!emitc.opaque<"VCore">>
  }
}

// -----

systemc.module @m () {
  %core = systemc.cpp.variable : !emitc.ptr<!emitc.opaque<"VCore">>
  systemc.ctor {
    // expected-error @+1 {{'systemc.trace.verilated' op names no 'systemc.trace.file' @w}}
    systemc.trace.verilated @w, %core : !emitc.ptr<!emitc.opaque<"VCore">>
  }
}
