// EmitC that has no C++ form, or none that means what the IR says, is an
// error at the operation; nothing is written.
// RUN: systemc-translate --export-systemc %s -split-input-file -verify-diagnostics

// MLIR's emitter writes the names of what it writes as they stand.
// expected-error @below {{'emitc.func' @class: MLIR's C++ emitter writes the name as it stands, so it must be a C++ identifier that no keyword, macro or name of SystemC takes}}
emitc.func @class() {
  emitc.return
}

// -----

// expected-error @below {{'emitc.global' @sc_core: MLIR's C++ emitter writes the name as it stands}}
emitc.global @sc_core : i32 = 0

// -----

// expected-error @below {{'func.func' @"two words": MLIR's C++ emitter writes the name as it stands}}
func.func private @"two words"()

// -----

// A function's locals are v1, v2, ... to MLIR's emitter: a global of such a
// name would be hidden where MLIR writes a use of it.
emitc.global @v1 : i32 = 0
emitc.func @reads(%a: i32) -> i32 {
  // expected-error @below {{'emitc.get_global' refers to @v1, which MLIR's C++ emitter writes where it may name a local 'v1' that hides it}}
  %g = emitc.get_global @v1 : !emitc.lvalue<i32>
  %v = emitc.load %g : !emitc.lvalue<i32>
  emitc.return %v : i32
}

// -----

emitc.func @compare(%a: i32, %b: i32) {
  // expected-error @below {{'emitc.cmp' three_way has no C++17 form: '<=>' is C++20's}}
  %c = emitc.cmp three_way, %a, %b : (i32, i32) -> !emitc.opaque<"std::strong_ordering">
  emitc.return
}

// -----

systemc.cpp.func @compare(%a: i32, %b: i32) {
  // expected-error @below {{'emitc.cmp' three_way has no C++17 form: '<=>' is C++20's}}
  %c = emitc.cmp three_way, %a, %b : (i32, i32) -> !emitc.opaque<"std::strong_ordering">
  emitc.verbatim "use({});" args %c : !emitc.opaque<"std::strong_ordering">
  systemc.cpp.return
}

// -----

// expected-error @below {{type bf16 has no C++ form: MLIR's C++ emitter spells it __bf16, which g++ 12 does not know}}
emitc.func @half(%a: bf16) {
  emitc.return
}

// -----

emitc.func @half() -> f16 {
  // expected-error @below {{'emitc.constant' of an f16 number has no C++17 form as MLIR's C++ emitter writes it: g++ knows no suffix f16}}
  %c = "emitc.constant"() <{value = 1.5 : f16}> : () -> f16
  emitc.return %c : f16
}

// -----

// A global that a model reads before its place is declared extern first,
// which a static one cannot be.
systemc.module @m () {
  %f = systemc.func {
    %g = emitc.get_global @hidden : !emitc.lvalue<i32>
    %v = emitc.load %g : !emitc.lvalue<i32>
    emitc.verbatim "use({});" args %v : i32
  }
}
// expected-error @below {{'emitc.global' @hidden is used before its place in the header, and C++ cannot declare a static variable ahead of its definition}}
emitc.global static @hidden : i32 = 0

// -----

// Statements have their place in bodies.
%v = "emitc.variable"() <{value = 0 : i32}> : () -> !emitc.lvalue<i32>
%one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
// expected-error @below {{'emitc.assign' is a statement: its place is a body, not the file scope}}
emitc.assign %one : i32 to %v : !emitc.lvalue<i32>

// -----

emitc.func @f(%a: ui32) {
  // expected-error @below {{case -1 is no value of 'ui32', the type switched on}}
  emitc.switch %a : ui32
  case -1 {
    emitc.yield
  }
  default {
  }
  emitc.return
}

// -----

systemc.cpp.func @f(%a: ui8) {
  // expected-error @below {{case 256 is no value of 'ui8', the type switched on}}
  emitc.switch %a : ui8
  case 256 {
    emitc.yield
  }
  default {
  }
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%a: index) {
  // expected-error @below {{case -1 is no value of 'index', the type switched on}}
  emitc.switch %a : index
  case -1 {
    emitc.yield
  }
  default {
  }
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%a: !emitc.array<2xi32>) {
  // expected-error @below {{'systemc.cpp.variable' of array type '!emitc.array<2xi32>' has no C++ form with an initial value}}
  %v = systemc.cpp.variable %a : !emitc.array<2xi32>
  systemc.cpp.return
}


// -----

// expected-error @below {{type '!emitc.ptr<!emitc.array<2xi32>>' has no C++ form: a pointer to an array is written as a pointer to its element}}
systemc.cpp.func @f(%p: !emitc.ptr<!emitc.array<2xi32>>) {
  systemc.cpp.return
}

// -----

systemc.module @m () {
  // expected-error @below {{type '!systemc.signal<!emitc.array<2xi32>>' has no C++ form: a port or signal carries values, and C++ copies no array}}
  %s = systemc.signal "s" : !systemc.signal<!emitc.array<2xi32>>
}

// -----

systemc.cpp.func @f(%n: i32) {
  %v = "emitc.variable"() <{value = 0 : i32}> : () -> !emitc.lvalue<i32>
  // expected-error @below {{the condition of 'emitc.do' is written in its 'while', so its expression must be one that may be inlined and that computes each value once}}
  emitc.do {
  } while {
    %c = emitc.expression %v, %n noinline : (!emitc.lvalue<i32>, i32) -> i1 {
      %l = emitc.load %v : !emitc.lvalue<i32>
      %lt = emitc.cmp lt, %l, %n : (i32, i32) -> i1
      emitc.yield %lt : i1
    }
    emitc.yield %c : i1
  }
  systemc.cpp.return
}

// -----

systemc.cpp.func @f() -> i32 {
  %s = "emitc.variable"() <{value = #emitc.opaque<"">}> : () -> !emitc.lvalue<!emitc.opaque<"S">>
  // expected-error @below {{member name 'x; abort()' is no C++ identifier}}
  %m = "emitc.member"(%s) {member = "x; abort()"} : (!emitc.lvalue<!emitc.opaque<"S">>) -> !emitc.lvalue<i32>
  %v = emitc.load %m : !emitc.lvalue<i32>
  systemc.cpp.return %v : i32
}

// -----

// expected-error @below {{function 'make' has no C++ form: a C++ function returns no array}}
func.func private @make() -> !emitc.array<2xi32>
