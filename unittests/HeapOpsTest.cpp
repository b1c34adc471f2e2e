//===- HeapOpsTest.cpp - C++ heap objects and member access ---------------===//

#include "systemc/SystemCDialect.h"
#include "systemc/SystemCOps.h"

#include "mlir/Bytecode/BytecodeReader.h"
#include "mlir/Bytecode/BytecodeWriter.h"
#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "llvm/Support/MemoryBuffer.h"

#include "gtest/gtest.h"

using namespace mlir;
using namespace trelm::systemc;

namespace {

// Covers allocation, deletion and member access, together with the enumeration that tells dot from
// arrow access. The first two tests need no module and check how a kind converts to and from text,
// numbers and attributes. The others share a fixture with one function that takes a pointer, and
// build their operations in front of its return. They check the builders, the side effects that
// decide whether an operation may be removed, and the reading of bytecode that holds a bad kind.
TEST(MemberAccessKindTest, StringForms) {
  EXPECT_EQ(stringifyMemberAccessKind(MemberAccessKind::dot), "dot");
  EXPECT_EQ(stringifyMemberAccessKind(MemberAccessKind::arrow), "arrow");
  // A value outside the enumeration gives empty text.
  EXPECT_EQ(stringifyMemberAccessKind(static_cast<MemberAccessKind>(2)), "");

  EXPECT_EQ(symbolizeMemberAccessKind("dot"), MemberAccessKind::dot);
  EXPECT_EQ(symbolizeMemberAccessKind("arrow"), MemberAccessKind::arrow);
  // Matching is case-sensitive, and unknown text gives no value instead of a default kind.
  EXPECT_EQ(symbolizeMemberAccessKind("Dot"), std::nullopt);
  EXPECT_EQ(symbolizeMemberAccessKind(""), std::nullopt);

  EXPECT_EQ(symbolizeMemberAccessKind(0u), MemberAccessKind::dot);
  EXPECT_EQ(symbolizeMemberAccessKind(1u), MemberAccessKind::arrow);
  EXPECT_EQ(symbolizeMemberAccessKind(2u), std::nullopt);
}

TEST(MemberAccessKindTest, AttributeIsARestrictedI32) {
  MLIRContext ctx;
  Builder b(&ctx);

  auto arrow = MemberAccessKindAttr::get(&ctx, MemberAccessKind::arrow);
  // The kind attribute is the builtin integer attribute seen through a narrower class, so it
  // equals a plain i32 integer attribute holding 1.
  EXPECT_EQ(Attribute(arrow), b.getI32IntegerAttr(1));
  EXPECT_EQ(arrow.getValue(), MemberAccessKind::arrow);

  struct Row {
    Attribute attr;
    bool isKind;
  };
  // A kind has to be 0 or 1 and of the signless 32-bit type. Hence 2 and -1 fail by value, while
  // the i64 and the unsigned 32-bit 1 fail by type.
  const Row rows[] = {
      {b.getI32IntegerAttr(0), true},
      {b.getI32IntegerAttr(1), true},
      {b.getI32IntegerAttr(2), false},
      {b.getI32IntegerAttr(-1), false},
      {b.getI64IntegerAttr(1), false},
      {b.getIntegerAttr(b.getIntegerType(32, /*isSigned=*/false), 1), false},
      {b.getStringAttr("dot"), false},
  };
  for (auto [i, row] : llvm::enumerate(rows))
    EXPECT_EQ(llvm::isa<MemberAccessKindAttr>(row.attr), row.isKind)
        << "row " << i;
}

class HeapOpsTest : public ::testing::Test {
protected:
  HeapOpsTest() : builder(&ctx), loc(UnknownLoc::get(&ctx)) {
    ctx.loadDialect<SystemCDialect, emitc::EmitCDialect>();
    module = ModuleOp::create(loc);
    builder.setInsertionPointToEnd(module->getBody());
    i32 = builder.getI32Type();
    ptr = emitc::PointerType::get(i32);
    auto func =
        FuncOp::create(builder, loc, "f", builder.getStrArrayAttr({"p"}),
                       builder.getFunctionType({ptr}, {}));
    Block *entry = func.addEntryBlock();
    pointer = entry->getArgument(0);
    builder.setInsertionPointToStart(entry);
    // The return is placed first so that the function is complete. The builder still stands behind
    // it afterwards and has to be moved back to the start of the block, or new operations would
    // follow the terminator.
    ReturnOp::create(builder, loc);
    builder.setInsertionPointToStart(entry);
  }

  MLIRContext ctx;
  OpBuilder builder;
  Location loc;
  OwningOpRef<ModuleOp> module;
  Type i32, ptr;
  // The argument p of @f, an i32 pointer that lives as long as the function.
  Value pointer;
};

TEST_F(HeapOpsTest, MemberAccessBuildersAndAccessors) {
  auto access = MemberAccessOp::create(builder, loc, i32, pointer, "count",
                                       MemberAccessKind::arrow);
  EXPECT_EQ(access.getMemberName(), "count");
  EXPECT_EQ(access.getAccessKind(), MemberAccessKind::arrow);
  EXPECT_EQ(access.getObject(), pointer);

  access.setAccessKind(MemberAccessKind::dot);
  access.setMemberName("value");
  EXPECT_EQ(Attribute(access.getAccessKindAttr()),
            builder.getI32IntegerAttr(0));
  EXPECT_EQ(access.getMemberNameAttr(), builder.getStringAttr("value"));

  auto fromAttrs = MemberAccessOp::create(
      builder, loc, TypeRange{i32}, pointer, builder.getStringAttr("count"),
      MemberAccessKindAttr::get(&ctx, MemberAccessKind::arrow));
  EXPECT_EQ(fromAttrs.getAccessKind(), MemberAccessKind::arrow);
  // The first access now applies dot to a pointer and still verifies, so the kind is not checked
  // against the type of the object.
  EXPECT_TRUE(succeeded(verify(*module)));
}

TEST_F(HeapOpsTest, AllocationIsItsOnlyEffect) {
  auto alloc = NewOp::create(builder, loc, ptr, ValueRange{});
  SmallVector<MemoryEffects::EffectInstance> effects;
  llvm::cast<MemoryEffectOpInterface>(*alloc).getEffects(effects);
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_TRUE(llvm::isa<MemoryEffects::Allocate>(effects[0].getEffect()));
  // The effect is tied to the operation's own result. This lets an unused allocation count as
  // dead, since nobody else can see the memory.
  EXPECT_EQ(effects[0].getValue(), alloc.getPointer());
  EXPECT_TRUE(isSpeculatable(alloc));
  // Unused, it may go; it is never free of effects, so never merged.
  EXPECT_TRUE(wouldOpBeTriviallyDead(alloc));
  EXPECT_FALSE(isMemoryEffectFree(alloc));

  auto erase = DeleteOp::create(builder, loc, alloc);
  // Without the effect interface its effects are unknown, so generic dead-code removal has to keep
  // it.
  EXPECT_FALSE(llvm::isa<MemoryEffectOpInterface>(*erase));
  EXPECT_FALSE(wouldOpBeTriviallyDead(erase));
}

// Reading must fail on a stored kind of 2 instead of yielding an operation that carries it.
TEST_F(HeapOpsTest, BytecodeRejectsAnIntegerThatIsNoKind) {
  auto access = MemberAccessOp::create(builder, loc, i32, pointer, "count",
                                       MemberAccessKind::arrow);
  // Only a broken writer could store this; build it the one way the
  // attribute class allows.
  Attribute two = builder.getI32IntegerAttr(2);
  // Wrapping the storage pointer skips the range check that isa and the casts perform.
  access.getProperties().accessKind = MemberAccessKindAttr(two.getImpl());

  std::string bytes;
  llvm::raw_string_ostream os(bytes);
  ASSERT_TRUE(succeeded(writeBytecodeToFile(*module, os)));

  std::string message;
  // Installed after writing, so the first message caught comes from the reader.
  ScopedDiagnosticHandler handler(&ctx, [&](Diagnostic &diag) {
    if (message.empty())
      message = diag.str();
    return success();
  });
  Block block;
  // The buffer refers to bytes without copying them, so the string must stay unchanged until
  // reading is over.
  auto buffer =
      llvm::MemoryBuffer::getMemBuffer(bytes, "input",
                                       /*RequiresNullTerminator=*/false);
  ParserConfig config(&ctx);
  EXPECT_TRUE(
      failed(readBytecodeFile(buffer->getMemBufferRef(), &block, config)));
  EXPECT_EQ(message, "expected MemberAccessKindAttr, but got: 2 : i32");
}

} // namespace
