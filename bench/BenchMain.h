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

#include "benchmark/benchmark.h"

#include <cstdint>
#include <functional>
#include <string>

/// Registers, at static initialisation, a callback that the driver calls with
/// each file named on the command line.
struct BenchmarkFileRegistration {
  using Callback = void (*)(llvm::StringRef path);
  explicit BenchmarkFileRegistration(Callback callback);
};

/// Registers `run` as a benchmark of one file, timed in milliseconds of
/// wall-clock time.
void registerFileBenchmark(const std::string &label,
                           std::function<void(benchmark::State &)> run);

/// Reports `count` things of `name` in the design, and the time per thing
/// as `per_<name>` (`ops` gives `per_op`).
void setPerCounters(benchmark::State &state, llvm::StringRef name,
                    int64_t count);

#endif // SYSTEMC_BENCH_BENCHMAIN_H
