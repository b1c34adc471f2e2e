//===- SymbolVerificationBench.cpp - Cost of checking many instances ------===//
//
// Symbol verification of a builtin module whose `@top` declares N instances
// of one three-port module, with M other modules before that one. The check
// should cost the same per instance whatever N and M are: one symbol table is
// built for the builtin module and each instance looks its module up in it,
// instead of scanning the M modules.
//
//   build/bin/systemc-bench --benchmark_filter=SymbolVerification
//
//===----------------------------------------------------------------------===//

#include "systemc/SystemCDialect.h"
#include "systemc/SystemCOps.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/SymbolTable.h"

#include "benchmark/benchmark.h"

using namespace mlir;
using namespace trelm::systemc;

/// `others` empty modules, `@Counter (clk: in<i1>, rst: in<i1>, value:
/// out<uint<8>>)` and `@top` with `count` instances of it.
static OwningOpRef<ModuleOp> buildInstances(MLIRContext &ctx, int64_t count,
                                            int64_t others) {
  OpBuilder builder(&ctx);
  Location loc = builder.getUnknownLoc();
  OwningOpRef<ModuleOp> module = ModuleOp::create(loc);
  builder.setInsertionPointToEnd(module->getBody());

  for (int64_t i = 0; i < others; ++i)
    SCModuleOp::create(builder, loc,
                       builder.getStringAttr("other" + std::to_string(i)),
                       builder.getStrArrayAttr({}), ArrayRef<Type>{});

  Type clk = InputType::get(builder.getI1Type());
  Type value = OutputType::get(UIntType::get(&ctx, 8));
  SCModuleOp::create(builder, loc, builder.getStringAttr("Counter"),
                     builder.getStrArrayAttr({"clk", "rst", "value"}),
                     ArrayRef<Type>{clk, clk, value});
  auto top = SCModuleOp::create(builder, loc, builder.getStringAttr("top"),
                                builder.getStrArrayAttr({}), ArrayRef<Type>{});

  trelm::systemc::detail::PortInfo ports[] = {
      {builder.getStringAttr("clk"), clk},
      {builder.getStringAttr("rst"), clk},
      {builder.getStringAttr("value"), value}};
  auto moduleRef = FlatSymbolRefAttr::get(&ctx, "Counter");
  builder.setInsertionPointToEnd(&top.getBody().front());
  for (int64_t i = 0; i < count; ++i)
    InstanceDeclOp::create(builder, loc,
                           builder.getStringAttr("c" + std::to_string(i)),
                           moduleRef, ports);
  return module;
}

static void BM_SymbolVerification(benchmark::State &state) {
  MLIRContext ctx;
  ctx.loadDialect<SystemCDialect>();
  OwningOpRef<ModuleOp> module =
      buildInstances(ctx, state.range(0), state.range(1));
  for (auto _ : state)
    if (failed(mlir::detail::verifySymbolTable(*module)))
      state.SkipWithError("symbol verification failed");
  // Reported as time per instance.
  state.counters["per_instance"] =
      benchmark::Counter(static_cast<double>(state.range(0)),
                         benchmark::Counter::kIsIterationInvariantRate |
                             benchmark::Counter::kInvert);
}
BENCHMARK(BM_SymbolVerification)
    ->ArgNames({"instances", "others"})
    ->ArgsProduct({{100, 1000, 10000}, {0, 1000}})
    ->Unit(benchmark::kMicrosecond);
