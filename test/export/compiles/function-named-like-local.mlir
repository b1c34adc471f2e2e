// A function whose parameter or local is spelled like the function is
// defined under its own name, unqualified.
// REQUIRES: systemc
// RUN: systemc-translate --export-systemc %s -o %t.h
// RUN: %systemc-cxx -include %t.h

systemc.cpp.func @count(%count: i32) -> i32 {
  systemc.cpp.return %count : i32
}
