// RUN: systemc-opt %s -split-input-file | FileCheck %s

// Each input defines its own aliases: the same text of a type that names
// one means what that input defines, however often it came before.

!t = i8
#e = "a"
// CHECK-LABEL: func.func private @first
// CHECK-SAME: !systemc.module<m(a: !systemc.in<i8>)>, !systemc.module<m(a: !systemc.in<i8>)>
// CHECK-SAME: !systemc.in<tensor<4xi8, "a">>
func.func private @first(!systemc.module<m(a: !systemc.in<!t>)>, !systemc.module<m(a: !systemc.in<i8>)>, !systemc.in<tensor<4xi8, #e>>)

// -----

!t = i16
#e = "b"
// CHECK-LABEL: func.func private @second
// CHECK-SAME: !systemc.module<m(a: !systemc.in<i16>)>, !systemc.module<m(a: !systemc.in<i8>)>
// CHECK-SAME: !systemc.in<tensor<4xi8, "b">>
func.func private @second(!systemc.module<m(a: !systemc.in<!t>)>, !systemc.module<m(a: !systemc.in<i8>)>, !systemc.in<tensor<4xi8, #e>>)
