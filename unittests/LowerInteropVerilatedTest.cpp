//===- LowerInteropVerilatedTest.cpp - Lowering of Verilator models -------===//

#include "hw/HWDialect.h"
#include "systemc/Passes.h"
#include "systemc/SystemCDialect.h"
#include "systemc/SystemCOps.h"
#include "systemc/VerilatorWrapper.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/Diagnostics.h"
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

// The member names that Verilator 5.006 writes into its model's header for
// ports of these (escaped) names.
TEST(LowerInteropVerilatedTest, MemberNamesFollowVerilator) {
  struct Case {
    const char *port;
    const char *member;
  } cases[] = {
      {"data", "data"},
      {"_x", "_x"},
      {"x_", "x_"},
      {"my.port", "my__02eport"},
      {"a-b", "a__02db"},
      {"q$1", "q__0241"},
      {"1q", "__031q"},
      {"\xc3\xa9", "__0c3__0a9"},
      {"a__b", "a___05Fb"},
      {"__x", "___05Fx"},
      {"x___y", "x___05F_y"},
      {"class", "__SYM__class"},
      {"delete", "__SYM__delete"},
      {"uint8_t", "__SYM__uint8_t"},
      {"int8_t", "int8_t"},
      {"final", "final"},
      // Names of 128 characters or more, once escaped, are shortened (the
      // first one escapes to 127).
      {"gxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
       "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx__",
       "gxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
       "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx___05F"},
      {"pxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
       "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
       "pxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx__Vhsh5ta80tEYk9Peg2usgwT99og3alRY"
       "B5Q2dzhnH6HU"},
      {"ea__ba__ba__ba__ba__ba__ba__ba__ba__ba__ba__ba__ba__ba__ba__ba__ba"
       "__ba__ba__ba__ba__ba__ba__ba__ba__ba__ba__ba__ba__ba__b",
       "ea___05Fba___05Fba___05Fba___05F__VhshEvrFTMksphXuv1YATwS07kqJVL6P"
       "CfVQOhYAYOTA"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(getVerilatorMemberName(c.port), c.member) << c.port;
}

// How Verilator 5.006 declares ports of these widths in its model's header
// (VL_IN8 to VL_IN64, VL_INW with the word count), and the IR type whose
// values the member holds: the port's own type where C++ converts between
// the two exactly, the unsigned integer of its width where the value's bits
// above the width would not be clear.
TEST(LowerInteropVerilatedTest, PortsOfEveryWidth) {
  struct Case {
    unsigned width;
    const char *member;
  } layouts[] = {
      {1, "CData"},       {8, "CData"},      {9, "SData"},
      {16, "SData"},      {17, "IData"},     {32, "IData"},
      {33, "QData"},      {64, "QData"},     {65, "VlWide<3>"},
      {96, "VlWide<3>"},  {97, "VlWide<4>"}, {128, "VlWide<4>"},
      {200, "VlWide<7>"},
  };
  for (const Case &c : layouts) {
    EXPECT_EQ(getVerilatorPortTypeName(c.width), c.member) << c.width;
    EXPECT_EQ(isVerilatorWidePort(c.width), c.width > 64) << c.width;
  }

  MLIRContext ctx;
  auto integer = [&](unsigned width, IntegerType::SignednessSemantics sign) {
    return IntegerType::get(&ctx, width, sign);
  };
  constexpr auto signless = IntegerType::Signless;
  constexpr auto sign = IntegerType::Signed;
  constexpr auto unsign = IntegerType::Unsigned;
  struct HeldCase {
    IntegerType port, held;
  } held[] = {
      {integer(1, signless), integer(1, signless)},
      {integer(1, unsign), integer(1, unsign)},
      {integer(1, sign), integer(1, unsign)},
      {integer(8, signless), integer(8, signless)},
      {integer(16, sign), integer(16, sign)},
      {integer(12, signless), integer(12, unsign)},
      {integer(12, sign), integer(12, unsign)},
      {integer(12, unsign), integer(12, unsign)},
      {integer(33, signless), integer(33, unsign)},
      {integer(64, signless), integer(64, signless)},
  };
  for (const HeldCase &c : held)
    EXPECT_EQ(getVerilatorHeldType(c.port), c.held) << c.port.getWidth();
}

// A failure reports every bad instance and changes nothing, not even the
// instances that could be lowered.
TEST(LowerInteropVerilatedTest, FailureLeavesModuleUnchanged) {
  MLIRContext ctx;
  ctx.loadDialect<SystemCDialect, hw::HWDialect, emitc::EmitCDialect>();
  OwningOpRef<ModuleOp> module = parseSourceString<ModuleOp>(R"mlir(
    hw.module.extern @Good(in d: i8, out q: i8)
    hw.module.extern @Real(in d: f32)
    systemc.module @m () {
      %f = systemc.func {
        %x = systemc.cpp.variable : i8
        %w = systemc.cpp.variable : f32
        %q = systemc.interop.verilated "g" @Good (d: %x: i8) -> (q: i8)
        systemc.interop.verilated "w1" @Real (d: %w: f32) -> ()
        systemc.interop.verilated "w2" @Real (d: %w: f32) -> ()
      }
    }
  )mlir",
                                                             &ctx);
  ASSERT_TRUE(module);
  std::string before;
  llvm::raw_string_ostream(before) << *module;

  std::vector<std::string> messages;
  {
    ScopedDiagnosticHandler handler(&ctx, [&](Diagnostic &diag) {
      messages.push_back(diag.str());
      return success();
    });
    EXPECT_TRUE(failed(lowerInteropVerilated(*module)));
  }
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_THAT(messages[0], HasSubstr("port 'd' of hardware module 'Real'"));

  std::string after;
  llvm::raw_string_ostream(after) << *module;
  EXPECT_EQ(before, after);
}

// The lowering loads the EmitC dialect it builds on; lowering twice is
// lowering once, the second run finds nothing to do.
TEST(LowerInteropVerilatedTest, LoweredModuleVerifiesAndIsStable) {
  MLIRContext ctx;
  ctx.loadDialect<SystemCDialect, hw::HWDialect>();
  OwningOpRef<ModuleOp> module = parseSourceString<ModuleOp>(R"mlir(
    hw.module.extern @P(in d: i8, out q: i8)
    systemc.module @m () {
      %f = systemc.func {
        %x = systemc.cpp.variable : i8
        %q = systemc.interop.verilated "p" @P (d: %x: i8) -> (q: i8)
        %r = systemc.interop.verilated "p" @P (d: %q: i8) -> (q: i8)
      }
    }
  )mlir",
                                                             &ctx);
  ASSERT_TRUE(module);
  ASSERT_TRUE(succeeded(lowerInteropVerilated(*module)));
  EXPECT_TRUE(succeeded(verify(*module)));
  std::string once;
  llvm::raw_string_ostream(once) << *module;
  ASSERT_TRUE(succeeded(lowerInteropVerilated(*module)));
  std::string twice;
  llvm::raw_string_ostream(twice) << *module;
  EXPECT_EQ(once, twice);
  EXPECT_THAT(once, ::testing::Not(HasSubstr("interop.verilated")));
}

// The wrapper that both the emitter and the lowering build: how each port
// passes, the names asked for its locals, the words of a wide port.
TEST(LowerInteropVerilatedTest, WrapperOfEachPortKind) {
  MLIRContext ctx;
  ctx.loadDialect<SystemCDialect, hw::HWDialect>();
  OwningOpRef<ModuleOp> module = parseSourceString<ModuleOp>(R"mlir(
    hw.module.extern @P(in a: i8, in s: si12, in w: i100,
                        out q: i8, out n: i8, out c: i8, out x: si12,
                        out v: i100)
    systemc.module @m (%y: !systemc.out<i8>) {
      %f = systemc.func {
        %a = systemc.cpp.variable : i8
        %s = systemc.cpp.variable : si12
        %w = systemc.cpp.variable : i100
        %q, %n, %c, %x, %v = systemc.interop.verilated "u.1" @P
          (a: %a: i8, s: %s: si12, w: %w: i100)
          -> (q: i8, n: i8, c: i8, x: si12, v: i100)
        systemc.signal.write %y, %q : !systemc.out<i8>
        %k = systemc.cpp.variable %c : i8
        %l = systemc.cpp.variable %x : si12
        %m = systemc.cpp.variable %v : i100
      }
    }
  )mlir",
                                                             &ctx);
  ASSERT_TRUE(module);
  InteropVerilatedOp op;
  module->walk([&](InteropVerilatedOp found) { op = found; });
  FailureOr<VerilatorWrapper> wrapper = VerilatorWrapper::build(op, nullptr);
  ASSERT_TRUE(succeeded(wrapper));
  EXPECT_EQ(wrapper->site.className, "VP");
  EXPECT_EQ(wrapper->header, "VP.h");
  EXPECT_EQ(wrapper->modelMember, "u_1_model");
  EXPECT_EQ(wrapper->instanceName, "u.1");

  struct Case {
    const char *name;
    VerilatorPortCopy copy;
    unsigned heldWidth;
    const char *copyName, *wordsName;
  } inputs[] =
      {
          {"a", VerilatorPortCopy::Plain, 8, "", ""},
          {"s", VerilatorPortCopy::Converted, 12, "", ""},
          {"w", VerilatorPortCopy::Words, 100, "", "u_1_w_bits"},
      },
    outputs[] = {
        // Written to a channel at once, and unused: the member itself.
        {"q", VerilatorPortCopy::InPlace, 8, "", ""},
        {"n", VerilatorPortCopy::InPlace, 8, "", ""},
        {"c", VerilatorPortCopy::Plain, 8, "u_1_c", ""},
        {"x", VerilatorPortCopy::Converted, 12, "u_1_x", ""},
        {"v", VerilatorPortCopy::Words, 100, "u_1_v", "u_1_v_bits"},
    };
  auto check = [](ArrayRef<VerilatorPort> ports, ArrayRef<Case> cases) {
    ASSERT_EQ(ports.size(), cases.size());
    for (auto [port, c] : llvm::zip(ports, cases)) {
      EXPECT_EQ(port.name.getValue(), c.name);
      EXPECT_EQ(port.member, c.name);
      EXPECT_EQ(port.copy, c.copy) << c.name;
      EXPECT_EQ(port.held.getWidth(), c.heldWidth) << c.name;
      EXPECT_EQ(port.copyName, c.copyName) << c.name;
      EXPECT_EQ(port.wordsName, c.wordsName) << c.name;
    }
  };
  check(wrapper->inputs, inputs);
  check(wrapper->outputs, outputs);
  // A signed port passes as the unsigned number of its bits.
  EXPECT_TRUE(wrapper->inputs[1].held.isUnsigned());

  std::vector<std::array<unsigned, 3>> words;
  wrapper->inputs[2].forEachWord([&](const VerilatorWord &word) {
    words.push_back({word.index, word.low, word.high});
  });
  std::vector<std::array<unsigned, 3>> expected = {
      {0, 0, 31}, {1, 32, 63}, {2, 64, 95}, {3, 96, 99}};
  EXPECT_EQ(words, expected);
}

} // namespace
