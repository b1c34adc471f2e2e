//===- SanitizerOptions.cpp - Sanitizer defaults of our programs ----------===//
//
// Linked into the project's programs when they are built with ASan and UBSan
// (SYSTEMC_ENABLE_SANITIZERS). The environment's ASAN_OPTIONS and
// UBSAN_OPTIONS still take precedence.
//
// LLVM's BumpPtrAllocator poisons a new slab and unpoisons each allocation by
// hand, in inline header code that is compiled in only where ASan is on. Our
// instrumented code and MLIR's uninstrumented libraries each bring their own
// copy of that code, and the linker keeps one of each function: a slab
// poisoned by one copy is then handed out by the other without unpoisoning,
// and ASan reports use-after-poison on live memory. Ignoring manual poisoning
// keeps every other check (heap and stack bounds, use after free, leaks).
//
// A report aborts the process rather than exiting with status 1, so that a
// test that expects a failure (`not systemc-opt ...`) cannot mistake a
// sanitizer report for the expected error.
//
//===----------------------------------------------------------------------===//

extern "C" const char *__asan_default_options() {
  return "allow_user_poisoning=0:abort_on_error=1";
}

extern "C" const char *__ubsan_default_options() {
  return "print_stacktrace=1:halt_on_error=1:abort_on_error=1";
}
