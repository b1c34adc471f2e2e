//===- VerificationBench.cpp - Verifying whole designs, serially and not --===//
//
// Times `mlir::verify` on designs read once from the files named on the
// command line (text or bytecode), with MLIR's threading disabled and with
// the context's thread pool, which has one thread per core the process may
// run on. Run it under `taskset -c 0,1` to see two cores.
//
//   cd build/bench
//   ../bin/systemc-bench --benchmark_filter=Verify *-1000000-*.mlirbc
//
// Verification runs the checks of every operation and, in parallel across
// the operations that are isolated from above (modules, functions), their
// nested regions; symbol uses are checked by the symbol table that holds
// them.
//
//===----------------------------------------------------------------------===//

#include "BenchMain.h"

#include "hw/HWDialect.h"
#include "systemc/SystemCDialect.h"

#include "mlir/Dialect/Arith/IR/Arith.h"
#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "llvm/Support/Path.h"

#include "benchmark/benchmark.h"

#include <memory>

using namespace mlir;

namespace {
/// A design read into a context of its own, which threads or not.
struct Design {
  std::unique_ptr<MLIRContext> context;
  OwningOpRef<Operation *> op;
  int64_t ops = 0;
};
} // namespace

static std::unique_ptr<Design> readDesign(llvm::StringRef path, bool threaded) {
  DialectRegistry registry;
  registry
      .insert<trelm::systemc::SystemCDialect, trelm::hw::HWDialect,
              emitc::EmitCDialect, func::FuncDialect, arith::ArithDialect>();
  auto design = std::make_unique<Design>();
  design->context = std::make_unique<MLIRContext>(
      registry, threaded ? MLIRContext::Threading::ENABLED
                         : MLIRContext::Threading::DISABLED);
  // The floor design names dialects that do not exist.
  design->context->allowUnregisteredDialects();
  design->op = parseSourceFile(path, ParserConfig(design->context.get()));
  if (!design->op)
    return nullptr;
  design->op->walk([&](Operation *) { ++design->ops; });
  return design;
}

static void registerVerification(llvm::StringRef path) {
  std::string name = llvm::sys::path::filename(path).str();
  for (bool threaded : {false, true}) {
    std::string label =
        "BM_Verify/" + name + (threaded ? "/threaded" : "/serial");
    auto run = [path = path.str(), threaded](benchmark::State &state) {
      std::unique_ptr<Design> design = readDesign(path, threaded);
      if (!design) {
        state.SkipWithError("the design does not parse");
        return;
      }
      for (auto _ : state)
        if (failed(verify(design->op.get())))
          state.SkipWithError("the design does not verify");
      setPerCounters(state, "ops", design->ops);
    };
    registerFileBenchmark(label, run);
  }
}

static BenchmarkFileRegistration registration(registerVerification);
