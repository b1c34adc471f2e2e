//===- ConversionOpsTest.cpp - Value conversion ---------------------------===//

#include "systemc/SystemCDialect.h"
#include "systemc/SystemCOps.h"

#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

#include "gtest/gtest.h"

using namespace mlir;
using namespace trelm::systemc;

namespace {

// Passes may remove, merge and hoist conversions only if they are pure.
TEST(ConversionOpsTest, ConversionIsPure) {
  MLIRContext ctx;
  // An operation can be created only once its dialect is loaded in the context, so both dialects
  // must be loaded before the builder is used.
  ctx.loadDialect<SystemCDialect, func::FuncDialect>();
  OpBuilder builder(&ctx);
  Location loc = builder.getUnknownLoc();
  OwningOpRef<ModuleOp> module = ModuleOp::create(loc);
  builder.setInsertionPointToEnd(module->getBody());
  auto func = func::FuncOp::create(
      builder, loc, "f", builder.getFunctionType({builder.getI8Type()}, {}));
  Block *body = func.addEntryBlock();
  builder.setInsertionPointToEnd(body);

  // The operand is the function's signless i8 argument and the result is the dialect's own 8-bit
  // type, so an actual change of type is tested.
  auto convert = ConvertOp::create(builder, loc, UIntType::get(&ctx, 8),
                                   body->getArgument(0));
  EXPECT_TRUE(isMemoryEffectFree(convert));
  // Purity needs both halves, so each is checked alone to show which one broke.
  EXPECT_EQ(convert.getSpeculatability(), Speculation::Speculatable);
  EXPECT_TRUE(isPure(convert));
}

} // namespace
