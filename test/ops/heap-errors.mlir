// RUN: systemc-opt %s -split-input-file -verify-diagnostics

systemc.cpp.func @f(%a: i32) {
  // expected-error @+1 {{'systemc.cpp.new' op result #0 must be EmitC pointer type, but got 'i32'}}
  %0 = systemc.cpp.new(%a) : (i32) -> i32
  systemc.cpp.return
}

// -----

systemc.cpp.func @f() {
  // expected-error @+1 {{'systemc.cpp.new' op requires one result}}
  %0:2 = systemc.cpp.new() : () -> (!emitc.ptr<i32>, !emitc.ptr<i32>)
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%a: i32) {
  // expected-error @+1 {{invalid kind of type specified}}
  %0 = systemc.cpp.new(%a) : !emitc.ptr<i32>
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%a: i32) {
  // expected-error @+1 {{number of operands and types do not match: got 1 operands and 2 types}}
  %0 = systemc.cpp.new(%a) : (i32, i32) -> !emitc.ptr<i32>
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%a: i32) {
  // expected-error @+1 {{'systemc.cpp.delete' op operand #0 must be EmitC pointer type, but got 'i32'}}
  systemc.cpp.delete %a : i32
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%p: !emitc.ptr<i32>) {
  // expected-error @+1 {{invalid accessKind attribute specification: "ptr"}}
  %0 = systemc.cpp.member_access %p "ptr" "count" : (!emitc.ptr<i32>) -> i32
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%p: !emitc.ptr<i32>) {
  // expected-error @+1 {{expected string or keyword containing one of the following enum values for attribute 'accessKind' [dot, arrow]}}
  %0 = systemc.cpp.member_access %p ptr "count" : (!emitc.ptr<i32>) -> i32
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%p: !emitc.ptr<i32>) {
  // expected-error @+1 {{expected string or keyword containing one of the following enum values for attribute 'accessKind' [dot, arrow]}}
  %0 = systemc.cpp.member_access %p : (!emitc.ptr<i32>) -> i32
  systemc.cpp.return
}

// -----

// Without a kind, the member name is read as the kind.
systemc.cpp.func @f(%p: !emitc.ptr<i32>) {
  // expected-error @+1 {{invalid accessKind attribute specification: "count"}}
  %0 = systemc.cpp.member_access %p "count" : (!emitc.ptr<i32>) -> i32
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%p: !emitc.ptr<i32>) {
  // expected-error @+1 {{expected attribute value}}
  %0 = systemc.cpp.member_access %p "arrow" : (!emitc.ptr<i32>) -> i32
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%p: !emitc.ptr<i32>) {
  // expected-error @+1 {{invalid kind of attribute specified}}
  %0 = systemc.cpp.member_access %p arrow @count : (!emitc.ptr<i32>) -> i32
  systemc.cpp.return
}

// -----

// An empty kind stores nothing.
systemc.cpp.func @f(%p: !emitc.ptr<i32>) {
  // expected-error @+1 {{'systemc.cpp.member_access' op requires attribute 'accessKind'}}
  %0 = systemc.cpp.member_access %p "" "count" : (!emitc.ptr<i32>) -> i32
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%p: !emitc.ptr<i32>) {
  // expected-error @+1 {{'systemc.cpp.member_access' op attribute 'accessKind' failed to satisfy constraint: C++ member access kind}}
  %0 = systemc.cpp.member_access %p arrow "count" {accessKind = 7 : i32} : (!emitc.ptr<i32>) -> i32
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%p: !emitc.ptr<i32>) {
  // expected-error @+1 {{'systemc.cpp.member_access' op attribute 'memberName' failed to satisfy constraint: string attribute}}
  %0 = systemc.cpp.member_access %p arrow "count" {memberName = 1 : i32} : (!emitc.ptr<i32>) -> i32
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%p: !emitc.ptr<i32>) {
  // expected-error @+1 {{number of operands and types do not match: got 1 operands and 2 types}}
  %0 = systemc.cpp.member_access %p arrow "count" : (!emitc.ptr<i32>, i32) -> i32
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%p: !emitc.ptr<i32>) {
  // expected-error @+1 {{Invalid attribute `accessKind` in property conversion: 2 : i32}}
  %0 = "systemc.cpp.member_access"(%p) <{accessKind = 2 : i32, memberName = "count"}> : (!emitc.ptr<i32>) -> i32
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%p: !emitc.ptr<i32>) {
  // expected-error @+1 {{'systemc.cpp.member_access' op requires attribute 'accessKind'}}
  %0 = "systemc.cpp.member_access"(%p) : (!emitc.ptr<i32>) -> i32
  systemc.cpp.return
}

// -----

systemc.cpp.func @f(%p: !emitc.ptr<i32>) {
  // expected-error @+1 {{'systemc.cpp.member_access' op requires attribute 'memberName'}}
  %0 = "systemc.cpp.member_access"(%p) <{accessKind = 0 : i32}> : (!emitc.ptr<i32>) -> i32
  systemc.cpp.return
}
