// A function may name a module's type before the module in IR order, in a
// parameter of a prototype or in its result: the header declares the class
// before the first function that uses it, once.
// REQUIRES: systemc
// RUN: systemc-translate --export-systemc %s -o %t.h
// RUN: FileCheck %s < %t.h
// RUN: %systemc-cxx -include %t.h

// CHECK:      class counter;
// CHECK-NOT:  class counter;
// CHECK:      counter* make();
// CHECK:      void take(counter*);
// CHECK:      inline counter* pick(counter* c) {
// CHECK:      class counter : public sc_core::sc_module {
// CHECK-NOT:  class counter
systemc.cpp.func private @make() -> !emitc.ptr<!systemc.module<counter()>>
systemc.cpp.func private @take(!emitc.ptr<!systemc.module<counter()>>)
systemc.cpp.func @pick(%c: !emitc.ptr<!systemc.module<counter()>>) -> !emitc.ptr<!systemc.module<counter()>> {
  systemc.cpp.return %c : !emitc.ptr<!systemc.module<counter()>>
}
systemc.module @counter () {}
// After its class, a module's type needs no declaration.
systemc.cpp.func private @after(!emitc.ptr<!systemc.module<counter()>>)

// A member of a class calls a function defined after the class, whose
// signature names that class: its prototype comes before the class, and the
// class's declaration before the prototype.
// CHECK:      class gauge;
// CHECK-EMPTY:
// CHECK-NEXT: inline void report(gauge*);
// CHECK:      class gauge : public sc_core::sc_module {
// CHECK:      inline void report({{.*}}gauge* g) {
systemc.module @gauge () {
  %run = systemc.func {
    %self = systemc.cpp.variable : !emitc.ptr<!systemc.module<gauge()>>
    systemc.cpp.call @report(%self) : (!emitc.ptr<!systemc.module<gauge()>>) -> ()
  }
}
systemc.cpp.func @report(%g: !emitc.ptr<!systemc.module<gauge()>>) {
  systemc.cpp.return
}
