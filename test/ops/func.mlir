// RUN: systemc-opt %s | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -emit-bytecode | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -mlir-print-op-generic | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -verify-roundtrip
// RUN: systemc-opt %s -mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC
// RUN: systemc-opt %s | systemc-opt -mlir-print-op-generic | FileCheck %s --check-prefix=REPARSED

// CHECK-LABEL: systemc.cpp.func externC @add(%a: i32, %b: i32) -> i32 {
// CHECK-NEXT:    systemc.cpp.return %a : i32
// CHECK-NEXT:  }
// GENERIC: "systemc.cpp.func"() <{argNames = ["a", "b"], externC, function_type = (i32, i32) -> i32, sym_name = "add"}>
systemc.cpp.func externC @add(%a: i32, %b: i32) -> i32 { systemc.cpp.return %a : i32 }

// A declaration prints its types only; the names written here survive in
// argNames until the next print.
// CHECK-LABEL: systemc.cpp.func private @ext(i32, i1){{$}}
// GENERIC: "systemc.cpp.func"() <{argNames = ["x", "y"], function_type = (i32, i1) -> (), sym_name = "ext", sym_visibility = "private"}>
// REPARSED: "systemc.cpp.func"() <{argNames = [], function_type = (i32, i1) -> (), sym_name = "ext", sym_visibility = "private"}>
systemc.cpp.func private @ext(%x: i32, %y: i1)

// CHECK-LABEL: systemc.cpp.func externC private @g(i32){{$}}
// GENERIC: argNames = [], externC, function_type = (i32) -> (), sym_name = "g"
systemc.cpp.func externC private @g(i32)

// CHECK-LABEL: systemc.cpp.func nested @attrs(%x: i32 {foo.a = 1 : i32}, %y: i1) -> (i32 {foo.r})
// CHECK-SAME:    attributes {foo.f = "f"} {
// GENERIC: arg_attrs = [{foo.a = 1 : i32}, {}]
// GENERIC-SAME: res_attrs = [{foo.r}]
// GENERIC: {foo.f = "f"}
systemc.cpp.func nested @attrs(%x: i32 {foo.a = 1 : i32}, %y: i1) -> (i32 {foo.r}) attributes {foo.f = "f"} {
  systemc.cpp.return %x : i32
}

// No arguments: argNames is empty. Nested systemc operations may drop the
// dialect prefix.
// CHECK-LABEL: systemc.cpp.func @convert() -> !systemc.uint<8> {
// CHECK-NEXT:    %[[V:.+]] = systemc.cpp.variable : i8
// CHECK-NEXT:    %[[C:.+]] = convert %[[V]] : (i8) -> !systemc.uint<8>
// CHECK-NEXT:    systemc.cpp.return %[[C]] : !systemc.uint<8>
// GENERIC: "systemc.cpp.func"() <{argNames = [], function_type = () -> !systemc.uint<8>, sym_name = "convert"}>
systemc.cpp.func @convert() -> !systemc.uint<8> {
  %v = systemc.cpp.variable : i8
  %c = convert %v : (i8) -> !systemc.uint<8>
  systemc.cpp.return %c : !systemc.uint<8>
}

// The entry-block arguments print under the names in argNames.
// CHECK-LABEL: systemc.cpp.func private @renamed(%first: i32, %second: i32)
// GENERIC: "systemc.cpp.func"() <{argNames = ["first", "second"]
"systemc.cpp.func"() <{argNames = ["first", "second"], function_type = (i32, i32) -> (), sym_name = "renamed", sym_visibility = "private"}> ({
^bb0(%0: i32, %1: i32):
  "systemc.cpp.return"() : () -> ()
}) : () -> ()

// A prototype's argNames is not examined.
// CHECK-LABEL: systemc.cpp.func nested @loose(i32){{$}}
"systemc.cpp.func"() <{argNames = ["a", "b", ""], function_type = (i32) -> (), sym_name = "loose", sym_visibility = "nested"}> ({}) : () -> ()

// Argument names that are no SSA names are written out, so that they
// survive.
// CHECK-LABEL: systemc.cpp.func @odd_arg_names(%my_arg: i32, %_1: i1)
// CHECK-SAME: attributes {argNames = ["my arg", "1"]}
// GENERIC: argNames = ["my arg", "1"]
systemc.cpp.func @odd_arg_names(%x: i32, %y: i1) attributes {argNames = ["my arg", "1"]} {
  systemc.cpp.return
}
