//===- EmissionDiagnosticsTest.cpp - Errors no valid IR reaches -----------===//
//
// The emitter's errors that valid IR does not reach with the dialect's own
// rules: those that a host's rules can run into, and those that guard the
// emitter against IR that did not verify (`exportVerifiedSystemC` takes the
// caller's word that it did). The errors that valid IR reaches are tested
// with `systemc-translate` under test/export/.
//
//===----------------------------------------------------------------------===//

#include "systemc/EmissionRules.h"
#include "systemc/ExportSystemC.h"
#include "systemc/SystemCDialect.h"
#include "systemc/SystemCOps.h"

#include "hw/HWDialect.h"
#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Parser/Parser.h"

#include "gtest/gtest.h"

#include <functional>

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

namespace {

//===----------------------------------------------------------------------===//
// Host rules that use the hooks as they must not
//===----------------------------------------------------------------------===//

/// `"host.part"`: adds a constructor statement to its class, and writes
/// nothing itself.
struct ClassPartRule : OpEmissionRule {
  // The rule is found by the operation's name alone: no dialect defines `host.part`, so there is
  // no operation class to hang it on, and the test's context has to allow unregistered dialects.
  ClassPartRule(MLIRContext *context) : OpEmissionRule("host.part", context) {}
  // Two cases share this hook. At the top level no class encloses the operation, so the request
  // itself is expected to fail and its failure is passed on. Inside a `systemc.func` it should go
  // through, and the error comes later, because the rule overrides nothing that would write the
  // part it asked for.
  LogicalResult prepare(Operation *, EmissionPreparation &prep) const override {
    return prep.addClassPart(ClassPart::Member);
  }
  // Succeeding without output keeps this step from adding an error of its own: the test accepts
  // exactly one per case.
  LogicalResult emitStatement(Operation *, EmissionPrinter &) const override {
    return success();
  }
};

/// `"host.member"`: asks for a member name of its class.
struct MemberNameRule : OpEmissionRule {
  MemberNameRule(MLIRContext *context)
      : OpEmissionRule("host.member", context) {}
  // The result of the request is returned as it is, so the failure for an operation that stands in
  // no class ends the export with that one message.
  LogicalResult prepare(Operation *op,
                        EmissionPreparation &prep) const override {
    return prep.declareClassMemberName(op, "member");
  }
};

/// `"host.node"() {name = "a", after = "b"}`: a top-level symbol that comes
/// after the node it names, or after its own first nested operation when it
/// names none.
struct NodeRule : OpEmissionRule {
  NodeRule(MLIRContext *context) : OpEmissionRule("host.node", context) {}
  LogicalResult declareSymbols(Operation *op,
                               FileDeclarations &file) const override {
    // The declaration ties the name to the operation, which is what `collectDependencies` looks
    // up. In the cycle case "a" names "b", which stands after it, so the names of both nodes have
    // to be declared before dependencies are collected.
    file.declareSymbol(op->getAttrOfType<StringAttr>("name"), op);
    return success();
  }
  LogicalResult collectDependencies(Operation *op,
                                    FileDependencies &deps) const override {
    // The first argument is what has to come first, the second what waits for it. With a after b
    // and b after a, the two edges (b, a) and (a, b) close a cycle. Without `after`, the node
    // waits on an operation inside its own region, which is not a top-level one and so never gets
    // a turn. That branch needs a first region whose first block holds an operation.
    if (auto after = op->getAttrOfType<StringAttr>("after"))
      deps.addDependency(deps.lookupSymbol(after.getValue()), op);
    else
      deps.addDependency(&op->getRegion(0).front().front(), op);
    return success();
  }
  LogicalResult emitStatement(Operation *, EmissionPrinter &) const override {
    return success();
  }
};

/// `"host.value"`: an expression that cannot write itself.
struct ValueRule : OpEmissionRule {
  ValueRule(MLIRContext *context) : OpEmissionRule("host.value", context) {}
  // Calling the result an expression makes the emitter ask for its C++ text at the use, here the
  // operand of `systemc.cpp.return`. The rule overrides nothing that would give it, so the base
  // class's answer is what the case sees.
  OpTraits getTraits(Operation *op) const override {
    return {ResultKind::Expression, getMemoryEffects(op)};
  }
};

/// `"host.statement"`: a statement that cannot write itself.
struct StatementRule : OpEmissionRule {
  // Only the name is given; no hook is overridden, so the case checks what the base class reports
  // when asked for a statement.
  StatementRule(MLIRContext *context)
      : OpEmissionRule("host.statement", context) {}
};

/// `emitc.expression` written as its block, yield and all.
struct ExpressionBlockRule : OpEmissionRuleBase<emitc::ExpressionOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  // The block is written operation by operation as statements, so the closing `emitc.yield` is
  // reached as one too. It carries the value `%s`, and a statement has nowhere to put it, which is
  // the error expected.
  LogicalResult emitStatement(emitc::ExpressionOp op,
                              EmissionPrinter &p) const override {
    return p.emitBlock(op.getRegion().front());
  }
};

/// `emitc.if` as a class of its own around what it holds.
struct IfAsClassRule : OpEmissionRuleBase<emitc::IfOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  // The scope opened here lies between the model and its `systemc.module`. The nearest class
  // around the `systemc.interop.verilated` in the case is then the one of the `emitc.if`, not the
  // module's.
  LogicalResult prepare(emitc::IfOp, EmissionPreparation &prep) const override {
    prep.openScope(ScopeKind::Class);
    return success();
  }
  LogicalResult emitStatement(emitc::IfOp op,
                              EmissionPrinter &p) const override {
    // Only the then region is written; the `emitc.if` in the case has no else region.
    return p.emitBracedRegion(op.getThenRegion());
  }
};

/// `systemc.cpp.func` written as a comment, declaring no symbol.
struct UndeclaredFuncRule : OpEmissionRuleBase<systemc::FuncOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  // Leaving `declareSymbols` alone is the point of this rule: the function is valid IR and the
  // verifier finds the callee, but the emitter's own lookup of `f` for the call does not.
  LogicalResult emitStatement(systemc::FuncOp op,
                              EmissionPrinter &p) const override {
    p.stream() << "// " << op.getSymName() << "\n";
    return success();
  }
};

//===----------------------------------------------------------------------===//
// The cases
//===----------------------------------------------------------------------===//

struct Case {
  // Names the case in the trace of a failed check.
  const char *what;
  // Operations of the made-up `host` dialect are in the generic form, as no dialect gives them a
  // syntax of their own.
  const char *ir;
  /// The host's rules, added after the dialect's; none for IR that did not
  /// verify, which goes through `exportVerifiedSystemC` with ours.
  std::function<void(EmissionRuleSet &)> hostRules;
  // The whole message, compared for equality; it holds neither a location nor a severity.
  const char *error;
};

// Returns a function rather than rules because a rule needs a context, and each case gets its own
// only when the test runs. The result is never null, which also sends the case down the verified
// path.
template <typename... Rules> std::function<void(EmissionRuleSet &)> with() {
  return [](EmissionRuleSet &rules) { rules.add<Rules...>(); };
}

// A new entry has to end in exactly one error and no output. Entries with rules must hold IR that
// verifies; those with `nullptr` need only parse, and use the generic form where the broken part
// calls for it. For example, `@leaf` has the single port `a` at index 0, so `portId = 3` passes
// the parser and is reported as port #3.
const Case kCases[] = {
    // A host's rules.
    {"a class part outside any class", R"mlir(
       "host.part"() : () -> ()
     )mlir",
     with<ClassPartRule>(), "'host.part' adds to a class, but stands in none"},
    {"a member name outside any class", R"mlir(
       "host.member"() : () -> ()
     )mlir",
     with<MemberNameRule>(),
     "'host.member' adds a member to a class, but stands in none"},
    {"a cycle the rule does not report in its own words", R"mlir(
       "host.node"() {name = "a", after = "b"} : () -> ()
       "host.node"() {name = "b", after = "a"} : () -> ()
     )mlir",
     with<NodeRule>(), "'host.node' depends on itself"},
    {"a dependency on no top-level operation", R"mlir(
       "host.node"() ({
         "host.statement"() : () -> ()
       }) {name = "a"} : () -> ()
     )mlir",
     with<NodeRule>(), "'host.node' waits on what never comes"},
    {"an expression without its expression", R"mlir(
       systemc.cpp.func @f() -> i32 {
         %v = "host.value"() : () -> i32
         systemc.cpp.return %v : i32
       }
     )mlir",
     with<ValueRule>(), "'host.value' has no C++ expression form"},
    {"a statement without its statement", R"mlir(
       systemc.cpp.func @f() {
         "host.statement"() : () -> ()
         systemc.cpp.return
       }
     )mlir",
     with<StatementRule>(), "'host.statement' has no C++ form here"},
    {"a class part that the rule does not write", R"mlir(
       systemc.module @m () {
         %f = systemc.func {
           "host.part"() : () -> ()
         }
       }
     )mlir",
     with<ClassPartRule>(), "'host.part' has no part to add to its class"},
    {"a yield of a value in a block written as statements", R"mlir(
       systemc.cpp.func @f(%a: i32) {
         %e = emitc.expression %a : (i32) -> i32 {
           %s = emitc.add %a, %a : (i32, i32) -> i32
           emitc.yield %s : i32
         }
         systemc.cpp.return
       }
     )mlir",
     with<ExpressionBlockRule>(), "a yielded value has no C++ form here"},
    {"a Verilator model in a class inside its module's", R"mlir(
       hw.module.extern @Core(in d: i8)
       systemc.module @m (%p: !systemc.in<i1>) {
         %f = systemc.func {
           %c = systemc.signal.read %p : !systemc.in<i1>
           emitc.if %c {
             %x = systemc.cpp.variable : i8
             systemc.interop.verilated "core" @Core (d: %x: i8) -> ()
           }
         }
       }
     )mlir",
     with<IfAsClassRule>(),
     "'systemc.interop.verilated' op is not evaluated in the class of its "
     "'systemc.module'"},
    {"a call of a function that declared no symbol", R"mlir(
       systemc.cpp.func private @f()
       systemc.module @m () {
         %g = systemc.func {
           systemc.cpp.call @f() : () -> ()
         }
       }
     )mlir",
     with<UndeclaredFuncRule>(), "'f' names no 'systemc.cpp.func'"},

    // IR that did not verify.
    {"an instance of no module", R"mlir(
       systemc.module @top () {
         %i = systemc.instance.decl @missing : !systemc.module<missing()>
       }
     )mlir",
     nullptr, "instance 'i' names no 'systemc.module' 'missing'"},
    {"a binding of a port the module lacks", R"mlir(
       systemc.module @leaf (%a: !systemc.in<i1>) {}
       systemc.module @top () {
         %i = systemc.instance.decl @leaf : !systemc.module<leaf(a: !systemc.in<i1>)>
         %s = systemc.signal : !systemc.signal<i1>
         systemc.ctor {
           systemc.instance.bind_port %i["a"] to %s : !systemc.module<leaf(a: !systemc.in<i1>)>, !systemc.signal<i1>
           "systemc.instance.bind_port"(%i, %s) <{portId = 3 : index}> : (!systemc.module<leaf(a: !systemc.in<i1>)>, !systemc.signal<i1>) -> ()
         }
       }
     )mlir",
     nullptr, "module 'leaf' has no port #3"},
    {"a constructor of two blocks", R"mlir(
       systemc.module @m () {
         "systemc.ctor"() ({
         ^bb0:
           %v = systemc.cpp.variable : i32
         ^bb1:
           %w = systemc.cpp.variable : i32
         }) : () -> ()
       }
     )mlir",
     nullptr, "a region of more than one block has no C++ form"},
    {"a Verilator model with fewer port names than ports", R"mlir(
       hw.module.extern @Core(in d: i8)
       systemc.module @m () {
         %f = systemc.func {
           %x = systemc.cpp.variable : i8
           "systemc.interop.verilated"(%x) <{inputNames = [], instanceName = "core", moduleName = @Core, resultNames = []}> : (i8) -> ()
         }
       }
     )mlir",
     nullptr,
     "'systemc.interop.verilated' op has 0 input port names for 1 input "
     "ports"},
    {"a Verilator model without an instance name", R"mlir(
       hw.module.extern @Core()
       systemc.module @m () {
         %f = systemc.func {
           "systemc.interop.verilated"() <{inputNames = [], moduleName = @Core, resultNames = []}> : () -> ()
         }
       }
     )mlir",
     nullptr,
     "'systemc.interop.verilated' op needs an instance name and a hardware "
     "module"},
};

TEST(EmissionDiagnosticsTest, EveryErrorSaysWhatAndWritesNothing) {
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.what);
    // A fresh context per case keeps rules, operations and diagnostics apart. It is declared first
    // because the handler, the module and the rules refer to it and must be destroyed before it.
    MLIRContext context;
    context.loadDialect<SystemCDialect, hw::HWDialect, emitc::EmitCDialect>();
    // Without this the parser would refuse the `host.*` operations before any rule saw them.
    context.allowUnregisteredDialects();
    std::vector<std::string> errors;
    // Installed before parsing, so that parse and verifier errors are collected as well. Returning
    // success marks a diagnostic as handled, which keeps it from being printed.
    ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
      if (diag.getSeverity() == DiagnosticSeverity::Error)
        errors.push_back(diag.str());
      return success();
    });
    // One flag decides both whether the parser verifies and which entry point is called, so IR
    // that was not verified goes only to the function that takes the caller's word for it.
    bool verified = c.hostRules != nullptr;
    OwningOpRef<ModuleOp> module = parseSourceString<ModuleOp>(
        c.ir, ParserConfig(&context, /*verifyAfterParse=*/verified));
    ASSERT_TRUE(module) << (errors.empty() ? "" : errors.front());

    EmissionRuleSet rules(&context);
    // The order matters for `ExpressionBlockRule`, `IfAsClassRule` and `UndeclaredFuncRule`: they
    // cover operations of dialects the emitter handles, and their cases count on the rule added
    // later being the one used.
    populateSystemCEmissionRules(rules);
    // An empty `std::function` must not be called.
    if (c.hostRules)
      c.hostRules(rules);
    std::string text;
    llvm::raw_string_ostream os(text);
    LogicalResult result = verified ? exportSystemC(*module, os, rules)
                                    : exportVerifiedSystemC(*module, os, rules);
    EXPECT_TRUE(failed(result));
    // Holds also when the error turns up late: whatever was produced before it must not reach the
    // caller's stream.
    EXPECT_EQ(text, "");
    // An assertion, not an expectation, because the next line reads the first element. It also
    // rules out follow-on errors. When it fails the test ends there, and the remaining cases do
    // not run.
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors.front());
    EXPECT_EQ(errors.front(), c.error);
  }
}

} // namespace
