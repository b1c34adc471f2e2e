//===- TypesTest.cpp - SystemC type classes -------------------------------===//

#include "hw/HWDialect.h"
#include "hw/HWTypes.h"
#include "systemc/SystemCDialect.h"
#include "systemc/SystemCTypes.h"

#include "mlir/AsmParser/AsmParser.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinTypes.h"
#include "mlir/IR/MLIRContext.h"

#include "gtest/gtest.h"

using namespace mlir;
using namespace trelm::systemc;

using trelm::systemc::detail::PortInfo;

namespace {

// Checks the type classes: uniquing, class membership, bit widths, carried types, sub-elements and
// looking through aliases. The fixture loads both dialects into one context, which matters because
// types are uniqued per context and the tests compare them by identity. Types are made either with
// `get` or by parsing text. Several tests set plain LLVM casts, which stop at a type alias,
// against the `hw` helpers, which see through it.
class TypesTest : public ::testing::Test {
protected:
  TypesTest() { ctx.loadDialect<SystemCDialect, trelm::hw::HWDialect>(); }

  // Gives a null type when the text does not parse, so the tables below assert on the result
  // before using it.
  Type parse(StringRef text) { return parseType(text, &ctx); }

  MLIRContext ctx;
};

TEST_F(TypesTest, UniquingIsByClassAndParameter) {
  Type i32 = IntegerType::get(&ctx, 32);
  // The short form takes the context from the inner type and has to find the same uniqued
  // instance.
  EXPECT_EQ(InputType::get(i32), InputType::get(&ctx, i32));
  // The conversion to `Type` gives both sides one C++ class to compare. The parameter is equal, so
  // the difference comes from the type class alone.
  EXPECT_NE(Type(InputType::get(i32)), Type(OutputType::get(i32)));
  EXPECT_EQ(IntType::get(&ctx, 8), IntType::get(&ctx, 8));
  EXPECT_NE(Type(IntType::get(&ctx, 8)), Type(UIntType::get(&ctx, 8)));
  EXPECT_EQ(LogicType::get(&ctx), LogicType::get(&ctx));
  // Both ends of the 32-bit width range are accepted: 0 here and 4294967295 on the next line.
  EXPECT_EQ(IntType::get(&ctx, 0).getWidth(), 0u);
  EXPECT_EQ(BitVectorType::get(&ctx, 4294967295u).getWidth(), 4294967295u);
}

TEST_F(TypesTest, ClassMembership) {
  // Each row gives the answer to all seven membership tests, so a type that joins one family too
  // many fails as well. Sized types belong to the class of their unsized base. The four integer
  // families are also value types; bit vectors, logic vectors and single logic are not.
  struct Row {
    const char *type;
    bool valueBase, intBase, uintBase, isSigned, isUnsigned, bvBase, lvBase;
  };
  // clang-format off
  const Row rows[] = {
    {"!systemc.int<8>",      true,  true,  false, false, false, false, false},
    {"!systemc.int_base",    true,  true,  false, false, false, false, false},
    {"!systemc.uint<8>",     true,  false, true,  false, false, false, false},
    {"!systemc.uint_base",   true,  false, true,  false, false, false, false},
    {"!systemc.bigint<5>",   true,  false, false, true,  false, false, false},
    {"!systemc.signed",      true,  false, false, true,  false, false, false},
    {"!systemc.biguint<5>",  true,  false, false, false, true,  false, false},
    {"!systemc.unsigned",    true,  false, false, false, true,  false, false},
    {"!systemc.bv<4>",       false, false, false, false, false, true,  false},
    {"!systemc.bv_base",     false, false, false, false, false, true,  false},
    {"!systemc.lv<4>",       false, false, false, false, false, false, true},
    {"!systemc.lv_base",     false, false, false, false, false, false, true},
    {"!systemc.logic",       false, false, false, false, false, false, false},
    {"i32",                  false, false, false, false, false, false, false},
  };
  // clang-format on
  for (const Row &row : rows) {
    Type type = parse(row.type);
    // Stops the test at once, because `isa` on a null type would assert.
    ASSERT_TRUE(type) << row.type;
    EXPECT_EQ(llvm::isa<ValueBaseType>(type), row.valueBase) << row.type;
    EXPECT_EQ(llvm::isa<IntBaseType>(type), row.intBase) << row.type;
    EXPECT_EQ(llvm::isa<UIntBaseType>(type), row.uintBase) << row.type;
    EXPECT_EQ(llvm::isa<SignedType>(type), row.isSigned) << row.type;
    EXPECT_EQ(llvm::isa<UnsignedType>(type), row.isUnsigned) << row.type;
    EXPECT_EQ(llvm::isa<BitVectorBaseType>(type), row.bvBase) << row.type;
    EXPECT_EQ(llvm::isa<LogicVectorBaseType>(type), row.lvBase) << row.type;
  }

  // A width type is not a member of its sibling width classes.
  Type int8 = IntType::get(&ctx, 8);
  EXPECT_FALSE(llvm::isa<UIntType>(int8));
  // Membership runs one way: `int<8>` counts as an `IntBaseType`, but `int_base` is not an
  // `IntType`.
  EXPECT_FALSE(llvm::isa<IntType>(IntBaseType::get(&ctx)));
  // An alias is never looked through by the membership tests.
  Type alias = parse("!hw.typealias<@s::@a, !systemc.int<8>>");
  EXPECT_FALSE(llvm::isa<ValueBaseType>(alias));
  EXPECT_FALSE(llvm::isa<IntBaseType>(alias));
}

TEST_F(TypesTest, BitWidth) {
  struct Row {
    const char *type;
    // Empty means that the type has no known width, which differs from a width of zero: `int<0>`
    // expects 0 and `int_base` expects nothing.
    std::optional<uint64_t> width;
  };
  // Ports and aliases have no width of their own, even around a sized type: `in<i8>` and the alias
  // of `i8` both expect nothing instead of 8. The widest row, 4294967295, has to come through
  // unchanged.
  const Row rows[] = {
      {"i1", 1},
      {"si64", 64},
      {"ui7", 7},
      {"!systemc.uint<12>", 12},
      {"!systemc.int<0>", 0},
      {"!systemc.bigint<300>", 300},
      {"!systemc.biguint<4294967295>", 4294967295u},
      {"!systemc.bv<3>", 3},
      {"!systemc.lv<5>", 5},
      {"!systemc.logic", 1},
      {"!systemc.int_base", std::nullopt},
      {"!systemc.uint_base", std::nullopt},
      {"!systemc.signed", std::nullopt},
      {"!systemc.unsigned", std::nullopt},
      {"!systemc.bv_base", std::nullopt},
      {"!systemc.lv_base", std::nullopt},
      {"!systemc.in<i8>", std::nullopt},
      {"index", std::nullopt},
      {"f32", std::nullopt},
      {"!hw.typealias<@s::@a, i8>", std::nullopt},
  };
  for (const Row &row : rows) {
    Type type = parse(row.type);
    ASSERT_TRUE(type) << row.type;
    EXPECT_EQ(getBitWidth(type), row.width) << row.type;
  }
}

TEST_F(TypesTest, SignalBaseType) {
  Type i32 = IntegerType::get(&ctx, 32);
  EXPECT_EQ(getSignalBaseType(SignalType::get(i32)), i32);
  EXPECT_EQ(getSignalBaseType(InputType::get(i32)), i32);
  EXPECT_EQ(getSignalBaseType(OutputType::get(i32)), i32);
  EXPECT_EQ(getSignalBaseType(InOutType::get(i32)), i32);
  // A type that is not a signal or port gives a null type instead of itself, so callers can use
  // the result as a test.
  EXPECT_FALSE(getSignalBaseType(i32));
  EXPECT_FALSE(getSignalBaseType(IntType::get(&ctx, 32)));
  // The alias hides the port from this function; a caller has to strip it first.
  EXPECT_FALSE(
      getSignalBaseType(parse("!hw.typealias<@s::@a, !systemc.in<i32>>")));
}

TEST_F(TypesTest, PortTypeSubElements) {
  Type i8 = IntegerType::get(&ctx, 8);
  Type i16 = IntegerType::get(&ctx, 16);
  Type port = InputType::get(i8);
  SmallVector<Type> visited;
  // The carried type is visible to generic walks and replacements, so a type replacer can rewrite
  // what is inside a port.
  port.walkImmediateSubElements([](Attribute) {},
                                [&](Type t) { visited.push_back(t); });
  EXPECT_EQ(visited, SmallVector<Type>{i8});
  // Replacements are passed in the order of the walk: no attributes and one type. The rebuilt port
  // is again the uniqued one.
  EXPECT_EQ(port.replaceImmediateSubElements({}, {i16}),
            Type(InputType::get(i16)));
}

TEST_F(TypesTest, ModuleTypeUniquingAndAccessors) {
  Builder b(&ctx);
  Type in = InputType::get(b.getI1Type());
  Type out = OutputType::get(b.getI32Type());
  PortInfo a{b.getStringAttr("a"), in}, c{b.getStringAttr("c"), out};
  SmallVector<PortInfo> ports = {a, c};
  auto first = ModuleType::get(&ctx, b.getStringAttr("m"), ports);
  ports.clear(); // the storage holds its own copy
  auto second = ModuleType::get(&ctx, b.getStringAttr("m"), {a, c});
  EXPECT_EQ(first, second);
  // The order of the ports is part of the identity: the same two ports swapped give another type.
  EXPECT_NE(first, ModuleType::get(&ctx, b.getStringAttr("m"), {c, a}));
  EXPECT_EQ(first.getModuleName().getValue(), "m");
  ASSERT_EQ(first.getPorts().size(), 2u);
  EXPECT_EQ(first.getPorts()[1], c);
  // Pins the hash to both fields, so ports that differ in name or type are not hashed by the other
  // field alone.
  EXPECT_EQ(hash_value(a), llvm::hash_combine(a.name, a.type));
}

TEST_F(TypesTest, ModuleTypeSubElementsAreTheNameOnly) {
  Builder b(&ctx);
  Type port = InputType::get(b.getI8Type());
  auto module = ModuleType::get(&ctx, b.getStringAttr("m"),
                                {{b.getStringAttr("p"), port}});
  SmallVector<Attribute> attrs;
  SmallVector<Type> types;
  module.walkImmediateSubElements([&](Attribute a) { attrs.push_back(a); },
                                  [&](Type t) { types.push_back(t); });
  // The port list is left out of the walk. Generic walkers therefore do not see port names or port
  // types through a module type.
  EXPECT_EQ(attrs, SmallVector<Attribute>{b.getStringAttr("m")});
  EXPECT_TRUE(types.empty());

  // The extra `in<i16>` is ignored. The name changes from `m` to `n`, while the port keeps its
  // `in<i8>`.
  Type replaced = module.replaceImmediateSubElements(
      {b.getStringAttr("n")}, {InputType::get(b.getI16Type())});
  auto expected = ModuleType::get(&ctx, b.getStringAttr("n"),
                                  {{b.getStringAttr("p"), port}});
  EXPECT_EQ(replaced, Type(expected));
}

TEST_F(TypesTest, AliasTransparentTests) {
  Type inner = InputType::get(IntegerType::get(&ctx, 32));
  Type once = parse("!hw.typealias<@s::@a, !systemc.in<i32>>");
  // Two layers of alias, so that a helper which strips only one would fail.
  Type twice =
      parse("!hw.typealias<@s::@b, !hw.typealias<@s::@a, !systemc.in<i32>>>");
  ASSERT_TRUE(once && twice);
  for (Type type : {inner, once, twice}) {
    EXPECT_TRUE((trelm::hw::type_isa<InputType>(type)));
    // True if one of the listed classes matches. The extra parentheses keep the comma in the
    // template arguments from splitting the macro argument.
    EXPECT_TRUE((trelm::hw::type_isa<OutputType, InputType>(type)));
    EXPECT_FALSE((trelm::hw::type_isa<OutputType, SignalType>(type)));
    // The cast returns the port type itself and not the alias, so all three inputs compare equal
    // to `inner`.
    EXPECT_EQ(trelm::hw::type_cast<InputType>(type), inner);
  }
  EXPECT_FALSE(trelm::hw::type_isa<InputType>(IntegerType::get(&ctx, 32)));
  auto alias = llvm::cast<trelm::hw::TypeAliasType>(twice);
  // The accessor takes off one layer only: the result is the inner alias `once`, not the port.
  EXPECT_EQ(alias.getInnerType(), once);
}

} // namespace
