//===- ScaleTest.cpp - Deep IR built by a pass ----------------------------===//
//
// A pass may nest regions far deeper than any text a person writes. The
// name check walks the whole body of a function, and must neither run out
// of stack nor lose track of the names on the way down. (test/scale reads,
// verifies and prints such designs from text and bytecode.)
//
//===----------------------------------------------------------------------===//

#include "systemc/SystemCDialect.h"
#include "systemc/SystemCOps.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"

#include "gtest/gtest.h"

using namespace mlir;
using namespace trelm::systemc;

namespace {

TEST(ScaleTest, NameCheckThroughTenThousandLevels) {
  constexpr unsigned depth = 10000;
  MLIRContext ctx;
  ctx.loadDialect<SystemCDialect, emitc::EmitCDialect>();
  OpBuilder builder(&ctx);
  Location loc = builder.getUnknownLoc();
  OwningOpRef<ModuleOp> top = ModuleOp::create(loc);

  // @deep() { %v0 = variable; emitc.if %v0 { %v1 = variable; emitc.if ... } }
  builder.setInsertionPointToEnd(top->getBody());
  auto function =
      FuncOp::create(builder, loc, "deep", builder.getStrArrayAttr({}),
                     builder.getFunctionType({}, {}), {}, {});
  Block *block = function.addEntryBlock();
  builder.setInsertionPointToEnd(block);
  ReturnOp::create(builder, loc);
  SmallVector<Operation *> levels;
  for (unsigned level = 0; level < depth; ++level) {
    builder.setInsertionPoint(block->getTerminator());
    auto variable = VariableOp::create(builder, loc, builder.getI1Type(),
                                       "v" + std::to_string(level), Value());
    auto branch = emitc::IfOp::create(builder, loc, variable.getVariable(),
                                      /*addThenBlock=*/true,
                                      /*addElseBlock=*/false);
    block = &branch.getThenRegion().front();
    if (block->empty()) {
      builder.setInsertionPointToEnd(block);
      emitc::YieldOp::create(builder, loc);
    }
    levels.push_back(branch);
  }
  EXPECT_TRUE(succeeded(verify(*top)));

  // The innermost level repeats the outermost name: reported at the
  // innermost declaration, with the first one noted.
  builder.setInsertionPoint(block->getTerminator());
  VariableOp::create(builder, loc, builder.getI1Type(), "v0", Value());
  std::vector<std::string> messages;
  {
    ScopedDiagnosticHandler handler(&ctx, [&](Diagnostic &diag) {
      messages.push_back(diag.str());
      for (Diagnostic &note : diag.getNotes())
        messages.push_back(note.str());
      return success();
    });
    EXPECT_TRUE(failed(verify(*top)));
  }
  EXPECT_EQ(messages, (std::vector<std::string>{"redefines name 'v0'",
                                                "'v0' first defined here",
                                                "in function '@deep'"}));

  // MLIR takes an operation apart in time that grows with the depth below
  // it; from the inside out each level is quick.
  for (Operation *level : llvm::reverse(levels))
    level->erase();
}

} // namespace
