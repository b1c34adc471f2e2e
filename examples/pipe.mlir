// SystemC's pipe example as IR: a number generator, three pipeline stages of
// arithmetic on doubles and a display, each a method process on the rising
// edge of the clock that does not run at the start. Every stage takes what
// the one before it wrote at the previous edge. The display prints what
// comes out of the pipeline and stops the simulation after 16 values.
// examples/pipe-by-hand.h is the same model written by hand in SystemC.

emitc.include <"cmath">
emitc.include <"cstdio">

!numgen = !systemc.module<numgen(clk: !systemc.in<i1>, out1: !systemc.out<f64>, out2: !systemc.out<f64>)>
!stage1 = !systemc.module<stage1(clk: !systemc.in<i1>, in1: !systemc.in<f64>, in2: !systemc.in<f64>, sum: !systemc.out<f64>, diff: !systemc.out<f64>)>
!stage2 = !systemc.module<stage2(clk: !systemc.in<i1>, sum: !systemc.in<f64>, diff: !systemc.in<f64>, prod: !systemc.out<f64>, quot: !systemc.out<f64>)>
!stage3 = !systemc.module<stage3(clk: !systemc.in<i1>, prod: !systemc.in<f64>, quot: !systemc.in<f64>, powr: !systemc.out<f64>)>
!display = !systemc.module<display(clk: !systemc.in<i1>, in: !systemc.in<f64>)>

// Two falling sequences of numbers.
systemc.module @numgen (%clk: !systemc.in<i1>, %out1: !systemc.out<f64>, %out2: !systemc.out<f64>) {
  %a0 = emitc.literal "134.56" : f64
  %a = systemc.cpp.variable %a0 : f64
  %b0 = emitc.literal "98.24" : f64
  %b = systemc.cpp.variable %b0 : f64

  %generate = systemc.func {
    %da = emitc.literal "1.5" : f64
    %na = emitc.sub %a, %da : (f64, f64) -> f64
    systemc.cpp.assign %a = %na : f64
    %db = emitc.literal "2.8" : f64
    %nb = emitc.sub %b, %db : (f64, f64) -> f64
    systemc.cpp.assign %b = %nb : f64
    systemc.signal.write %out1, %a : !systemc.out<f64>
    systemc.signal.write %out2, %b : !systemc.out<f64>
  }

  systemc.ctor {
    systemc.method %generate
    systemc.sensitive.pos %clk : !systemc.in<i1>
    systemc.dont_initialize
  }
}

systemc.module @stage1 (%clk: !systemc.in<i1>, %in1: !systemc.in<f64>, %in2: !systemc.in<f64>, %sum: !systemc.out<f64>, %diff: !systemc.out<f64>) {
  %addsub = systemc.func {
    %x = systemc.signal.read %in1 : !systemc.in<f64>
    %y = systemc.signal.read %in2 : !systemc.in<f64>
    %s = emitc.add %x, %y : (f64, f64) -> f64
    systemc.signal.write %sum, %s : !systemc.out<f64>
    %d = emitc.sub %x, %y : (f64, f64) -> f64
    systemc.signal.write %diff, %d : !systemc.out<f64>
  }

  systemc.ctor {
    systemc.method %addsub
    systemc.sensitive.pos %clk : !systemc.in<i1>
    systemc.dont_initialize
  }
}

systemc.module @stage2 (%clk: !systemc.in<i1>, %sum: !systemc.in<f64>, %diff: !systemc.in<f64>, %prod: !systemc.out<f64>, %quot: !systemc.out<f64>) {
  %multdiv = systemc.func {
    %s = systemc.signal.read %sum : !systemc.in<f64>
    %d = systemc.signal.read %diff : !systemc.in<f64>
    %p = emitc.mul %s, %d : (f64, f64) -> f64
    systemc.signal.write %prod, %p : !systemc.out<f64>
    %q = emitc.div %s, %d : (f64, f64) -> f64
    systemc.signal.write %quot, %q : !systemc.out<f64>
  }

  systemc.ctor {
    systemc.method %multdiv
    systemc.sensitive.pos %clk : !systemc.in<i1>
    systemc.dont_initialize
  }
}

systemc.module @stage3 (%clk: !systemc.in<i1>, %prod: !systemc.in<f64>, %quot: !systemc.in<f64>, %powr: !systemc.out<f64>) {
  %power = systemc.func {
    %p = systemc.signal.read %prod : !systemc.in<f64>
    %q = systemc.signal.read %quot : !systemc.in<f64>
    %r = emitc.call_opaque "std::pow"(%p, %q) : (f64, f64) -> f64
    systemc.signal.write %powr, %r : !systemc.out<f64>
  }

  systemc.ctor {
    systemc.method %power
    systemc.sensitive.pos %clk : !systemc.in<i1>
    systemc.dont_initialize
  }
}

// Prints each value that reaches it, numbered, and ends the simulation at
// the 16th.
systemc.module @display (%clk: !systemc.in<i1>, %in: !systemc.in<f64>) {
  %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
  %count = systemc.cpp.variable %zero : i32

  %show = systemc.func {
    %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
    %next = emitc.add %count, %one : (i32, i32) -> i32
    systemc.cpp.assign %count = %next : i32
    %v = systemc.signal.read %in : !systemc.in<f64>
    %format = emitc.literal "\"Display %2d: %g\\n\"" : !emitc.ptr<!emitc.opaque<"const char">>
    emitc.call_opaque "std::printf"(%format, %count, %v) : (!emitc.ptr<!emitc.opaque<"const char">>, i32, f64) -> ()
    %last = "emitc.constant"() <{value = 16 : i32}> : () -> i32
    %done = emitc.cmp eq, %count, %last : (i32, i32) -> i1
    emitc.if %done {
      systemc.stop
    }
  }

  systemc.ctor {
    systemc.method %show
    systemc.sensitive.pos %clk : !systemc.in<i1>
    systemc.dont_initialize
  }
}

// The pipeline: the generator, the three stages and the display, bound by
// signals, all on the top module's clock.
systemc.module @pipe_top (%clk: !systemc.in<i1>) {
  %in1 = systemc.signal : !systemc.signal<f64>
  %in2 = systemc.signal : !systemc.signal<f64>
  %sum = systemc.signal : !systemc.signal<f64>
  %diff = systemc.signal : !systemc.signal<f64>
  %prod = systemc.signal : !systemc.signal<f64>
  %quot = systemc.signal : !systemc.signal<f64>
  %powr = systemc.signal : !systemc.signal<f64>
  %gen = systemc.instance.decl @numgen : !numgen
  %s1 = systemc.instance.decl @stage1 : !stage1
  %s2 = systemc.instance.decl @stage2 : !stage2
  %s3 = systemc.instance.decl @stage3 : !stage3
  %out = systemc.instance.decl @display : !display

  systemc.ctor {
    systemc.instance.bind_port %gen["clk"] to %clk : !numgen, !systemc.in<i1>
    systemc.instance.bind_port %gen["out1"] to %in1 : !numgen, !systemc.signal<f64>
    systemc.instance.bind_port %gen["out2"] to %in2 : !numgen, !systemc.signal<f64>
    systemc.instance.bind_port %s1["clk"] to %clk : !stage1, !systemc.in<i1>
    systemc.instance.bind_port %s1["in1"] to %in1 : !stage1, !systemc.signal<f64>
    systemc.instance.bind_port %s1["in2"] to %in2 : !stage1, !systemc.signal<f64>
    systemc.instance.bind_port %s1["sum"] to %sum : !stage1, !systemc.signal<f64>
    systemc.instance.bind_port %s1["diff"] to %diff : !stage1, !systemc.signal<f64>
    systemc.instance.bind_port %s2["clk"] to %clk : !stage2, !systemc.in<i1>
    systemc.instance.bind_port %s2["sum"] to %sum : !stage2, !systemc.signal<f64>
    systemc.instance.bind_port %s2["diff"] to %diff : !stage2, !systemc.signal<f64>
    systemc.instance.bind_port %s2["prod"] to %prod : !stage2, !systemc.signal<f64>
    systemc.instance.bind_port %s2["quot"] to %quot : !stage2, !systemc.signal<f64>
    systemc.instance.bind_port %s3["clk"] to %clk : !stage3, !systemc.in<i1>
    systemc.instance.bind_port %s3["prod"] to %prod : !stage3, !systemc.signal<f64>
    systemc.instance.bind_port %s3["quot"] to %quot : !stage3, !systemc.signal<f64>
    systemc.instance.bind_port %s3["powr"] to %powr : !stage3, !systemc.signal<f64>
    systemc.instance.bind_port %out["clk"] to %clk : !display, !systemc.in<i1>
    systemc.instance.bind_port %out["in"] to %powr : !display, !systemc.signal<f64>
  }
}
