// The emitter writes a builtin module; without the implicit one the tool
// reads around the file, there is none.
// RUN: systemc-translate --export-systemc -no-implicit-module %s -verify-diagnostics

// expected-error @below {{expected a builtin module}}
systemc.cpp.func private @f()
