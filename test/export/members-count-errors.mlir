// RUN: systemc-translate --export-systemc %s -split-input-file -verify-diagnostics

// A class has one constructor and one destructor; the diagnostic names the
// operation that has no place.
systemc.module @two_ctors () {
  // expected-note @below {{the first one is here}}
  systemc.ctor {}
  // expected-error @below {{a module has one constructor, but this is a second 'systemc.ctor'}}
  systemc.ctor {}
}

// -----

systemc.module @two_destructors () {
  // expected-note @below {{the first one is here}}
  systemc.cpp.destructor {}
  // expected-error @below {{a module has one destructor, but this is a second 'systemc.cpp.destructor'}}
  systemc.cpp.destructor {}
}
