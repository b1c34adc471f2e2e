// Input the emitter cannot write is an error at the operation that names
// it; nothing is written.
// RUN: systemc-translate --export-systemc %s -split-input-file -verify-diagnostics

systemc.cpp.func @f(%a: i32) -> i32 {
  // expected-error @below {{'arith.addi' has no C++ emission rule}}
  %s = arith.addi %a, %a : i32
  systemc.cpp.return %s : i32
}

// -----

// Nor inside a body.
systemc.cpp.func @sum(%a: i32, %b: i32) -> i32 {
  // expected-error @below {{'arith.addi' has no C++ emission rule}}
  %s = arith.addi %a, %b : i32
  systemc.cpp.return %s : i32
}

// -----

!a = !systemc.module<a()>
!b = !systemc.module<b()>
systemc.module @a () {
  %b = systemc.instance.decl @b : !b
}
systemc.module @b () {
  // expected-error @below {{module 'a' instantiates itself, which no C++ class can: 'a' -> 'b' -> 'a'}}
  %a = systemc.instance.decl @a : !a
}

// -----

!self = !systemc.module<self()>
systemc.module @self () {
  // expected-error @below {{module 'self' instantiates itself, which no C++ class can: 'self' -> 'self'}}
  %inner = systemc.instance.decl @self : !self
}

// -----

// expected-error @below {{function 'class' has C linkage, so its name must be a C identifier that no keyword or macro takes}}
systemc.cpp.func externC private @class()

// -----

// The class of a Verilator model takes its name at file scope.
hw.module.extern @Core(in d: i8)
// expected-error @below {{function 'VCore' has C linkage and its name is taken}}
systemc.cpp.func externC private @VCore(i32)

// -----

systemc.cpp.func @bad_member(%p: !emitc.ptr<!emitc.opaque<"S">>) {
  // expected-error @below {{member name 'x; abort()' is no C++ identifier}}
  %m = systemc.cpp.member_access %p arrow "x; abort()" : (!emitc.ptr<!emitc.opaque<"S">>) -> i32
  %v = systemc.cpp.variable %m : i32
  systemc.cpp.return
}

// -----

systemc.cpp.func @bad_callee() {
  // expected-error @below {{callee 'f(); abort' is no C++ name}}
  emitc.call_opaque "f(); abort"() : () -> ()
  systemc.cpp.return
}

// -----

// expected-error @below {{include "x\22>\0A#include \22y" is no header name}}
emitc.include "x\">\0A#include \"y"

// -----

systemc.cpp.func @wide(%x: !systemc.bigint<100>) {
  // expected-error @below {{conversion from '!systemc.bigint<100>' to '!systemc.int_base' has no C++ form: the value has 100 bits, more than the 64 that '!systemc.int_base' holds}}
  %y = systemc.convert %x : (!systemc.bigint<100>) -> !systemc.int_base
  %v = systemc.cpp.variable %y : !systemc.int_base
  systemc.cpp.return
}

// -----

// The message names the types as the IR writes them.
!wide = !hw.typealias<@scope::@wide, !systemc.bigint<100>>
systemc.cpp.func @wide_alias(%x: !wide) {
  // expected-error @below {{conversion from '!hw.typealias<@scope::@wide, !systemc.bigint<100>>' to '!systemc.int_base' has no C++ form: the value has 100 bits, more than the 64 that '!systemc.int_base' holds}}
  %y = systemc.convert %x : (!wide) -> !systemc.int_base
  %v = systemc.cpp.variable %y : !systemc.int_base
  systemc.cpp.return
}

// -----

// Invalid IR is never emitted: the verifier speaks first.
systemc.module @bad () {
  // expected-error @below {{'systemc.signal' op 'name' attribute must not be empty}}
  %s = systemc.signal "" : !systemc.signal<i1>
}
