//===- SignalOpsTest.cpp - Signals, reads, writes and sensitivity ---------===//

#include "hw/HWDialect.h"
#include "systemc/SystemCDialect.h"
#include "systemc/SystemCOps.h"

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

// Checks the builders, accessors, verification and declared effects of signals, reads, writes and
// sensitivity lists. Each test gets a new module `m` with an `i8` input and an `i8` output, and
// the builder starts at the end of its body. Tests create functions or a constructor there, fill
// them through the same builder or a second one, and mostly verify the module at the end.
// Operations that are meant to be invalid are erased again before that.
class SignalOpsTest : public ::testing::Test {
protected:
  SignalOpsTest() : builder(&ctx), loc(builder.getUnknownLoc()) {
    ctx.loadDialect<SystemCDialect, hw::HWDialect>();
    top = ModuleOp::create(loc);
    Type i8 = builder.getI8Type();
    module = SCModuleOp::create(builder, loc, builder.getStringAttr("m"),
                                builder.getStrArrayAttr({"in", "out"}),
                                {InputType::get(i8), OutputType::get(i8)});
    // `top` takes ownership of the module; the `module` member is only a handle to it.
    top->getBody()->push_back(module);
    builder.setInsertionPointToEnd(&module.getBody().front());
  }

  // Block arguments follow the order of the port names: 0 is `in` and 1 is `out`.
  BlockArgument port(unsigned index) {
    return module.getBody().front().getArgument(index);
  }

  // The order matters: the builder and the location depend on the context, and `top` must be
  // destroyed before it.
  MLIRContext ctx;
  OpBuilder builder;
  Location loc;
  OwningOpRef<ModuleOp> top;
  SCModuleOp module;
};

TEST_F(SignalOpsTest, SignalBuilders) {
  Type type = SignalType::get(builder.getI1Type());
  // The four forms differ in how they take the result type, the name and the flag. A null
  // `UnitAttr` and `false` both mean unnamed.
  auto plain = SignalOp::create(builder, loc, type, builder.getStringAttr("a"),
                                UnitAttr());
  auto flagged =
      SignalOp::create(builder, loc, TypeRange{type},
                       builder.getStringAttr("b"), builder.getUnitAttr());
  auto fromString = SignalOp::create(builder, loc, type, "c", true);
  ImplicitLocOpBuilder implicit(loc, builder);
  auto fromRange = SignalOp::create(implicit, TypeRange{type}, "d", false);

  EXPECT_FALSE(plain.getNamed());
  EXPECT_TRUE(flagged.getNamed());
  EXPECT_TRUE(fromString.getNamed());
  // Passing `false` stores no attribute at all, rather than one that holds false.
  EXPECT_FALSE(fromRange.getNamedAttr());
  EXPECT_EQ(fromRange.getName(), "d");
  EXPECT_EQ(fromRange.getSignal().getType(), type);

  fromString.setNamed(false);
  // Clearing the flag removes the attribute, so the operation looks as if it had never been set.
  EXPECT_FALSE(fromString->getAttr("named"));
  fromString.setName("e");
  EXPECT_EQ(fromString.getNameAttr(), builder.getStringAttr("e"));
  EXPECT_TRUE(succeeded(verify(module)));

  // The printer writes no keyword for a cleared flag.
  std::string text;
  llvm::raw_string_ostream os(text);
  fromString->print(os);
  EXPECT_EQ(text.find("named"), std::string::npos);
}

TEST_F(SignalOpsTest, ReadInfersTheCarriedType) {
  auto func = SCFuncOp::create(builder, loc, builder.getStringAttr("f"));
  builder.setInsertionPointToEnd(&func.getBody().front());

  // The result type is the one the port carries: `in<i8>` gives `i8`.
  auto inferred = SignalReadOp::create(builder, loc, port(0));
  EXPECT_EQ(inferred.getType(), builder.getI8Type());
  // The generic form with bare operands and attributes has to infer the same type.
  auto fromOperands = SignalReadOp::create(builder, loc, ValueRange{port(0)},
                                           ArrayRef<NamedAttribute>{});
  EXPECT_EQ(fromOperands.getType(), builder.getI8Type());

  // An explicit result type other than the carried one is caught by the
  // verifier, not by the builder.
  ScopedDiagnosticHandler quiet(&ctx, [](Diagnostic &) {});
  auto explicitType =
      SignalReadOp::create(builder, loc, builder.getI16Type(), port(0));
  EXPECT_TRUE(failed(verify(explicitType)));
  // Erased so that the invalid read does not fail the verification of the whole module below.
  explicitType->erase();

  // A non-port operand still gets a result type; the verifier rejects the
  // operand.
  builder.setInsertionPointToEnd(&module.getBody().front());
  auto func2 = SCFuncOp::create(builder, loc, builder.getStringAttr("g"));
  builder.setInsertionPointToEnd(&func2.getBody().front());
  // This is the `i8` that was read, not a port, which makes it a wrong operand for the next read.
  Value value = SignalReadOp::create(builder, loc, port(0));
  auto fromValue = SignalReadOp::create(builder, loc, value);
  EXPECT_EQ(fromValue.getType(), builder.getI8Type());
  EXPECT_TRUE(failed(verify(fromValue)));
  fromValue->erase();
  EXPECT_TRUE(succeeded(verify(module)));
}

TEST_F(SignalOpsTest, WriteAndSensitivityBuilders) {
  auto func = SCFuncOp::create(builder, loc, builder.getStringAttr("f"));
  // A second builder fills the function while `builder` stays in the module body, so the
  // constructor can be created there without moving it back.
  OpBuilder inFunc = OpBuilder::atBlockEnd(&func.getBody().front());
  Value v = SignalReadOp::create(inFunc, loc, port(0));
  auto write = SignalWriteOp::create(inFunc, loc, port(1), v);
  EXPECT_EQ(write.getDest(), port(1));
  EXPECT_EQ(write.getSrc(), v);

  auto ctor = CtorOp::create(builder, loc);
  OpBuilder inCtor = OpBuilder::atBlockEnd(&ctor.getBody().front());
  auto sensitive =
      SensitiveOp::create(inCtor, loc, ValueRange{port(0), port(1)});
  EXPECT_EQ(sensitive.getSensitivities().size(), 2u);
  // The list can be changed in place, and the module still verifies with an empty one.
  sensitive.getSensitivitiesMutable().clear();
  EXPECT_TRUE(sensitive.getSensitivities().empty());
  EXPECT_TRUE(succeeded(verify(module)));
}

// What a host's own passes ask of reads and writes: a read reads the
// channels and may be speculated, so an unused one is dead; a write requests
// an update, which is neither a read nor a write of anything, so it is never
// dead and never stops reads from merging.
TEST_F(SignalOpsTest, EffectsOfReadsAndWrites) {
  auto func = SCFuncOp::create(builder, loc, builder.getStringAttr("f"));
  OpBuilder inFunc = OpBuilder::atBlockEnd(&func.getBody().front());
  auto read = SignalReadOp::create(inFunc, loc, port(0));
  // The write uses the result of the read. The dead-code check at the end still calls the read
  // dead, because it ignores uses.
  auto write = SignalWriteOp::create(inFunc, loc, port(1), read);

  // The kind and the resource of the one effect `op` declares.
  auto onlyEffect = [](Operation *op) {
    SmallVector<MemoryEffects::EffectInstance> effects;
    cast<MemoryEffectOpInterface>(op).getEffects(effects);
    EXPECT_EQ(effects.size(), 1u);
    // `EXPECT_EQ` does not stop the test, so null pointers are returned when there is not exactly
    // one effect. The `isa_and_nonnull` checks then report a failure instead of reading out of
    // bounds.
    return effects.size() == 1 ? std::make_pair(effects[0].getEffect(),
                                                effects[0].getResource())
                               : std::make_pair(nullptr, nullptr);
  };
  auto [readEffect, readResource] = onlyEffect(read);
  EXPECT_TRUE(isa_and_nonnull<MemoryEffects::Read>(readEffect));
  EXPECT_EQ(readResource, ChannelResource::get());
  auto [writeEffect, writeResource] = onlyEffect(write);
  // MLIR drops an unused allocation only if it allocates a result of the operation itself. This
  // one is tied to a resource alone, so it keeps the write alive.
  EXPECT_TRUE(isa_and_nonnull<MemoryEffects::Allocate>(writeEffect));
  EXPECT_EQ(writeResource, UpdateRequestResource::get());

  EXPECT_TRUE(isSpeculatable(read));
  EXPECT_FALSE(isSpeculatable(write));
  EXPECT_FALSE(isMemoryEffectFree(read));
  EXPECT_TRUE(wouldOpBeTriviallyDead(read));
  EXPECT_FALSE(wouldOpBeTriviallyDead(write));
}

} // namespace
