//===- EmitterComponentsTest.cpp - The emitter's components, one by one ---===//
//
// The output, the naming plan, the file-scope order and the folding analysis
// of the C++ emitter, each tested alone through its own interface.
//
//===----------------------------------------------------------------------===//

#include "EmissionOutput.h"
#include "FileScopeOrder.h"
#include "FoldingAnalysis.h"
#include "NamingPlan.h"
#include "RecentTable.h"
#include "RuleTable.h"

#include "hw/HWDialect.h"
#include "systemc/EmissionRules.h"
#include "systemc/ExportSystemC.h"
#include "systemc/SystemCDialect.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Parser/Parser.h"

#include "gmock/gmock.h"
#include "gtest/gtest.h"

#include <string>
#include <vector>

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

//===----------------------------------------------------------------------===//
// Output
//===----------------------------------------------------------------------===//

// Every line starts with the indentation in force where it starts, whatever
// the pieces it is written in; an empty line has none; a change within a
// line counts from the next one.
TEST(EmissionOutputTest, LinesTakeTheIndentationWhereTheyStart) {
  BodyStream body;
  body << "a {\n";
  body.changeIndent(1);
  body << "b";
  body << "c;\n\n";
  body << "d {";
  body.changeIndent(1);
  body << " e\n";
  body << "f\n";
  body.changeIndent(-2);
  body << "}\n";
  std::string text;
  llvm::raw_string_ostream os(text);
  body.print(os, {0, 0}, body.end());
  EXPECT_EQ(text, "a {\n  bc;\n\n  d { e\n    f\n}\n");
}

// What is written since a position comes back as written, across the
// stream's chunks of text, indentation included.
TEST(EmissionOutputTest, TextSinceAPositionCrossesChunks) {
  BodyStream body;
  body.changeIndent(1);
  std::string line(1000, 'x');
  for (int i = 0; i < 1100; ++i)
    body << line << '\n';
  BodyStream::Position start = body.beginText();
  body << "tail;\n" << line << '\n';
  EXPECT_EQ(body.textSince(start), "tail;\n  " + line + "\n");
}

// Preamble texts and includes come once each, in the order first asked for,
// and the body knows which top-level operation wrote which part.
TEST(EmissionOutputTest, SectionsAndParts) {
  MLIRContext context;
  context.allowUnregisteredDialects();
  OwningOpRef<ModuleOp> module =
      parseSourceString<ModuleOp>("\"test.a\"() : () -> ()\n"
                                  "\"test.b\"() : () -> ()\n",
                                  &context);
  ASSERT_TRUE(module);
  Operation *a = &module->getBody()->front();
  Operation *b = &module->getBody()->back();

  EmissionOutput output;
  output.requireInclude("b.h");
  output.requirePreamble("// one\n");
  output.requireInclude("a.h");
  output.requireInclude("b.h");
  output.requirePreamble("// one\n");
  output.beginTopLevel(a);
  output.getBody() << "struct A {};\n";
  output.beginTopLevel(b);
  output.getBody() << "struct B {};\n";

  std::string header;
  llvm::raw_string_ostream os(header);
  output.print(os, {"// rules\n"});
  EXPECT_EQ(header,
            std::string(EmissionOutput::kFirstLine) +
                "#pragma once\n\n// rules\n// one\n#include \"b.h\"\n#include "
                "\"a.h\"\nstruct A {};\nstruct B {};\n");

  std::vector<std::pair<Operation *, std::string>> parts;
  for (const EmissionOutput::Part &part : output.getParts()) {
    std::string text;
    llvm::raw_string_ostream partOs(text);
    output.getBody().print(partOs, part.start, part.end);
    parts.push_back({part.op, text});
  }
  EXPECT_THAT(parts, ElementsAre(std::make_pair(a, "struct A {};\n"),
                                 std::make_pair(b, "struct B {};\n")));
}

//===----------------------------------------------------------------------===//
// Naming plan
//===----------------------------------------------------------------------===//

/// Values to name: the results of `count` unregistered operations.
struct NamingFixture : ::testing::Test {
  NamingFixture() {
    context.allowUnregisteredDialects();
    std::string text;
    for (int i = 0; i < 8; ++i)
      text += "%v" + std::to_string(i) + " = \"test.v\"() : () -> i32\n";
    module = parseSourceString<ModuleOp>(text, &context);
    for (Operation &op : *module->getBody())
      values.push_back(op.getResult(0));
  }
  MLIRContext context;
  OwningOpRef<ModuleOp> module;
  SmallVector<Value> values;
};

// At file scope the names that can stand as they are come first, whatever
// the order the symbols were declared in; a keyword is made legal.
TEST_F(NamingFixture, FileScopeNamesThatStandComeFirst) {
  NamingPlan plan;
  Operation *op = &module->getBody()->front();
  auto symbol = [&](StringRef name) { return StringAttr::get(&context, name); };
  plan.reserveFileScopeName("taken");
  plan.declareSymbol(symbol("taken"), op, nullptr);
  plan.declareSymbol(symbol("class"), op, nullptr);
  plan.declareSymbol(symbol("taken_1"), op, nullptr);
  plan.declareSymbol(symbol("counter"), op, nullptr);
  ASSERT_TRUE(succeeded(plan.nameFileScope()));
  EXPECT_EQ(plan.getSymbolName("taken_1"), "taken_1");
  EXPECT_EQ(plan.getSymbolName("taken"), "taken_2");
  EXPECT_EQ(plan.getSymbolName("counter"), "counter");
  EXPECT_NE(plan.getSymbolName("class"), "class");
  EXPECT_EQ(plan.lookupSymbol("counter"), op);
  EXPECT_EQ(plan.lookupSymbol("nothing"), nullptr);
  // The name comes hashed as scopes hash it, a renamed one too.
  for (StringRef name : {"taken", "counter"}) {
    std::optional<llvm::CachedHashStringRef> hashed =
        plan.getHashedSymbolName(name);
    ASSERT_TRUE(hashed);
    EXPECT_EQ(hashed->val(), plan.getSymbolName(name));
    EXPECT_EQ(hashed->hash(), hashCppName(plan.getSymbolName(name)).hash());
  }
  EXPECT_FALSE(plan.getHashedSymbolName("nothing"));

  // A name asked for at file scope, where the names were handed out
  // already, is claimed at once, whether or not it names a block argument.
  plan.requestName(plan.getFileScope(), values[0].getAsOpaquePointer(),
                   "counter");
  plan.requestName(plan.getFileScope(), values[1].getAsOpaquePointer(), "arg",
                   "port");
  EXPECT_EQ(plan.getName(values[0]), "counter_1");
  EXPECT_EQ(plan.getName(values[1]), "arg");
}

// A name that must stand as it is fails the emission when it is taken.
TEST_F(NamingFixture, ExactSymbolTaken) {
  NamingPlan plan;
  Operation *op = &module->getBody()->front();
  plan.reserveFileScopeName("main_loop");
  plan.declareExactSymbol(StringAttr::get(&context, "main_loop"), op,
                          "the name is taken");
  std::string message;
  ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
    message = diag.str();
    return success();
  });
  EXPECT_TRUE(failed(plan.nameFileScope()));
  EXPECT_EQ(message, "the name is taken");
}

// In a body, a made-up name gives way to the IR's names of the whole
// top-level operation, even those asked for later and in other scopes;
// names asked for before an anchor come before the requests made after it.
TEST_F(NamingFixture, MadeUpNamesGiveWayToTheIRs) {
  NamingPlan plan;
  ASSERT_TRUE(succeeded(plan.nameFileScope()));
  NameScope *outer =
      plan.openScope(&plan.getFileScope().names, nullptr, ScopeKind::Body);
  NameScope *inner = plan.openScope(&outer->names, nullptr, ScopeKind::Body);
  plan.requestMadeUpName(*outer, values[0].getAsOpaquePointer(), "tmp");
  plan.requestName(*inner, values[1].getAsOpaquePointer(), "tmp");
  plan.requestName(*outer, values[2].getAsOpaquePointer(), "x");
  unsigned anchor = outer->getAnchor();
  plan.requestName(*outer, values[3].getAsOpaquePointer(), "y");
  plan.requestMadeUpNameBefore(*outer, anchor, values[4].getAsOpaquePointer(),
                               "y");
  plan.nameTopLevel();
  EXPECT_EQ(plan.getName(values[1]), "tmp");
  EXPECT_EQ(plan.getName(values[0]), "tmp_1");
  EXPECT_EQ(plan.getName(values[2]), "x");
  // The made-up `y` differs from the IR's `y`, though it comes first.
  EXPECT_EQ(plan.getName(values[3]), "y");
  EXPECT_EQ(plan.getName(values[4]), "y_1");

  // Locals claimed while writing, and a value written as text.
  EXPECT_EQ(plan.nameLocal(inner->names, values[5], ""), "v0");
  EXPECT_EQ(plan.nameLocal(inner->names, values[6], "x"), "x_1");
  plan.setName(values[7], "model->q");
  EXPECT_EQ(plan.getName(values[7]), "model->q");

  // The next top-level operation starts afresh.
  plan.finishTopLevel();
  EXPECT_EQ(plan.getName(values[1]), "");
}

// A member that C++ makes another name is warned about, with the reason; a
// made-up member is not, and being legal as it is, it comes first.
TEST_F(NamingFixture, RenamedMembersWarn) {
  NamingPlan plan;
  ASSERT_TRUE(succeeded(plan.nameFileScope()));
  NameScope *cls =
      plan.openScope(&plan.getFileScope().names, nullptr, ScopeKind::Class);
  cls->names.reserve("self", "the class's own name");
  plan.requestName(*cls, values[0].getAsOpaquePointer(), "self");
  plan.requestMadeUpName(*cls, values[1].getAsOpaquePointer(), "self");
  std::vector<std::string> warnings;
  ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
    warnings.push_back(diag.str());
    return success();
  });
  plan.nameTopLevel();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "'test.v' \"self\" is named 'self_2' in C++: 'self' "
                         "is the class's own name");
  EXPECT_EQ(plan.getName(values[1]), "self_1");
}

//===----------------------------------------------------------------------===//
// File-scope order
//===----------------------------------------------------------------------===//

/// Top-level operations named by `name`, each depending on the operations
/// its `deps` attribute names (by `name`), in that order.
struct OrderCase {
  const char *ir;
  /// The names in the order emitted, then the cycle reported as
  /// `where: a -> b`, or the error.
  const char *expected;
};

std::string runOrder(const char *ir) {
  MLIRContext context;
  context.allowUnregisteredDialects();
  OwningOpRef<ModuleOp> module = parseSourceString<ModuleOp>(ir, &context);
  if (!module)
    return "does not parse";
  auto nameOf = [](Operation *op) {
    return op->getAttrOfType<StringAttr>("name").getValue().str();
  };
  llvm::StringMap<Operation *> byName;
  for (Operation &op : *module->getBody())
    byName[nameOf(&op)] = &op;
  std::string out;
  ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
    out += "error: " + diag.str();
    return success();
  });
  LogicalResult result = emitInFileScopeOrder(
      *module->getBody(),
      [&](Operation *op, SmallVectorImpl<FileScopeDependency> &deps) {
        if (auto list = op->getAttrOfType<ArrayAttr>("deps"))
          for (auto dep : list.getAsValueRange<StringAttr>())
            deps.push_back({byName.lookup(dep), op});
        return success();
      },
      [&](Operation *op) {
        out += nameOf(op) + " ";
        return success();
      },
      [&](Operation *where, ArrayRef<Operation *> cycle) {
        out += "cycle at " + nameOf(where) + ":";
        for (Operation *op : cycle)
          out += " " + nameOf(op);
        return failure();
      });
  if (succeeded(result))
    out += "ok";
  return out;
}

TEST(FileScopeOrderTest, EachAfterWhatItDependsOn) {
  OrderCase cases[] = {
      // The IR's order where nothing depends on anything.
      {R"("t.op"() {name = "a"} : () -> ()
          "t.op"() {name = "b"} : () -> ())",
       "a b ok"},
      // What depends on a later operation waits for it, and nothing moves
      // ahead of what precedes it in the IR.
      {R"("t.op"() {name = "a", deps = ["c"]} : () -> ()
          "t.op"() {name = "b"} : () -> ()
          "t.op"() {name = "c"} : () -> ()
          "t.op"() {name = "d", deps = ["a"]} : () -> ())",
       "b c a d ok"},
      // Chains come out at once when their last dependency does.
      {R"("t.op"() {name = "a", deps = ["b"]} : () -> ()
          "t.op"() {name = "b", deps = ["c"]} : () -> ()
          "t.op"() {name = "c"} : () -> ())",
       "c b a ok"},
      // A cycle: reported from its earliest operation, through the first
      // dependency of each, at the operation that closes it; what only waits
      // on the cycle is not part of it.
      {R"("t.op"() {name = "w", deps = ["b"]} : () -> ()
          "t.op"() {name = "a", deps = ["b"]} : () -> ()
          "t.op"() {name = "b", deps = ["x", "c"]} : () -> ()
          "t.op"() {name = "c", deps = ["a"]} : () -> ()
          "t.op"() {name = "x"} : () -> ())",
       "x cycle at c: a b c"},
      // An operation that depends on itself.
      {R"("t.op"() {name = "a", deps = ["a"]} : () -> ())", "cycle at a: a"},
      // Of two cycles, the one whose earliest operation comes first.
      {R"("t.op"() {name = "p", deps = ["q"]} : () -> ()
          "t.op"() {name = "a", deps = ["b"]} : () -> ()
          "t.op"() {name = "b", deps = ["a"]} : () -> ()
          "t.op"() {name = "q", deps = ["p"]} : () -> ())",
       "cycle at q: p q"},
  };
  for (const OrderCase &c : cases)
    EXPECT_EQ(runOrder(c.ir), c.expected) << c.ir;
}

// What depends on something that is no top-level operation never comes.
TEST(FileScopeOrderTest, WaitingOnWhatNeverComes) {
  EXPECT_EQ(runOrder(R"("t.op"() {name = "a", deps = ["none"]} : () -> ()
                        "t.op"() {name = "b"} : () -> ())"),
            "b error: 't.op' waits on what never comes");
}

//===----------------------------------------------------------------------===//
// Rule table
//===----------------------------------------------------------------------===//

// Keys that meet in one pair of slots: the last two stay, an older one is
// dropped, and none is ever answered with another's value.
TEST(RecentTableTest, KeysInOnePairNeverAnswerForEachOther) {
  RecentTable<int, 2> table;
  int keys[3];
  EXPECT_EQ(table.find(&keys[0]), nullptr);
  table.insert(&keys[0], 0);
  table.insert(&keys[1], 1);
  EXPECT_EQ(*table.find(&keys[0]), 0);
  EXPECT_EQ(*table.find(&keys[1]), 1);
  table.insert(&keys[2], 2);
  EXPECT_EQ(*table.find(&keys[2]), 2);
  int kept = 0;
  for (int i = 0; i < 2; ++i)
    if (int *value = table.find(&keys[i])) {
      EXPECT_EQ(*value, i);
      ++kept;
    }
  EXPECT_EQ(kept, 1);
}

struct RulesFixture : ::testing::Test {
  RulesFixture() : context(getRegistry()), rules(&context) {
    populateSystemCEmissionRules(rules);
  }
  static DialectRegistry getRegistry() {
    DialectRegistry registry;
    registry.insert<SystemCDialect, hw::HWDialect, emitc::EmitCDialect,
                    func::FuncDialect>();
    return registry;
  }
  OwningOpRef<ModuleOp> parse(const char *ir) {
    return parseSourceString<ModuleOp>(ir, &context);
  }

  MLIRContext context;
  EmissionRuleSet rules;
};

// What the table keeps for a name is what the rule says of each operation
// of it, for the rules that answer per name and those that do not.
TEST_F(RulesFixture, TraitsOfANameAreEachOperations) {
  OwningOpRef<ModuleOp> module = parse(R"mlir(
    systemc.module @m(%in: !systemc.in<i32>, %out: !systemc.out<i32>) {
      %s = systemc.signal : !systemc.signal<i32>
      %f = systemc.func {
        %a = systemc.signal.read %in : !systemc.in<i32>
        %b = systemc.convert %a : (i32) -> i64
        %c = systemc.convert %b : (i64) -> i32
        systemc.signal.write %out, %c : !systemc.out<i32>
        systemc.wait
        %d = emitc.call_opaque "g"() : () -> i32
        systemc.signal.write %s, %d : !systemc.signal<i32>
      }
      systemc.ctor {
        systemc.thread %f
      }
    }
  )mlir");
  ASSERT_TRUE(module);
  RuleTable table(rules);
  unsigned byName = 0;
  module->walk([&](Operation *op) {
    const OpEmissionRule *rule = rules.lookup(op->getName());
    if (!rule)
      return;
    OpTraits kept = table.getTraits(op), asked = rule->getTraits(op);
    EXPECT_EQ(kept.kind, asked.kind) << op->getName().getStringRef().str();
    EXPECT_EQ(kept.effects, asked.effects)
        << op->getName().getStringRef().str();
    if (table.lookup(op).traits)
      ++byName;
  });
  EXPECT_GT(byName, 0u);
}

//===----------------------------------------------------------------------===//
// Folding analysis
//===----------------------------------------------------------------------===//

std::string analyze(const char *ir) {
  DialectRegistry registry = RulesFixture::getRegistry();
  MLIRContext context(registry);
  OwningOpRef<ModuleOp> module = parseSourceString<ModuleOp>(ir, &context);
  if (!module)
    return "does not parse";
  EmissionRuleSet rules(&context);
  populateSystemCEmissionRules(rules);
  RuleTable table(rules);
  FoldingAnalysis analysis(table);
  std::string out;
  llvm::raw_string_ostream os(out);
  analysis.print(os, &module->getBody()->front());
  return out;
}

// A load folds only where no write stands between it and its use; a pure
// expression folds into its user; one that nothing written takes is left
// out; a constant is written at each use.
TEST(FoldingAnalysisTest, NothingFoldsAcrossAWrite) {
  EXPECT_EQ(analyze(R"mlir(
    systemc.cpp.func @f(%x: i32) -> i32 {
      %v = "emitc.variable"() <{value = 0 : i32}> : () -> !emitc.lvalue<i32>
      %a = emitc.load %v : !emitc.lvalue<i32>
      emitc.assign %x : i32 to %v : !emitc.lvalue<i32>
      %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
      %unused = emitc.sub %x, %one : (i32, i32) -> i32
      %b = emitc.add %a, %x : (i32, i32) -> i32
      systemc.cpp.return %b : i32
    }
  )mlir"),
            "block in 'systemc.cpp.func':\n"
            "  'emitc.variable': written\n"
            "  'emitc.load': written\n"
            "  'emitc.assign': written\n"
            "  'emitc.constant': written at each use\n"
            "  'emitc.sub': left out\n"
            "  'emitc.add': folded into 'systemc.cpp.return'\n"
            "  'systemc.cpp.return': written\n");
}

// A channel's value folds across what changes other state but cannot
// suspend the process (a write), not across a wait; an expression with
// effects of its own (a call) folds only where its user evaluates it first.
TEST(FoldingAnalysisTest, ChannelReadsPassWritesNotWaits) {
  EXPECT_EQ(analyze(R"mlir(
    systemc.module @m(%in: !systemc.in<i32>, %out: !systemc.out<i32>) {
      %f = systemc.func {
        %a = systemc.signal.read %in : !systemc.in<i32>
        %b = systemc.signal.read %in : !systemc.in<i32>
        systemc.signal.write %out, %b : !systemc.out<i32>
        systemc.signal.write %out, %a : !systemc.out<i32>
        %c = systemc.signal.read %in : !systemc.in<i32>
        systemc.wait
        systemc.signal.write %out, %c : !systemc.out<i32>
        %d = emitc.call_opaque "g"() : () -> i32
        systemc.signal.write %out, %d : !systemc.out<i32>
      }
    }
  )mlir"),
            "block in 'systemc.module':\n"
            "  'systemc.func': written\n"
            "block in 'systemc.func':\n"
            "  'systemc.signal.read': folded into 'systemc.signal.write'\n"
            "  'systemc.signal.read': folded into 'systemc.signal.write'\n"
            "  'systemc.signal.write': written\n"
            "  'systemc.signal.write': written\n"
            "  'systemc.signal.read': written\n"
            "  'systemc.wait': written\n"
            "  'systemc.signal.write': written\n"
            "  'emitc.call_opaque': folded into 'systemc.signal.write'\n"
            "  'systemc.signal.write': written\n");
}

} // namespace
