//===- TypeTextCacheTest.cpp - Remembered type bodies and printed forms ---===//
//
// The dialect remembers per context what a type body parsed to and how a
// module type prints. These tests use one context for several inputs, as a
// host compiler does, and check that nothing remembered leaks from one input
// into another or from one printer into another.
//
//===----------------------------------------------------------------------===//

#include "systemc/SystemCDialect.h"
#include "systemc/SystemCTypes.h"

#include "mlir/AsmParser/AsmParser.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/Parser/Parser.h"
#include "llvm/Support/raw_ostream.h"

#include "gtest/gtest.h"

#include <thread>

using namespace mlir;
using namespace trelm::systemc;

namespace trelm_test {
/// Gives `i1` the alias `!bit`, as any dialect of a host may do for any type.
struct BitAliasInterface : public OpAsmDialectInterface {
  using OpAsmDialectInterface::OpAsmDialectInterface;
  AliasResult getAlias(Type type, raw_ostream &os) const override {
    if (!type.isInteger(1))
      return AliasResult::NoAlias;
    os << "bit";
    return AliasResult::FinalAlias;
  }
};

class BitAliasDialect : public Dialect {
public:
  explicit BitAliasDialect(MLIRContext *ctx)
      : Dialect(getDialectNamespace(), ctx, TypeID::get<BitAliasDialect>()) {
    addInterfaces<BitAliasInterface>();
  }
  static StringRef getDialectNamespace() { return "bit_alias"; }
};
} // namespace trelm_test

MLIR_DECLARE_EXPLICIT_TYPE_ID(trelm_test::BitAliasDialect)
MLIR_DEFINE_EXPLICIT_TYPE_ID(trelm_test::BitAliasDialect)

namespace {

constexpr const char *kCounter =
    "!systemc.module<counter(clk: !systemc.in<i1>, "
    "value: !systemc.out<!systemc.uint<8>>)>";

class TypeTextCacheTest : public ::testing::Test {
protected:
  TypeTextCacheTest() { ctx.loadDialect<SystemCDialect, func::FuncDialect>(); }

  /// Parses `source` as a file of its own; returns the first input type of
  /// its first function.
  Type firstInput(StringRef source) {
    OwningOpRef<ModuleOp> module = parseSourceString<ModuleOp>(source, &ctx);
    if (!module)
      return {};
    auto func = *module->getOps<func::FuncOp>().begin();
    return func.getFunctionType().getInput(0);
  }

  std::string print(StringRef source, OpPrintingFlags flags = {}) {
    OwningOpRef<ModuleOp> module = parseSourceString<ModuleOp>(source, &ctx);
    if (!module)
      return "<<parse failed>>";
    std::string text;
    llvm::raw_string_ostream os(text);
    module->print(os, flags);
    return text;
  }

  MLIRContext ctx;
};

TEST_F(TypeTextCacheTest, SameTextGivesTheSameType) {
  Type first = parseType(kCounter, &ctx);
  ASSERT_TRUE(first);
  EXPECT_EQ(parseType(kCounter, &ctx), first);
  // A nested body met at the top afterwards, and the other way round.
  EXPECT_EQ(parseType("!systemc.out<!systemc.uint<8>>", &ctx),
            llvm::cast<ModuleType>(first).getPorts()[1].type);
  Type port = parseType("!systemc.in<i16>", &ctx);
  auto module = llvm::cast<ModuleType>(
      parseType("!systemc.module<m(a: !systemc.in<i16>)>", &ctx));
  EXPECT_EQ(module.getPorts()[0].type, port);
}

TEST_F(TypeTextCacheTest, AliasesMeanWhatEachFileDefines) {
  struct Case {
    const char *aliases[2];
    const char *input;
    const char *expected[2];
  };
  const Case cases[] = {
      {{"!t = i8", "!t = i16"},
       "!systemc.module<m(a: !systemc.in<!t>)>",
       {"!systemc.module<m(a: !systemc.in<i8>)>",
        "!systemc.module<m(a: !systemc.in<i16>)>"}},
      {{"!t = !systemc.uint<8>", "!t = !systemc.int<8>"},
       "!systemc.signal<!t>",
       {"!systemc.signal<!systemc.uint<8>>",
        "!systemc.signal<!systemc.int<8>>"}},
      {{"#e = \"a\"", "#e = \"b\""},
       "!systemc.in<tensor<4xi8, #e>>",
       {"!systemc.in<tensor<4xi8, \"a\">>",
        "!systemc.in<tensor<4xi8, \"b\">>"}},
  };
  for (const Case &c : cases) {
    for (int file = 0; file < 2; ++file) {
      std::string source = std::string(c.aliases[file]) +
                           "\nfunc.func private @f(" + c.input + ")\n";
      Type type = firstInput(source);
      EXPECT_EQ(type, parseType(c.expected[file], &ctx))
          << "file " << file << " of " << c.input;
    }
  }
}

TEST_F(TypeTextCacheTest, FailuresAreReportedEveryTime) {
  // A prefix of the failing body parses first, so that a remembered part
  // could stand in for it.
  ASSERT_TRUE(parseType("!systemc.module<m(a: !systemc.in<i1>)>", &ctx));
  for (const char *text : {"!systemc.module<m(a: !systemc.in<i1>, b)>",
                           "!systemc.logic<5>", "!systemc.uint<x>"}) {
    std::vector<std::string> messages;
    for (int round = 0; round < 2; ++round) {
      std::string message;
      ScopedDiagnosticHandler handler(&ctx, [&](Diagnostic &diag) {
        message += diag.str();
        return success();
      });
      EXPECT_FALSE(parseType(text, &ctx)) << text;
      messages.push_back(message);
    }
    EXPECT_FALSE(messages[0].empty()) << text;
    EXPECT_EQ(messages[0], messages[1]) << text;
  }
}

TEST_F(TypeTextCacheTest, UnregisteredDialectsAreReadAgain) {
  const char *text = "!systemc.in<!foo.bar>";
  ctx.allowUnregisteredDialects(true);
  Type opaque = parseType(text, &ctx);
  ASSERT_TRUE(opaque);
  EXPECT_TRUE(llvm::isa<OpaqueType>(getSignalBaseType(opaque)));
  ctx.allowUnregisteredDialects(false);
  ScopedDiagnosticHandler quiet(&ctx, [](Diagnostic &) { return success(); });
  EXPECT_FALSE(parseType(text, &ctx));
}

TEST_F(TypeTextCacheTest, ParsingAndPrintingInSeveralThreads) {
  ASSERT_TRUE(ctx.isMultithreadingEnabled());
  constexpr int kTypes = 64;
  auto text = [](int i) {
    return "!systemc.module<m" + std::to_string(i) + "(clk: !systemc.in<i1>, " +
           "d: !systemc.inout<!systemc.uint<" + std::to_string(i % 7 + 1) +
           ">>)>";
  };
  std::vector<Type> results[8];
  std::vector<std::string> printed[8];
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&, t] {
      for (int round = 0; round < 20; ++round)
        for (int i = 0; i < kTypes; ++i) {
          int k = (i + t * 11) % kTypes;
          Type type = parseType(text(k), &ctx);
          if (round == 0) {
            results[t].push_back(type);
            std::string s;
            llvm::raw_string_ostream os(s);
            type.print(os);
            printed[t].push_back(s);
          }
        }
    });
  for (std::thread &thread : threads)
    thread.join();
  for (int t = 0; t < 8; ++t)
    for (int i = 0; i < kTypes; ++i) {
      int k = (i + t * 11) % kTypes;
      EXPECT_EQ(results[t][i], parseType(text(k), &ctx));
      EXPECT_EQ(printed[t][i], text(k));
    }
}

TEST_F(TypeTextCacheTest, NestedAliasesStillPrint) {
  std::string source = std::string("func.func private @f(") + kCounter + ")\n";
  // Printed first with no alias about, so that a printed form is remembered.
  EXPECT_NE(print(source).find(kCounter), std::string::npos);

  ctx.loadDialect<trelm_test::BitAliasDialect>();
  std::string aliased = print(source);
  EXPECT_NE(aliased.find("!bit = i1"), std::string::npos) << aliased;
  EXPECT_NE(aliased.find("!systemc.module<counter(clk: !systemc.in<!bit>, "),
            std::string::npos)
      << aliased;
  // Without aliases the type prints in full again.
  EXPECT_NE(print(source, OpPrintingFlags().useLocalScope()).find(kCounter),
            std::string::npos);
}

} // namespace
