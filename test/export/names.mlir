// IR names that are no C++ identifiers, are keywords, clash with what
// sc_core::sc_module has or with each other come out legal and unique; the
// SystemC object name stays the IR name (with `_` for blanks and dots), and
// so does a process's name. Every member renamed so is a warning.
// RUN: systemc-translate --export-systemc %s 2> %t.warnings | FileCheck %s
// RUN: FileCheck %s --check-prefix=WARN < %t.warnings

// A class named like a member of sc_core::sc_module that its body uses
// (`wait`, `sensitive`) would hide it there: it takes another name.
// CHECK-LABEL: class wait_1 : public sc_core::sc_module {
// CHECK-NEXT: public:
// CHECK-NEXT:   sc_core::sc_in<bool> name_1{"name"};
// CHECK-NEXT:   sc_core::sc_in<int32_t> class_1{"class"};
// CHECK-NEXT:   sc_core::sc_out<int32_t> sensitive_1{"sensitive"};
// A legal name keeps its spelling even when an illegal one before it would
// have become it.
// CHECK-NEXT:   sc_core::sc_signal<int32_t> my_sig_1{"my_sig"};
// CHECK-NEXT:   sc_core::sc_signal<int32_t> a_b{"a_b"};
// CHECK-NEXT:   sc_core::sc_signal<int32_t> wait_2{"wait"};
// CHECK-NEXT:   sc_core::sc_signal<int32_t> v1x{"1x"};
// CHECK-NEXT:   sc_core::sc_signal<int32_t> q_uote{"q\"uote"};
// CHECK-NEXT:   int32_t my_sig{};
// CHECK-NEXT:   int32_t assert_1{};
// CHECK-EMPTY:
// CHECK-NEXT:   void end_of_elaboration_1() {
// CHECK-NEXT:     int32_t kind_1 = class_1.read();
// CHECK-NEXT:     int32_t int_1 = kind_1;
// CHECK-NEXT:     sensitive_1.write(int_1);
// CHECK-NEXT:   }
// CHECK-EMPTY:
// CHECK-NEXT:   SC_HAS_PROCESS(wait_1);
// CHECK-NEXT:   wait_1(sc_core::sc_module_name) {
// CHECK-NEXT:     declare_method_process(end_of_elaboration_1_handle, "end_of_elaboration", SC_CURRENT_USER_MODULE, end_of_elaboration_1);
// CHECK-NEXT:     sensitive << name_1 << class_1;
// CHECK-NEXT:   }
// CHECK-NEXT: };
// WARN: warning: 'systemc.module' port "name" is named 'name_1' in C++: 'name' is a member of sc_core::sc_module
// WARN: warning: 'systemc.module' port "class" is named 'class_1' in C++: 'class' is a C++ keyword
// WARN: warning: 'systemc.module' port "sensitive" is named 'sensitive_1' in C++: 'sensitive' is a member of sc_core::sc_module
systemc.module @wait (%name: !systemc.in<i1>, %class: !systemc.in<i32>, %sensitive: !systemc.out<i32>) {
  // WARN: warning: 'systemc.signal' "my.sig" is named 'my_sig_1' in C++: the name is no C++ identifier
  %my_sig = systemc.signal "my.sig" : !systemc.signal<i32>
  // WARN: warning: 'systemc.signal' "a b" is named 'a_b' in C++: the name is no C++ identifier
  %a_b = systemc.signal "a b" : !systemc.signal<i32>
  // WARN: warning: 'systemc.signal' "wait" is named 'wait_2' in C++: 'wait' is a member of sc_core::sc_module
  %wait = systemc.signal : !systemc.signal<i32>
  // WARN: warning: 'systemc.signal' "1x" is named 'v1x' in C++: the name is no C++ identifier
  %x = systemc.signal "1x" : !systemc.signal<i32>
  // WARN: warning: 'systemc.signal' "q\22uote" is named 'q_uote' in C++: the name is no C++ identifier
  %q = systemc.signal "q\22uote" : !systemc.signal<i32>
  %my_sig_1 = systemc.cpp.variable "my_sig" : i32
  // WARN: warning: 'systemc.cpp.variable' "assert" is named 'assert_1' in C++: 'assert' is a macro of the headers the code includes
  %assert = systemc.cpp.variable : i32
  // WARN: warning: 'systemc.func' "end_of_elaboration" is named 'end_of_elaboration_1' in C++: 'end_of_elaboration' is a member of sc_core::sc_module
  %end_of_elaboration = systemc.func {
    %v = systemc.signal.read %class : !systemc.in<i32>
    %kind = systemc.cpp.variable %v : i32
    %int = systemc.cpp.variable %kind : i32
    systemc.signal.write %sensitive, %int : !systemc.out<i32>
  }
  systemc.ctor {
    systemc.method %end_of_elaboration
    systemc.sensitive %name, %class : !systemc.in<i1>, !systemc.in<i32>
  }
}

// Function names that are keywords are renamed; calls follow, qualified
// where a local hides the function.
// CHECK-LABEL: inline void delete_1({{\[\[maybe_unused\]\]}} int32_t new_1) {
// CHECK-NEXT:   return;
// CHECK-NEXT: }
// CHECK: inline void user() {
// CHECK-NEXT:   int32_t delete_1 = 0;
// CHECK-NEXT:   ::delete_1(delete_1);
systemc.cpp.func @delete(%new: i32) {
  systemc.cpp.return
}
systemc.cpp.func @user() {
  %zero = emitc.literal "0" : i32
  %d = systemc.cpp.variable "delete_1" %zero : i32
  systemc.cpp.call @delete(%d) : (i32) -> ()
  systemc.cpp.return
}

// A member named like its class.
// CHECK-LABEL: class top : public sc_core::sc_module {
// CHECK-NEXT:  public:
// CHECK-NEXT:    sc_core::sc_signal<bool> top_1{"top"};
systemc.module @top () {
  // WARN: warning: 'systemc.signal' "top" is named 'top_1' in C++: 'top' is the class's own name
  %top = systemc.signal : !systemc.signal<i1>
}
