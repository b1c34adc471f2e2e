//===- BuilderMisuseTest.cpp - Odd IR that only builders can make ---------===//
//
// Passes build operations that the textual form cannot express. Each case
// below must either be refused by the builder or verify to a diagnostic, and
// printing it must not crash: not in the default form (which falls back to
// the generic form on invalid IR) and not in the generic form. Where only a
// relation between values or attributes is broken, not the shape that the
// operation's definition declares (its counts of operands, results and
// regions), the custom printer must also cope when told to assume the IR
// valid; MLIR's own operations make no such promise for a broken shape.
//
//===----------------------------------------------------------------------===//

#include "hw/HWDialect.h"
#include "systemc/SystemCDialect.h"
#include "systemc/SystemCOps.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"

#include "gtest/gtest.h"

#include <functional>

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

using ModulePort = trelm::systemc::detail::PortInfo;

namespace {

/// A builtin module holding `@Adder (a: in<i32>, sum: out<i32>)` and `@top`
/// with a member function and a constructor, into which each case builds.
struct Design {
  Design() : builder(&ctx), loc(builder.getUnknownLoc()) {
    ctx.loadDialect<SystemCDialect, hw::HWDialect>();
    i32 = builder.getI32Type();
    top = ModuleOp::create(loc);
    builder.setInsertionPointToEnd(top->getBody());
    adderPorts = {{builder.getStringAttr("a"), InputType::get(i32)},
                  {builder.getStringAttr("sum"), OutputType::get(i32)}};
    SCModuleOp::create(builder, loc, builder.getStringAttr("Adder"),
                       builder.getStrArrayAttr({"a", "sum"}),
                       ArrayRef<Type>{adderPorts[0].type, adderPorts[1].type});
    module = SCModuleOp::create(builder, loc, builder.getStringAttr("top"),
                                builder.getStrArrayAttr({"in"}),
                                ArrayRef<Type>{InputType::get(i32)});
    builder.setInsertionPointToEnd(&module.getBody().front());
    func = SCFuncOp::create(builder, loc, builder.getStringAttr("f"));
    ctor = module.getOrCreateCtor(builder);
  }

  ModuleType moduleType(ArrayRef<ModulePort> ports) {
    return ModuleType::get(&ctx, builder.getStringAttr("Adder"), ports);
  }

  InstanceDeclOp instance(ArrayRef<ModulePort> ports) {
    builder.setInsertionPointToEnd(&module.getBody().front());
    return InstanceDeclOp::create(builder, loc, builder.getStringAttr("i"),
                                  FlatSymbolRefAttr::get(&ctx, "Adder"), ports);
  }

  /// A builder positioned in the constructor's body.
  OpBuilder inCtor() { return OpBuilder::atBlockEnd(&ctor.getBody().front()); }

  /// Verifies the whole design and returns the first error's message.
  std::string firstError() {
    std::string message;
    ScopedDiagnosticHandler handler(&ctx, [&](Diagnostic &diag) {
      if (message.empty() && diag.getSeverity() == DiagnosticSeverity::Error)
        message = diag.str();
      return success();
    });
    EXPECT_TRUE(failed(verify(*top)));
    return message;
  }

  /// Prints the design in the default and the generic form, and in the
  /// custom form as if it were valid when `assumeValid`; returns the default
  /// form.
  std::string printAllWays(bool assumeValid) {
    std::string text, generic, assumed;
    llvm::raw_string_ostream os(text), genericOs(generic), assumedOs(assumed);
    ScopedDiagnosticHandler quiet(&ctx, [](Diagnostic &) { return success(); });
    top->print(os);
    top->print(genericOs, OpPrintingFlags().printGenericOpForm());
    if (assumeValid)
      top->print(assumedOs, OpPrintingFlags().assumeVerified());
    return text;
  }

  MLIRContext ctx;
  OpBuilder builder;
  Location loc;
  Type i32;
  SmallVector<ModulePort> adderPorts;
  OwningOpRef<ModuleOp> top;
  SCModuleOp module;
  SCFuncOp func;
  CtorOp ctor;
};

struct MisuseCase {
  const char *name;
  std::function<void(Design &)> build;
  const char *error;
  /// Whether the operations keep the shape their definitions declare.
  bool keepsShape = true;
};

TEST(BuilderMisuseTest, VerifiesToADiagnosticAndPrints) {
  const MisuseCase cases[] = {
      {"port index out of range",
       [](Design &t) {
         InstanceDeclOp inst = t.instance(t.adderPorts);
         OpBuilder b = t.inCtor();
         BindPortOp::create(b, t.loc, inst, APInt(64, 5),
                            t.module.getBody().getArgument(0));
       },
       "'systemc.instance.bind_port' op port #5 does not exist, there are "
       "only 2 ports"},
      {"more port names than ports",
       [](Design &t) {
         t.builder.setInsertionPointToEnd(t.top->getBody());
         SCModuleOp::create(t.builder, t.loc, t.builder.getStringAttr("odd"),
                            t.builder.getStrArrayAttr({"a", "b", "c"}),
                            ArrayRef<Type>{InputType::get(t.i32)});
       },
       "'systemc.module' op incorrect number of port names"},
      {"more block arguments than ports",
       [](Design &t) {
         t.module.getBody().addArgument(InputType::get(t.i32), t.loc);
       },
       "'systemc.module' op entry block must have 1 arguments to match "
       "function signature"},
      {"instance type with a repeated port name",
       [](Design &t) {
         ModulePort twice[] = {t.adderPorts[0],
                               {t.adderPorts[0].name, t.adderPorts[1].type}};
         InstanceDeclOp inst = t.instance(twice);
         // The second port can only be bound by index: its name reads back
         // as the first.
         OpBuilder b = t.inCtor();
         auto sig = SignalOp::create(t.builder, t.loc, SignalType::get(t.i32),
                                     "s", false);
         BindPortOp::create(b, t.loc, inst, APInt(64, 1), sig);
       },
       "'systemc.instance.decl' op port name #1 must be \"sum\", but got "
       "\"a\""},
      {"argument names longer than the inputs",
       [](Design &t) {
         t.builder.setInsertionPointToEnd(t.top->getBody());
         auto fn = FuncOp::create(
             t.builder, t.loc, "g", t.builder.getStrArrayAttr({"x", "y"}),
             t.builder.getFunctionType({t.i32}, {}), ArrayRef<NamedAttribute>{},
             ArrayRef<DictionaryAttr>{});
         Block *entry = fn.addEntryBlock();
         OpBuilder b = OpBuilder::atBlockEnd(entry);
         ReturnOp::create(b, t.loc);
       },
       "'systemc.cpp.func' op incorrect number of argument names"},
      {"signal read of a value that is no port",
       [](Design &t) {
         OpBuilder b = OpBuilder::atBlockEnd(&t.func.getBody().front());
         auto var = VariableOp::create(b, t.loc, t.i32, "v", Value());
         SignalReadOp::create(b, t.loc, var.getVariable());
       },
       "'systemc.signal.read' op operand #0 must be a SystemC sc_in<T> type "
       "or a SystemC sc_inout<T> type or a SystemC sc_signal<T> type, but "
       "got 'i32'"},
      // The builders that take a range of types or operands build what they
      // are given; the verifier reports the count.
      {"no result type for a signal",
       [](Design &t) {
         SignalOp::create(t.builder, t.loc, TypeRange{},
                          t.builder.getStringAttr("s"), UnitAttr());
       },
       "'systemc.signal' op requires one result", /*keepsShape=*/false},
      {"one operand for a binding",
       [](Design &t) {
         InstanceDeclOp inst = t.instance(t.adderPorts);
         OpBuilder b = t.inCtor();
         BindPortOp::create(b, t.loc, TypeRange{}, ValueRange{inst},
                            {b.getNamedAttr("portId", b.getIndexAttr(0))});
       },
       "'systemc.instance.bind_port' op expected 2 operands, but found 1",
       /*keepsShape=*/false},
  };

  for (const MisuseCase &c : cases) {
    SCOPED_TRACE(c.name);
    Design t;
    c.build(t);
    EXPECT_EQ(t.firstError(), c.error);
    std::string text = t.printAllWays(c.keepsShape);
    // Invalid IR prints in the generic form.
    EXPECT_NE(text.find("\"builtin.module\"()"), std::string::npos) << text;
  }
}

// A binding of a port whose name an earlier port repeats is written by index,
// so that the text reads back as the same binding.
TEST(BuilderMisuseTest, RepeatedPortNameBindsByIndexThroughText) {
  Design t;
  ModulePort twice[] = {t.adderPorts[0],
                        {t.adderPorts[0].name, t.adderPorts[0].type}};
  t.builder.setInsertionPointToEnd(&t.module.getBody().front());
  auto var = VariableOp::create(t.builder, t.loc, t.moduleType(twice), "twice",
                                Value());
  OpBuilder b = t.inCtor();
  Value port = t.module.getBody().getArgument(0);
  BindPortOp::create(b, t.loc, var.getVariable(), APInt(64, 0), port);
  BindPortOp::create(b, t.loc, var.getVariable(), APInt(64, 1), port);
  ASSERT_TRUE(succeeded(verify(*t.top)));

  std::string text;
  llvm::raw_string_ostream os(text);
  t.top->print(os);
  OwningOpRef<ModuleOp> reread = parseSourceString<ModuleOp>(text, &t.ctx);
  ASSERT_TRUE(reread) << text;
  SmallVector<uint64_t> ids;
  reread->walk(
      [&](BindPortOp op) { ids.push_back(op.getPortId().getZExtValue()); });
  EXPECT_EQ(ids, (SmallVector<uint64_t>{0, 1})) << text;
}

// The printer asks for result names before it knows whether an operation is
// valid: an operation built without its result gets no name, and no crash.
TEST(BuilderMisuseTest, ResultNamesWithoutTheResult) {
  Design t;
  OpBuilder b = OpBuilder::atBlockEnd(&t.func.getBody().front());
  NamedAttribute name = b.getNamedAttr("name", b.getStringAttr("x"));
  auto build = [&](StringRef opName) {
    OperationState state(t.loc, opName);
    state.addAttribute(name.getName(), name.getValue());
    if (opName == SCFuncOp::getOperationName())
      state.addRegion()->emplaceBlock();
    return llvm::cast<OpAsmOpInterface>(b.create(state));
  };
  for (StringRef opName :
       {SignalOp::getOperationName(), VariableOp::getOperationName(),
        SCFuncOp::getOperationName(), InstanceDeclOp::getOperationName()}) {
    unsigned named = 0;
    build(opName).getAsmResultNames([&](Value, StringRef) { ++named; });
    EXPECT_EQ(named, 0u) << opName.str();
  }
}

} // namespace
