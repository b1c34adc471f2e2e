// A member named like a type the header's includes declare (`int8_t`) gets
// another C++ name: the type is written again after it.
// REQUIRES: systemc
// RUN: systemc-translate --export-systemc %s -o %t.h
// RUN: %systemc-cxx -include %t.h

systemc.module @m (%int8_t: !systemc.in<i8>) {
  %s = systemc.signal : !systemc.signal<i8>
}
