// Free C++ helpers called from a method process: a definition with C
// linkage, an inline one that calls a function defined after it, and two
// declarations (one with C linkage) that the testbench defines.

// Defined by the testbench.
systemc.cpp.func private @offset(i32) -> i32
systemc.cpp.func externC private @note(i32, i32)

// scale(x) = mix(x, 3) + offset(x); mix comes later in the IR.
systemc.cpp.func @scale(%x: i32) -> i32 {
  %three = "emitc.constant"() <{value = 3 : i32}> : () -> i32
  %m = systemc.cpp.call @mix(%x, %three) : (i32, i32) -> i32
  %o = systemc.cpp.call @offset(%x) : (i32) -> i32
  %sum = emitc.add %m, %o : (i32, i32) -> i32
  systemc.cpp.return %sum : i32
}

// mix(a, b): acc starts as a; old = acc; acc = acc * b; returns
// old * 100 + acc. Reading `old` after the assignment must see the value
// from before it, and `delete` (a C++ keyword) is still a variable.
systemc.cpp.func externC @mix(%a: i32, %b: i32) -> i32 {
  %delete = systemc.cpp.variable %a : i32
  %old = systemc.convert %delete : (i32) -> i32
  %old_sc = systemc.convert %delete : (i32) -> !systemc.int<32>
  %product = emitc.mul %delete, %b : (i32, i32) -> i32
  systemc.cpp.assign %delete = %product : i32
  %hundred = "emitc.constant"() <{value = 100 : i32}> : () -> i32
  %back = systemc.convert %old_sc : (!systemc.int<32>) -> i32
  %scaled = emitc.mul %back, %hundred : (i32, i32) -> i32
  %result = emitc.add %scaled, %delete : (i32, i32) -> i32
  systemc.cpp.call @note(%old, %delete) : (i32, i32) -> ()
  systemc.cpp.return %result : i32
}

systemc.module @calc (%in: !systemc.in<i32>, %out: !systemc.out<i32>) {
  %run = systemc.func {
    %v = systemc.signal.read %in : !systemc.in<i32>
    %r = systemc.cpp.call @scale(%v) : (i32) -> i32
    systemc.signal.write %out, %r : !systemc.out<i32>
  }
  systemc.ctor {
    systemc.method %run
    systemc.sensitive %in : !systemc.in<i32>
  }
}
