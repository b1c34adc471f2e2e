//===- BenchMain.h - Benchmarks over files on the command line --*- C++ -*-===//
//
// The benchmark driver passes every command-line argument that Google
// Benchmark does not take to the registered callbacks, which register one
// benchmark per file.
//
//===----------------------------------------------------------------------===//

#ifndef SYSTEMC_BENCH_BENCHMAIN_H
#define SYSTEMC_BENCH_BENCHMAIN_H

#include "llvm/ADT/StringRef.h"

/// Registers, at static initialisation, a callback that the driver calls with
/// each file named on the command line.
struct BenchmarkFileRegistration {
  using Callback = void (*)(llvm::StringRef path);
  explicit BenchmarkFileRegistration(Callback callback);
};

#endif // SYSTEMC_BENCH_BENCHMAIN_H
