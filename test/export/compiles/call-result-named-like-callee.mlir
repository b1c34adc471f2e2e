// The local that holds a call's result does not hide the function it calls
// (`int32_t v0 = v0();` calls the local).
// REQUIRES: systemc
// RUN: systemc-translate --export-systemc %s -o %t.h
// RUN: %systemc-cxx -include %t.h

systemc.cpp.func private @v0() -> i32
systemc.cpp.func @caller() -> i32 {
  %r = systemc.cpp.call @v0() : () -> i32
  systemc.cpp.return %r : i32
}
