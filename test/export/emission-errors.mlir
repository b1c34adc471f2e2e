// IR that verifies but has no C++ form that means what it says: an error at
// the operation, and no header.
// RUN: systemc-translate --export-systemc %s -split-input-file -verify-diagnostics

// An assignment to a temporary would be lost.
systemc.cpp.func @to_temporary(%x: i32) {
  %t = emitc.add %x, %x : (i32, i32) -> i32
  // expected-error @below {{'systemc.cpp.assign' writes to a value that denotes no variable or member; in C++ it would assign a temporary or a parameter, and the IR's later uses would not read what it writes}}
  systemc.cpp.assign %t = %x : i32
  systemc.cpp.return
}

// -----

// A parameter is an SSA value: its later uses read what it was.
systemc.cpp.func @to_parameter(%x: i32, %y: i32) -> i32 {
  // expected-error @below {{'systemc.cpp.assign' writes to a value that denotes no variable or member}}
  systemc.cpp.assign %x = %y : i32
  systemc.cpp.return %x : i32
}

// -----

systemc.module @traced () {
  // expected-error @below {{type '!systemc.signal<f16>' has no C++ form: SystemC cannot trace _Float16, which a port or signal must}}
  %s = systemc.signal : !systemc.signal<f16>
}

// -----

systemc.module @wide () {
  // expected-error @below {{type '!systemc.bigint<4294967295>' has no C++ form: SystemC takes a width as an int, which holds at most 2147483647}}
  %v = systemc.cpp.variable : !systemc.bigint<4294967295>
}

// -----

systemc.module @leaf () {}
systemc.module @holder () {
  // expected-error @below {{'systemc.cpp.variable' of '!systemc.module<leaf()>' has no C++ form: the class of module 'leaf' has no default constructor; 'systemc.instance.decl' instantiates a module}}
  %v = systemc.cpp.variable : !systemc.module<leaf()>
}

// -----

// The class of @later comes after @early, which comes first in the IR and
// does not instantiate it.
systemc.module @early () {
  %p = systemc.cpp.variable : !emitc.ptr<!systemc.module<later()>>
  systemc.ctor {
    %name = emitc.literal "\22l\22" : !emitc.ptr<!emitc.opaque<"const char">>
    // expected-error @below {{'systemc.cpp.new' of module 'later' before its class: the class comes later in the header}}
    %n = systemc.cpp.new(%name) : (!emitc.ptr<!emitc.opaque<"const char">>) -> !emitc.ptr<!systemc.module<later()>>
    systemc.cpp.assign %p = %n : !emitc.ptr<!systemc.module<later()>>
  }
}
systemc.module @later () {}

// -----

systemc.module @adder (%a: !systemc.in<i32>, %sum: !systemc.out<i32>) {}
systemc.module @top (%x: !systemc.in<i32>) {
  // expected-error @below {{'systemc.instance.decl' "u" leaves port 'sum' of module 'adder' unbound; SystemC stops at elaboration when a port is bound to nothing (E109)}}
  %u = systemc.instance.decl @adder : !systemc.module<adder(a: !systemc.in<i32>, sum: !systemc.out<i32>)>
  systemc.ctor {
    systemc.instance.bind_port %u["a"] to %x : !systemc.module<adder(a: !systemc.in<i32>, sum: !systemc.out<i32>)>, !systemc.in<i32>
  }
}
