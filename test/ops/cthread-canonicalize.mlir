// RUN: systemc-opt %s -canonicalize | FileCheck %s
// RUN: systemc-opt %s -cse -canonicalize | FileCheck %s
// RUN: systemc-opt %s -emit-bytecode | systemc-opt -cse -canonicalize | FileCheck %s

// Clocked threads, resets, waits for several cycles, next triggers and loops
// stay where they are, twice where they are there twice: neither dead-code
// removal nor CSE drops or merges what changes the kernel's state, lets
// other processes run or leaves a loop. A loop with nothing in it never
// ends, so it stays, and so does an `emitc.if` that holds only an exit.
// CHECK-LABEL: systemc.module @kept
// CHECK:       %run = systemc.func {
// CHECK-NEXT:    systemc.wait.cycles %[[N:.+]] : i32
// CHECK-NEXT:    systemc.wait.cycles %[[N]] : i32
// CHECK-NEXT:    systemc.cpp.loop {
// CHECK-NEXT:      %[[V:.+]] = systemc.signal.read %rst
// CHECK-NEXT:      emitc.if %[[V]] {
// CHECK-NEXT:        systemc.cpp.break
// CHECK-NEXT:      }
// CHECK:           emitc.if %{{.+}} {
// CHECK-NEXT:        systemc.cpp.continue
// CHECK-NEXT:      }
// CHECK-NEXT:      systemc.wait
// CHECK-NEXT:    }
// CHECK-NEXT:    systemc.cpp.loop {
// CHECK-NEXT:    }
// CHECK-NEXT:  }
// CHECK-NEXT:  %update = systemc.func {
// CHECK-NEXT:    systemc.next_trigger
// CHECK-NEXT:    systemc.next_trigger
// CHECK-NEXT:    systemc.next_trigger.time %[[D:.+]] ns : i32
// CHECK-NEXT:    systemc.next_trigger.time %[[D]] ns : i32
// CHECK-NEXT:  }
// CHECK-NEXT:  systemc.ctor {
// CHECK-NEXT:    systemc.cthread %run, pos %clk : !systemc.in<i1>
// CHECK-NEXT:    systemc.reset_signal_is %rst, true : !systemc.in<i1>
// CHECK-NEXT:    systemc.reset_signal_is %rst, true : !systemc.in<i1>
// CHECK-NEXT:    systemc.async_reset_signal_is %rst, false : !systemc.in<i1>
// CHECK-NEXT:    systemc.async_reset_signal_is %rst, false : !systemc.in<i1>
// CHECK-NEXT:    systemc.cthread %run, pos %clk : !systemc.in<i1>
// CHECK-NEXT:    systemc.method %update
// CHECK-NEXT:  }
// CHECK-NEXT: }
systemc.module @kept (%clk: !systemc.in<i1>, %rst: !systemc.in<i1>) {
  %run = systemc.func {
    %n = "emitc.constant"() <{value = 2 : i32}> : () -> i32
    systemc.wait.cycles %n : i32
    systemc.wait.cycles %n : i32
    systemc.cpp.loop {
      %v = systemc.signal.read %rst : !systemc.in<i1>
      emitc.if %v {
        systemc.cpp.break
      }
      %w = systemc.signal.read %rst : !systemc.in<i1>
      emitc.if %w {
        systemc.cpp.continue
      }
      systemc.wait
    }
    systemc.cpp.loop {
    }
  }
  %update = systemc.func {
    %d = "emitc.constant"() <{value = 5 : i32}> : () -> i32
    systemc.next_trigger
    systemc.next_trigger
    systemc.next_trigger.time %d ns : i32
    systemc.next_trigger.time %d ns : i32
  }
  systemc.ctor {
    systemc.cthread %run, pos %clk : !systemc.in<i1>
    systemc.reset_signal_is %rst, true : !systemc.in<i1>
    systemc.reset_signal_is %rst, true : !systemc.in<i1>
    systemc.async_reset_signal_is %rst, false : !systemc.in<i1>
    systemc.async_reset_signal_is %rst, false : !systemc.in<i1>
    systemc.cthread %run, pos %clk : !systemc.in<i1>
    systemc.method %update
  }
}
