// RUN: systemc-opt %s | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -emit-bytecode | systemc-opt | FileCheck %s

// CHECK-LABEL: func.func private @hw_types
// CHECK-SAME: !hw.typealias<@scope::@word, i32>
// CHECK-SAME: !hw.typealias<@scope::@outer, !hw.typealias<@scope::@word, i32>>
// CHECK-SAME: !hw.inout<i8>
func.func private @hw_types(!hw.typealias<@scope::@word, i32>, !hw.typealias<@scope::@outer, !hw.typealias<@scope::@word, i32>>, !hw.inout<i8>)
