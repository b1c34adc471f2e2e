// A loop's bound and step are evaluated once, before the loop, as the IR
// computes them: changing what they were computed from in the body changes
// nothing. Each loop runs n times.

systemc.cpp.func @bound_is_variable(%n: i32) -> i32 {
  %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
  %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
  %v = systemc.cpp.variable %n : i32
  %count = systemc.cpp.variable %zero : i32
  emitc.for %i = %zero to %v step %one : i32 {
    %d = emitc.sub %v, %one : (i32, i32) -> i32
    systemc.cpp.assign %v = %d : i32
    %c = emitc.add %count, %one : (i32, i32) -> i32
    systemc.cpp.assign %count = %c : i32
  }
  systemc.cpp.return %count : i32
}
systemc.cpp.func @bound_reads_variable(%n: i32) -> i32 {
  %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
  %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
  %v = systemc.cpp.variable %n : i32
  %count = systemc.cpp.variable %zero : i32
  %ub = emitc.add %v, %zero : (i32, i32) -> i32
  emitc.for %i = %zero to %ub step %one : i32 {
    %d = emitc.sub %v, %one : (i32, i32) -> i32
    systemc.cpp.assign %v = %d : i32
    %c = emitc.add %count, %one : (i32, i32) -> i32
    systemc.cpp.assign %count = %c : i32
  }
  systemc.cpp.return %count : i32
}
systemc.cpp.func @step_is_variable(%n: i32) -> i32 {
  %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
  %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
  %s = systemc.cpp.variable %one : i32
  %count = systemc.cpp.variable %zero : i32
  emitc.for %i = %zero to %n step %s : i32 {
    %t = emitc.add %s, %one : (i32, i32) -> i32
    systemc.cpp.assign %s = %t : i32
    %c = emitc.add %count, %one : (i32, i32) -> i32
    systemc.cpp.assign %count = %c : i32
  }
  systemc.cpp.return %count : i32
}
