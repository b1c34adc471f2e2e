//===- NameScopesTest.cpp - The walk over SystemC name declarations -------===//

#include "systemc/NameScopes.h"
#include "systemc/SystemCDialect.h"
#include "systemc/SystemCOps.h"

#include "hw/HWDialect.h"

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Parser/Parser.h"

#include "gtest/gtest.h"

#include <string>
#include <vector>

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

namespace {

// Members with and without bodies around a member-level signal, and a
// function whose body has two blocks.
constexpr const char *kDesign = R"mlir(
systemc.module @m (%p: !systemc.in<i1>) {
  %s = systemc.signal : !systemc.signal<i1>
  systemc.ctor {
    %a = systemc.cpp.variable : i32
  }
  %f = systemc.func {
    %b = systemc.cpp.variable : i32
  }
  %t = systemc.signal : !systemc.signal<i1>
}
systemc.cpp.func @g() {
  %c = systemc.cpp.variable : i32
  systemc.cpp.return
^bb1:
  %d = systemc.cpp.variable : i32
  systemc.cpp.return
}
)mlir";

class NameScopesTest : public ::testing::Test {
protected:
  NameScopesTest() {
    ctx.loadDialect<SystemCDialect, hw::HWDialect>();
    top = parseSourceString<ModuleOp>(kDesign, &ctx);
  }

  /// The declarations under `root` in the order they are visited, each as
  /// `name@member`: `member` for a member of the module, the member's
  /// operation name for a declaration nested in one, `-` outside any module.
  /// The walk stops after the declaration named `stopAt`.
  std::vector<std::string> walk(Operation *root, bool &completed,
                                StringRef stopAt = {}) {
    std::vector<std::string> visits;
    completed = walkNameDeclarations(
        root, /*rootIsMember=*/false, [&](const NameDeclaration &decl) {
          std::string where = decl.isMember() ? "member"
                              : decl.member
                                  ? decl.member->getName().getStringRef().str()
                                  : "-";
          visits.push_back(decl.name.getValue().str() + "@" + where);
          return decl.name.getValue() != stopAt;
        });
    return visits;
  }

  MLIRContext ctx;
  OwningOpRef<ModuleOp> top;
};

TEST_F(NameScopesTest, VisitsInPreOrderWithTheirMembers) {
  ASSERT_TRUE(top);
  bool completed = false;
  auto module = *top->getOps<SCModuleOp>().begin();
  EXPECT_EQ(walk(module, completed),
            (std::vector<std::string>{"s@member", "a@systemc.ctor", "f@member",
                                      "b@systemc.func", "t@member"}));
  EXPECT_TRUE(completed);

  // A function's blocks are walked in order; nothing there is a member.
  auto function = *top->getOps<FuncOp>().begin();
  EXPECT_EQ(walk(function, completed),
            (std::vector<std::string>{"c@-", "d@-"}));
  EXPECT_TRUE(completed);
}

TEST_F(NameScopesTest, StopsWhenTheVisitSaysSo) {
  ASSERT_TRUE(top);
  bool completed = true;
  auto module = *top->getOps<SCModuleOp>().begin();
  EXPECT_EQ(
      walk(module, completed, "f"),
      (std::vector<std::string>{"s@member", "a@systemc.ctor", "f@member"}));
  EXPECT_FALSE(completed);
}

} // namespace
