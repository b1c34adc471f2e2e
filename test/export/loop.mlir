// A thread's endless loop as it is written by hand: `while (true)`, left
// with `break` and started over with `continue` from inside an `if`, a
// loop in it with exits of its own. A channel read before the loop is read
// there, once; one in the loop is read at each round.
// RUN: systemc-translate --export-systemc %s | FileCheck %s

// CHECK-LABEL: class consumer : public sc_core::sc_module {
// CHECK:         void consume() {
// CHECK-NEXT:      int32_t first = value.read();
// CHECK-NEXT:      while (true) {
// CHECK-NEXT:        ready.write(true);
// CHECK-NEXT:        while (true) {
// CHECK-NEXT:          wait();
// CHECK-NEXT:          if (valid.read()) {
// CHECK-NEXT:            break;
// CHECK-NEXT:          }
// CHECK-NEXT:        }
// CHECK-NEXT:        if (value.read() == first) {
// CHECK-NEXT:          continue;
// CHECK-NEXT:        }
// CHECK-NEXT:        last.write(first);
// CHECK-NEXT:      }
// CHECK-NEXT:    }
systemc.module @consumer (%clk: !systemc.in<i1>, %ready: !systemc.out<i1>, %valid: !systemc.in<i1>, %value: !systemc.in<i32>, %last: !systemc.out<i32>) {
  %consume = systemc.func {
    %first = systemc.signal.read %value : !systemc.in<i32>
    systemc.cpp.loop {
      %true = "emitc.constant"() <{value = true}> : () -> i1
      systemc.signal.write %ready, %true : !systemc.out<i1>
      systemc.cpp.loop {
        systemc.wait
        %v = systemc.signal.read %valid : !systemc.in<i1>
        emitc.if %v {
          systemc.cpp.break
        }
      }
      %now = systemc.signal.read %value : !systemc.in<i32>
      %same = emitc.cmp eq, %now, %first : (i32, i32) -> i1
      emitc.if %same {
        systemc.cpp.continue
      }
      systemc.signal.write %last, %first : !systemc.out<i32>
    }
  }
  systemc.ctor {
    systemc.cthread %consume, pos %clk : !systemc.in<i1>
  }
}

// A free function loops as a member function does.
// CHECK-LABEL: inline int32_t count(int32_t n) {
// CHECK-NEXT:    int32_t i = 0;
// CHECK-NEXT:    while (true) {
// CHECK-NEXT:      if (i >= n) {
// CHECK-NEXT:        break;
// CHECK-NEXT:      }
// CHECK-NEXT:      i += 1;
// CHECK-NEXT:    }
// CHECK-NEXT:    return i;
// CHECK-NEXT:  }
systemc.cpp.func @count(%n: i32) -> i32 {
  %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
  %i = systemc.cpp.variable %zero : i32
  systemc.cpp.loop {
    %done = emitc.cmp ge, %i, %n : (i32, i32) -> i1
    emitc.if %done {
      systemc.cpp.break
    }
    %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
    %next = emitc.add %i, %one : (i32, i32) -> i32
    systemc.cpp.assign %i = %next : i32
  }
  systemc.cpp.return %i : i32
}
