//===- HWOpsTest.cpp - Hardware dialect operations ------------------------===//

#include "hw/HWOps.h"
#include "hw/HWDialect.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Parser/Parser.h"

#include "gtest/gtest.h"

using namespace mlir;
using namespace trelm::hw;

namespace {

// Parses one external module with the ports a (input i1), b (output i8) and "c d" (input i2) and
// checks them through two views. The module type groups the ports by direction, while the port
// list keeps them as declared. Walking and rewriting the module type show that generic attribute
// and type code reaches the ports inside it.
TEST(HWOpsTest, ModuleExternPorts) {
  MLIRContext ctx;
  ctx.loadDialect<HWDialect>();
  OwningOpRef<ModuleOp> module = parseSourceString<ModuleOp>(
      R"mlir(hw.module.extern @M(in a: i1, out b: i8, in "c d": i2))mlir",
      &ctx);
  ASSERT_TRUE(module);
  auto op = module->lookupSymbol<HWModuleExternOp>("M");
  ASSERT_TRUE(op);
  Builder builder(&ctx);
  Type i1 = builder.getI1Type(), i2 = builder.getIntegerType(2),
       i8 = builder.getI8Type();

  // The module type splits the ports by direction, each in port order.
  ModuleType type = llvm::cast<HWModuleLike>(*op).getHWModuleType();
  EXPECT_EQ(type.getInputNames(),
            (SmallVector<Attribute>{builder.getStringAttr("a"),
                                    builder.getStringAttr("c d")}));
  EXPECT_EQ(type.getInputTypes(), (SmallVector<Type>{i1, i2}));
  EXPECT_EQ(type.getOutputNames(),
            (SmallVector<Attribute>{builder.getStringAttr("b")}));
  EXPECT_EQ(type.getOutputTypes(), (SmallVector<Type>{i8}));

  // Walks and replacements reach the port names and types.
  SmallVector<Attribute> names;
  SmallVector<Type> types;
  type.walkImmediateSubElements([&](Attribute a) { names.push_back(a); },
                                [&](Type t) { types.push_back(t); });
  // One name is visited per port. The types arrive in declared order, i1, i8, i2, and not grouped
  // by direction as in the queries above.
  EXPECT_EQ(names.size(), 3u);
  EXPECT_EQ(types, (SmallVector<Type>{i1, i8, i2}));
  Type widened = type.replace([&](Type t) -> std::optional<Type> {
    if (t == i1)
      return i2;
    // Returning nullopt lets the replacer descend. The module type itself is not i1, so its parts
    // are visited and the i1 of port a becomes i2.
    return std::nullopt;
  });
  EXPECT_EQ(llvm::cast<ModuleType>(widened).getInputTypes(),
            (SmallVector<Type>{i2, i2}));

  // The port list keeps the declared order; each port's number counts among
  // the ports of its direction.
  struct Row {
    StringRef name;
    Type type;
    ModulePort::Direction dir;
    size_t argNum;
  };
  const Row rows[] = {{"a", i1, ModulePort::Input, 0},
                      {"b", i8, ModulePort::Output, 0},
                      {"c d", i2, ModulePort::Input, 1}};
  SmallVector<PortInfo> ports = llvm::cast<PortList>(*op).getPortList();
  ASSERT_EQ(ports.size(), std::size(rows));
  // zip_equal requires equal lengths, which the assertion before it has established.
  for (auto [port, row] : llvm::zip_equal(ports, rows)) {
    EXPECT_EQ(port.getName(), row.name);
    EXPECT_EQ(port.type, row.type);
    EXPECT_EQ(port.dir, row.dir);
    EXPECT_EQ(port.argNum, row.argNum);
  }
}

} // namespace
