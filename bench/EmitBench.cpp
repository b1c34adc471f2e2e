//===- EmitBench.cpp - Emitting whole designs as C++ ----------------------===//
//
// Times the emission of designs read once from the files named on the
// command line: `systemc` designs through `trelm::systemc::exportSystemC`
// (which verifies first, as every caller gets it), emitc designs through
// MLIR's own C++ emitter, `mlir::emitc::translateToCpp`, the engine of
// `mlir-translate --mlir-to-cpp`. The output goes to a string, kept between
// iterations so that its growth is not measured.
//
//   cd build/bench
//   ../bin/systemc-bench --benchmark_filter=Emit systemc-cxx-*.mlir peer-cxx-*.mlir
//
//===----------------------------------------------------------------------===//

#include "BenchMain.h"

#include "hw/HWDialect.h"
#include "systemc/ExportSystemC.h"
#include "systemc/SystemCDialect.h"
#include "systemc/SystemCOps.h"

#include "mlir/Dialect/Arith/IR/Arith.h"
#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Parser/Parser.h"
#include "mlir/Target/Cpp/CppEmitter.h"
#include "llvm/Support/Path.h"
#include "llvm/Support/raw_ostream.h"

#include "benchmark/benchmark.h"

using namespace mlir;

static void registerEmission(llvm::StringRef path) {
  std::string label = "BM_Emit/" + llvm::sys::path::filename(path).str();
  auto run = [path = path.str()](benchmark::State &state) {
    DialectRegistry registry;
    registry.insert<trelm::systemc::SystemCDialect, trelm::hw::HWDialect,
                    emitc::EmitCDialect, func::FuncDialect,
                    arith::ArithDialect>();
    MLIRContext context(registry, MLIRContext::Threading::DISABLED);
    OwningOpRef<ModuleOp> module =
        parseSourceFile<ModuleOp>(path, ParserConfig(&context));
    if (!module) {
      state.SkipWithError("the design does not parse");
      return;
    }
    int64_t ops = 0, modules = 0;
    module->walk([&](Operation *op) {
      ++ops;
      modules += isa<trelm::systemc::SCModuleOp, emitc::ClassOp>(op);
    });
    bool systemc = !module->getOps<trelm::systemc::SCModuleOp>().empty();

    std::string output;
    for (auto _ : state) {
      output.clear();
      llvm::raw_string_ostream os(output);
      LogicalResult result = systemc
                                 ? trelm::systemc::exportSystemC(*module, os)
                                 : emitc::translateToCpp(*module, os);
      if (failed(result)) {
        state.SkipWithError("the design does not emit");
        return;
      }
    }
    state.counters["ops"] = static_cast<double>(ops);
    state.counters["modules"] = static_cast<double>(modules);
    state.counters["bytes"] = static_cast<double>(output.size());
    state.counters["per_op"] = benchmark::Counter(
        static_cast<double>(ops), benchmark::Counter::kIsIterationInvariantRate |
                                      benchmark::Counter::kInvert);
    state.counters["per_module"] = benchmark::Counter(
        static_cast<double>(modules),
        benchmark::Counter::kIsIterationInvariantRate |
            benchmark::Counter::kInvert);
  };
  benchmark::RegisterBenchmark(label.c_str(), run)
      ->Unit(benchmark::kMillisecond)
      ->MeasureProcessCPUTime()
      ->UseRealTime();
}

static BenchmarkFileRegistration registration(registerEmission);
