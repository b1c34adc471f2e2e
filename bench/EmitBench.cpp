//===- EmitBench.cpp - Emitting whole designs as C++ ----------------------===//
//
// Times the emission of designs read once from the files named on the
// command line: `systemc` designs through the emitter of systemc-translate
// (`trelm::systemc::exportVerifiedSystemC`), emitc designs through MLIR's own
// C++ emitter, `mlir::emitc::translateToCpp`, the engine of `mlir-translate
// --mlir-to-cpp`. Both drivers verify while parsing and neither emitter
// verifies again; BM_ExportSystemC times the library entry, which does. The
// output goes to a string through a buffered stream, the string kept between
// iterations so that its growth is not measured.
//
//   cd build/bench
//   ../bin/systemc-bench --benchmark_filter=Emit systemc-cxx-*.mlir
//   peer-cxx-*.mlir
//
//===----------------------------------------------------------------------===//

#include "BenchMain.h"

#include "hw/HWDialect.h"
#include "systemc/EmissionRules.h"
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
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/Path.h"
#include "llvm/Support/raw_ostream.h"

#include "benchmark/benchmark.h"

using namespace mlir;

static void registerEmission(llvm::StringRef path, bool verifies) {
  std::string label = (verifies ? "BM_ExportSystemC/" : "BM_Emit/") +
                      llvm::sys::path::filename(path).str();
  auto run = [path = path.str(), verifies](benchmark::State &state) {
    DialectRegistry registry;
    registry
        .insert<trelm::systemc::SystemCDialect, trelm::hw::HWDialect,
                emitc::EmitCDialect, func::FuncDialect, arith::ArithDialect>();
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
    trelm::systemc::EmissionRuleSet rules(&context);
    trelm::systemc::populateSystemCEmissionRules(rules);

    std::string output;
    for (auto _ : state) {
      output.clear();
      // Both emitters write through the same buffer, as mlir-translate's
      // output file gives MLIR's: a string stream alone is unbuffered, and
      // MLIR's emitter writes it in many small pieces.
      llvm::raw_string_ostream os(output);
      os.SetBuffered();
      LogicalResult result =
          !systemc ? emitc::translateToCpp(*module, os)
          : verifies
              ? trelm::systemc::exportSystemC(*module, os, rules)
              : trelm::systemc::exportVerifiedSystemC(*module, os, rules);
      os.flush();
      if (failed(result)) {
        state.SkipWithError("the design does not emit");
        return;
      }
    }
    setPerCounters(state, "ops", ops);
    setPerCounters(state, "modules", modules);
    state.counters["bytes"] = static_cast<double>(output.size());
  };
  registerFileBenchmark(label, run);
}

static void registerEmissions(llvm::StringRef path) {
  registerEmission(path, /*verifies=*/false);
  // Only the SystemC emitter has an entry that verifies.
  auto buffer = llvm::MemoryBuffer::getFile(path);
  if (buffer && (*buffer)->getBuffer().contains("systemc.module"))
    registerEmission(path, /*verifies=*/true);
}

static BenchmarkFileRegistration registration(registerEmissions);
