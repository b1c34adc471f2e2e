//===- ValueOpsTest.cpp - Computing on SystemC values ---------------------===//

#include "systemc/EmissionRules.h"
#include "systemc/ExportSystemC.h"
#include "systemc/SystemCDialect.h"
#include "systemc/SystemCOps.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"

#include "gtest/gtest.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

namespace {

// Checks three things about SystemC values in the dialect: the result types that builders infer,
// the parameter limits of fixed-point types, and where prologue text lands in an exported header.
// The fixture holds one context, builder and location, plus a module that makeFunction fills. That
// function leaves the builder positioned so that operations created next go into its body, ready
// for the module to be verified. The export test parses its own module instead and runs it through
// the exporter twice, with a rule added in between.
class ValueOpsTest : public ::testing::Test {
protected:
  ValueOpsTest() : builder(&ctx), loc(builder.getUnknownLoc()) {
    // The dialects must be loaded before a test creates their types or operations in this context.
    ctx.loadDialect<SystemCDialect, emitc::EmitCDialect>();
  }

  /// A function whose arguments have `types`, for operations built on them.
  FuncOp makeFunction(ArrayRef<Type> types) {
    // The fixture owns the module, so a second call erases the earlier one along with any function
    // returned from it.
    top = ModuleOp::create(loc);
    builder.setInsertionPointToEnd(top->getBody());
    SmallVector<Attribute> names;
    // Arguments are named a0, a1 and so on, one name for each type.
    for (unsigned i = 0; i < types.size(); ++i)
      names.push_back(builder.getStringAttr("a" + std::to_string(i)));
    auto func = FuncOp::create(builder, loc, "f", builder.getArrayAttr(names),
                               builder.getFunctionType(types, {}), {}, {});
    Block *body = builder.createBlock(&func.getBody(), {}, types,
                                      SmallVector<Location>(types.size(), loc));
    builder.setInsertionPointToEnd(body);
    ReturnOp::create(builder, loc);
    // The return is already in place, so operations built after this call go in front of it and
    // the block still ends in its terminator.
    builder.setInsertionPointToStart(body);
    return func;
  }

  // Members are built in this order and destroyed in reverse: the builder needs the context, the
  // location needs the builder, and the module must go before the context that holds its types.
  MLIRContext ctx;
  OpBuilder builder;
  Location loc;
  OwningOpRef<ModuleOp> top;
};

// The builders without a result type take the type that holds what
// SystemC's operator gives: a C++ integer for C++ arithmetic, a wide enough
// sc_bigint or sc_biguint for an exact result, a vector, a fixed-point type
// that holds a sum exactly.
TEST_F(ValueOpsTest, BuildersTakeSystemCsResultTypes) {
  Type int8 = IntType::get(&ctx, 8);
  Type uint8 = UIntType::get(&ctx, 8);
  Type u8 = builder.getIntegerType(8, /*isSigned=*/false);
  Type bu8 = BigUIntType::get(&ctx, 8);
  Type bi250 = BigIntType::get(&ctx, 250);
  Type bv4 = BitVectorType::get(&ctx, 4);
  Type lv4 = LogicVectorType::get(&ctx, 4);
  auto fixed = [&](unsigned w, int i) -> Type {
    return FixedType::get(&ctx, w, i, FixedQuantization::trn,
                          FixedOverflow::wrap, 0u);
  };
  FuncOp func = makeFunction(
      {int8, uint8, u8, bu8, bi250, bv4, lv4, fixed(8, 4), fixed(8, 2)});
  auto arg = [&](unsigned i) { return func.getBody().getArgument(i); };

  // The mixed 64-bit subtraction is unsigned because C++ converts the signed operand, while two
  // 8-bit C++ integers promote to int. The product needs 250 + 250 = 500 bits. A shift by a
  // run-time amount has no width known here, so its type carries none. For the fixed-point sum,
  // the operands have 4 and 2 integer bits and 4 and 6 fractional bits; the larger of each plus
  // one carry bit gives 5 + 6 = 11 bits.
  struct Row {
    Operation *op;
    Type expected;
  } rows[] = {
      {AddOp::create(builder, loc, arg(0), arg(0)), builder.getI64Type()},
      {SubOp::create(builder, loc, arg(0), arg(1)),
       builder.getIntegerType(64, /*isSigned=*/false)},
      {AddOp::create(builder, loc, arg(2), arg(2)), builder.getI32Type()},
      {SubOp::create(builder, loc, arg(3), arg(3)), BigIntType::get(&ctx, 10)},
      {MulOp::create(builder, loc, arg(4), arg(4)), BigIntType::get(&ctx, 500)},
      {ShlOp::create(builder, loc, arg(3), arg(2)), UnsignedType::get(&ctx)},
      {NotOp::create(builder, loc, arg(3)), bu8},
      {AndOp::create(builder, loc, arg(5), arg(6)), lv4},
      {AddOp::create(builder, loc, arg(7), arg(8)), fixed(11, 5)},
  };
  for (const Row &row : rows)
    EXPECT_EQ(row.op->getResult(0).getType(), row.expected)
        << row.op->getName().getStringRef().str();
  // Inferring a type is not enough; the operations' own verifiers must accept it too.
  EXPECT_TRUE(succeeded(verify(*top)));
}

// A fixed-point type checks what SystemC's classes take.
TEST_F(ValueOpsTest, FixedPointTypesCheckTheirParameters) {
  auto type = UFixedType::get(&ctx, 12u, -2, FixedQuantization::rnd_conv,
                              FixedOverflow::sat_sym, 0u);
  // The integer width may be negative: 12 - (-2) = 14 fractional bits, more than the type's whole
  // width.
  EXPECT_EQ(type.getFractionalWidth(), 14);
  std::string message;
  // Returning success marks the diagnostic as handled, so it goes no further. Each new diagnostic
  // overwrites the message, so the text has to be compared before the next failing check.
  ScopedDiagnosticHandler handler(&ctx, [&](Diagnostic &diag) {
    message = diag.str();
    return success();
  });
  auto emit = [&] { return emitError(loc); };
  // getChecked reports bad parameters through the callback and returns a null type, which tests as
  // false, where get would assert.
  EXPECT_FALSE(UFixedType::getChecked(emit, &ctx, 8u, 4, FixedQuantization::trn,
                                      FixedOverflow::wrap_sm, 0u));
  EXPECT_EQ(message, "an unsigned fixed-point type has no overflow mode "
                     "wrap_sm, which wraps a sign and a magnitude");
  EXPECT_FALSE(FixedType::getChecked(emit, &ctx, 0u, 0, FixedQuantization::trn,
                                     FixedOverflow::wrap, 0u));
  // The signed type accepts wrap_sm, and the integer width may exceed the total width.
  EXPECT_TRUE(FixedType::getChecked(emit, &ctx, 8u, 40, FixedQuantization::trn,
                                    FixedOverflow::wrap_sm, 3u));
}

/// A host's rule for sc_logic that needs a macro before <systemc>.
struct LogicWithMacroRule : TypeEmissionRuleBase<LogicType> {
  LogicWithMacroRule(MLIRContext *) {}
  LogicalResult emitType(LogicType, Location,
                         EmissionPrinter &p) const override {
    // This runs whenever the rule writes the type, so the same text can be requested repeatedly
    // for one header.
    p.requirePrologue("#define MY_LOGIC_MACRO 1\n");
    p.stream() << "sc_dt::sc_logic";
    return success();
  }
};

// Text a rule asks for while it writes goes before the rule set's own
// preamble, once; a header whose rules ask for none has none.
TEST_F(ValueOpsTest, PrologueGoesBeforeThePreamble) {
  // Two arguments of the same type give the rule more than one occasion to ask for its prologue.
  const char *source = R"mlir(
    systemc.cpp.func @f(%a: !systemc.logic, %b: !systemc.logic) {
      systemc.cpp.return
    }
  )mlir";
  OwningOpRef<ModuleOp> module = parseSourceString<ModuleOp>(source, &ctx);
  ASSERT_TRUE(module);
  EmissionRuleSet rules(&ctx);
  populateSystemCEmissionRules(rules);
  std::string plain;
  llvm::raw_string_ostream plainStream(plain);
  ASSERT_TRUE(succeeded(exportSystemC(*module, plainStream, rules)));
  EXPECT_EQ(plain.find("#define"), std::string::npos);

  // The rules already present can write this type, as the first export shows, so the test relies
  // on the one added later being chosen.
  rules.add<LogicWithMacroRule>();
  std::string header;
  llvm::raw_string_ostream os(header);
  ASSERT_TRUE(succeeded(exportSystemC(*module, os, rules)));
  // Searching for both lines as one string checks that the macro comes directly before the
  // include.
  size_t macro = header.find("#define MY_LOGIC_MACRO 1\n#include <systemc>\n");
  EXPECT_NE(macro, std::string::npos) << header;
  // The name starts 8 characters into the match, after "#define ", so starting at 16 skips that
  // occurrence and finds only a repeat.
  EXPECT_EQ(header.find("MY_LOGIC_MACRO", macro + 16), std::string::npos);
}

} // namespace
