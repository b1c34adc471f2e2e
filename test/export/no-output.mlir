// On failure the tool exits non-zero and leaves no output file, not even a
// partial one, although the first module was written before the error.
// RUN: rm -f %t.h
// RUN: not systemc-translate --export-systemc %s -o %t.h 2>&1 | FileCheck %s
// RUN: not test -e %t.h

systemc.module @fine () {}

systemc.module @later () {
  // CHECK: error: 'systemc.cpp.new' has no C++ form in a module body, where a class holds members only
  %p = systemc.cpp.new() : () -> !emitc.ptr<i32>
}
