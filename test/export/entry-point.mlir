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

// Strings of i8, which C++ holds as int8_t, that the body reads: the
// function is an overload of SystemC's entry point, which calls it.
// CHECK-LABEL: inline int32_t sc_main({{\[\[maybe_unused\]\]}} int32_t argc, int8_t** argv) {
// CHECK-NEXT:    int8_t* first = argv[0];
// CHECK-NEXT:    return (int32_t) first[0];
// CHECK-NEXT:  }
// CHECK-EMPTY:
// CHECK-NEXT:  // SystemC's entry point, for the sc_main above, whose strings are int8_t.
// CHECK-NEXT:  int sc_main(int argc, char *argv[]) {
// CHECK-NEXT:    return sc_main(argc, reinterpret_cast<int8_t**>(argv));
// CHECK-NEXT:  }
systemc.cpp.func @sc_main(%argc: i32, %argv: !emitc.ptr<!emitc.ptr<i8>>) -> i32 {
  %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
  %p = emitc.subscript %argv[%zero] : (!emitc.ptr<!emitc.ptr<i8>>, i32) -> !emitc.lvalue<!emitc.ptr<i8>>
  %first = emitc.load %p : !emitc.lvalue<!emitc.ptr<i8>>
  %c = emitc.subscript %first[%zero] : (!emitc.ptr<i8>, i32) -> !emitc.lvalue<i8>
  %v = emitc.load %c : !emitc.lvalue<i8>
  %r = emitc.cast %v : i8 to i32
  systemc.cpp.return %r : i32
}

// -----

// A class of that name would be no entry point: it takes another name. A
// member may be named so.
// CHECK-LABEL: class sc_main_1 : public sc_core::sc_module {
// CHECK-NEXT:  public:
// CHECK-NEXT:    sc_core::sc_in<bool> sc_main{"sc_main"};
systemc.module @sc_main (%sc_main: !systemc.in<i1>) {}
