//===- VariableOpsTest.cpp - C++ variables and assignment -----------------===//

#include "systemc/SystemCDialect.h"
#include "systemc/SystemCOps.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"

#include "gtest/gtest.h"

using namespace mlir;
using namespace trelm::systemc;

namespace {

// Exercises construction, accessors and verification of VariableOp and AssignOp. The fixture
// builds a module holding one function that takes a single i32, then leaves the shared builder
// inside that function's body, so a test only has to create the ops it checks. Tests of invalid IR
// compare the exact text returned by verifyMessage, so rewording a diagnostic breaks them.
class VariableOpsTest : public ::testing::Test {
protected:
  VariableOpsTest() : builder(&ctx), loc(UnknownLoc::get(&ctx)) {
    // The dialect has to be loaded before any of its ops is created in this context.
    ctx.loadDialect<SystemCDialect>();
    module = ModuleOp::create(loc);
    builder.setInsertionPointToEnd(module->getBody());
    i32 = builder.getI32Type();
    i64 = builder.getI64Type();
    auto func =
        FuncOp::create(builder, loc, "f", builder.getStrArrayAttr({"a"}),
                       builder.getFunctionType({i32}, {}));
    Block *entry = func.addEntryBlock();
    arg = entry->getArgument(0);
    builder.setInsertionPointToStart(entry);
    ReturnOp::create(builder, loc);
    // Creating the return left the insertion point behind it; moving back to the start makes ops
    // added by tests land before the terminator.
    builder.setInsertionPointToStart(entry);
  }

  /// Verifies `op` and returns the first error's message (empty on success).
  std::string verifyMessage(Operation *op) {
    std::string message;
    ScopedDiagnosticHandler handler(&ctx, [&](Diagnostic &diag) {
      if (message.empty())
        message = diag.str();
      // Success marks the diagnostic as handled, so it is not passed on to other handlers.
      return success();
    });
    if (succeeded(mlir::verify(op)))
      return "";
    return message;
  }

  // Declared first because builder and loc are initialized from it, and so that it is destroyed
  // after the module.
  MLIRContext ctx;
  OpBuilder builder;
  Location loc;
  OwningOpRef<ModuleOp> module;
  Type i32, i64;
  Value arg;
};

TEST_F(VariableOpsTest, BuildersAndNames) {
  // A null Value means no initial value, so no operand is added.
  auto plain = VariableOp::create(builder, loc, i32, "x", Value());
  EXPECT_EQ(plain.getNumOperands(), 0u);
  EXPECT_FALSE(plain.getInit());
  EXPECT_EQ(plain.getName(), "x");

  auto init =
      VariableOp::create(builder, loc, i32, builder.getStringAttr("y"), arg);
  EXPECT_EQ(init.getInit(), arg);
  auto decl = llvm::cast<SystemCNameDeclOpInterface>(*init);
  EXPECT_EQ(decl.getName(), "y");
  EXPECT_EQ(decl.getNameAttr(), builder.getStringAttr("y"));

  init.setName("z");
  EXPECT_EQ(init.getNameAttr(), builder.getStringAttr("z"));

  auto fromRange =
      VariableOp::create(builder, loc, TypeRange{i64}, StringRef("w"), Value());
  EXPECT_EQ(fromRange.getVariable().getType(), i64);
  EXPECT_EQ(verifyMessage(*module), "");
}

TEST_F(VariableOpsTest, InitialValueMustHaveTheVariablesType) {
  auto var = VariableOp::create(builder, loc, i64, "x", arg);
  EXPECT_EQ(verifyMessage(var),
            "'systemc.cpp.variable' op 'init' and 'variable' must have the "
            "same type, but got 'i32' and 'i64'");
}

TEST_F(VariableOpsTest, AtMostOneInitialValue) {
  // The generic builder takes a raw operand list, which allows two initial values where the other
  // overloads accept one.
  auto var = VariableOp::create(
      builder, loc, TypeRange{i32}, ValueRange{arg, arg},
      {builder.getNamedAttr("name", builder.getStringAttr("x"))});
  // The pair is start index and length: both operands fall into group 0.
  EXPECT_EQ(var.getODSOperandIndexAndLength(0),
            (std::pair<unsigned, unsigned>(0, 2)));
  EXPECT_EQ(verifyMessage(var),
            "'systemc.cpp.variable' op operand group starting at #0 requires "
            "0 or 1 element, but found 2");
}

TEST_F(VariableOpsTest, AssignmentNeedsOneType) {
  auto wide = VariableOp::create(builder, loc, i64, "wide", Value());
  // Creation accepts i64 against i32; the mismatch surfaces only on verification.
  auto assign = AssignOp::create(builder, loc, wide, arg);
  EXPECT_EQ(assign.getDest(), wide.getVariable());
  EXPECT_EQ(assign.getSource(), arg);
  EXPECT_EQ(verifyMessage(assign),
            "'systemc.cpp.assign' op requires all operands to have the same "
            "type");
}

} // namespace
