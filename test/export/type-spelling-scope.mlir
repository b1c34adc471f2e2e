// A type is spelled for the scope it is written in: a module's class hidden
// by a member or local of the same name is `::counter` there, and `counter`
// everywhere else, whichever comes first in the header.
// RUN: systemc-translate --export-systemc %s | FileCheck %s

!counter = !systemc.module<counter(clk: !systemc.in<i1>)>
systemc.module @counter (%clk: !systemc.in<i1>) {}

// First written where nothing hides the class.
// CHECK-LABEL: class first : public sc_core::sc_module {
// CHECK-NEXT:  public:
// CHECK-NEXT:    counter* p{};
systemc.module @first () {
  %p = systemc.cpp.variable : !emitc.ptr<!counter>
}

// CHECK-LABEL: class hidden : public sc_core::sc_module {
// CHECK-NEXT:  public:
// CHECK-NEXT:    ::counter counter{"counter"};
// CHECK-NEXT:    sc_core::sc_signal<bool> s{"s"};
// CHECK-NEXT:    ::counter* p{};
systemc.module @hidden () {
  %counter = systemc.instance.decl @counter : !counter
  %s = systemc.signal : !systemc.signal<i1>
  %p = systemc.cpp.variable : !emitc.ptr<!counter>
  systemc.ctor {
    systemc.instance.bind_port %counter["clk"] to %s : !counter, !systemc.signal<i1>
  }
}

// And again where nothing hides it, after it was written hidden.
// CHECK-LABEL: class after : public sc_core::sc_module {
// CHECK-NEXT:  public:
// CHECK-NEXT:    counter c{"c"};
// CHECK-NEXT:    sc_core::sc_signal<bool> s{"s"};
// CHECK-NEXT:    counter* p{};
systemc.module @after () {
  %c = systemc.instance.decl @counter : !counter
  %s = systemc.signal : !systemc.signal<i1>
  %p = systemc.cpp.variable : !emitc.ptr<!counter>
  systemc.ctor {
    systemc.instance.bind_port %c["clk"] to %s : !counter, !systemc.signal<i1>
  }
}

// In functions: hidden by a parameter, then not.
// CHECK-LABEL: void take(counter*);
// CHECK-LABEL: inline void local(::counter* counter) {
// CHECK-NEXT:    ::counter* q = counter;
// CHECK-LABEL: inline void plain(counter* c) {
// CHECK-NEXT:    counter* q = c;
systemc.cpp.func private @take(!emitc.ptr<!counter>)
systemc.cpp.func @local(%counter: !emitc.ptr<!counter>) {
  %q = systemc.cpp.variable %counter : !emitc.ptr<!counter>
  systemc.cpp.call @take(%q) : (!emitc.ptr<!counter>) -> ()
  systemc.cpp.return
}
systemc.cpp.func @plain(%c: !emitc.ptr<!counter>) {
  %q = systemc.cpp.variable %c : !emitc.ptr<!counter>
  systemc.cpp.call @take(%q) : (!emitc.ptr<!counter>) -> ()
  systemc.cpp.return
}
