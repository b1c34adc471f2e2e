//===- BenchMain.cpp - The benchmark driver -------------------------------===//

#include "BenchMain.h"

#include "benchmark/benchmark.h"

#include <vector>

// Gathers the per-file callbacks and runs the benchmarks they register. The list is a
// function-local static, so it is constructed on first use even when a static registration object
// in another source file runs first. In main, Initialize must come before the loop because it
// takes its own flags out of argv, and the callbacks must run before RunSpecifiedBenchmarks, which
// sees just what is registered by then.
static std::vector<BenchmarkFileRegistration::Callback> &callbacks() {
  static std::vector<BenchmarkFileRegistration::Callback> list;
  return list;
}

BenchmarkFileRegistration::BenchmarkFileRegistration(Callback callback) {
  callbacks().push_back(callback);
}

void registerFileBenchmark(const std::string &label,
                           std::function<void(benchmark::State &)> run) {
  benchmark::RegisterBenchmark(label.c_str(), std::move(run))
      ->Unit(benchmark::kMillisecond)
      ->MeasureProcessCPUTime()
      ->UseRealTime();
}

void setPerCounters(benchmark::State &state, llvm::StringRef name,
                    int64_t count) {
  // "ops" gives "per_op", "modules" "per_module".
  llvm::StringRef singular = name.drop_back(name.ends_with("s") ? 1 : 0);
  state.counters[name.str()] = static_cast<double>(count);
  // The rate multiplies the count by the iterations and divides by the elapsed time, and kInvert
  // turns that into time per thing: 1000 ops at 2 ms an iteration give 2 us.
  state.counters["per_" + singular.str()] =
      benchmark::Counter(static_cast<double>(count),
                         benchmark::Counter::kIsIterationInvariantRate |
                             benchmark::Counter::kInvert);
}

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  // What Google Benchmark left are the files to measure.
  for (int i = 1; i < argc; ++i)
    for (BenchmarkFileRegistration::Callback callback : callbacks())
      callback(argv[i]);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
