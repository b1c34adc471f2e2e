// Processes on clock edges: a method on rising edges that does not run at
// the start, one on falling edges that does (as every process does unless
// told not to), and a thread that waits for rising edges, for a time, for a
// falling edge and for its static sensitivity, reports each step through its
// output and ends the simulation.
systemc.module @clocked (%clk: !systemc.in<i1>, %rises: !systemc.out<i32>, %falls: !systemc.out<i32>, %step: !systemc.out<i32>) {
  %nrise = systemc.signal : !systemc.signal<i32>
  %nfall = systemc.signal : !systemc.signal<i32>

  %rise = systemc.func {
    %n = systemc.signal.read %nrise : !systemc.signal<i32>
    %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
    %next = emitc.add %n, %one : (i32, i32) -> i32
    systemc.signal.write %nrise, %next : !systemc.signal<i32>
    systemc.signal.write %rises, %next : !systemc.out<i32>
  }

  %fall = systemc.func {
    %n = systemc.signal.read %nfall : !systemc.signal<i32>
    %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
    %next = emitc.add %n, %one : (i32, i32) -> i32
    systemc.signal.write %nfall, %next : !systemc.signal<i32>
    systemc.signal.write %falls, %next : !systemc.out<i32>
  }

  %run = systemc.func {
    %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
    %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
    %three = "emitc.constant"() <{value = 3 : i32}> : () -> i32
    emitc.for %i = %zero to %three step %one : i32 {
      systemc.wait.pos %clk : !systemc.in<i1>
    }
    systemc.signal.write %step, %one : !systemc.out<i32>
    %seven = emitc.literal "7" : f64
    systemc.wait.time %seven ns : f64
    %two = "emitc.constant"() <{value = 2 : i32}> : () -> i32
    systemc.signal.write %step, %two : !systemc.out<i32>
    systemc.wait.neg %clk : !systemc.in<i1>
    systemc.signal.write %step, %three : !systemc.out<i32>
    systemc.wait
    %four = "emitc.constant"() <{value = 4 : i32}> : () -> i32
    systemc.signal.write %step, %four : !systemc.out<i32>
    systemc.stop
  }

  systemc.ctor {
    systemc.method %rise
    systemc.sensitive.pos %clk : !systemc.in<i1>
    systemc.dont_initialize
    systemc.method %fall
    systemc.sensitive.neg %clk : !systemc.in<i1>
    systemc.thread %run
    systemc.sensitive.pos %clk : !systemc.in<i1>
  }
}
