// A member named like a type the header's includes declare (`int8_t`) keeps
// its name; the class writes the type qualified, before the member and
// after it (a name that changes meaning in a class is an error).
// REQUIRES: systemc
// RUN: systemc-translate --export-systemc %s -o %t.h
// RUN: %systemc-cxx -include %t.h

systemc.module @m (%int8_t: !systemc.in<i8>) {
  %s = systemc.signal : !systemc.signal<i8>
}
