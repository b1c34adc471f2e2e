// RUN: systemc-opt %s -cse | FileCheck %s
// RUN: systemc-opt %s -cse -canonicalize | FileCheck %s

// What reads of a channel see: the same value throughout one evaluation,
// whatever writes stand between them, and possibly another after anything
// that lets other processes run. CSE merges the first kind and keeps the
// second apart; unused reads vanish, writes never do.

systemc.cpp.func @helper() {
  systemc.cpp.return
}

// CHECK-LABEL: systemc.module @evaluation
// CHECK:       %[[A:.+]] = systemc.signal.read %in
// CHECK-NEXT:  systemc.signal.write %out, %[[A]]
// CHECK-NEXT:  systemc.signal.write %out, %[[A]]
// CHECK-NEXT:  %[[W:.+]] = systemc.convert %[[A]] : (i8) -> ui8
// CHECK-NEXT:  systemc.signal.write %wide, %[[W]]
// CHECK-NEXT:  emitc.for
// CHECK-NEXT:    %[[L:.+]] = systemc.signal.read %in
// CHECK-NEXT:    systemc.signal.write %out, %[[L]]
// CHECK-NEXT:  }
// CHECK-NEXT:  systemc.signal.write %out, %[[A]]
// CHECK-NEXT:  systemc.signal.write %out, %[[A]]
// CHECK-NEXT:  }
systemc.module @evaluation (%in: !systemc.in<i8>, %out: !systemc.out<i8>,
                            %wide: !systemc.out<ui8>) {
  %run = systemc.func {
    %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
    %two = "emitc.constant"() <{value = 2 : i32}> : () -> i32
    %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
    %a = systemc.signal.read %in : !systemc.in<i8>
    systemc.signal.write %out, %a : !systemc.out<i8>
    %dead = systemc.signal.read %in : !systemc.in<i8>
    %b = systemc.signal.read %in : !systemc.in<i8>
    systemc.signal.write %out, %b : !systemc.out<i8>
    %c = systemc.signal.read %in : !systemc.in<i8>
    %w = systemc.convert %c : (i8) -> ui8
    systemc.signal.write %wide, %w : !systemc.out<ui8>
    // A loop body is a block of its own: the read before the loop does not
    // stand in for the one inside it. A loop that only reads and writes does
    // not separate the reads around it.
    emitc.for %i = %zero to %two step %one : i32 {
      %l = systemc.signal.read %in : !systemc.in<i8>
      systemc.signal.write %out, %l : !systemc.out<i8>
    }
    %d = systemc.signal.read %in : !systemc.in<i8>
    systemc.signal.write %out, %d : !systemc.out<i8>
    %e = systemc.signal.read %in : !systemc.in<i8>
    systemc.signal.write %out, %e : !systemc.out<i8>
  }
}

// Each of these lets other processes run, or may: the reads around it stay
// apart.
// CHECK-LABEL: systemc.module @suspended
// CHECK:         %[[R0:.+]] = systemc.signal.read %in
// CHECK-NEXT:    systemc.signal.write %out, %[[R0]]
// CHECK-NEXT:    systemc.wait{{$}}
// CHECK-NEXT:    %[[R1:.+]] = systemc.signal.read %in
// CHECK-NEXT:    systemc.signal.write %out, %[[R1]]
// CHECK-NEXT:    systemc.wait.time
// CHECK-NEXT:    %[[R2:.+]] = systemc.signal.read %in
// CHECK-NEXT:    systemc.signal.write %out, %[[R2]]
// CHECK-NEXT:    systemc.wait.pos %clk
// CHECK-NEXT:    %[[R3:.+]] = systemc.signal.read %in
// CHECK-NEXT:    systemc.signal.write %out, %[[R3]]
// CHECK-NEXT:    systemc.wait.neg %clk
// CHECK-NEXT:    %[[R4:.+]] = systemc.signal.read %in
// CHECK-NEXT:    systemc.signal.write %out, %[[R4]]
// CHECK-NEXT:    systemc.stop
// CHECK-NEXT:    %[[R5:.+]] = systemc.signal.read %in
// CHECK-NEXT:    systemc.signal.write %out, %[[R5]]
// CHECK-NEXT:    systemc.cpp.call @helper()
// CHECK-NEXT:    %[[R6:.+]] = systemc.signal.read %in
// CHECK-NEXT:    systemc.signal.write %out, %[[R6]]
// CHECK-NEXT:    emitc.call_opaque "sc_core::wait"()
// CHECK-NEXT:    %[[R7:.+]] = systemc.signal.read %in
// CHECK-NEXT:    systemc.signal.write %out, %[[R7]]
// CHECK-NEXT:    emitc.verbatim "wait();"
// CHECK-NEXT:    %[[R8:.+]] = systemc.signal.read %in
// CHECK-NEXT:    systemc.signal.write %out, %[[R8]]
// CHECK-NEXT:    emitc.if %[[F:.+]] {
// CHECK-NEXT:      systemc.wait{{$}}
// CHECK-NEXT:    }
// CHECK-NEXT:    %[[R9:.+]] = systemc.signal.read %in
// CHECK-NEXT:    systemc.signal.write %out, %[[R9]]
// CHECK-NEXT:    emitc.for
// CHECK-NEXT:      %[[L:.+]] = systemc.signal.read %in
// CHECK-NEXT:      systemc.signal.write %out, %[[L]]
// CHECK-NEXT:      systemc.wait.pos %clk
// CHECK-NEXT:      %[[M:.+]] = systemc.signal.read %in
// CHECK-NEXT:      systemc.signal.write %out, %[[M]]
// CHECK-NEXT:    }
// CHECK-NEXT:    %[[R10:.+]] = systemc.signal.read %in
// CHECK-NEXT:    systemc.signal.write %out, %[[R10]]
// CHECK-NEXT:  }
systemc.module @suspended (%clk: !systemc.in<i1>, %in: !systemc.in<i8>,
                           %out: !systemc.out<i8>) {
  %run = systemc.func {
    %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
    %two = "emitc.constant"() <{value = 2 : i32}> : () -> i32
    %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
    %false = "emitc.constant"() <{value = false}> : () -> i1
    %r0 = systemc.signal.read %in : !systemc.in<i8>
    systemc.signal.write %out, %r0 : !systemc.out<i8>
    systemc.wait
    %r1 = systemc.signal.read %in : !systemc.in<i8>
    systemc.signal.write %out, %r1 : !systemc.out<i8>
    systemc.wait.time %two ns : i32
    %r2 = systemc.signal.read %in : !systemc.in<i8>
    systemc.signal.write %out, %r2 : !systemc.out<i8>
    systemc.wait.pos %clk : !systemc.in<i1>
    %r3 = systemc.signal.read %in : !systemc.in<i8>
    systemc.signal.write %out, %r3 : !systemc.out<i8>
    systemc.wait.neg %clk : !systemc.in<i1>
    %r4 = systemc.signal.read %in : !systemc.in<i8>
    systemc.signal.write %out, %r4 : !systemc.out<i8>
    systemc.stop
    %r5 = systemc.signal.read %in : !systemc.in<i8>
    systemc.signal.write %out, %r5 : !systemc.out<i8>
    systemc.cpp.call @helper() : () -> ()
    %r6 = systemc.signal.read %in : !systemc.in<i8>
    systemc.signal.write %out, %r6 : !systemc.out<i8>
    emitc.call_opaque "sc_core::wait"() : () -> ()
    %r7 = systemc.signal.read %in : !systemc.in<i8>
    systemc.signal.write %out, %r7 : !systemc.out<i8>
    emitc.verbatim "wait();"
    %r8 = systemc.signal.read %in : !systemc.in<i8>
    systemc.signal.write %out, %r8 : !systemc.out<i8>
    emitc.if %false {
      systemc.wait
    }
    %r9 = systemc.signal.read %in : !systemc.in<i8>
    systemc.signal.write %out, %r9 : !systemc.out<i8>
    // Each pass through the loop reads anew, before and after its wait; so
    // does what comes after the loop.
    emitc.for %i = %zero to %two step %one : i32 {
      %l = systemc.signal.read %in : !systemc.in<i8>
      systemc.signal.write %out, %l : !systemc.out<i8>
      systemc.wait.pos %clk : !systemc.in<i1>
      %m = systemc.signal.read %in : !systemc.in<i8>
      systemc.signal.write %out, %m : !systemc.out<i8>
    }
    %r10 = systemc.signal.read %in : !systemc.in<i8>
    systemc.signal.write %out, %r10 : !systemc.out<i8>
  }
  systemc.ctor {
    systemc.thread %run
    systemc.sensitive.pos %clk : !systemc.in<i1>
  }
}
