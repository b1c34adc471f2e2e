// What a model defines at file scope, for two files that include its header
// (first.cpp, second.cpp) and link: functions of every kind, globals, a
// module with a constructor, a process and a destructor.

emitc.global @calls : i32 = 0
emitc.global static @hidden : i32 = 0
emitc.global const @step : i32 = 2
emitc.global @buffer : !emitc.array<2xi32>

emitc.func @bump() -> i32 {
  %g = emitc.get_global @calls : !emitc.lvalue<i32>
  %v = emitc.load %g : !emitc.lvalue<i32>
  %s = emitc.get_global @step : !emitc.lvalue<i32>
  %d = emitc.load %s : !emitc.lvalue<i32>
  %n = emitc.add %v, %d : (i32, i32) -> i32
  emitc.assign %n : i32 to %g : !emitc.lvalue<i32>
  %h = emitc.get_global @hidden : !emitc.lvalue<i32>
  emitc.assign %n : i32 to %h : !emitc.lvalue<i32>
  emitc.return %n : i32
}

emitc.func @twice(%x: i32) -> i32 attributes {specifiers = ["static"]} {
  %s = emitc.add %x, %x : (i32, i32) -> i32
  emitc.return %s : i32
}

emitc.func @thrice(%x: i32) -> i32 attributes {specifiers = ["inline"]} {
  %t = emitc.call @twice(%x) : (i32) -> i32
  %s = emitc.add %t, %x : (i32, i32) -> i32
  emitc.return %s : i32
}

func.func @square(%x: i32) -> i32 {
  %s = emitc.mul %x, %x : (i32, i32) -> i32
  return %s : i32
}

systemc.cpp.func @cube(%x: i32) -> i32 {
  %s = func.call @square(%x) : (i32) -> i32
  %c = emitc.mul %s, %x : (i32, i32) -> i32
  systemc.cpp.return %c : i32
}

systemc.module @ticker (%out: !systemc.out<i32>) {
  %count = systemc.cpp.variable : i32
  %tick = systemc.func {
    %n = emitc.call @bump() : () -> i32
    systemc.signal.write %out, %n : !systemc.out<i32>
  }
  systemc.ctor {
    systemc.thread %tick
  }
  systemc.cpp.destructor {
  }
}
