// RUN: systemc-opt %s -canonicalize | FileCheck %s
// RUN: systemc-opt %s -mlir-print-op-generic | systemc-opt -canonicalize | FileCheck %s
// RUN: systemc-opt %s -emit-bytecode | systemc-opt -canonicalize | FileCheck %s
// RUN: systemc-opt %s -cse -canonicalize | FileCheck %s

// Edge sensitivities without operands disappear, as empty sensitivity lists
// do; every other process operation stays where it is, twice where it is
// there twice: neither dead-code removal nor CSE drops or merges what
// changes the kernel's state or lets other processes run.
// CHECK-LABEL: systemc.module @kept
// CHECK:       %run = systemc.func {
// CHECK-NEXT:    systemc.wait{{$}}
// CHECK-NEXT:    systemc.wait{{$}}
// CHECK-NEXT:    systemc.wait.time %[[D:.+]] ns : i32
// CHECK-NEXT:    systemc.wait.time %[[D]] ns : i32
// CHECK-NEXT:    systemc.wait.pos %clk : !systemc.in<i1>
// CHECK-NEXT:    systemc.wait.pos %clk : !systemc.in<i1>
// CHECK-NEXT:    systemc.wait.neg %clk : !systemc.in<i1>
// CHECK-NEXT:    systemc.wait.neg %clk : !systemc.in<i1>
// CHECK-NEXT:    systemc.stop
// CHECK-NEXT:    systemc.stop
// CHECK-NEXT:  }
// CHECK-NEXT:  systemc.ctor {
// CHECK-NEXT:    systemc.thread %run
// CHECK-NEXT:    systemc.sensitive.pos %clk : !systemc.in<i1>
// CHECK-NEXT:    systemc.sensitive.pos %clk : !systemc.in<i1>
// CHECK-NEXT:    systemc.sensitive.neg %clk : !systemc.in<i1>
// CHECK-NEXT:    systemc.sensitive.neg %clk : !systemc.in<i1>
// CHECK-NEXT:    systemc.dont_initialize
// CHECK-NEXT:    systemc.dont_initialize
// CHECK-NEXT:  }
// CHECK-NEXT: }
systemc.module @kept (%clk: !systemc.in<i1>) {
  %run = systemc.func {
    %d = "emitc.constant"() <{value = 5 : i32}> : () -> i32
    systemc.wait
    systemc.wait
    systemc.wait.time %d ns : i32
    systemc.wait.time %d ns : i32
    systemc.wait.pos %clk : !systemc.in<i1>
    systemc.wait.pos %clk : !systemc.in<i1>
    systemc.wait.neg %clk : !systemc.in<i1>
    systemc.wait.neg %clk : !systemc.in<i1>
    systemc.stop
    systemc.stop
  }
  systemc.ctor {
    systemc.thread %run
    systemc.sensitive.pos
    systemc.sensitive.pos %clk : !systemc.in<i1>
    systemc.sensitive.pos %clk : !systemc.in<i1>
    systemc.sensitive.neg {test.tag}
    systemc.sensitive.neg %clk : !systemc.in<i1>
    systemc.sensitive.neg %clk : !systemc.in<i1>
    systemc.dont_initialize
    systemc.dont_initialize
  }
}
