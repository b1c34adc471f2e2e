//===- FuncOpsTest.cpp - C++ functions, returns and calls -----------------===//

#include "systemc/SystemCDialect.h"
#include "systemc/SystemCOps.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/IRMapping.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"

#include "gtest/gtest.h"

using namespace mlir;
using namespace trelm::systemc;

namespace {

// Builds functions, returns, direct calls and indirect calls through their typed builders, then
// checks the attributes, types, clones and interface answers that result. Each test starts with a
// fresh context, an empty builtin module and a builder at the end of that module, so functions
// made with that builder land there in creation order. Tests that fill a body use a second builder
// on the function's entry block, which leaves the shared one at module level. Cases that must be
// rejected go through the verifier, and the first diagnostic is compared word for word.
class FuncOpsTest : public ::testing::Test {
protected:
  FuncOpsTest() : builder(&ctx), loc(UnknownLoc::get(&ctx)) {
    // The dialect must be loaded before its operations can be created. ModuleOp and the integer
    // types need no such step, because the builtin dialect comes with the context.
    ctx.loadDialect<SystemCDialect>();
    module = ModuleOp::create(loc);
    builder.setInsertionPointToEnd(module->getBody());
    i1 = builder.getI1Type();
    i32 = builder.getI32Type();
    i64 = builder.getI64Type();
  }

  ArrayAttr names(ArrayRef<StringRef> list) {
    return builder.getStrArrayAttr(list);
  }

  /// A definition with an entry block matching its signature.
  FuncOp define(StringRef name, ArrayRef<StringRef> argNames,
                FunctionType type) {
    // The number of names is not compared with the inputs of the type here. A mismatch surfaces
    // only when the function is verified.
    auto func = FuncOp::create(builder, loc, name, names(argNames), type);
    // The entry block gets one argument per input, which is what getArgument later reads, but it
    // has no terminator. A test has to add a ReturnOp before it verifies the function.
    func.addEntryBlock();
    return func;
  }

  /// Verifies `op` and returns the first error's message (empty on success).
  std::string verifyMessage(Operation *op) {
    std::string message;
    // Returning success marks a diagnostic as handled, so it goes no further than this handler,
    // which is removed when the scope ends.
    ScopedDiagnosticHandler handler(&ctx, [&](Diagnostic &diag) {
      if (message.empty())
        message = diag.str();
      return success();
    });
    // Remarks or warnings caught during a successful run are dropped here, so a non-empty result
    // means that verification failed.
    if (succeeded(mlir::verify(op)))
      return "";
    return message;
  }

  // Copies the types into a vector so that EXPECT_EQ can compare count and order with a literal
  // list.
  static SmallVector<Type> resultTypes(Operation *op) {
    return llvm::to_vector(op->getResultTypes());
  }

  // Members are built in declaration order and destroyed in reverse. The context therefore comes
  // first: the builder and location need it at construction, and the module must release its
  // operations while it still exists.
  MLIRContext ctx;
  OpBuilder builder;
  Location loc;
  // Owns the functions inserted into its body as well. A detached function is not covered and
  // needs an owner of its own.
  OwningOpRef<ModuleOp> module;
  Type i1, i32, i64;
};

// The builder form inserts the function but adds no block, so the result counts as a declaration
// until addEntryBlock is called.
TEST_F(FuncOpsTest, BuilderAddsTheAttributesAndAnEmptyBody) {
  auto type = builder.getFunctionType({i32, i1}, {i32});
  auto attr = builder.getNamedAttr("foo.tag", builder.getUnitAttr());
  auto func =
      FuncOp::create(builder, loc, "f", names({"a", "b"}), type, {attr});

  EXPECT_EQ(func->getBlock(), module->getBody());
  EXPECT_EQ(func.getSymName(), "f");
  EXPECT_EQ(func.getFunctionType(), type);
  EXPECT_EQ(func.getArgNames(), names({"a", "b"}));
  EXPECT_TRUE(func->hasAttr("foo.tag"));
  EXPECT_TRUE(func.getBody().empty());
  EXPECT_TRUE(func.isDeclaration());
  // Optional parts that were not passed read back as absent or false, not as empty attributes.
  EXPECT_FALSE(func.getArgAttrs());
  EXPECT_FALSE(func.getExternC());
  EXPECT_FALSE(func.getSymVisibility());

  // Argument attributes are stored only when given.
  DictionaryAttr dict = builder.getDictionaryAttr(
      builder.getNamedAttr("foo.a", builder.getUnitAttr()));
  // The dictionaries match the arguments by position, so argument b still takes an empty one
  // although it has no attributes.
  auto withAttrs = FuncOp::create(builder, loc, "g", names({"a", "b"}), type,
                                  {}, {dict, builder.getDictionaryAttr({})});
  ASSERT_TRUE(withAttrs.getArgAttrs());
  EXPECT_EQ(withAttrs.getArgAttrDict(0), dict);
}

// These overloads take a location in place of a builder, so there is no insertion point and the
// function belongs to no block. The caller owns it, and OwningOpRef erases it at the end of the
// scope.
TEST_F(FuncOpsTest, StaticFactoriesReturnDetachedFunctions) {
  auto type = builder.getFunctionType({i32}, {});
  auto attr = builder.getNamedAttr("foo.tag", builder.getUnitAttr());

  OwningOpRef<FuncOp> plain =
      FuncOp::create(loc, "plain", names({"x"}), type, {attr});
  // Dereferencing first and then using the arrow reaches the generic Operation, while the arrow on
  // the owner itself calls the methods of FuncOp.
  EXPECT_EQ((*plain)->getBlock(), nullptr);
  EXPECT_EQ(plain->getSymName(), "plain");
  EXPECT_EQ(plain->getFunctionType(), type);
  EXPECT_TRUE((*plain)->hasAttr("foo.tag"));
  EXPECT_TRUE(plain->getBody().empty());

  // getDialectAttrs yields just the attributes with a dialect prefix, here foo.tag. The range can
  // thus be passed on without bringing a second symbol name or function type along.
  OwningOpRef<FuncOp> fromRange = FuncOp::create(
      loc, "copy", names({"x"}), type, (*plain)->getDialectAttrs());
  EXPECT_EQ((*fromRange)->getBlock(), nullptr);
  EXPECT_TRUE((*fromRange)->hasAttr("foo.tag"));
  EXPECT_EQ(fromRange->getArgNames(), names({"x"}));

  DictionaryAttr dict = builder.getDictionaryAttr(
      builder.getNamedAttr("foo.a", builder.getUnitAttr()));
  OwningOpRef<FuncOp> withArgAttrs =
      FuncOp::create(loc, "attrs", names({"x"}), type, {}, {dict});
  EXPECT_EQ((*withArgAttrs)->getBlock(), nullptr);
  EXPECT_EQ(withArgAttrs->getArgAttrDict(0), dict);
}

TEST_F(FuncOpsTest, InterfaceAnswers) {
  auto func = FuncOp::create(builder, loc, "f", names({}),
                             builder.getFunctionType({}, {}));
  EXPECT_EQ(FuncOp::getDefaultDialect(), "systemc");
  // A prototype's callable region is its (empty) body.
  EXPECT_EQ(func.getCallableRegion(), &func.getBody());
  // No visibility is set yet, and a symbol without one is public. Users outside the module may
  // exist, so having no uses is no reason to drop it.
  EXPECT_FALSE(func.canDiscardOnUseEmpty());
  func.setSymVisibility(StringRef("private"));
  EXPECT_TRUE(func.canDiscardOnUseEmpty());
  func.setExternC(true);
  EXPECT_TRUE(func.getExternC());
  func.setExternC(false);
  // Clearing the flag removes the attribute instead of storing a false value, so an unset flag and
  // a cleared one look the same.
  EXPECT_FALSE(func.getExternCAttr());
  // This only computes a type from the given inputs and results; the signature of func stays as it
  // was.
  EXPECT_EQ(func.cloneTypeWith({i32}, {i64}),
            builder.getFunctionType({i32}, {i64}));
}

// A full clone must be detached, carry equal attributes and refer to its own values, so that
// erasing or editing one function leaves the other intact.
TEST_F(FuncOpsTest, CloneCopiesADefinition) {
  auto func = define("f", {"a"}, builder.getFunctionType({i32}, {i32}));
  func.setExternC(true);
  OpBuilder body = OpBuilder::atBlockEnd(&func.getBody().front());
  auto var = VariableOp::create(body, loc, i32, "v", func.getArgument(0));
  ReturnOp::create(body, loc, ValueRange{var});

  OwningOpRef<FuncOp> copy = func.clone();
  EXPECT_EQ((*copy)->getBlock(), nullptr);
  // Attribute dictionaries are uniqued in the context, so one comparison covers the name, the
  // signature, the argument names and the extern flag together.
  EXPECT_EQ((*copy)->getAttrDictionary(), func->getAttrDictionary());
  ASSERT_EQ(copy->getBody().getBlocks().size(), 1u);
  Block &entry = copy->getBody().front();
  ASSERT_EQ(entry.getNumArguments(), 1u);
  auto copiedVar = llvm::dyn_cast<VariableOp>(&entry.front());
  ASSERT_TRUE(copiedVar);
  // The copy uses its own argument and variable, not the original's.
  EXPECT_EQ(copiedVar.getInit(), entry.getArgument(0));
  EXPECT_EQ(entry.getTerminator()->getOperand(0), copiedVar.getVariable());
  EXPECT_EQ(verifyMessage(*copy), "");
}

// An argument that already has an entry in the mapping counts as replaced, and the clone's
// signature drops it. Argument 0 is mapped here, so (i32, i64) becomes (i64), and the dictionary
// of the second argument moves to index 0.
TEST_F(FuncOpsTest, CloneWithMappingDropsMappedArguments) {
  DictionaryAttr first = builder.getDictionaryAttr(
      builder.getNamedAttr("foo.first", builder.getUnitAttr()));
  DictionaryAttr second = builder.getDictionaryAttr(
      builder.getNamedAttr("foo.second", builder.getUnitAttr()));
  auto func = FuncOp::create(builder, loc, "f", names({"a", "b"}),
                             builder.getFunctionType({i32, i64}, {}), {},
                             {first, second});
  Block *entry = func.addEntryBlock();
  OpBuilder body = OpBuilder::atBlockEnd(entry);
  VariableOp::create(body, loc, i32, "v", func.getArgument(0));
  ReturnOp::create(body, loc);

  // The replacement only has to be an i32 value like the argument it stands for. The null Value
  // leaves the variable without an initialiser.
  auto replacement = VariableOp::create(builder, loc, i32, "r", Value());
  IRMapping mapping;
  // The entry has to exist before the clone is made, since clone consults the mapping to decide
  // which arguments disappear.
  mapping.map(func.getArgument(0), replacement.getVariable());
  OwningOpRef<FuncOp> copy = func.clone(mapping);

  EXPECT_EQ(copy->getFunctionType(), builder.getFunctionType({i64}, {}));
  ArrayAttr argAttrs = copy->getArgAttrsAttr();
  ASSERT_TRUE(argAttrs);
  ASSERT_EQ(argAttrs.size(), 1u);
  EXPECT_EQ(argAttrs[0], second);
  // The names are the caller's to mend.
  EXPECT_EQ(copy->getArgNames(), names({"a", "b"}));
  // One input now stands against two names, a state the verifier refuses.
  EXPECT_EQ(verifyMessage(*copy),
            "'systemc.cpp.func' op incorrect number of argument names");

  // The body's block still has both arguments; the mapped one is no longer
  // used.
  auto copiedVar = llvm::cast<VariableOp>(copy->getBody().front().front());
  // Operands are translated through the mapping while the body is copied, so the variable that
  // read argument 0 now reads the replacement.
  EXPECT_EQ(copiedVar.getInit(), replacement.getVariable());
}

// The attributes of both functions are merged, and the destination wins where both have one. That
// is why g keeps its name and its argument name z, yet gains the extern flag and foo.tag, which it
// lacked.
TEST_F(FuncOpsTest, CloneIntoKeepsTheDestinationsAttributes) {
  auto source = define("f", {"a"}, builder.getFunctionType({i32}, {}));
  source.setExternC(true);
  source->setAttr("foo.tag", builder.getUnitAttr());
  OpBuilder body = OpBuilder::atBlockEnd(&source.getBody().front());
  ReturnOp::create(body, loc);

  // The destination starts as a declaration with the same signature, so the block found in it
  // afterwards can only come from source.
  auto dest = FuncOp::create(builder, loc, "g", names({"z"}),
                             builder.getFunctionType({i32}, {}));
  IRMapping mapping;
  source.cloneInto(dest, mapping);

  EXPECT_EQ(dest.getSymName(), "g");
  EXPECT_EQ(dest.getArgNames(), names({"z"}));
  EXPECT_TRUE(dest.getExternC());
  EXPECT_TRUE(dest->hasAttr("foo.tag"));
  ASSERT_EQ(dest.getBody().getBlocks().size(), 1u);
  EXPECT_TRUE(llvm::isa<ReturnOp>(dest.getBody().front().front()));
}

TEST_F(FuncOpsTest, ReturnBuildersAndSuccessors) {
  auto func = define("f", {"a"}, builder.getFunctionType({i32}, {i32}));
  OpBuilder body = OpBuilder::atBlockEnd(&func.getBody().front());
  // This form does not fit the i32 result of the function and is only inspected. It must be erased
  // before the next return is added, because a terminator has to be the last operation of its
  // block.
  auto empty = ReturnOp::create(body, loc);
  EXPECT_EQ(empty.getNumOperands(), 0u);
  empty->erase();
  auto ret = ReturnOp::create(body, loc, ValueRange{func.getArgument(0)});
  EXPECT_EQ(verifyMessage(func), "");

  auto terminator = llvm::cast<RegionBranchTerminatorOpInterface>(*ret);
  SmallVector<RegionSuccessor> successors;
  // The list has one entry per operand of the return, and a null attribute says that the operand's
  // constant value is unknown.
  terminator.getSuccessorRegions({Attribute()}, successors);
  // Returning leaves the function and enters no further region.
  EXPECT_TRUE(successors.empty());
  EXPECT_EQ(terminator
                .getMutableSuccessorOperands(
                    RegionSuccessor(func.getOperation(), func->getResults()))
                .size(),
            1u);
}

// The callee may be given as a function, a symbol reference, a string attribute or plain text.
// Only the first form takes the result types from a signature; the others use what they are told,
// and no lookup of @add happens.
TEST_F(FuncOpsTest, CallBuilders) {
  auto callee = FuncOp::create(builder, loc, "add", names({}),
                               builder.getFunctionType({i32, i32}, {i32}));
  auto caller = define("caller", {"a"}, builder.getFunctionType({i32}, {}));
  Value a = caller.getArgument(0);
  OpBuilder body = OpBuilder::atBlockEnd(&caller.getBody().front());

  auto fromFunc = CallOp::create(body, loc, callee, ValueRange{a, a});
  EXPECT_EQ(fromFunc.getCallee(), "add");
  EXPECT_EQ(resultTypes(fromFunc), SmallVector<Type>{i32});
  EXPECT_EQ(fromFunc.getNumOperands(), 2u);

  // @add returns i32, but the stated i64 is kept because the builder sees only a symbol.
  auto fromSymbol =
      CallOp::create(body, loc, SymbolRefAttr::get(&ctx, "add"), i64);
  EXPECT_EQ(resultTypes(fromSymbol), SmallVector<Type>{i64});
  EXPECT_EQ(fromSymbol.getNumOperands(), 0u);

  auto fromStringAttr = CallOp::create(body, loc, builder.getStringAttr("add"),
                                       i32, ValueRange{a});
  auto fromString = CallOp::create(body, loc, StringRef("add"), i32);
  // Both forms end in the same uniqued reference, so comparing the attributes is enough.
  EXPECT_EQ(fromStringAttr.getCalleeAttr(), fromString.getCalleeAttr());

  auto fromTypes =
      CallOp::create(body, loc, TypeRange{}, StringRef("add"), ValueRange{a});
  EXPECT_EQ(fromTypes.getNumResults(), 0u);
  EXPECT_EQ(fromTypes.getCallee(), "add");
}

// The type is put together from the call itself. @missing names no function, yet the operands i32
// and i1 and the result i64 give (i32, i1) -> (i64).
TEST_F(FuncOpsTest, CalleeTypeIsTheCallsOwnSignature) {
  auto caller =
      define("caller", {"a", "b"}, builder.getFunctionType({i32, i1}, {}));
  OpBuilder body = OpBuilder::atBlockEnd(&caller.getBody().front());
  auto call = CallOp::create(body, loc, TypeRange{i64}, StringRef("missing"),
                             caller.getArguments());
  EXPECT_EQ(call.getCalleeType(), builder.getFunctionType({i32, i1}, {i64}));
}

TEST_F(FuncOpsTest, DirectCallInterfaceAnswers) {
  auto callee = FuncOp::create(builder, loc, "g", names({}),
                               builder.getFunctionType({i32}, {}));
  // A bare declaration may not be a public symbol, and this test verifies the whole module at the
  // end.
  callee.setSymVisibility(StringRef("private"));
  auto caller = define("caller", {"a"}, builder.getFunctionType({i32}, {}));
  OpBuilder body = OpBuilder::atBlockEnd(&caller.getBody().front());
  auto call = CallOp::create(body, loc, callee, caller.getArguments());
  auto iface = llvm::cast<CallOpInterface>(*call);

  EXPECT_EQ(llvm::dyn_cast<SymbolRefAttr>(iface.getCallableForCallee()),
            SymbolRefAttr::get(&ctx, "g"));
  // Without a table the callee is found by walking up to the enclosing symbol table; the
  // collection below caches such tables. Both ways must lead to the same function.
  EXPECT_EQ(iface.resolveCallable(), callee.getOperation());
  SymbolTableCollection tables;
  EXPECT_EQ(iface.resolveCallableInTable(&tables), callee.getOperation());
  EXPECT_EQ(iface.getArgOperands().size(), 1u);
  EXPECT_EQ(iface.getArgOperandsMutable().size(), 1u);

  // No per-argument or per-result attributes are kept.
  iface.setArgAttrsAttr(builder.getArrayAttr({builder.getDictionaryAttr({})}));
  iface.setResAttrsAttr(builder.getArrayAttr({}));
  EXPECT_FALSE(iface.getArgAttrsAttr());
  EXPECT_FALSE(iface.getResAttrsAttr());
  EXPECT_FALSE(iface.removeArgAttrsAttr());
  EXPECT_FALSE(iface.removeResAttrsAttr());

  // Only the symbol is rewritten. That @other is not defined goes unnoticed until verification.
  iface.setCalleeFromCallable(SymbolRefAttr::get(&ctx, "other"));
  EXPECT_EQ(call.getCallee(), "other");
  // A value has no place in a direct call.
  iface.setCalleeFromCallable(Value(caller.getArgument(0)));
  EXPECT_EQ(call.getCallee(), "other");
  EXPECT_EQ(call.getNumOperands(), 1u);

  // Two things must be mended before the module can verify: the call has to name a defined
  // function again, and the caller's block needs its terminator.
  call.setCallee("g");
  ReturnOp::create(body, loc);
  EXPECT_EQ(verifyMessage(*module), "");
}

TEST_F(FuncOpsTest, IndirectCallInterfaceAnswers) {
  auto fnType = builder.getFunctionType({i32}, {i64});
  auto caller = define("caller", {"fn", "other", "x"},
                       builder.getFunctionType({fnType, fnType, i32}, {}));
  OpBuilder body = OpBuilder::atBlockEnd(&caller.getBody().front());
  Value fn = caller.getArgument(0), other = caller.getArgument(1),
        x = caller.getArgument(2);
  // No result type is passed; i64 is read from the function type of fn.
  auto call = CallIndirectOp::create(body, loc, fn, ValueRange{x});
  EXPECT_EQ(resultTypes(call), SmallVector<Type>{i64});
  auto iface = llvm::cast<CallOpInterface>(*call);

  EXPECT_EQ(llvm::dyn_cast<Value>(iface.getCallableForCallee()), fn);
  // The callee is a block argument, which no operation defines, so there is no function to resolve
  // to.
  EXPECT_EQ(iface.resolveCallable(), nullptr);
  ASSERT_EQ(iface.getArgOperands().size(), 1u);
  EXPECT_EQ(iface.getArgOperands()[0], x);
  EXPECT_EQ(iface.getArgOperandsMutable().size(), 1u);
  // The callee takes operand 0, so the first argument of the call is operand 1 of the operation.
  EXPECT_EQ(call.getCalleeOperandsMutable()[0].getOperandNumber(), 1u);
  EXPECT_FALSE(iface.getArgAttrsAttr());
  EXPECT_FALSE(iface.getResAttrsAttr());

  // The new value has the same function type as fn, so the argument and the result still fit.
  iface.setCalleeFromCallable(other);
  EXPECT_EQ(call.getCallee(), other);
  // A symbol has no place in an indirect call: the call stays as it is.
  iface.setCalleeFromCallable(SymbolRefAttr::get(&ctx, "f"));
  EXPECT_EQ(call.getCallee(), other);
  EXPECT_EQ(call.getNumOperands(), 2u);
  ReturnOp::create(body, loc);
  EXPECT_EQ(verifyMessage(*module), "");
}

// The builders accept calls that do not match the callee's type; the mismatch is left to the
// verifier.
TEST_F(FuncOpsTest, IndirectCallBuildersCanBreakTheSignature) {
  auto twoInputs = builder.getFunctionType({i32, i32}, {i32});
  auto caller = define("caller", {"fn", "x"},
                       builder.getFunctionType({twoInputs, i32}, {}));
  Value fn = caller.getArgument(0), x = caller.getArgument(1);
  OpBuilder body = OpBuilder::atBlockEnd(&caller.getBody().front());
  // The return goes in first and the builder then moves in front of it, so the terminator stays
  // last while calls are added.
  ReturnOp::create(body, loc);
  body.setInsertionPointToStart(&caller.getBody().front());

  // The callee takes two i32 inputs, but only one is passed.
  auto tooFewArgs = CallIndirectOp::create(body, loc, fn, ValueRange{x});
  EXPECT_EQ(verifyMessage(tooFewArgs),
            "'systemc.cpp.call_indirect' op failed to verify that callee "
            "input types match argument types");

  // The arguments fit this time, which leaves the stated i64 against the callee's i32 as the only
  // mismatch.
  auto wrongResult =
      CallIndirectOp::create(body, loc, TypeRange{i64}, fn, ValueRange{x, x});
  EXPECT_EQ(verifyMessage(wrongResult),
            "'systemc.cpp.call_indirect' op failed to verify that callee "
            "result types match result types");

  // A callee that is no function value yields no results and is rejected,
  // not dereferenced.
  auto notAFunction = CallIndirectOp::create(body, loc, x, ValueRange{});
  EXPECT_EQ(notAFunction.getNumResults(), 0u);
  EXPECT_EQ(verifyMessage(notAFunction),
            "'systemc.cpp.call_indirect' op operand #0 must be function type, "
            "but got 'i32'");
}

} // namespace
