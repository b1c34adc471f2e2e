//===- ProcessOpsTest.cpp - Processes, events, FIFOs and loops -----------===//

#include "hw/HWDialect.h"
#include "systemc/SystemCDialect.h"
#include "systemc/SystemCOps.h"

#include "mlir/AsmParser/AsmParser.h"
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

// Builds process, event, FIFO and loop operations through their C++ builders and checks how they
// verify, which types they infer and which effects they declare. The fixture gives every test a
// new context, a top module and one SystemC module `m` whose only port is an `i1` input. The
// builder starts at the end of the body of `m`, so functions, channels and constructors land there
// until a test moves it. Tests that build a whole model fill the function bodies first, then
// register them as processes in the constructor and verify everything from `top`.
class ProcessOpsTest : public ::testing::Test {
protected:
  ProcessOpsTest() : builder(&ctx), loc(builder.getUnknownLoc()) {
    // The dialects must be loaded before any of their operations or types is created in this
    // context.
    ctx.loadDialect<SystemCDialect, hw::HWDialect, emitc::EmitCDialect>();
    top = ModuleOp::create(loc);
    module = SCModuleOp::create(builder, loc, builder.getStringAttr("m"),
                                builder.getStrArrayAttr({"clk"}),
                                {InputType::get(builder.getI1Type())});
    // The builder has no insertion point yet, so the new module is detached. This hands it to
    // `top`, which owns it from here on and reaches it when verified.
    top->getBody()->push_back(module);
    builder.setInsertionPointToEnd(&module.getBody().front());
  }

  Value clk() { return module.getBody().front().getArgument(0); }

  // Members are initialised in this order: the builder needs the context and `loc` needs the
  // builder. Destruction runs backwards, so `top` frees the IR while the context still exists.
  MLIRContext ctx;
  OpBuilder builder;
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
    // The guard puts the builder back into the module body at the end of the scope. Without it the
    // constructor below would be created inside `done`.
    OpBuilder::InsertionGuard guard(builder);
    builder.setInsertionPointToEnd(&run.getBody().front());
    // This is a separate builder that starts at the same block end. Since both append at the end,
    // the plain builder's wait on the falling edge still comes after the ones made here.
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
  ThreadOp::create(builder, loc, run.getHandle());
  // In SystemC a sensitivity belongs to the process declared last, so the order matters: the
  // rising edge goes to `run`, while the falling edge and the missing initialisation go to `done`.
  auto pos = SensitivePosOp::create(builder, loc, ValueRange{clk()});
  MethodOp::create(builder, loc, done.getHandle());
  auto neg = SensitiveNegOp::create(builder, loc, ValueRange{clk()});
  DontInitializeOp::create(builder, loc);
  EXPECT_EQ(pos.getSensitivities().size(), 1u);
  EXPECT_EQ(neg.getSensitivities().front(), clk());
  EXPECT_TRUE(succeeded(verify(*top)));

  // Every one of them has effects, so none is dead without uses.
  for (Operation &op : run.getBody().front()) {
    // The constant is pure and would fail the check; it is here just to feed the timed wait.
    if (isa<emitc::ConstantOp>(op))
      continue;
    EXPECT_FALSE(isMemoryEffectFree(&op)) << op.getName().getStringRef().str();
  }
  // `wouldOpBeTriviallyDead` leaves uses out of account, so it tells whether the effects alone
  // keep an operation.
  for (Operation &op : ctor.getBody().front())
    EXPECT_FALSE(wouldOpBeTriviallyDead(&op))
        << op.getName().getStringRef().str();
}

TEST_F(ProcessOpsTest, TimeUnitsSpellAsInText) {
  EXPECT_EQ(stringifyTimeUnit(TimeUnit::fs), "fs");
  EXPECT_EQ(stringifyTimeUnit(TimeUnit::s), "s");
  EXPECT_EQ(symbolizeTimeUnit("ms"), TimeUnit::ms);
  // Both lookups return an optional, which is empty for a spelling or a number that stands for no
  // unit.
  EXPECT_FALSE(symbolizeTimeUnit("sec"));
  EXPECT_FALSE(symbolizeTimeUnit(6));
}

// Edges are those of bool and sc_logic, behind aliases too.
TEST_F(ProcessOpsTest, ChannelsWithEdges) {
  // An alias `s::bit` for `i1`; `hasEdges` has to look through it to the type beneath.
  auto alias = hw::TypeAliasType::get(
      &ctx,
      SymbolRefAttr::get(&ctx, "s", {FlatSymbolRefAttr::get(&ctx, "bit")}),
      builder.getI1Type());
  EXPECT_TRUE(hasEdges(builder.getI1Type()));
  EXPECT_TRUE(hasEdges(LogicType::get(&ctx)));
  EXPECT_TRUE(hasEdges(alias));
  // In MLIR `ui1` is a different type from the signless `i1`, so one bit of width is not enough.
  // The one-bit logic vector below is refused likewise.
  EXPECT_FALSE(hasEdges(builder.getIntegerType(1, /*isSigned=*/false)));
  EXPECT_FALSE(hasEdges(builder.getI8Type()));
  EXPECT_FALSE(hasEdges(LogicVectorType::get(&ctx, 1)));
  // A null type is a permitted argument and has no edges.
  EXPECT_FALSE(hasEdges(Type()));
}

// What a front end builds: a clocked thread with a reset, whose endless loop
// reads a FIFO, waits on events and leaves from inside an `emitc.if`; a
// method that polls the FIFO and names its next trigger.
TEST_F(ProcessOpsTest, BuildersMakeVerifiedModels) {
  auto fifoType = FifoType::get(builder.getI8Type());
  auto fifo = FifoOp::create(builder, loc, fifoType, "chars", 4);
  auto done = EventOp::create(builder, loc, "done");
  auto step = SCFuncOp::create(builder, loc, builder.getStringAttr("step"));
  auto poll = SCFuncOp::create(builder, loc, builder.getStringAttr("poll"));
  // Declared outside the scope below because the check that ties the break to its loop comes after
  // the constructor is built.
  BreakOp exit;
  LoopOp loop;
  {
    OpBuilder::InsertionGuard guard(builder);
    builder.setInsertionPointToEnd(&step.getBody().front());
    loop = LoopOp::create(builder, loc);
    builder.setInsertionPointToEnd(&loop.getBody().front());
    // No result type is passed: the builder takes `i8` from the FIFO's element type.
    auto read = FifoReadOp::create(builder, loc, fifo.getFifo());
    EXPECT_EQ(read.getResult().getType(), builder.getI8Type());
    Value written =
        FifoDataWrittenEventOp::create(builder, loc, fifo.getFifo());
    // The null value and null attribute leave the optional trailing arguments unset.
    WaitAnyOp::create(builder, loc, ValueRange{done.getEvent(), written},
                      Value(), nullptr);
    Value rise = PosedgeEventOp::create(builder, loc, clk());
    WaitEventOp::create(builder, loc, ValueRange{rise}, Value(), nullptr);
    Value got = EventTriggeredOp::create(builder, loc, done.getEvent());
    auto branch = emitc::IfOp::create(builder, loc, got, /*addThenBlock=*/true,
                                      /*addElseBlock=*/false);
    builder.setInsertionPointToStart(&branch.getThenRegion().front());
    // The break does not end its block. The `emitc.yield` after it is the terminator that the
    // region needs.
    exit = BreakOp::create(builder, loc);
    emitc::YieldOp::create(builder, loc);
    // Back to the loop body, so that the notification follows the `emitc.if` instead of landing in
    // its branch.
    builder.setInsertionPointAfter(branch);
    EventNotifyDeltaOp::create(builder, loc, done.getEvent());

    builder.setInsertionPointToEnd(&poll.getBody().front());
    auto nbRead = FifoNbReadOp::create(builder, loc, fifo.getFifo());
    EXPECT_EQ(nbRead.getValue().getType(), builder.getI8Type());
    EXPECT_EQ(nbRead.getDone().getType(), builder.getI1Type());
    FifoNbWriteOp::create(builder, loc, fifo.getFifo(), nbRead.getValue());
    NextTriggerEventOp::create(builder, loc, ValueRange{done.getEvent()},
                               Value(), nullptr);
  }
  auto ctor = CtorOp::create(builder, loc);
  builder.setInsertionPointToEnd(&ctor.getBody().front());
  auto cthread =
      CThreadOp::create(builder, loc, step.getHandle(), ClockEdge::pos, clk());
  // The reset belongs to the clocked thread just declared, so it must come before the method. In
  // the same way the event sensitivity further down belongs to `poll`.
  ResetSignalIsOp::create(builder, loc, clk(), /*level=*/false);
  MethodOp::create(builder, loc, poll.getHandle());
  SensitiveEventOp::create(builder, loc, ValueRange{done.getEvent()});
  EXPECT_EQ(cthread.getEdge(), ClockEdge::pos);
  // The search for the loop passes through the enclosing `emitc.if`.
  EXPECT_EQ(exit.getLoop(), loop);
  EXPECT_TRUE(succeeded(verify(*top)));
}

// A break ties to the nearest loop; a C++ loop between, or none, leaves it
// without one.
TEST_F(ProcessOpsTest, ExitsFindTheirLoops) {
  // The nesting built here is run { outer { inner { break, for { break } }, continue }, continue
  // }. Only the lookup is tested, so the IR is not verified.
  auto run = SCFuncOp::create(builder, loc, builder.getStringAttr("run"));
  builder.setInsertionPointToEnd(&run.getBody().front());
  auto outer = LoopOp::create(builder, loc);
  builder.setInsertionPointToEnd(&outer.getBody().front());
  auto inner = LoopOp::create(builder, loc);
  // The builder still stands at the end of the outer body, so this lands after the inner loop and
  // not in it.
  auto afterInner = ContinueOp::create(builder, loc);
  builder.setInsertionPointToEnd(&inner.getBody().front());
  auto inInner = BreakOp::create(builder, loc);
  Value zero = emitc::ConstantOp::create(builder, loc, builder.getI32Type(),
                                         builder.getI32IntegerAttr(0));
  // The bounds have no meaning here; the loop serves only as a C++ loop between a break and
  // `inner`.
  auto forOp = emitc::ForOp::create(builder, loc, zero, zero, zero);
  builder.setInsertionPointToStart(forOp.getBody());
  auto inFor = BreakOp::create(builder, loc);
  builder.setInsertionPointAfter(outer);
  auto outside = ContinueOp::create(builder, loc);

  EXPECT_EQ(inInner.getLoop(), inner);
  EXPECT_EQ(afterInner.getLoop(), outer);
  // The search stops at the `emitc.for` and gives a null handle. Going on to `inner` would be
  // wrong, as a C++ `break` there leaves the `for`.
  EXPECT_FALSE(inFor.getLoop());
  EXPECT_FALSE(outside.getLoop());
}

// The types are uniqued by what they carry and read back as they print.
TEST_F(ProcessOpsTest, TypesRoundTrip) {
  auto i8Fifo = FifoType::get(builder.getI8Type());
  // Both overloads yield the same uniqued type, whether the context is passed or taken from the
  // element type.
  EXPECT_EQ(i8Fifo, FifoType::get(&ctx, builder.getI8Type()));
  EXPECT_NE(i8Fifo, FifoType::get(builder.getI16Type()));
  EXPECT_EQ(i8Fifo.getBaseType(), builder.getI8Type());
  // The same element type does not make a FIFO and a signal equal. The casts to `Type` let two
  // different classes be compared.
  EXPECT_NE(Type(i8Fifo), Type(SignalType::get(builder.getI8Type())));
  for (Type type : {Type(EventType::get(&ctx)), Type(i8Fifo),
                    Type(FifoType::get(UIntType::get(&ctx, 12)))}) {
    std::string text;
    llvm::raw_string_ostream os(text);
    type.print(os);
    // Types are uniqued per context, so equality means that the text led back to the very same
    // type.
    EXPECT_EQ(parseType(text, &ctx), type) << text;
  }
}

// What may let other processes run, or changes what the kernel or a FIFO
// holds, is never dead; a count and a channel's event are, unused.
TEST_F(ProcessOpsTest, EffectsKeepTheModelsMeaning) {
  auto fifo =
      FifoOp::create(builder, loc, FifoType::get(builder.getI8Type()), "f", 2);
  auto done = EventOp::create(builder, loc, "done");
  auto run = SCFuncOp::create(builder, loc, builder.getStringAttr("run"));
  builder.setInsertionPointToEnd(&run.getBody().front());
  Value f = fifo.getFifo();
  Value e = done.getEvent();
  // The loop belongs in this list even with an empty body: it never ends, so erasing it would let
  // the code after it run.
  SmallVector<Operation *> kept = {
      FifoReadOp::create(builder, loc, f),
      FifoNbReadOp::create(builder, loc, f),
      EventNotifyOp::create(builder, loc, e),
      EventCancelOp::create(builder, loc, e),
      NextTriggerOp::create(builder, loc),
      WaitEventOp::create(builder, loc, ValueRange{e}, Value(), nullptr),
      LoopOp::create(builder, loc),
  };
  // These only observe state, so nothing is lost when their results go unused.
  SmallVector<Operation *> dead = {
      FifoNumAvailableOp::create(builder, loc, f),
      FifoDataReadEventOp::create(builder, loc, f),
      ValueChangedEventOp::create(builder, loc, clk()),
      EventTriggeredOp::create(builder, loc, e),
  };
  for (Operation *op : kept)
    EXPECT_FALSE(wouldOpBeTriviallyDead(op))
        << op->getName().getStringRef().str();
  for (Operation *op : dead)
    EXPECT_TRUE(wouldOpBeTriviallyDead(op))
        << op->getName().getStringRef().str();
}

} // namespace
