// A function may name a module's type before the module in IR order: the
// header declares the class before the function that uses it.
// REQUIRES: systemc
// XFAIL: *
// RUN: systemc-translate --export-systemc %s -o %t.h
// RUN: %systemc-cxx -include %t.h

systemc.cpp.func private @take(!emitc.ptr<!systemc.module<counter()>>)
systemc.module @counter () {}
