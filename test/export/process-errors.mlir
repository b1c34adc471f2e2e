// A process runs a member function of its module: SC_METHOD and SC_THREAD
// take the name of one. Any other function-typed value is an error at the
// registration.
// RUN: systemc-translate --export-systemc %s -split-input-file -verify-diagnostics

emitc.verbatim "struct Job { void run() {} };"
systemc.module @method_of_member () {
  %job = systemc.cpp.variable : !emitc.opaque<"Job">
  systemc.ctor {
    %run = systemc.cpp.member_access %job dot "run" : (!emitc.opaque<"Job">) -> (() -> ())
    // expected-error @below {{a process runs a 'systemc.func' of its module}}
    systemc.method %run
  }
}

// -----

// Outside a module there is no member function to run.
emitc.verbatim "struct Job { void run() {} };"
systemc.cpp.func @thread_outside(%job: !emitc.ptr<!emitc.opaque<"Job">>) {
  %run = systemc.cpp.member_access %job arrow "run" : (!emitc.ptr<!emitc.opaque<"Job">>) -> (() -> ())
  // expected-error @below {{a process runs a 'systemc.func' of its module}}
  systemc.thread %run
  systemc.cpp.return
}
