// Text of the model's own (a literal, an opaque callee, an opaque type)
// means what it names where it stands: no local that the emitter names
// after a value's text captures it, and a callee or type that a member
// hides is reached at file scope. Each function computes the wrong value,
// or does not compile, where a local takes the name the text looks up.

emitc.include <"cstdlib">
emitc.include <"unistd.h">
emitc.verbatim "constexpr int32_t limit = 5;"
emitc.verbatim "inline int32_t twice(int32_t x) { return 2 * x; }"
emitc.verbatim "struct Pt { int32_t x = 7; };"

// (a + a) + (a + a) + limit: 17 for 3.
systemc.cpp.func @with_limit(%a: i32) -> i32 {
  %limit = emitc.add %a, %a : (i32, i32) -> i32
  %lit = emitc.literal "limit" : i32
  %sum = emitc.add %limit, %limit : (i32, i32) -> i32
  %r = emitc.add %sum, %lit : (i32, i32) -> i32
  systemc.cpp.return %r : i32
}

// twice(3 * a) + 3 * a: 27 for 3.
systemc.cpp.func @with_twice(%a: i32) -> i32 {
  %three = "emitc.constant"() <{value = 3 : i32}> : () -> i32
  %twice = emitc.mul %a, %three : (i32, i32) -> i32
  %t = emitc.call_opaque "twice"(%twice) : (i32) -> i32
  %r = emitc.add %t, %twice : (i32, i32) -> i32
  systemc.cpp.return %r : i32
}

// Pt{}.x + (a - 1) * (a - 1): 11 for 3.
systemc.cpp.func @with_point(%a: i32) -> i32 {
  %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
  %Pt = emitc.sub %a, %one : (i32, i32) -> i32
  %square = emitc.mul %Pt, %Pt : (i32, i32) -> i32
  %p = "emitc.variable"() <{value = #emitc.opaque<"">}> : () -> !emitc.lvalue<!emitc.opaque<"Pt">>
  %x = "emitc.member"(%p) <{member = "x"}> : (!emitc.lvalue<!emitc.opaque<"Pt">>) -> !emitc.lvalue<i32>
  %v = emitc.load %x : !emitc.lvalue<i32>
  %r = emitc.add %v, %square : (i32, i32) -> i32
  systemc.cpp.return %r : i32
}

// Ports named like the C library's `abs` and POSIX's `sleep`, which the
// module also calls: the calls are `::abs(...)` and `::sleep(...)`, and a
// testbench binds the ports by their names.
systemc.module @absolute (%abs: !systemc.in<i32>, %sleep: !systemc.out<i32>) {
  %run = systemc.func {
    %v = systemc.signal.read %abs : !systemc.in<i32>
    %a = emitc.call_opaque "abs"(%v) : (i32) -> i32
    %zero = "emitc.constant"() <{value = 0 : ui32}> : () -> ui32
    %slept = emitc.call_opaque "sleep"(%zero) : (ui32) -> ui32
    %s = emitc.cast %slept : ui32 to i32
    %r = emitc.add %a, %s : (i32, i32) -> i32
    systemc.signal.write %sleep, %r : !systemc.out<i32>
  }
  systemc.ctor {
    systemc.method %run
    systemc.sensitive %abs : !systemc.in<i32>
  }
}
