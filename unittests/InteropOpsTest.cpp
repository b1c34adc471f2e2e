//===- InteropOpsTest.cpp - Instances of foreign models -------------------===//

#include "hw/HWDialect.h"
#include "hw/HWOps.h"
#include "systemc/SystemCDialect.h"
#include "systemc/SystemCOps.h"

#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/ImplicitLocOpBuilder.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"

#include "gmock/gmock.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;
using ::testing::HasSubstr;

namespace {

class InteropOpsTest : public ::testing::Test {
protected:
  InteropOpsTest() : builder(&ctx), loc(UnknownLoc::get(&ctx)) {
    ctx.loadDialect<SystemCDialect, hw::HWDialect, func::FuncDialect>();
    module = parseSourceString<ModuleOp>(R"mlir(
      hw.module.extern @Core(in clk: i1, in d: i8, out q: i8)
      func.func @f(%c: i1, %v: i8) {
        return
      }
    )mlir",
                                         &ctx);
    core = module->lookupSymbol("Core");
    func = module->lookupSymbol<func::FuncOp>("f");
    builder.setInsertionPointToStart(&func.getBody().front());
  }

  ValueRange args() { return func.getArguments(); }

  /// Verifies the whole module, symbol uses included, and returns what it
  /// reported.
  std::string verifyModule() {
    std::string messages;
    ScopedDiagnosticHandler handler(&ctx, [&](Diagnostic &diag) {
      messages += diag.str() + "\n";
      return success();
    });
    (void)verify(*module);
    return messages;
  }

  MLIRContext ctx;
  OpBuilder builder;
  Location loc;
  OwningOpRef<ModuleOp> module;
  Operation *core = nullptr;
  func::FuncOp func;
};

TEST_F(InteropOpsTest, BuildFromHardwareModule) {
  auto op = InteropVerilatedOp::create(builder, loc, core, "core", args());
  EXPECT_EQ(op.getInstanceName(), "core");
  EXPECT_EQ(op.getModuleNameAttr(), FlatSymbolRefAttr::get(&ctx, "Core"));
  EXPECT_EQ(op.getInputNames(), builder.getStrArrayAttr({"clk", "d"}));
  EXPECT_EQ(op.getResultNames(), builder.getStrArrayAttr({"q"}));
  EXPECT_EQ(op->getResultTypes(), TypeRange{builder.getI8Type()});
  EXPECT_EQ(op.getInputs(), args());
  EXPECT_EQ(verifyModule(), "");

  // The form with an attribute for the instance name fills in the same.
  auto other = InteropVerilatedOp::create(
      builder, loc, core, builder.getStringAttr("core"), args());
  EXPECT_EQ(other->getPropertiesAsAttribute(), op->getPropertiesAsAttribute());
  EXPECT_EQ(other->getResultTypes(), op->getResultTypes());
  EXPECT_EQ(other.getInputs(), args());
}

TEST_F(InteropOpsTest, BuildFromOperationWithoutPorts) {
  // Neither a function nor an unverified external module without signature
  // or name has ports to offer: the instance gets none and refers to the
  // operation's symbol name, or to the empty name without one.
  Operation *unverified = hw::HWModuleExternOp::create(
      builder, loc, TypeRange(), ValueRange(), ArrayRef<NamedAttribute>());
  struct Row {
    Operation *module;
    StringRef moduleName;
  };
  const Row rows[] = {{func, "f"}, {unverified, ""}, {nullptr, ""}};
  for (const Row &row : rows) {
    auto op = InteropVerilatedOp::create(builder, loc, row.module, "x", args());
    EXPECT_EQ(op.getModuleName(), row.moduleName);
    EXPECT_EQ(op->getNumResults(), 0u);
    EXPECT_EQ(op.getInputNames(), builder.getArrayAttr({}));
    EXPECT_EQ(op.getResultNames(), builder.getArrayAttr({}));
    EXPECT_EQ(op.getInputs(), args());
    op->erase();
  }
  unverified->erase();

  // Symbol verification then names the problem.
  InteropVerilatedOp::create(builder, loc, func, "x", args());
  EXPECT_THAT(verifyModule(),
              HasSubstr("symbol reference 'f' isn't a hardware module"));
}

TEST_F(InteropOpsTest, BuildFromNames) {
  ArrayAttr inputNames = builder.getStrArrayAttr({"clk", "d"});
  ArrayAttr resultNames = builder.getStrArrayAttr({"q"});
  Type i8 = builder.getI8Type();
  ImplicitLocOpBuilder implicit(loc, builder);

  auto fromAttrs = InteropVerilatedOp::create(
      builder, loc, TypeRange{i8}, builder.getStringAttr("core"),
      FlatSymbolRefAttr::get(&ctx, "Core"), inputNames, resultNames, args());
  auto fromStrings =
      InteropVerilatedOp::create(builder, loc, TypeRange{i8}, "core", "Core",
                                 inputNames, resultNames, args());
  auto fromImplicit = InteropVerilatedOp::create(
      implicit, TypeRange{i8}, "core", "Core", inputNames, resultNames, args());

  for (InteropVerilatedOp op : {fromAttrs, fromStrings, fromImplicit}) {
    EXPECT_EQ(op.getInstanceNameAttr(), builder.getStringAttr("core"));
    EXPECT_EQ(op.getModuleNameAttr(), FlatSymbolRefAttr::get(&ctx, "Core"));
    EXPECT_EQ(op.getInputNames(), inputNames);
    EXPECT_EQ(op.getResultNames(), resultNames);
    EXPECT_EQ(op->getResultTypes(), TypeRange{i8});
    EXPECT_EQ(op.getInputs(), args());
  }
  EXPECT_EQ(verifyModule(), "");
}

TEST_F(InteropOpsTest, PrintsPortsWithoutMatchingNames) {
  // The operation's own invariants leave the name counts to the symbol
  // check, so a printer that is told to trust the IR meets instances with
  // too few names: the ports without one print with the empty name, and
  // surplus names are dropped.
  auto op = InteropVerilatedOp::create(
      builder, loc, TypeRange{builder.getI8Type()}, "core", "Core",
      builder.getStrArrayAttr({"clk"}), builder.getStrArrayAttr({"q", "r"}),
      args());
  std::string text;
  llvm::raw_string_ostream os(text);
  op->print(os, OpPrintingFlags().assumeVerified());
  EXPECT_THAT(text, HasSubstr("(clk: %arg0: i1, \"\": %arg1: i8) -> (q: i8)"));
}

TEST_F(InteropOpsTest, ModuleAndInstanceNameSetters) {
  auto op = InteropVerilatedOp::create(builder, loc, core, "core", args());

  op.setModuleName("Other");
  EXPECT_EQ(op.getModuleName(), "Other");
  EXPECT_EQ(op.getModuleNameAttr(), FlatSymbolRefAttr::get(&ctx, "Other"));
  EXPECT_THAT(verifyModule(),
              HasSubstr("cannot find module definition 'Other'"));

  op.setModuleName("Core");
  op.setInstanceName("u1");
  EXPECT_EQ(op.getInstanceName(), "u1");
  EXPECT_EQ(op.getInstanceNameAttr(), builder.getStringAttr("u1"));
  EXPECT_EQ(verifyModule(), "");

  // The results are named after the new instance name.
  std::string text;
  llvm::raw_string_ostream os(text);
  op->print(os);
  EXPECT_THAT(text,
              HasSubstr("%u1.q = systemc.interop.verilated \"u1\" @Core"));
}

} // namespace
