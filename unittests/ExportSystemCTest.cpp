//===- ExportSystemCTest.cpp - The emitter's rule set and entry point -----===//

#include "systemc/ExportSystemC.h"
#include "systemc/EmissionRules.h"
#include "systemc/SystemCDialect.h"

#include "hw/HWDialect.h"
#include "mlir/AsmParser/AsmParser.h"
#include "mlir/AsmParser/AsmParserState.h"
#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Parser/Parser.h"
#include "systemc/CppNames.h"
#include "systemc/SystemCOps.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/Path.h"
#include "llvm/Support/Process.h"
#include "llvm/Support/SourceMgr.h"

#include "gtest/gtest.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

namespace {

// Drives the SystemC export from MLIR text or built IR to C++ text, and checks the name handling
// and split output beside it. The fixture's tests share one MLIR context, whose diagnostics land
// as strings in `messages`. Host rules are added to an `EmissionRuleSet` after the built-in ones
// and passed to `exportSystemC`, which calls their `prepare` before it writes, so names and counts
// settled there can be read while writing. The name tests need no context and run on chains of
// `CppNameScope`. The last test writes real files into a temporary directory and compares text and
// modification times.
class ExportSystemCTest : public ::testing::Test {
protected:
  ExportSystemCTest() {
    // The dialects are loaded, not just registered, because a test may build types and operations
    // directly, as the renamed-members test does, without a parser that would load them on demand.
    context.loadDialect<SystemCDialect, hw::HWDialect, emitc::EmitCDialect,
                        func::FuncDialect>();
    // A handler that returns nothing counts as having dealt with the diagnostic, so it goes no
    // further than `messages`.
    context.getDiagEngine().registerHandler(
        [&](Diagnostic &diag) { messages.push_back(diag.str()); });
  }

  OwningOpRef<ModuleOp> parse(StringRef text) {
    return parseSourceString<ModuleOp>(text, &context);
  }

  /// A module that does not verify, read without verifying it.
  OwningOpRef<ModuleOp> parseInvalid() {
    // The empty signal name breaks the operation's verifier. With the default configuration the
    // parser would verify, return null, and the callers would stop at their ASSERT_TRUE before
    // reaching the export.
    return parseSourceString<ModuleOp>(
        R"mlir(
        systemc.module @m () {
          %s = systemc.signal "" : !systemc.signal<i1>
        }
        )mlir",
        ParserConfig(&context, /*verifyAfterParse=*/false));
  }

  MLIRContext context;
  std::vector<std::string> messages;
};

/// A host's rule for an operation of its own, found by its name.
struct HostWidgetRule : OpEmissionRule {
  // The rule is keyed by the operation's name as text, since `host.widget` has no C++ class and no
  // loaded dialect. That is also why its test must allow unregistered dialects before parsing.
  HostWidgetRule(MLIRContext *context)
      : OpEmissionRule("host.widget", context) {}
  LogicalResult emitStatement(Operation *op,
                              EmissionPrinter &p) const override {
    p.stream() << "// host widget\n";
    return success();
  }
};

/// A host's rule replacing one of ours.
struct HostFuncRule : OpEmissionRuleBase<func::FuncOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  LogicalResult emitStatement(func::FuncOp op,
                              EmissionPrinter &p) const override {
    p.stream() << "// host function " << op.getSymName() << "\n";
    return success();
  }
};

/// A host's spelling of one of the builtin types, replacing ours.
struct HostIntegerRule : TypeEmissionRuleBase<IntegerType> {
  // The context is not used; the parameter gives this rule the same constructor form as the other
  // host rules, which `add` creates from their types alone.
  HostIntegerRule(MLIRContext *) {}
  LogicalResult emitType(IntegerType type, Location,
                         EmissionPrinter &p) const override {
    // The width goes straight into the name: the `i32` of the port in `kModel` becomes
    // `std::int32_t`, which the test then finds inside `sc_core::sc_in<...>`, so the replaced
    // spelling also reaches template arguments.
    p.stream() << "std::int" << type.getWidth() << "_t";
    return success();
  }
};

// One piece for each host rule: the function for `HostFuncRule`, the widget for `HostWidgetRule`,
// and the port's `i32` for `HostIntegerRule`.
constexpr StringLiteral kModel = R"mlir(
  func.func private @host()
  "host.widget"() : () -> ()
  systemc.module @m (%a: !systemc.in<i32>) {}
)mlir";

TEST_F(ExportSystemCTest, HostAddsAndReplacesRules) {
  context.allowUnregisteredDialects();
  OwningOpRef<ModuleOp> module = parse(kModel);
  ASSERT_TRUE(module);

  // Without a rule for host.widget, nothing is written.
  std::string text;
  llvm::raw_string_ostream os(text);
  // The operation without a rule is the second of three, so an empty stream shows that nothing of
  // its neighbours is written before the failure is found.
  EXPECT_TRUE(failed(exportSystemC(*module, os)));
  EXPECT_EQ(os.str(), "");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "'host.widget' has no C++ emission rule");

  EmissionRuleSet rules(&context);
  populateSystemCEmissionRules(rules);
  // Added after the built-in rules, so that for `func.func` and the integer type the host's rules
  // are the ones in force.
  rules.add<HostWidgetRule, HostFuncRule, HostIntegerRule>();
  // The same stream can be used again because the failed run left it empty; the searches below see
  // only this run's text.
  ASSERT_TRUE(succeeded(exportSystemC(*module, os, rules)));
  EXPECT_NE(os.str().find("// host widget\n"), std::string::npos);
  EXPECT_NE(os.str().find("// host function host\n"), std::string::npos);
  EXPECT_NE(os.str().find("sc_core::sc_in<std::int32_t> a{\"a\"};"),
            std::string::npos);
}

/// A host's member of its own: `"host.counter"() {name = "..."}` directly in
/// a module is an `int` member named in the class like any other member.
struct HostCounterRule : OpEmissionRule {
  HostCounterRule(MLIRContext *context)
      : OpEmissionRule("host.counter", context) {}
  bool isClassMember(Operation *) const override { return true; }
  // Asks for the name under the key `op`, and `emitStatement` fetches the result by the same key.
  // The two may differ: `ticks` is asked for, but the port holds it, so the member becomes
  // `ticks_1`. The operation must carry a string attribute `name`, as the result of the lookup is
  // used without a null check.
  LogicalResult prepare(Operation *op,
                        EmissionPreparation &prep) const override {
    return prep.declareClassMemberName(
        op, op->getAttrOfType<StringAttr>("name").getValue());
  }
  LogicalResult emitStatement(Operation *op,
                              EmissionPrinter &p) const override {
    p.stream() << "int " << p.getName(op) << " = 0;\n";
    return success();
  }
};

/// The state the host's rules share in one emission.
struct HostState : EmissionState {
  Operation *counter = nullptr;
  // Raised in `prepare` and read in `emitClassPart`; both reach the same object through
  // `getState<HostState>`.
  unsigned ticks = 0;
};

/// `"host.tick"() {counter = "..."}` in a member function counts, and has the
/// constructor of its class say how many ticks there are.
struct HostTickRule : OpEmissionRule {
  HostTickRule(MLIRContext *context) : OpEmissionRule("host.tick", context) {}
  LogicalResult prepare(Operation *op,
                        EmissionPreparation &prep) const override {
    // Runs once for each tick, and for all of them before any class part is written. With two
    // ticks the count is therefore 2 by the time the constructor is emitted, and both lines read
    // `// tick 2` rather than 1 and then 2.
    ++prep.getState<HostState>().ticks;
    // The tick sits in a member function, but this asks for text in the constructor of the class
    // around it; `emitClassPart` supplies that text later.
    return prep.addClassPart(ClassPart::ConstructorStatement);
  }
  LogicalResult emitClassPart(Operation *op, ClassPart part,
                              EmissionPrinter &p) const override {
    p.stream() << "// tick " << p.getState<HostState>().ticks << "\n";
    return success();
  }
  LogicalResult emitStatement(Operation *op,
                              EmissionPrinter &p) const override {
    // The name is fixed text and fits only this test's model, where the port takes `ticks` and the
    // counter is left with `ticks_1`.
    p.stream() << "++ticks_1;\n";
    return success();
  }
};

TEST_F(ExportSystemCTest, HostMembersAndClassParts) {
  context.allowUnregisteredDialects();
  OwningOpRef<ModuleOp> module = parse(R"mlir(
    systemc.module @m (%ticks: !systemc.in<i1>) {
      "host.counter"() {name = "ticks"} : () -> ()
      %f = systemc.func {
        "host.tick"() : () -> ()
        "host.tick"() : () -> ()
      }
    }
  )mlir");
  ASSERT_TRUE(module);
  EmissionRuleSet rules(&context);
  populateSystemCEmissionRules(rules);
  rules.add<HostCounterRule, HostTickRule>();
  std::string text;
  llvm::raw_string_ostream os(text);
  ASSERT_TRUE(succeeded(exportSystemC(*module, os, rules)))
      << (messages.empty() ? "" : messages[0]);
  // The port keeps its name; the host's member gives way. The constructor
  // the module lacks is made for the parts that the ticks add, first.
  EXPECT_NE(text.find("  sc_core::sc_in<bool> ticks{\"ticks\"};\n"
                      "\n"
                      "  SC_HAS_PROCESS(m);\n"
                      "  m(sc_core::sc_module_name) {\n"
                      "    // tick 2\n"
                      "    // tick 2\n"
                      "  }\n"
                      "  int ticks_1 = 0;\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("    ++ticks_1;\n    ++ticks_1;\n"), std::string::npos)
      << text;
  // Braces with nothing between them would mean an initialiser or a body that came out empty; here
  // the port's hold its name and the constructor's hold the tick lines.
  EXPECT_EQ(text.find("{}"), std::string::npos) << text;
}

/// A host's function type: a pointer to a function, whose declarator wraps
/// the name, `void (*name)(int32_t)`.
struct HostCallbackTypeRule : TypeEmissionRuleBase<FunctionType> {
  HostCallbackTypeRule(MLIRContext *) {}
  // A type on its own is a declaration without a name: the empty string gives `void (*)(int32_t)`.
  LogicalResult emitType(FunctionType type, Location loc,
                         EmissionPrinter &p) const override {
    return emitDeclaration(type, "", loc, p);
  }
  // The name has to go inside the declarator, so type and name cannot be written one after the
  // other. For `callback` of type `(i32) -> ()` this gives `void (*callback)(int32_t)`, and what
  // follows, `{}` or ` = handler`, is left to the caller. Results of the type are not looked at:
  // it suits function types that return nothing.
  LogicalResult emitDeclaration(FunctionType type, StringRef name, Location loc,
                                EmissionPrinter &p) const override {
    p.stream() << "void (*" << name << ")(";
    llvm::interleaveComma(type.getInputs(), p.stream(),
                          [&](Type input) { (void)p.emitType(input, loc); });
    p.stream() << ')';
    return success();
  }
};

TEST_F(ExportSystemCTest, HostTypeDeclaresItsNames) {
  OwningOpRef<ModuleOp> module = parse(R"mlir(
    systemc.module @m () {
      %callback = systemc.cpp.variable : (i32) -> ()
    }
    systemc.cpp.func @f(%handler: (i32) -> (), %x: i32) {
      %copy = systemc.cpp.variable %handler : (i32) -> ()
      systemc.cpp.call_indirect %copy(%x) : (i32) -> ()
      systemc.cpp.return
    }
  )mlir");
  ASSERT_TRUE(module);
  EmissionRuleSet rules(&context);
  populateSystemCEmissionRules(rules);
  rules.add<HostCallbackTypeRule>();
  std::string text;
  llvm::raw_string_ostream os(text);
  ASSERT_TRUE(succeeded(exportSystemC(*module, os, rules)))
      << (messages.empty() ? "" : messages[0]);
  // Members, parameters and locals are declared through the type's rule.
  EXPECT_NE(text.find("  void (*callback)(int32_t){};\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("inline void f(void (*handler)(int32_t), int32_t x) {\n"
                      "  void (*copy)(int32_t) = handler;\n"),
            std::string::npos)
      << text;
}

TEST_F(ExportSystemCTest, InvalidIRIsNeverEmitted) {
  OwningOpRef<ModuleOp> module = parseInvalid();
  ASSERT_TRUE(module);
  std::string text;
  llvm::raw_string_ostream os(text);
  // The module was parsed without verification, so the export has to verify it itself. The first
  // message is the verifier's own, and the stream is untouched.
  EXPECT_TRUE(failed(exportSystemC(*module, os)));
  EXPECT_EQ(os.str(), "");
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0],
            "'systemc.signal' op 'name' attribute must not be empty");
}

TEST_F(ExportSystemCTest, LocalsNamedAfterTheParsedText) {
  // A host that parses the text itself hands the emitter what the parser
  // saw; a host that builds the IR passes a map of its own.
  llvm::SourceMgr sourceMgr;
  // The buffer refers to the literal without copying it, which is fine as a string literal lives
  // as long as the program. The source manager owns the buffer and must outlive the lookups by
  // location below.
  sourceMgr.AddNewSourceBuffer(llvm::MemoryBuffer::getMemBuffer(R"mlir(
    systemc.cpp.func private @next(i32) -> i32
    systemc.cpp.func @f(%a: i32) -> i32 {
      %first.sum = systemc.cpp.call @next(%a) : (i32) -> i32
      %0 = systemc.cpp.call @next(%a) : (i32) -> i32
      %r = emitc.add %first.sum, %0 : (i32, i32) -> i32
      systemc.cpp.return %r : i32
    }
  )mlir"),
                               llvm::SMLoc());
  Block block;
  AsmParserState state;
  ASSERT_TRUE(succeeded(
      parseAsmSourceFile(sourceMgr, &block, ParserConfig(&context), &state)));
  ValueNames names;
  collectValueNames(state, names);
  // The text at the parser's locations names the same values.
  ValueNames fromLocations;
  for (Operation &op : block)
    collectValueNames(&op, sourceMgr, fromLocations);
  // Equal sizes and a match for each entry of `names` together show that the two maps are the
  // same; the loop alone would miss extra entries in `fromLocations`.
  EXPECT_EQ(fromLocations.size(), names.size());
  for (auto [value, name] : names)
    EXPECT_EQ(fromLocations.lookup(value), name);
  // `@f` is the last operation of the block, and the second operation in its body is the call that
  // gives `%0`. A bare number is no name, so the parser's map has no entry for it and the host can
  // add its own.
  auto func = cast<systemc::FuncOp>(block.back());
  Value second = func.getBody().front().front().getNextNode()->getResult(0);
  EXPECT_FALSE(names.contains(second));
  names[second] = "second";

  OwningOpRef<ModuleOp> module = ModuleOp::create(UnknownLoc::get(&context));
  // Splicing moves the operations instead of cloning them, so the `Value` keys in `names` still
  // refer to the values being emitted. Clones would have new values that the map does not know.
  module->getBody()->getOperations().splice(module->getBody()->end(),
                                            block.getOperations());
  std::string text;
  llvm::raw_string_ostream os(text);
  ASSERT_TRUE(succeeded(exportSystemC(*module, os, &names))) << messages[0];
  // The dot in `%first.sum` cannot stand in a C++ identifier and becomes an underscore. `%r` has a
  // name too but no line of its own, as the addition is folded into the return.
  EXPECT_NE(text.find("  int32_t first_sum = next(a);\n"
                      "  int32_t second = next(a);\n"
                      "  return first_sum + second;\n"),
            std::string::npos)
      << text;
}

TEST_F(ExportSystemCTest, RenamedMembersWarnAndTheEmissionGoesOn) {
  // Built in memory: the ports have no location of their own.
  OpBuilder builder(&context);
  Location loc = FileLineColLoc::get(&context, "design.mlir", 3, 1);
  OwningOpRef<ModuleOp> module = ModuleOp::create(loc);
  builder.setInsertionPointToEnd(module->getBody());
  Type in = InputType::get(builder.getI1Type());
  auto top = SCModuleOp::create(builder, loc, builder.getStringAttr("top"),
                                builder.getStrArrayAttr({"clock", "wait"}),
                                ArrayRef<Type>{in, in});
  std::vector<std::pair<DiagnosticSeverity, Location>> where;
  // The newest handler is asked first, and returning success keeps the diagnostic from the
  // fixture's handler. This one therefore has to fill `messages` itself, and a warning is still
  // counted once.
  ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
    where.push_back({diag.getSeverity(), diag.getLocation()});
    messages.push_back(diag.str());
    return success();
  });
  std::string text;
  llvm::raw_string_ostream os(text);
  ASSERT_TRUE(succeeded(exportSystemC(*module, os)));
  // `clock` is a name of the file scope, which a member may hide, while `wait` belongs to the base
  // class and has to change. Only the C++ identifier changes: the string given to the port stays
  // `wait`.
  EXPECT_NE(text.find("  sc_core::sc_in<bool> clock{\"clock\"};\n"
                      "  sc_core::sc_in<bool> wait_1{\"wait\"};\n"),
            std::string::npos)
      << text;
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "'systemc.module' port \"wait\" is named 'wait_1' in "
                         "C++: 'wait' is a member of sc_core::sc_module");
  EXPECT_EQ(where[0].first, DiagnosticSeverity::Warning);
  // With no location for the port, the warning is placed at the module operation.
  EXPECT_EQ(where[0].second, top.getLoc());
}

TEST(CppNamesTest, ReservedAndLegalNames) {
  // Keywords, macros of the SystemC and C headers, reserved identifiers:
  // taken in every scope.
  for (StringRef name : {"class", "int", "xor_eq", "SC_METHOD", "SC_MODULE",
                         "assert", "errno", "EOF", "__x", "_Big"})
    EXPECT_TRUE(isReservedCppName(name)) << name.str();
  // What only file scope declares; a macro that expands to its own name is
  // the name it would be without it.
  for (StringRef name :
       {"clock", "time", "int32_t", "std", "sc_core", "sc_main", "main",
        "stdin", "PTHREAD_CREATE_JOINABLE"}) {
    EXPECT_FALSE(isReservedCppName(name)) << name.str();
    EXPECT_TRUE(isFileScopeCppName(name)) << name.str();
  }
  for (StringRef name : {"clk", "counter", "_small", "Stats", "sc_foo"})
    EXPECT_FALSE(isReservedCppName(name) || isFileScopeCppName(name))
        << name.str();
  for (StringRef name : {"wait", "name", "kind", "sensitive",
                         "end_of_elaboration", "start_of_simulation"})
    EXPECT_TRUE(isSCModuleMemberName(name)) << name.str();
  EXPECT_TRUE(isVerilatorModelMacro("F_OK"));
  EXPECT_FALSE(isVerilatorModelMacro("stdin"));

  llvm::BumpPtrAllocator allocator;
  llvm::StringSaver saver(allocator);
  CppNameScope file(saver);
  // The scopes form a chain from body to class to file. Being a module class makes the members of
  // `sc_module` taken here, and in the body below it as well.
  CppNameScope klass(saver, &file, /*inModuleClass=*/true);
  EXPECT_EQ(file.claim("top"), "top");
  EXPECT_EQ(file.claim("time"), "time_1");
  // A member may hide a name of the file scope, not one of its class.
  EXPECT_EQ(klass.claimExact("top"), "top");
  // An exact claim never alters the name: it returns an empty string when the name is gone, where
  // `claim` would add a number.
  EXPECT_EQ(klass.claimExact("top"), "");
  EXPECT_EQ(klass.claimExact("time"), "time");
  EXPECT_TRUE(klass.hidesFileScopeName("time"));
  // The class has not declared `wait` itself; it is hidden through the base class. With `byBase`
  // false only the class's own names count, so the answer turns to false.
  EXPECT_TRUE(klass.hidesFileScopeName("wait"));
  EXPECT_FALSE(klass.hidesFileScopeName("wait", /*byBase=*/false));
  EXPECT_EQ(klass.claim("top"), "top_1");
  EXPECT_EQ(klass.claim("wait"), "wait_1");
  // From here on, illegal names are repaired: space and dot turn into underscores, a leading digit
  // gets a `v` in front, a double underscore, reserved in C++, shrinks to one, and an empty name
  // becomes `v`.
  EXPECT_EQ(klass.claim("a b.c"), "a_b_c");
  EXPECT_EQ(klass.claim("9lives"), "v9lives");
  EXPECT_EQ(klass.claim("a__b"), "a_b");
  EXPECT_EQ(klass.claim(""), "v");
  CppNameScope body(saver, &klass);
  // Unlike a member towards the file scope, a local does not hide names of its class: `top` and
  // `top_1` are both held there, so the next free one is `top_2`.
  EXPECT_EQ(body.claim("top"), "top_2");
  EXPECT_EQ(body.claim("name"), "name_1");
  body.reserve("v1");
  // Numbering starts at 0 and steps over what is taken: `v0` is free, `v1` was reserved just
  // above, so the second call gives `v2`.
  EXPECT_EQ(body.claimNumbered("v"), "v0");
  EXPECT_EQ(body.claimNumbered("v"), "v2");
}

/// Names with what is expected of each.
using NameCases = std::initializer_list<std::pair<StringRef, StringRef>>;

TEST(CppNamesTest, WhyANameIsTaken) {
  llvm::BumpPtrAllocator allocator;
  llvm::StringSaver saver(allocator);
  CppNameScope file(saver);
  CppNameScope klass(saver, &file, /*inModuleClass=*/true);
  // The text given here becomes the end of the explanation, after the quoted name. `clk` is
  // claimed without one and gets the general wording.
  klass.reserve("top", "the class's own name");
  ASSERT_EQ(klass.claimExact("clk"), "clk");
  for (auto [name, why] :
       NameCases{{"a b", "the name is no C++ identifier"},
                 {"__x", "'__x' is reserved for the C++ implementation"},
                 {"class", "'class' is a C++ keyword"},
                 {"NULL", "'NULL' is a macro of the headers the code includes"},
                 {"wait", "'wait' is a member of sc_core::sc_module"},
                 {"top", "'top' is the class's own name"},
                 {"clk", "'clk' is the C++ name of another declaration there"},
                 {"time", ""}})
    EXPECT_EQ(klass.explainTaken(name), why) << name.str();
  // The same name explained to the class gave an empty string, since a member may hide it; at file
  // scope it collides with the headers.
  EXPECT_EQ(file.explainTaken("time"),
            "'time' is declared at file scope by the headers the code "
            "includes");
}

TEST(CppNamesTest, NamesMadeUpCaptureNoTextOfTheModel) {
  llvm::BumpPtrAllocator allocator;
  llvm::StringSaver saver(allocator);
  CppNameScope file(saver);
  CppNameScope klass(saver, &file, /*inModuleClass=*/true);
  CppNameScope body(saver, &klass);
  // Text in the body looks `limit` up: no name made up there or around it
  // is `limit`, but a name the IR gives may be.
  body.takeForMadeUpNames("limit");
  klass.takeForMadeUpNames("limit");
  CppNameScope inner(saver, &body);
  // `inner` has no mark of its own and finds the one in `body` through the chain. The class got
  // its own mark because it is the outer scope and `body` is not on its chain.
  EXPECT_EQ(inner.claim("limit", nullptr, /*madeUp=*/true), "limit_1");
  EXPECT_EQ(klass.claim("limit", nullptr, /*madeUp=*/true), "limit_1");
  EXPECT_EQ(body.claimExact("limit"), "limit");
}

TEST(CppNamesTest, IdentifiersThatTextLooksUp) {
  auto lookedUp = [](StringRef text) {
    std::vector<std::string> names;
    forEachLookedUpIdentifier(
        text, [&](StringRef name) { names.push_back(name.str()); });
    return names;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(lookedUp("limit"), Names{"limit"});
  // Names after `->`, `.` or `::` are found through what stands before them, so `c`, `e`, `f` and
  // `g` are left out, while `std` and the template argument `Pt` are reported. The letters in
  // `1.5e+3f` and `0x1Fu` are parts of numbers.
  EXPECT_EQ(lookedUp("a + b->c - d.e * ::f + std::g<Pt>(1.5e+3f, 0x1Fu)"),
            (Names{"a", "b", "d", "std", "Pt"}));
  // Nothing inside string, character or raw string literals or comments counts, nor do the
  // prefixes `u8` and `R`. The escaped quote must not end the first string, or `y` would be
  // reported.
  EXPECT_EQ(lookedUp(R"cpp(printf("%d x\" y", 'q', u8"z", R"(w)") // c
/* d */ e)cpp"),
            (Names{"printf", "e"}));
  EXPECT_EQ(lookedUp("sensitive << clock.pos();"),
            (Names{"sensitive", "clock"}));

  // Only the name a type's text begins with is wanted, past a leading `const`. Keywords give
  // nothing, and neither does a qualified name: `std::string` yields an empty result, though the
  // scan above does report `std`.
  for (auto [text, name] : NameCases{{"Pt", "Pt"},
                                     {"Pt*", "Pt"},
                                     {"const Pt &", "Pt"},
                                     {"sleep", "sleep"},
                                     {"const char", ""},
                                     {"unsigned", ""},
                                     {"std::string", ""},
                                     {"::Pt", ""},
                                     {"1", ""}})
    EXPECT_EQ(getLeadingLookedUpName(text), name) << text.str();
}

} // namespace

TEST_F(ExportSystemCTest, SplitOutputThroughTheAPI) {
  OwningOpRef<ModuleOp> module = parse(R"mlir(
    systemc.module @m () {
      %run = systemc.func {
      }
      systemc.ctor {
        systemc.method %run
      }
    }
  )mlir");
  ASSERT_TRUE(module);
  std::vector<SplitOutputFile> files;
  SplitOutputOptions options;
  options.name = "design";
  ASSERT_TRUE(succeeded(exportSplitSystemC(*module, files, options)));
  std::vector<std::string> names;
  for (const SplitOutputFile &file : files)
    names.push_back(file.name);
  // The order matters to the checks below, which take the header as the first file and the first
  // source as the second.
  EXPECT_EQ(names, (std::vector<std::string>{"design.h", "design-0.cpp",
                                             "design.cmake", "design.mk",
                                             "design.files"}));
  EXPECT_NE(files[0].text.find("  void run();\n"), std::string::npos);
  EXPECT_NE(files[1].text.find("void m::run() {"), std::string::npos);

  // A failure leaves nothing, not even what an earlier call gave.
  OwningOpRef<ModuleOp> invalid = parseInvalid();
  ASSERT_TRUE(invalid);
  EXPECT_TRUE(failed(exportSplitSystemC(*invalid, files, options)));
  EXPECT_TRUE(files.empty());
}

TEST(SplitOutputDirectoryTest, ChangedFilesReplacedAllOrNone) {
  namespace fs = llvm::sys::fs;
  llvm::SmallString<128> dir;
  ASSERT_FALSE(fs::createUniqueDirectory("split-output", dir));
  auto path = [&](StringRef name) {
    llvm::SmallString<128> result(dir);
    llvm::sys::path::append(result, name);
    return std::string(result);
  };
  // A file that cannot be read gives a marker instead of an error, so a test can also compare for
  // absence.
  auto read = [&](StringRef name) {
    auto buffer = llvm::MemoryBuffer::getFile(path(name));
    return buffer ? (*buffer)->getBuffer().str() : std::string("<none>");
  };
  // Uses EXPECT because gtest's ASSERT macros return without a value, which a lambda that returns
  // a time cannot do.
  auto mtime = [&](StringRef name) {
    fs::file_status status;
    EXPECT_FALSE(fs::status(path(name), status));
    return status.getLastModificationTime();
  };
  // Gives a file a fixed old time, so that a rewrite shows even if it happens within the clock's
  // resolution of the first write. Opening the existing file for appending leaves its text as it
  // is.
  auto age = [&](StringRef name) {
    int fd;
    ASSERT_FALSE(fs::openFileForWrite(path(name), fd, fs::CD_OpenExisting,
                                      fs::OF_Append));
    EXPECT_FALSE(fs::setLastAccessAndModificationTime(
        fd, llvm::sys::TimePoint<>(std::chrono::seconds(981173106))));
    llvm::sys::Process::SafelyCloseFileDescriptor(fd);
  };

  std::vector<SplitOutputFile> files = {{"a.h", "header\n"},
                                        {"a-0.cpp", "zero\n"},
                                        {"a-1.cpp", "one\n"},
                                        {"a.files", "a.h\na-0.cpp\na-1.cpp\n"}};
  ASSERT_FALSE(llvm::errorToBool(writeSplitOutput(files, dir)));
  EXPECT_EQ(read("a-1.cpp"), "one\n");
  for (const SplitOutputFile &file : files)
    age(file.name);

  // The same again: nothing is written. One file changed: it alone is.
  auto old = mtime("a.h");
  // Index 1 is `a-0.cpp`. The other three entries stay the same, so their files must keep the time
  // set above.
  files[1].text = "zero, changed\n";
  ASSERT_FALSE(llvm::errorToBool(writeSplitOutput(files, dir)));
  EXPECT_EQ(read("a-0.cpp"), "zero, changed\n");
  EXPECT_EQ(mtime("a.h"), old);
  EXPECT_EQ(mtime("a-1.cpp"), old);
  EXPECT_NE(mtime("a-0.cpp"), old);

  // A file that cannot be replaced fails the whole run: the file that
  // changed before it keeps its text, and nothing is left beside them.
  ASSERT_FALSE(fs::create_directory(path("a-2.cpp")));
  files[1].text = "zero, changed again\n";
  // The new entry goes after the changed `a-0.cpp` and before the list `a.files`. A directory
  // already has its name, so the failure comes when an earlier file has a new text waiting.
  files.insert(files.begin() + 3, {"a-2.cpp", "two\n"});
  llvm::Error error = writeSplitOutput(files, dir);
  EXPECT_NE(llvm::toString(std::move(error)).find("cannot replace"),
            std::string::npos);
  EXPECT_EQ(read("a-0.cpp"), "zero, changed\n");
  std::error_code ec;
  unsigned entries = 0;
  for (fs::directory_iterator it(dir, ec), end; it != end && !ec;
       it.increment(ec))
    ++entries;
  // The five are `a.h`, `a-0.cpp`, `a-1.cpp`, `a.files` and the directory `a-2.cpp`; a temporary
  // file left behind would make it more.
  EXPECT_EQ(entries, 5u);

  // A file that the earlier list named and the new output lacks goes.
  ASSERT_FALSE(fs::remove(path("a-2.cpp")));
  // Drops `a-1.cpp` and `a-2.cpp`, leaving the header, one source and the list, which is now last.
  // The `a.files` on disk still names `a-1.cpp`, and that is how the next call knows to delete it.
  files.erase(files.begin() + 2, files.begin() + 4);
  files.back().text = "a.h\na-0.cpp\n";
  ASSERT_FALSE(llvm::errorToBool(writeSplitOutput(files, dir)));
  EXPECT_EQ(read("a-1.cpp"), "<none>");
  // The text set before the failed run is still in `files[1]`, and reaches the disk only now.
  EXPECT_EQ(read("a-0.cpp"), "zero, changed again\n");
  ASSERT_FALSE(fs::remove_directories(dir));
}
