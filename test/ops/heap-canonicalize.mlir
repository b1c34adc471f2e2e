// RUN: systemc-opt %s -canonicalize | FileCheck %s
// RUN: systemc-opt %s -mlir-print-op-generic | systemc-opt -canonicalize | FileCheck %s
// RUN: systemc-opt %s -emit-bytecode | systemc-opt -canonicalize | FileCheck %s
// RUN: systemc-opt %s -verify-roundtrip
// RUN: systemc-opt %s -cse | FileCheck %s --check-prefix=CSE

// Unused allocations and accesses go; deletions stay.
// CHECK-LABEL: systemc.cpp.func @dead(%a: i32, %p: !emitc.ptr<i32>) {
// CHECK-NEXT:    systemc.cpp.delete %p : !emitc.ptr<i32>
// CHECK-NEXT:    systemc.cpp.return
systemc.cpp.func @dead(%a: i32, %p: !emitc.ptr<i32>) {
  %unused = systemc.cpp.new(%a) : (i32) -> !emitc.ptr<i32>
  %m = systemc.cpp.member_access %p arrow "count" : (!emitc.ptr<i32>) -> i32
  systemc.cpp.delete %p : !emitc.ptr<i32>
  systemc.cpp.return
}

// Two identical allocations are two objects: merging them would delete one
// pointer twice. Identical member accesses are one value.
// CSE-LABEL: systemc.cpp.func @distinct(%a: i32) {
// CSE-NEXT:    %[[P:.+]] = systemc.cpp.new(%a) : (i32) -> !emitc.ptr<i32>
// CSE-NEXT:    %[[Q:.+]] = systemc.cpp.new(%a) : (i32) -> !emitc.ptr<i32>
// CSE-NEXT:    %[[M:.+]] = systemc.cpp.member_access %[[P]] arrow "count"
// CSE-NEXT:    systemc.cpp.assign %[[M]] = %[[M]] : i32
// CSE-NEXT:    systemc.cpp.delete %[[P]] : !emitc.ptr<i32>
// CSE-NEXT:    systemc.cpp.delete %[[Q]] : !emitc.ptr<i32>
systemc.cpp.func @distinct(%a: i32) {
  %p = systemc.cpp.new(%a) : (i32) -> !emitc.ptr<i32>
  %q = systemc.cpp.new(%a) : (i32) -> !emitc.ptr<i32>
  %m = systemc.cpp.member_access %p arrow "count" : (!emitc.ptr<i32>) -> i32
  %n = systemc.cpp.member_access %p arrow "count" : (!emitc.ptr<i32>) -> i32
  systemc.cpp.assign %m = %n : i32
  systemc.cpp.delete %p : !emitc.ptr<i32>
  systemc.cpp.delete %q : !emitc.ptr<i32>
  systemc.cpp.return
}
