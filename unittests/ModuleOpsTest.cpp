//===- ModuleOpsTest.cpp - Modules, members and their builders ------------===//

#include "hw/HWDialect.h"
#include "systemc/SystemCDialect.h"
#include "systemc/SystemCOps.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/ImplicitLocOpBuilder.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"

#include "gtest/gtest.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

namespace {

// Exercises building SystemC modules, querying their ports and adding members, all inside an
// in-memory MLIR module with no input files. Each test starts from a fresh context and an empty
// top-level module that the fixture's builder appends to; most then build the same three-port
// module and check its types, block arguments or member order. The verifier runs where a result
// should be valid IR. The last test instead parses deliberately inconsistent modules and checks
// that printing and port queries stay within bounds.
class ModuleOpsTest : public ::testing::Test {
protected:
  ModuleOpsTest() : builder(&ctx) {
    // The dialects have to be loaded before any of their operations or types is created in this
    // context.
    ctx.loadDialect<SystemCDialect, hw::HWDialect>();
    top = ModuleOp::create(builder.getUnknownLoc());
    // Modules created through the builder land in the top-level module, which owns them, so tests
    // never erase them.
    builder.setInsertionPointToEnd(top->getBody());
  }

  Type i32() { return builder.getI32Type(); }

  /// A module with an input, an output and an inout port of i32.
  SCModuleOp makeModule() {
    // Names and types are parallel lists: index 0 is input "a", 1 is output "b" and 2 is inout
    // "c". Tests rely on these indices.
    return SCModuleOp::create(
        builder, builder.getUnknownLoc(), builder.getStringAttr("m"),
        builder.getStrArrayAttr({"a", "b", "c"}),
        {InputType::get(i32()), OutputType::get(i32()), InOutType::get(i32())});
  }

  // Declared first so that it is destroyed last: the builder and the IR in the top-level module
  // refer to it.
  MLIRContext ctx;
  OpBuilder builder;
  OwningOpRef<ModuleOp> top;
};

TEST_F(ModuleOpsTest, NameAndTypesBuilder) {
  auto module = makeModule();
  ASSERT_TRUE(succeeded(verify(module)));
  EXPECT_EQ(module.getModuleName(), "m");
  EXPECT_EQ(module.getModuleNameAttr(), builder.getStringAttr("m"));
  EXPECT_EQ(module.getFunctionType().getNumInputs(), 3u);
  // Outputs are not function results. The direction sits in the port type, so all three ports
  // count as inputs.
  EXPECT_EQ(module.getFunctionType().getNumResults(), 0u);
  ASSERT_EQ(module.getBody().getNumArguments(), 3u);
  EXPECT_EQ(module.getBody().getArgument(1).getType(),
            Type(OutputType::get(i32())));
  // This builder takes no port locations, so the block arguments get the unknown one.
  EXPECT_TRUE(llvm::isa<UnknownLoc>(module.getBody().getArgument(0).getLoc()));
  EXPECT_FALSE(module.getArgAttrsAttr());
}

TEST_F(ModuleOpsTest, PortInfoBuilders) {
  Type hwInOut = hw::InOutType::get(builder.getI8Type());
  hw::PortInfo in, out, inout;
  in.name = builder.getStringAttr("in");
  in.type = builder.getI1Type();
  in.dir = hw::ModulePort::Input;
  out.name = builder.getStringAttr("out");
  out.type = i32();
  out.dir = hw::ModulePort::Output;
  inout.name = builder.getStringAttr("io");
  inout.type = hwInOut;
  inout.dir = hw::ModulePort::InOut;

  // Copies the insertion point of the fixture's builder, so this module also goes into the
  // top-level module.
  ImplicitLocOpBuilder implicit(builder.getUnknownLoc(), builder);
  auto fromArray = SCModuleOp::create(implicit, builder.getStringAttr("a"),
                                      ArrayRef<hw::PortInfo>{in, out, inout});
  auto fromInfo = SCModuleOp::create(builder, builder.getUnknownLoc(),
                                     builder.getStringAttr("b"),
                                     hw::ModulePortInfo({in, out, inout}));
  for (SCModuleOp module : {fromArray, fromInfo}) {
    ASSERT_TRUE(succeeded(verify(module)));
    EXPECT_EQ(module.getPortNames(),
              builder.getStrArrayAttr({"in", "out", "io"}));
    ArrayRef<Type> types = module.getFunctionType().getInputs();
    ASSERT_EQ(types.size(), 3u);
    EXPECT_EQ(types[0], Type(InputType::get(builder.getI1Type())));
    EXPECT_EQ(types[1], Type(OutputType::get(i32())));
    // A hardware inout port carries its element type.
    EXPECT_EQ(types[2], Type(InOutType::get(builder.getI8Type())));
  }
}

TEST_F(ModuleOpsTest, PortList) {
  auto module = makeModule();
  // The list splits each wrapped type into direction and carried type: an output port of i32 comes
  // back as direction Output with type i32.
  SmallVector<hw::PortInfo> ports = module.getPortList();
  ASSERT_EQ(ports.size(), 3u);
  const hw::ModulePort::Direction dirs[] = {
      hw::ModulePort::Input, hw::ModulePort::Output, hw::ModulePort::InOut};
  const char *names[] = {"a", "b", "c"};
  for (unsigned i = 0; i < 3; ++i) {
    EXPECT_EQ(ports[i].getName(), names[i]);
    EXPECT_EQ(ports[i].type, i32());
    EXPECT_EQ(ports[i].dir, dirs[i]);
    // A port built from just a name and a type leaves attributes and location null, so callers
    // have to test for that.
    EXPECT_FALSE(ports[i].attrs);
    EXPECT_FALSE(ports[i].loc);
  }

  // A port behind an alias has no carried type and counts as inout.
  auto aliased = llvm::cast<Type>(hw::TypeAliasType::get(
      &ctx, SymbolRefAttr::get(&ctx, "s", {FlatSymbolRefAttr::get(&ctx, "t")}),
      InputType::get(i32())));
  auto withAlias = SCModuleOp::create(
      builder, builder.getUnknownLoc(), builder.getStringAttr("alias"),
      builder.getStrArrayAttr({"p"}), {aliased});
  ASSERT_TRUE(succeeded(verify(withAlias)));
  ports = withAlias.getPortList();
  ASSERT_EQ(ports.size(), 1u);
  EXPECT_FALSE(ports[0].type);
  EXPECT_EQ(ports[0].dir, hw::ModulePort::InOut);
}

TEST_F(ModuleOpsTest, PortsOfDirection) {
  auto module = makeModule();
  // Copies the returned range into a vector so that it can be compared with the expected
  // arguments.
  auto collect = [](auto range) {
    return SmallVector<BlockArgument>(range.begin(), range.end());
  };
  Block &body = module.getBody().front();
  EXPECT_EQ(collect(module.getPortsOfDirection(hw::ModulePort::Input)),
            SmallVector<BlockArgument>{body.getArgument(0)});
  EXPECT_EQ(collect(module.getPortsOfDirection(hw::ModulePort::Output)),
            SmallVector<BlockArgument>{body.getArgument(1)});
  EXPECT_EQ(collect(module.getPortsOfDirection(hw::ModulePort::InOut)),
            SmallVector<BlockArgument>{body.getArgument(2)});
}

TEST_F(ModuleOpsTest, GetOrCreateCtorAndDestructor) {
  auto module = makeModule();
  OpBuilder bodyBuilder = OpBuilder::atBlockEnd(&module.getBody().front());
  // This signal marks the middle of the body, so the checks below can tell the front from the
  // back.
  auto signal = SignalOp::create(bodyBuilder, builder.getUnknownLoc(),
                                 SignalType::get(i32()), "s", false);

  // A new constructor goes first, a new destructor last; the builder's
  // insertion point is left as it was.
  OpBuilder unset(&ctx);
  CtorOp ctor = module.getOrCreateCtor(unset);
  EXPECT_FALSE(unset.getInsertionBlock());
  DestructorOp destructor = module.getOrCreateDestructor();
  Block &body = module.getBody().front();
  EXPECT_EQ(&body.front(), ctor.getOperation());
  EXPECT_EQ(&body.back(), destructor.getOperation());
  // The order is now constructor, signal, destructor.
  EXPECT_EQ(signal->getNextNode(), destructor.getOperation());
  EXPECT_EQ(ctor.getBody().getBlocks().size(), 1u);
  EXPECT_TRUE(ctor.getBody().front().empty());

  // Existing members are found, nothing is inserted, and the insertion point
  // of the given builder is kept.
  OpBuilder::InsertPoint before = bodyBuilder.saveInsertionPoint();
  EXPECT_EQ(module.getOrCreateCtor(bodyBuilder), ctor);
  EXPECT_EQ(bodyBuilder.getInsertionBlock(), before.getBlock());
  EXPECT_EQ(bodyBuilder.getInsertionPoint(), before.getPoint());
  EXPECT_EQ(module.getOrCreateDestructor(), destructor);
  // Still the same three operations, so the repeated calls added no duplicates.
  EXPECT_EQ(body.getOperations().size(), 3u);

  // Of two constructors, the first is found.
  CtorOp second = CtorOp::create(bodyBuilder, builder.getUnknownLoc());
  EXPECT_EQ(module.getOrCreateCtor(bodyBuilder), ctor);
  EXPECT_NE(second, ctor);
  EXPECT_TRUE(succeeded(verify(module)));
}

TEST_F(ModuleOpsTest, MemberBuilders) {
  auto module = makeModule();
  OpBuilder body = OpBuilder::atBlockEnd(&module.getBody().front());
  Location loc = builder.getUnknownLoc();
  // The function is also a value of type () -> (). That handle is what the method and thread
  // registrations below take as operand.
  auto func = SCFuncOp::create(body, loc, builder.getStringAttr("update"));
  EXPECT_EQ(func.getName(), "update");
  EXPECT_EQ(func.getHandle().getType(), builder.getFunctionType({}, {}));
  EXPECT_EQ(func.getBody().getBlocks().size(), 1u);
  func.setName("tick");
  EXPECT_EQ(func.getNameAttr(), builder.getStringAttr("tick"));

  auto ctor = CtorOp::create(body, loc);
  // A newly built constructor already has its entry block, so taking the front is valid here.
  OpBuilder inCtor = OpBuilder::atBlockEnd(&ctor.getBody().front());
  auto method = MethodOp::create(inCtor, loc, func.getHandle());
  auto thread = ThreadOp::create(inCtor, loc, TypeRange{}, func.getHandle());
  EXPECT_EQ(method.getFuncHandle(), func.getHandle());
  EXPECT_EQ(thread.getFuncHandle(), func.getHandle());
  DestructorOp::create(body, loc);
  EXPECT_TRUE(succeeded(verify(module)));
}

TEST_F(ModuleOpsTest, BlockArgumentNamesSurviveInvalidModules) {
  // More port names than ports and a missing function type: printing in
  // generic form asks for block argument names and must not crash.
  OwningOpRef<ModuleOp> parsed = parseSourceString<ModuleOp>(
      R"mlir(
      "systemc.module"() <{portNames = ["a", "b", "c"]}> ({
      ^bb0(%arg0: !systemc.in<i1>):
      }) {sym_name = "m"} : () -> ()
      "systemc.module"() <{function_type = (!systemc.in<i1>, !systemc.in<i1>) -> (), portNames = ["a"]}> ({
      ^bb0(%arg0: !systemc.in<i1>):
      }) {sym_name = "n"} : () -> ()
      )mlir",
      ParserConfig(&ctx, /*verifyAfterParse=*/false));
  ASSERT_TRUE(parsed);
  std::string text;
  // Verification after parsing is turned off above because it would reject these modules and leave
  // nothing to print.
  llvm::raw_string_ostream os(text);
  parsed->print(os);
  // The quotes matter: the generic form puts the operation name in quotes, the custom form does
  // not.
  EXPECT_NE(text.find("\"systemc.module\""), std::string::npos);
  // Both modules have one block argument, but the first has three names and the second two port
  // types. The port list must not follow the longer of these, hence the limit of one.
  for (auto module : parsed->getOps<SCModuleOp>())
    EXPECT_LE(module.getPortList().size(), 1u);
}

} // namespace
