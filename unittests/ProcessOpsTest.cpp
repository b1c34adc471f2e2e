//===- ProcessOpsTest.cpp - Clock edges, waits and the end of simulation --===//

#include "hw/HWDialect.h"
#include "systemc/SystemCDialect.h"
#include "systemc/SystemCOps.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/ImplicitLocOpBuilder.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

#include "gtest/gtest.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

namespace {

// Builds clocked processes through the C++ builders and checks them with the verifier and the
// side-effect queries, then covers the spelling of time units and the types that have edges. The
// fixture supplies a module with one `i1` input, and its builder starts at the end of that
// module's body. The process test adds functions there first and then a constructor that registers
// them through their handles.
class ProcessOpsTest : public ::testing::Test {
protected:
  ProcessOpsTest() : builder(&ctx), loc(builder.getUnknownLoc()) {
    ctx.loadDialect<SystemCDialect, hw::HWDialect, emitc::EmitCDialect>();
    top = ModuleOp::create(loc);
    // Port names and port types are parallel lists: `clk` belongs to the single input type.
    module = SCModuleOp::create(builder, loc, builder.getStringAttr("m"),
                                builder.getStrArrayAttr({"clk"}),
                                {InputType::get(builder.getI1Type())});
    top->getBody()->push_back(module);
    builder.setInsertionPointToEnd(&module.getBody().front());
  }

  Value clk() { return module.getBody().front().getArgument(0); }

  MLIRContext ctx;
  OpBuilder builder;
  // Initialised from `builder`, so it has to be declared after it.
  Location loc;
  OwningOpRef<ModuleOp> top;
  SCModuleOp module;
};

// What a front end builds: a thread on the rising edge that waits in each of
// the ways, and a method that stops the simulation, without initialisation.
TEST_F(ProcessOpsTest, BuildersMakeVerifiedProcesses) {
  auto run = SCFuncOp::create(builder, loc, builder.getStringAttr("run"));
  auto done = SCFuncOp::create(builder, loc, builder.getStringAttr("done"));
  {
    // Restores the insertion point to the module body at the end of the scope, so that the
    // constructor lands beside the two functions and not inside `done`.
    OpBuilder::InsertionGuard guard(builder);
    builder.setInsertionPointToEnd(&run.getBody().front());
    // Copies the builder with its insertion point, so both now append to `run`. Moving `builder`
    // to `done` later does not affect the copy.
    ImplicitLocOpBuilder implicit(loc, builder);
    WaitOp::create(implicit);
    Value delay = emitc::ConstantOp::create(implicit, builder.getF64Type(),
                                            builder.getF64FloatAttr(2.5));
    auto time = WaitTimeOp::create(implicit, delay, TimeUnit::us);
    EXPECT_EQ(time.getUnit(), TimeUnit::us);
    EXPECT_EQ(time.getDelay(), delay);
    WaitPosOp::create(implicit, clk());
    WaitNegOp::create(builder, loc, clk());
    builder.setInsertionPointToEnd(&done.getBody().front());
    StopOp::create(builder, loc);
  }
  auto ctor = CtorOp::create(builder, loc);
  builder.setInsertionPointToEnd(&ctor.getBody().front());
  // In SystemC, sensitivity and `dont_initialize` apply to the process registered last. The order
  // of these calls thus pairs the rising edge with `run`, and the falling edge and the missing
  // initialisation with `done`.
  ThreadOp::create(builder, loc, run.getHandle());
  auto pos = SensitivePosOp::create(builder, loc, ValueRange{clk()});
  MethodOp::create(builder, loc, done.getHandle());
  auto neg = SensitiveNegOp::create(builder, loc, ValueRange{clk()});
  DontInitializeOp::create(builder, loc);
  EXPECT_EQ(pos.getSensitivities().size(), 1u);
  EXPECT_EQ(neg.getSensitivities().front(), clk());
  EXPECT_TRUE(succeeded(verify(*top)));

  // Every one of them has effects, so none is dead without uses.
  for (Operation &op : run.getBody().front()) {
    // The constant only feeds the timed wait. It is exempt because it is not one of the operations
    // expected to have effects.
    if (isa<emitc::ConstantOp>(op))
      continue;
    EXPECT_FALSE(isMemoryEffectFree(&op)) << op.getName().getStringRef().str();
  }
  for (Operation &op : ctor.getBody().front())
    EXPECT_FALSE(wouldOpBeTriviallyDead(&op))
        << op.getName().getStringRef().str();
}

TEST_F(ProcessOpsTest, TimeUnitsSpellAsInText) {
  EXPECT_EQ(stringifyTimeUnit(TimeUnit::fs), "fs");
  EXPECT_EQ(stringifyTimeUnit(TimeUnit::s), "s");
  EXPECT_EQ(symbolizeTimeUnit("ms"), TimeUnit::ms);
  EXPECT_FALSE(symbolizeTimeUnit("sec"));
  // The integer overload gives an empty optional for a number that no unit has.
  EXPECT_FALSE(symbolizeTimeUnit(6));
}

// Edges are those of bool and sc_logic, behind aliases too.
TEST_F(ProcessOpsTest, ChannelsWithEdges) {
  auto alias = hw::TypeAliasType::get(
      &ctx,
      SymbolRefAttr::get(&ctx, "s", {FlatSymbolRefAttr::get(&ctx, "bit")}),
      builder.getI1Type());
  EXPECT_TRUE(hasEdges(builder.getI1Type()));
  EXPECT_TRUE(hasEdges(LogicType::get(&ctx)));
  EXPECT_TRUE(hasEdges(alias));
  // One bit is not enough: signless `i1` has edges, but unsigned `ui1` and, below, a logic vector
  // of width 1 do not.
  EXPECT_FALSE(hasEdges(builder.getIntegerType(1, /*isSigned=*/false)));
  EXPECT_FALSE(hasEdges(builder.getI8Type()));
  EXPECT_FALSE(hasEdges(LogicVectorType::get(&ctx, 1)));
  // A null type is a valid argument and answers false.
  EXPECT_FALSE(hasEdges(Type()));
}

} // namespace
