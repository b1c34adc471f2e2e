//===- RegistrationTest.cpp - The dialects of the tools -------------------===//

#include "systemc/Registration.h"
#include "systemc/SystemCDialect.h"

#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Transforms/InliningUtils.h"

#include "gmock/gmock.h"
#include "gtest/gtest.h"

using namespace mlir;

namespace {

// Checks which dialects a context holds once the SystemC dialect is loaded, and that
// `registerDialects` also makes func calls inlinable. The helper collects the namespaces of the
// loaded dialects, which the tests compare without regard to order. Registering only makes a
// dialect available; loading is a separate step, and the tests keep the two apart.
std::vector<std::string> loadedDialects(MLIRContext &context) {
  std::vector<std::string> names;
  for (Dialect *dialect : context.getLoadedDialects())
    names.push_back(dialect->getNamespace().str());
  return names;
}

TEST(RegistrationTest, LoadingSystemCLoadsNoOtherDialect) {
  // With nothing else registered, and with every dialect of the tools.
  MLIRContext bare;
  bare.loadDialect<trelm::systemc::SystemCDialect>();
  EXPECT_THAT(loadedDialects(bare),
              ::testing::UnorderedElementsAre("builtin", "systemc"));

  DialectRegistry registry;
  trelm::systemc::registerDialects(registry);
  MLIRContext full(registry);
  full.loadDialect<trelm::systemc::SystemCDialect>();
  EXPECT_THAT(loadedDialects(full),
              ::testing::UnorderedElementsAre("builtin", "systemc"));
  // Available means registered, loaded or not: seven dialects are on offer here while two are
  // loaded.
  EXPECT_THAT(full.getAvailableDialects(),
              ::testing::UnorderedElementsAre("arith", "builtin", "cf", "emitc",
                                              "func", "hw", "systemc"));
}

TEST(RegistrationTest, FuncCallsCanBeInlined) {
  DialectRegistry registry;
  trelm::systemc::registerDialects(registry);
  MLIRContext context(registry);
  // The func dialect must be loaded first, since interfaces are looked up on the dialect object.
  auto *func = context.getOrLoadDialect<func::FuncDialect>();
  EXPECT_NE(func->getRegisteredInterface<DialectInlinerInterface>(), nullptr);
}

} // namespace
