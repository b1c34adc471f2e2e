//===- BenchMain.cpp - The benchmark driver -------------------------------===//

#include "BenchMain.h"

#include "benchmark/benchmark.h"

#include <vector>

static std::vector<BenchmarkFileRegistration::Callback> &callbacks() {
  static std::vector<BenchmarkFileRegistration::Callback> list;
  return list;
}

BenchmarkFileRegistration::BenchmarkFileRegistration(Callback callback) {
  callbacks().push_back(callback);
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
