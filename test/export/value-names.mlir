// Locals take the names the IR's text gave their values, legalised and made
// unique as every other name is, hiding nothing; values the text numbered,
// and every value of IR read from bytecode, get numbered locals.
// RUN: systemc-translate --export-systemc %s | FileCheck %s
// RUN: systemc-opt --emit-bytecode %s | systemc-translate --export-systemc | FileCheck %s --check-prefix=BYTECODE
// RUN: not systemc-translate --export-systemc --no-implicit-module %s 2>&1 | FileCheck %s --check-prefix=NO-MODULE

// NO-MODULE: error: source must contain a single top-level operation, found: 2

// CHECK-LABEL: inline int32_t helper(int32_t a) {
// CHECK-NEXT:    int32_t helper_1 = next(a);
// CHECK-NEXT:    int32_t core_q = next(a);
// CHECK-NEXT:    int32_t int_1 = next(a);
// CHECK-NEXT:    int32_t _x_y = next(a);
// CHECK-NEXT:    int32_t v0 = next(a);
// CHECK-NEXT:    int32_t v0_1 = next(a);
// CHECK-NEXT:    int32_t sum = helper_1 + core_q + int_1 + _x_y + v0 + v0_1;
// CHECK-NEXT:    for (size_t i = 0; i < 4; i += 1) {
// CHECK-NEXT:      sum += 1;
// CHECK-NEXT:    }
// CHECK-NEXT:    return sum;
// BYTECODE-LABEL: inline int32_t helper(int32_t a) {
// BYTECODE-NEXT:    int32_t v0 = next(a);
// BYTECODE-NEXT:    int32_t v1 = next(a);
// BYTECODE-NEXT:    int32_t v2 = next(a);
// BYTECODE-NEXT:    int32_t v3 = next(a);
// BYTECODE-NEXT:    int32_t v4 = next(a);
// BYTECODE-NEXT:    int32_t v5 = next(a);
// BYTECODE-NEXT:    int32_t sum = v0 + v1 + v2 + v3 + v4 + v5;
// BYTECODE-NEXT:    for (size_t v6 = 0; v6 < 4; v6 += 1) {
systemc.cpp.func private @next(i32) -> i32
systemc.cpp.func @helper(%a: i32) -> i32 {
  // The function's name, a keyword, a name with dots and punctuation.
  %helper = systemc.cpp.call @next(%a) : (i32) -> i32
  %core.q = systemc.cpp.call @next(%a) : (i32) -> i32
  %int = systemc.cpp.call @next(%a) : (i32) -> i32
  %$x-y = systemc.cpp.call @next(%a) : (i32) -> i32
  // A numbered value, and one that has the name a numbered local would.
  %0 = systemc.cpp.call @next(%a) : (i32) -> i32
  %v0 = systemc.cpp.call @next(%a) : (i32) -> i32
  %1 = emitc.add %helper, %core.q : (i32, i32) -> i32
  %2 = emitc.add %1, %int : (i32, i32) -> i32
  %3 = emitc.add %2, %$x-y : (i32, i32) -> i32
  %4 = emitc.add %3, %0 : (i32, i32) -> i32
  %5 = emitc.add %4, %v0 : (i32, i32) -> i32
  %sum = systemc.cpp.variable %5 : i32
  %zero = "emitc.constant"() <{value = 0 : index}> : () -> index
  %four = "emitc.constant"() <{value = 4 : index}> : () -> index
  %one = "emitc.constant"() <{value = 1 : index}> : () -> index
  emitc.for %i = %zero to %four step %one {
    %c1 = "emitc.constant"() <{value = 1 : i32}> : () -> i32
    %more = emitc.add %sum, %c1 : (i32, i32) -> i32
    systemc.cpp.assign %sum = %more : i32
  }
  systemc.cpp.return %sum : i32
}
