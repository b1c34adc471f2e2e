// RUN: systemc-translate --export-systemc %s | FileCheck %s

// Inside a module class, the members inherited from sc_core::sc_module hide
// free functions and classes of the same name: references to those are
// qualified.

systemc.cpp.func @wait(%x: i32) -> i32 {
  systemc.cpp.return %x : i32
}

// CHECK-LABEL: class kind : public sc_core::sc_module {
systemc.module @kind () {}

// CHECK-LABEL: class top : public sc_core::sc_module {
// CHECK:         ::kind kind_1{"kind"};
// CHECK:         void run() {
// CHECK-NEXT:      out.write(::wait(in.read()));
systemc.module @top (%in: !systemc.in<i32>, %out: !systemc.out<i32>) {
  %kind = systemc.instance.decl @kind : !systemc.module<kind()>
  %run = systemc.func {
    %v = systemc.signal.read %in : !systemc.in<i32>
    %r = systemc.cpp.call @wait(%v) : (i32) -> i32
    systemc.signal.write %out, %r : !systemc.out<i32>
  }
}
