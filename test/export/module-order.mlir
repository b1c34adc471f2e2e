// RUN: systemc-translate --export-systemc %s | FileCheck %s

// A module comes after the modules it instantiates. The ones that come
// later in the IR are not pulled ahead: the module that instantiates them
// waits, so the helper type declared between the two still precedes the
// module that uses it.

// CHECK:     #include <systemc>
// CHECK:     struct Helper { int32_t v = 3; };
// CHECK:     class leaf : public sc_core::sc_module {
// CHECK:       Helper h{};
// CHECK:     class middle : public sc_core::sc_module {
// CHECK:     class top : public sc_core::sc_module {
// CHECK:     struct After {};
// CHECK-NOT: class

systemc.module @top () {
  %middle = systemc.instance.decl @middle : !systemc.module<middle()>
  %leaf = systemc.instance.decl @leaf : !systemc.module<leaf()>
}

emitc.verbatim "struct Helper { int32_t v = 3; };"

systemc.module @middle () {
  %leaf = systemc.instance.decl @leaf : !systemc.module<leaf()>
}

systemc.module @leaf () {
  %h = systemc.cpp.variable : !emitc.opaque<"Helper">
}

emitc.verbatim "struct After {};"
