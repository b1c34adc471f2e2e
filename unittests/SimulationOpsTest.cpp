//===- SimulationOpsTest.cpp - Clocks, the entry point, waveforms ---------===//

#include "hw/HWDialect.h"
#include "systemc/ExportSystemC.h"
#include "systemc/SystemCDialect.h"
#include "systemc/SystemCOps.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"
#include "llvm/Support/raw_ostream.h"

#include "gtest/gtest.h"

#include <cstdlib>
#include <limits>

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

namespace {

// Builds whole simulations, with clock, trace file and entry point, and checks the C++ text
// exported for them, the spelling of time values and the types that can be traced. The fixture
// provides an empty top module with the builder at its end, since trace files, modules and the
// entry point all sit at that level. The time values need no IR and are tested without the
// fixture. The helper prints a type for use in failure messages.
std::string text(Type type) {
  std::string out;
  llvm::raw_string_ostream os(out);
  os << type;
  return out;
}

class SimulationOpsTest : public ::testing::Test {
protected:
  SimulationOpsTest() : builder(&ctx), loc(builder.getUnknownLoc()) {
    ctx.loadDialect<SystemCDialect, hw::HWDialect, emitc::EmitCDialect>();
    top = ModuleOp::create(loc);
    builder.setInsertionPointToEnd(top->getBody());
  }

  // The builder and `top` depend on the context, so it is declared first and destroyed last.
  MLIRContext ctx;
  OpBuilder builder;
  Location loc;
  OwningOpRef<ModuleOp> top;
};

// What a front end builds: a testbench module with a clock and a trace of
// it, a trace file and the entry point; it verifies and emits as a program.
TEST_F(SimulationOpsTest, BuildersMakeAWholeSimulation) {
  TraceFileOp::create(builder, loc, "waves", "run", TimeUnit::ns,
                      /*verilatedFileName=*/nullptr);
  auto bench = SCModuleOp::create(builder, loc, builder.getStringAttr("bench"),
                                  builder.getStrArrayAttr({}), {});
  builder.setInsertionPointToEnd(&bench.getBody().front());
  auto clock = ClockOp::create(builder, loc, "clk", 2.5, TimeUnit::us);
  // The clock's value is a signal of `i1`, so it can be traced like any other signal.
  EXPECT_EQ(clock.getClock().getType(), SignalType::get(builder.getI1Type()));
  // SystemC's defaults.
  EXPECT_EQ(clock.getDutyCycle().convertToDouble(), 0.5);
  EXPECT_TRUE(clock.getStart().isZero());
  EXPECT_TRUE(clock.getPosedgeFirst());
  auto ctor = CtorOp::create(builder, loc);
  builder.setInsertionPointToEnd(&ctor.getBody().front());
  // The trace names its file by symbol, and the entry point names the module in the same way.
  TraceOp::create(builder, loc, FlatSymbolRefAttr::get(&ctx, "waves"),
                  clock.getClock());
  // The entry point belongs beside the module, not in the constructor where the builder stands.
  builder.setInsertionPointToEnd(top->getBody());
  MainOp::create(builder, loc, FlatSymbolRefAttr::get(&ctx, "bench"),
                 /*bindSignals=*/UnitAttr(), builder.getF64FloatAttr(40),
                 TimeUnitAttr::get(&ctx, TimeUnit::ns));
  // Stops the test here if the IR is invalid, as the export below is meant for verified input.
  ASSERT_TRUE(succeeded(verify(*top)));

  // This local string hides the helper function of the same name.
  std::string text;
  llvm::raw_string_ostream os(text);
  ASSERT_TRUE(succeeded(exportSystemC(*top, os)));
  // Only the period and its unit are written; the duty cycle, start and first edge are at their
  // defaults and are left out.
  EXPECT_NE(text.find("sc_core::sc_clock clk{\"clk\", 2.5, sc_core::SC_US};"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("sc_core::sc_trace(waves::systemc(), clk, clk.name());"),
            std::string::npos)
      << text;
  // The order counts: the module is created before the simulation starts, and the trace file is
  // closed after it ends. The duration 40.0 is written as `40`.
  EXPECT_NE(text.find("  bench top(\"bench\");\n"
                      "  sc_core::sc_start(40, sc_core::SC_NS);\n"
                      "  waves::close();\n"),
            std::string::npos)
      << text;
  // The output is a program with an entry point, not a header to be included.
  EXPECT_EQ(text.find("#pragma once"), std::string::npos) << text;
}

// A time reads back as the number it is, in a form that MLIR and C++ read:
// whole numbers without an exponent, and a decimal point before every
// exponent.
TEST(SimulationTimes, ShortestTextReadsBack) {
  struct Case {
    double value;
    const char *text;
  } cases[] = {{10, "10"},
               {2.5, "2.5"},
               {0.1, "0.1"},
               {-3, "-3"},
               {1e-5, "1.0e-05"},
               {1e20, "1.0e+20"},
               {0.25, "0.25"},
               {1.0 / 3, "0.3333333333333333"},
               {123456789012345.0, "123456789012345"}};
  for (const Case &c : cases) {
    std::string text = formatTimeValue(c.value);
    EXPECT_EQ(text, c.text);
    // The comparison is exact, so the text must carry enough digits. One third needs sixteen of
    // them, while 0.1 needs one.
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), c.value) << text;
  }
}

// What sc_trace takes.
TEST_F(SimulationOpsTest, TraceableTypes) {
  Type i8 = builder.getIntegerType(8);
  for (Type type :
       {Type(builder.getI1Type()), Type(builder.getI32Type()),
        Type(builder.getIntegerType(8, false)),
        Type(builder.getIntegerType(12)), Type(builder.getIntegerType(100)),
        Type(builder.getF64Type()), Type(builder.getIndexType()),
        Type(BitVectorType::get(&ctx, 4)), Type(LogicType::get(&ctx)),
        Type(hw::TypeAliasType::get(
            &ctx,
            SymbolRefAttr::get(&ctx, "s", {FlatSymbolRefAttr::get(&ctx, "t")}),
            builder.getI16Type()))})
    EXPECT_FALSE(whyNotTraceable(type)) << text(type);
  // Signedness decides at eight bits: `i8` and `si8` are refused although `ui8` is accepted above.
  for (Type type :
       {i8, Type(builder.getIntegerType(8, true)), Type(builder.getF16Type()),
        Type(emitc::PointerType::get(i8)),
        Type(emitc::OpaqueType::get(&ctx, "Stats"))})
    EXPECT_TRUE(whyNotTraceable(type)) << text(type);
}

} // namespace
