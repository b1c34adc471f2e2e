// RUN: systemc-opt %s -cse | FileCheck %s
// RUN: systemc-opt %s -cse -canonicalize | FileCheck %s --check-prefixes=CHECK,CANON

// A conversion of a variable or member takes what the storage holds where the
// conversion stands: one before an assignment is not one after it, and
// neither folds into the storage, which a use would read after the
// assignment. Conversions of values stay free of effects.

// CHECK-LABEL: systemc.cpp.func @across_assignment
// CHECK:         %[[V:.*]] = systemc.cpp.variable
// CHECK:         %[[X:.*]] = convert %[[V]]
// CHECK:         systemc.cpp.assign %[[V]]
// CHECK:         %[[Y:.*]] = convert %[[V]]
// CHECK:         emitc.add %[[X]], %[[Y]]
systemc.cpp.func @across_assignment(%a: i32) -> i64 {
  %v = systemc.cpp.variable %a : i32
  %x = systemc.convert %v : (i32) -> i64
  %c = "emitc.constant"() {value = 7 : i32} : () -> i32
  systemc.cpp.assign %v = %c : i32
  %y = systemc.convert %v : (i32) -> i64
  %s = emitc.add %x, %y : (i64, i64) -> i64
  systemc.cpp.return %s : i64
}

// Two conversions with nothing between read the same.
// CHECK-LABEL: systemc.cpp.func @nothing_between
// CHECK:         %[[X:.*]] = convert
// CHECK-NOT:     convert
// CHECK:         emitc.add %[[X]], %[[X]]
systemc.cpp.func @nothing_between(%a: i32) -> i64 {
  %v = systemc.cpp.variable %a : i32
  %x = systemc.convert %v : (i32) -> i64
  %y = systemc.convert %v : (i32) -> i64
  %s = emitc.add %x, %y : (i64, i64) -> i64
  systemc.cpp.return %s : i64
}

// A conversion of an argument is pure: it merges across the assignment, and
// an unused one of a variable is dead.
// CHECK-LABEL: systemc.cpp.func @values
// CHECK:         %[[X:.*]] = convert %a
// CANON-NOT:     convert %{{.*}} : (i32) -> i16
// CHECK:         systemc.cpp.assign
// CHECK-NOT:     convert %a :
// CHECK:         emitc.add %[[X]], %[[X]]
systemc.cpp.func @values(%a: i32) -> i64 {
  %v = systemc.cpp.variable %a : i32
  %x = systemc.convert %a : (i32) -> i64
  %unused = systemc.convert %v : (i32) -> i16
  %c = "emitc.constant"() {value = 7 : i32} : () -> i32
  systemc.cpp.assign %v = %c : i32
  %y = systemc.convert %a : (i32) -> i64
  %s = emitc.add %x, %y : (i64, i64) -> i64
  systemc.cpp.return %s : i64
}

// The identity and a lossless round trip of a variable keep the value it held:
// they do not fold into the variable, whose later uses see the assignment.
// CANON-LABEL: systemc.cpp.func @folds_keep_the_value
// CANON:         %[[V:.*]] = systemc.cpp.variable
// CANON:         %[[I:.*]] = convert %[[V]] : (i32) -> i32
// CANON:         %[[W:.*]] = convert %[[V]] : (i32) -> i64
// CANON:         systemc.cpp.assign %[[V]]
// CANON:         %[[R:.*]] = convert %[[W]] : (i64) -> i32
// CANON:         emitc.add %[[I]], %[[R]]
systemc.cpp.func @folds_keep_the_value(%a: i32) -> i32 {
  %v = systemc.cpp.variable %a : i32
  %i = systemc.convert %v : (i32) -> i32
  %w = systemc.convert %v : (i32) -> i64
  %c = "emitc.constant"() {value = 7 : i32} : () -> i32
  systemc.cpp.assign %v = %c : i32
  %r = systemc.convert %w : (i64) -> i32
  %s = emitc.add %i, %r : (i32, i32) -> i32
  systemc.cpp.return %s : i32
}

// The same holds for the identity of a fixed-point conversion.
// CANON-LABEL: systemc.cpp.func @fixed_identity_keeps_the_value
// CANON:         %[[V:.*]] = systemc.cpp.variable
// CANON:         %[[I:.*]] = {{(systemc\.)?}}fixed.convert %[[V]]
// CANON:         systemc.cpp.assign %[[V]]
// CANON:         systemc.cpp.return %[[I]]
systemc.cpp.func @fixed_identity_keeps_the_value(%a: !systemc.fixed<8, 4>, %b: !systemc.fixed<8, 4>) -> !systemc.fixed<8, 4> {
  %v = systemc.cpp.variable %a : !systemc.fixed<8, 4>
  %i = systemc.fixed.convert %v : (!systemc.fixed<8, 4>) -> !systemc.fixed<8, 4>
  systemc.cpp.assign %v = %b : !systemc.fixed<8, 4>
  systemc.cpp.return %i : !systemc.fixed<8, 4>
}
