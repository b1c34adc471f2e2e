// RUN: systemc-opt %s | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -emit-bytecode | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -mlir-print-op-generic | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -verify-roundtrip
// RUN: systemc-opt %s -mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// CHECK-LABEL: systemc.cpp.func @heap(%a: i32, %b: i1, %o: !emitc.opaque<"Counter">) {
systemc.cpp.func @heap(%a: i32, %b: i1, %o: !emitc.opaque<"Counter">) {
  // CHECK-NEXT: %[[P:.+]] = systemc.cpp.new(%a, %b) : (i32, i1) -> !emitc.ptr<i32>
  %p = systemc.cpp.new(%a, %b) : (i32, i1) -> !emitc.ptr<i32>
  // CHECK-NEXT: %[[E:.+]] = systemc.cpp.new() {foo.tag} : () -> !emitc.ptr<!emitc.opaque<"Counter">>
  %e = systemc.cpp.new() {foo.tag} : () -> !emitc.ptr<!emitc.opaque<"Counter">>
  // CHECK-NEXT: systemc.cpp.member_access %[[P]] arrow "count" : (!emitc.ptr<i32>) -> i32
  // GENERIC: "systemc.cpp.member_access"(%{{.+}}) <{accessKind = 1 : i32, memberName = "count"}> : (!emitc.ptr<i32>) -> i32
  %m = systemc.cpp.member_access %p arrow "count" : (!emitc.ptr<i32>) -> i32
  // The quoted kinds read like the keywords and print as keywords.
  // CHECK-NEXT: systemc.cpp.member_access %o dot "x" : (!emitc.opaque<"Counter">) -> i32
  // GENERIC: "systemc.cpp.member_access"(%{{.+}}) <{accessKind = 0 : i32, memberName = "x"}>
  %x = systemc.cpp.member_access %o "dot" "x" : (!emitc.opaque<"Counter">) -> i32
  // CHECK-NEXT: systemc.cpp.member_access %[[E]] arrow "reset" {foo.tag} : (!emitc.ptr<!emitc.opaque<"Counter">>) -> (() -> ())
  %r = systemc.cpp.member_access %e "arrow" "reset" {foo.tag} : (!emitc.ptr<!emitc.opaque<"Counter">>) -> (() -> ())
  // CHECK-NEXT: systemc.cpp.delete %[[P]] : !emitc.ptr<i32>
  systemc.cpp.delete %p : !emitc.ptr<i32>
  // CHECK-NEXT: systemc.cpp.delete %[[E]] {foo.tag} : !emitc.ptr<!emitc.opaque<"Counter">>
  systemc.cpp.delete %e {foo.tag} : !emitc.ptr<!emitc.opaque<"Counter">>
  systemc.cpp.return
}
