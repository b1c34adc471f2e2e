// RUN: systemc-translate --export-systemc %s -split-input-file -verify-diagnostics

// A member access whose object can have no members would be C++ that does
// not compile: an error at the access, naming it.
systemc.cpp.func @arrow_to_scalar(%p: !emitc.ptr<i32>) {
  // expected-error @below {{'systemc.cpp.member_access' of member 'count': 'i32' has no members}}
  %m = systemc.cpp.member_access %p arrow "count" : (!emitc.ptr<i32>) -> i32
  systemc.cpp.assign %m = %m : i32
  systemc.cpp.return
}

// -----

systemc.cpp.func @dot_on_pointer(%p: !emitc.ptr<!emitc.opaque<"Point">>, %v: i32) {
  // expected-error @below {{'systemc.cpp.member_access' of member 'x': '!emitc.ptr<!emitc.opaque<"Point">>' has no members}}
  %m = systemc.cpp.member_access %p dot "x" : (!emitc.ptr<!emitc.opaque<"Point">>) -> i32
  systemc.cpp.assign %m = %v : i32
  systemc.cpp.return
}

// -----

systemc.cpp.func @arrow_to_pointer(%p: !emitc.ptr<!emitc.ptr<!emitc.opaque<"Point">>>, %v: i32) {
  // expected-error @below {{'systemc.cpp.member_access' of member 'x': '!emitc.ptr<!emitc.opaque<"Point">>' has no members}}
  %m = systemc.cpp.member_access %p arrow "x" : (!emitc.ptr<!emitc.ptr<!emitc.opaque<"Point">>>) -> i32
  systemc.cpp.assign %m = %v : i32
  systemc.cpp.return
}
