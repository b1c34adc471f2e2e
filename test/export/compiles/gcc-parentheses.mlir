// Operators that C++ binds without parentheses but g++ asks parentheses
// for (-Wparentheses) get them: `(a & b) | c`, and a logic vector's
// conversion to bool, a comparison, inside `|`.
// REQUIRES: systemc
// RUN: systemc-translate --export-systemc %s -o %t.h
// RUN: %systemc-cxx -include %t.h

systemc.cpp.func @mix(%a: i32, %b: i32, %c: i32) -> i32 {
  %x = emitc.bitwise_and %a, %b : (i32, i32) -> i32
  %y = emitc.bitwise_or %x, %c : (i32, i32) -> i32
  systemc.cpp.return %y : i32
}
systemc.cpp.func @any(%x: !systemc.lv<4>, %p: i1) -> i1 {
  %b = systemc.convert %x : (!systemc.lv<4>) -> i1
  %o = emitc.bitwise_or %p, %b : (i1, i1) -> i1
  systemc.cpp.return %o : i1
}
