// Names that the header's includes declare at file scope (<cstdint>'s
// typedefs, the C library's functions, and with a Verilator model
// Verilator's types, and the class of a Verilator model) are taken there: a
// class or function takes another name. A member or local may share them; what its scope needs of the
// file-scope name is then qualified. Macros are taken everywhere. Names the
// emitter makes up hide no name that the scope uses; a class does not hide
// what its own body uses of sc_core::sc_module.
// RUN: systemc-translate --export-systemc %s 2> %t.warnings | FileCheck %s
// RUN: FileCheck %s --check-prefix=WARN < %t.warnings

hw.module.extern @Core(in d: i8, out q: i8)

// CHECK-LABEL: class time_1 : public sc_core::sc_module {
// CHECK-NEXT:  public:
// CHECK-NEXT:    sc_core::sc_in<::int8_t> int8_t{"int8_t"};
// CHECK-NEXT:    sc_core::sc_out<::int8_t> F_OK_1{"F_OK"};
// CHECK-NEXT:    sc_core::sc_signal<int32_t> uint32_t{"uint32_t"};
// CHECK-NEXT:    sc_core::sc_signal<::int8_t> CData{"CData"};
// CHECK-NEXT:    sc_core::sc_signal<bool> VCore{"VCore"};
// CHECK-NEXT:    ::VCore* basename_model{};
// CHECK:         void abort() {
// CHECK-NEXT:      ::int8_t index = int8_t.read();
// CHECK:         SC_HAS_PROCESS(time_1);
// CHECK-NEXT:    time_1(sc_core::sc_module_name) {
// CHECK-NEXT:      basename_model = new ::VCore("basename");
// CHECK-NEXT:      SC_METHOD(abort);
// CHECK-NEXT:      sensitive << int8_t;
// WARN: warning: 'systemc.module' port "F_OK" is named 'F_OK_1' in C++: 'F_OK' is a macro of Verilator's headers
systemc.module @time (%int8_t: !systemc.in<i8>, %F_OK: !systemc.out<i8>) {
  %uint32_t = systemc.signal : !systemc.signal<i32>
  %CData = systemc.signal : !systemc.signal<i8>
  %VCore = systemc.signal : !systemc.signal<i1>
  %abort = systemc.func {
    %x = systemc.signal.read %int8_t : !systemc.in<i8>
    %index = systemc.cpp.variable %x : i8
    %q = systemc.interop.verilated "basename" @Core (d: %index: i8) -> (q: i8)
    systemc.signal.write %F_OK, %q : !systemc.out<i8>
  }
  systemc.ctor {
    systemc.method %abort
    systemc.sensitive %int8_t : !systemc.in<i8>
  }
}

// A numbered local (its value has no name in the IR) never takes the name
// of a function it may call.
// CHECK-LABEL: inline int32_t caller() {
// CHECK-NEXT:    int32_t v1 = v0();
// CHECK-NEXT:    int32_t v2 = v0();
systemc.cpp.func @v0() -> i32 {
  %c = "emitc.constant"() <{value = 7 : i32}> : () -> i32
  systemc.cpp.return %c : i32
}
systemc.cpp.func @caller() -> i32 {
  %0 = systemc.cpp.call @v0() : () -> i32
  %1 = systemc.cpp.call @v0() : () -> i32
  %t = emitc.add %0, %1 : (i32, i32) -> i32
  systemc.cpp.return %t : i32
}

// A parameter named like its function: the declaration names the function as
// it is, the call in the body is qualified.
// CHECK-LABEL: inline int32_t f(int32_t f) {
// CHECK-NEXT:    return ::f(f);
systemc.cpp.func @f(%f: i32) -> i32 {
  %g = systemc.cpp.call @f(%f) : (i32) -> i32
  systemc.cpp.return %g : i32
}

// CHECK-LABEL: class sensitive_1 : public sc_core::sc_module {
// CHECK:         sensitive_1(sc_core::sc_module_name) {
// CHECK-NEXT:      SC_METHOD(run);
// CHECK-NEXT:      sensitive << clk;
systemc.module @sensitive (%clk: !systemc.in<i1>) {
  %run = systemc.func {}
  systemc.ctor {
    systemc.method %run
    systemc.sensitive %clk : !systemc.in<i1>
  }
}
