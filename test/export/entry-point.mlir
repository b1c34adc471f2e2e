// SystemC's entry point keeps its name and SystemC's own head, whatever the
// IR spells char and int as; a parameter the body does not read is cast to
// void. It is not inline: the program defines it once.
// RUN: systemc-translate --export-systemc %s -split-input-file | FileCheck %s

// CHECK-LABEL: int sc_main(int argc, char *argv[]) {
// CHECK-NEXT:    (void) argv;
// CHECK-NEXT:    return argc;
// CHECK-NEXT:  }
systemc.cpp.func @sc_main(%argc: i32, %argv: !emitc.ptr<!emitc.ptr<i8>>) -> i32 {
  systemc.cpp.return %argc : i32
}

// -----

// CHECK-LABEL: extern "C" int sc_main(int count, char *words[]) {
// CHECK-NEXT:    (void) count;
// CHECK-NEXT:    (void) words;
// CHECK-NEXT:    return 0;
systemc.cpp.func @sc_main(%count: si32, %words: !emitc.ptr<!emitc.ptr<!emitc.opaque<"char">>>) -> !emitc.opaque<"int"> attributes {externC} {
  %zero = emitc.literal "0" : !emitc.opaque<"int">
  systemc.cpp.return %zero : !emitc.opaque<"int">
}

// -----

// A class of that name would be no entry point: it takes another name. A
// member may be named so.
// CHECK-LABEL: class sc_main_1 : public sc_core::sc_module {
// CHECK-NEXT:  public:
// CHECK-NEXT:    sc_core::sc_in<bool> sc_main{"sc_main"};
systemc.module @sc_main (%sc_main: !systemc.in<i1>) {}
