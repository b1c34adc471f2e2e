// A logical negation as an operand of a bitwise operator on bools gets the
// parentheses g++ asks for (-Wparentheses on `!(a & b) & (c & d)`).
// REQUIRES: systemc
// RUN: systemc-translate --export-systemc %s -o %t.h
// RUN: %systemc-cxx -include %t.h

systemc.cpp.func @mixed(%a: i1, %b: i1, %c: i1, %d: i1) -> i1 {
  %x = emitc.bitwise_and %a, %b : (i1, i1) -> i1
  %n = emitc.logical_not %x : i1
  %y = emitc.bitwise_and %c, %d : (i1, i1) -> i1
  %r = emitc.bitwise_and %n, %y : (i1, i1) -> i1
  systemc.cpp.return %r : i1
}
