// RUN: systemc-opt %s | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -mlir-print-op-generic | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -emit-bytecode | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -verify-roundtrip
// RUN: systemc-opt %s -mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// Clocks print only what differs from SystemC's defaults (duty cycle 0.5,
// start at 0, rising edge first), numbers in their shortest form; a clock
// binds to an input port and is read, waited for and traced as a bool
// signal; trace files and traces; the entry point in its forms.

// CHECK: systemc.trace.file @waves "run" ns{{$}}
// GENERIC: "systemc.trace.file"() <{fileName = "run", sym_name = "waves", unit = 2 : i32}>
systemc.trace.file @waves "run" ns
// CHECK: systemc.trace.file @models "run-ps" ps verilated "run-models" {test.tag}
systemc.trace.file @models "run-ps" ps verilated "run-models" {test.tag}

!sink = !systemc.module<sink(clk: !systemc.in<i1>)>
systemc.module @sink (%clk: !systemc.in<i1>) {}

// CHECK-LABEL: systemc.module @bench
systemc.module @bench () {
  // CHECK-NEXT: %clk = systemc.clock period 10 ns{{$}}
  // GENERIC: "systemc.clock"() <{dutyCycle = 5.000000e-01 : f64, name = "clk", period = 1.000000e+01 : f64, periodUnit = 2 : i32, posedgeFirst = true, start = 0.000000e+00 : f64, startUnit = 2 : i32}> : () -> !systemc.signal<i1>
  %clk = systemc.clock period 10 ns
  // CHECK-NEXT: %fast = systemc.clock period 2.5 ps duty 0.25 start 1.0e-05 us negedge_first{{$}}
  %fast = systemc.clock period 2.5 ps duty 0.25 start 0.00001 us negedge_first
  // A number without a decimal point, and a start of 0 in another unit,
  // which is the default.
  // CHECK-NEXT: %slow = systemc.clock period 3 s duty 0.75 {test.tag}
  %slow = systemc.clock period 3.0 s duty 0.75 start 0 ms {test.tag}
  // CHECK-NEXT: %with_blank = systemc.clock "with blank" period 1 ms
  %named = systemc.clock "with blank" period 1 ms
  %ticks = systemc.cpp.variable : i64
  %sink = systemc.instance.decl @sink : !sink
  %core = systemc.cpp.variable : !emitc.ptr<!emitc.opaque<"VCore">>

  // CHECK: systemc.func
  %run = systemc.func {
    // CHECK-NEXT: %{{.+}} = systemc.time ns : f64
    // GENERIC: "systemc.time"() <{unit = 2 : i32}> : () -> f64
    %now = systemc.time ns : f64
    // CHECK-NEXT: systemc.time fs {test.tag} : f64
    %fine = systemc.time fs {test.tag} : f64
    %level = systemc.signal.read %clk : !systemc.signal<i1>
    systemc.wait.pos %fast : !systemc.signal<i1>
    emitc.call_opaque "printf"(%now, %fine, %level) {args = ["%g %g %d\n", 0 : index, 1 : index, 2 : index]} : (f64, f64, i1) -> ()
  }

  systemc.ctor {
    // CHECK: systemc.instance.bind_port %sink["clk"] to %clk
    systemc.instance.bind_port %sink["clk"] to %clk : !sink, !systemc.signal<i1>
    systemc.thread %run
    systemc.sensitive.pos %clk : !systemc.signal<i1>
    // CHECK: systemc.trace @waves, %clk : !systemc.signal<i1>
    // GENERIC: "systemc.trace"(%{{.+}}) <{file = @waves}> : (!systemc.signal<i1>) -> ()
    systemc.trace @waves, %clk : !systemc.signal<i1>
    // CHECK-NEXT: systemc.trace @models, %ticks : i64
    systemc.trace @models, %ticks : i64
    // CHECK-NEXT: systemc.trace.verilated @models, %core : !emitc.ptr<!emitc.opaque<"VCore">>
    systemc.trace.verilated @models, %core : !emitc.ptr<!emitc.opaque<"VCore">>
  }
}

// CHECK: systemc.main @bench for 1.5 us{{$}}
// GENERIC: "systemc.main"() <{duration = 1.500000e+00 : f64, durationUnit = 3 : i32, top = @bench}> : () -> ()
systemc.main @bench for 1.5 us
