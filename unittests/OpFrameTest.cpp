//===- OpFrameTest.cpp - Properties, conversions and the name check -------===//
//
// What every operation shares: the properties record and its dictionary
// forms, inherent attribute access, adaptors, generic builders and the
// unique-name check.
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

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

namespace {

// Drives the interface that operations share without going through text: property records,
// inherent attributes, adaptors, generic builders and the unique-name check. The fixture gives
// each test a fresh context, an `SCModuleOp` to insert into and a handler that appends each
// diagnostic to `messages`. Errors raised through `emitter()`, `verify` or an adaptor end up in
// that one list, in the order they are reported. A test that compares the whole list therefore
// fixes the wording, the number and the order of its failing calls, and a call expected to succeed
// must add nothing.
class OpFrameTest : public ::testing::Test {
protected:
  // The handler only captures `this` here. `messages` is declared after `handler` and is
  // constructed later, so nothing may emit a diagnostic while the members are still being
  // initialised.
  OpFrameTest()
      : builder(&ctx), handler(&ctx, [this](Diagnostic &diag) {
          messages.push_back(diag.str());
          // Notes are attached to their diagnostic and never reach the handler by themselves.
          // Flattening them here puts each one right after its parent, and the prefix tells the
          // two apart in the expected lists.
          for (Diagnostic &note : diag.getNotes())
            messages.push_back("note: " + note.str());
        }) {
    // Operations and types can only be created once their dialect is loaded in the context, so
    // this comes before the modules are built.
    ctx.loadDialect<SystemCDialect, hw::HWDialect>();
    top = ModuleOp::create(builder.getUnknownLoc());
    module = SCModuleOp::create(builder, builder.getUnknownLoc(),
                                builder.getStringAttr("m"),
                                builder.getStrArrayAttr({}), {});
    // From here on `top` owns the new module and destroys it. Without this step the fixture would
    // have to erase it separately.
    top->getBody()->push_back(module);
    builder.setInsertionPointToEnd(&module.getBody().front());
  }

  // An `InFlightDiagnostic` reports itself when it goes away, so the callee gets a callable
  // instead of a ready diagnostic: a message exists only if the callee asks for one.
  std::function<InFlightDiagnostic()> emitter() {
    return [this] { return emitError(builder.getUnknownLoc()); };
  }

  // Inserts at the builder's position, which the constructor set to the end of the module body.
  // The final `false` leaves the `named` flag unset.
  SignalOp makeSignal(StringRef name) {
    return SignalOp::create(builder, builder.getUnknownLoc(),
                            SignalType::get(builder.getI1Type()), name, false);
  }

  // Must stay the first member. Members are destroyed in reverse order, so the IR in `top` and the
  // handler are gone before the context they refer to.
  MLIRContext ctx;
  OpBuilder builder;
  ScopedDiagnosticHandler handler;
  std::vector<std::string> messages;
  OwningOpRef<ModuleOp> top;
  // A plain handle to an operation inside `top`; it owns nothing.
  SCModuleOp module;
};

TEST_F(OpFrameTest, DictionaryConversion) {
  // One record goes through all three conversions, so the checks after them also show what the
  // failed calls left behind.
  SignalOp::Properties props;
  // Not a dictionary.
  EXPECT_TRUE(failed(SignalOp::setPropertiesFromAttr(
      props, builder.getI32IntegerAttr(1), emitter())));
  // A field of the wrong class stops the conversion.
  EXPECT_TRUE(failed(SignalOp::setPropertiesFromAttr(
      props,
      builder.getDictionaryAttr(
          builder.getNamedAttr("name", builder.getI32IntegerAttr(1))),
      emitter())));
  // A missing required field and a key that is no inherent attribute are
  // accepted here; the verifier reports the first.
  EXPECT_TRUE(succeeded(SignalOp::setPropertiesFromAttr(
      props,
      builder.getDictionaryAttr(
          {builder.getNamedAttr("named", builder.getUnitAttr()),
           builder.getNamedAttr("extra", builder.getUnitAttr())}),
      emitter())));
  // The integer offered for `name` in the second call was not stored, and the third call did not
  // supply one.
  EXPECT_FALSE(props.name);
  EXPECT_TRUE(props.named);
  // Three calls but two messages: the last one accepts the unknown key `extra` and the missing
  // `name` silently.
  EXPECT_EQ(messages,
            (std::vector<std::string>{
                "expected DictionaryAttr to set properties",
                "Invalid attribute `name` in property conversion: 1 : i32"}));

  // Back to a dictionary: only the set fields, and null for none.
  props.name = builder.getStringAttr("s");
  // The result may be a null attribute, which a plain `dyn_cast` does not accept.
  auto dict = llvm::dyn_cast_or_null<DictionaryAttr>(
      SignalOp::getPropertiesAsAttr(&ctx, props));
  ASSERT_TRUE(dict);
  // `name` and `named` make two entries. `extra` was accepted above but has no field, so it does
  // not come back.
  EXPECT_EQ(dict.size(), 2u);
  // Dictionary entries are kept sorted by name, and `name` sorts before `named` as its prefix.
  EXPECT_EQ(dict.begin()->getName(), "name");
  EXPECT_FALSE(SignalOp::getPropertiesAsAttr(&ctx, SignalOp::Properties()));
  EXPECT_FALSE(SensitiveOp::getPropertiesAsAttr(&ctx, {}));
}

// The parsed form is strict where the conversion above is lenient: a missing required key and an
// unknown key are both errors. Each of the five failing calls has one fault and adds one message,
// in the order of the list at the end.
TEST_F(OpFrameTest, StrictParsedDictionary) {
  SCModuleOp::Properties props;
  auto dict = [&](ArrayRef<NamedAttribute> entries) {
    return builder.getDictionaryAttr(entries);
  };
  NamedAttribute type = builder.getNamedAttr(
      "function_type", TypeAttr::get(builder.getFunctionType({}, {})));
  NamedAttribute names =
      builder.getNamedAttr("portNames", builder.getStrArrayAttr({}));

  EXPECT_TRUE(failed(SCModuleOp::setPropertiesFromParsedAttr(
      props, builder.getUnitAttr(), emitter())));
  EXPECT_TRUE(failed(SCModuleOp::setPropertiesFromParsedAttr(
      props, dict({names}), emitter())));
  EXPECT_TRUE(failed(
      SCModuleOp::setPropertiesFromParsedAttr(props, dict({type}), emitter())));
  // Both required keys are present, so the unknown `portId` is the only thing left to complain
  // about.
  EXPECT_TRUE(failed(SCModuleOp::setPropertiesFromParsedAttr(
      props,
      dict({type, names,
            builder.getNamedAttr("portId", builder.getIndexAttr(0))}),
      emitter())));
  // The key check passes here because `portNames` exists. The wrong class is found later, by the
  // conversion of that field.
  EXPECT_TRUE(failed(SCModuleOp::setPropertiesFromParsedAttr(
      props,
      dict({type, builder.getNamedAttr("portNames", builder.getUnitAttr())}),
      emitter())));
  // The same record still converts after five failures, and the success adds no sixth message.
  EXPECT_TRUE(succeeded(SCModuleOp::setPropertiesFromParsedAttr(
      props, dict({type, names}), emitter())));
  EXPECT_EQ(messages,
            (std::vector<std::string>{
                "expected DictionaryAttr to set properties",
                "expected key entry for function_type in DictionaryAttr to "
                "set Properties.",
                "expected key entry for portNames in DictionaryAttr to set "
                "Properties.",
                "unknown key 'portId' when parsing properties dictionary",
                "Invalid attribute `portNames` in property conversion: unit"}));
}

TEST_F(OpFrameTest, InherentAttributes) {
  SignalOp signal = makeSignal("s");
  signal.setNamed(true);
  EXPECT_EQ(signal->getInherentAttr("name"),
            std::optional<Attribute>(builder.getStringAttr("s")));
  // `std::nullopt` means that the operation has no inherent attribute of this name, as opposed to
  // a filled optional for one it knows.
  EXPECT_EQ(signal->getInherentAttr("other"), std::nullopt);

  NamedAttrList attrs;
  SignalOp::populateInherentAttrs(&ctx, signal.getProperties(), attrs);
  // The count is two because `setNamed(true)` above set the flag next to the name.
  ASSERT_EQ(attrs.getAttrs().size(), 2u);
  EXPECT_EQ(attrs.begin()->getName(), "name");

  // verifyInherentAttrs checks what is present, in field order.
  NamedAttrList bad;
  // Only `named` is given, and as an integer instead of a unit attribute. The missing `name` is
  // not this function's concern, as the empty list below shows by passing.
  bad.append("named", builder.getI32IntegerAttr(0));
  EXPECT_TRUE(
      failed(SignalOp::verifyInherentAttrs(signal->getName(), bad, emitter())));
  NamedAttrList none;
  EXPECT_TRUE(succeeded(
      SignalOp::verifyInherentAttrs(signal->getName(), none, emitter())));

  // A value of the wrong class clears the field, and the operation then
  // fails as if the attribute were missing.
  signal->setInherentAttr(builder.getStringAttr("name"),
                          builder.getI32IntegerAttr(3));
  EXPECT_FALSE(signal.getNameAttr());
  // A unit attribute means true by being present, so clearing the flag removes the attribute
  // instead of storing a false value.
  signal.setNamed(false);
  EXPECT_FALSE(signal.getNamedAttr());
  EXPECT_TRUE(failed(verify(signal)));
  // Searches instead of comparing the whole list, since the failed `verifyInherentAttrs` call has
  // already left a message of its own.
  EXPECT_NE(
      llvm::find(messages, "'systemc.signal' op requires attribute 'name'"),
      messages.end());
}

TEST_F(OpFrameTest, HashAndEquality) {
  SignalOp::Properties a, b;
  // Attributes are uniqued in the context, so equal strings are the same attribute and both
  // records hold identical handles.
  a.name = b.name = builder.getStringAttr("s");
  EXPECT_EQ(SignalOp::computePropertiesHash(a),
            SignalOp::computePropertiesHash(b));
  EXPECT_TRUE(a == b);
  b.named = builder.getUnitAttr();
  // Only equality is checked for differing records; unequal records may still share a hash.
  EXPECT_FALSE(a == b);
  EXPECT_EQ(SensitiveOp::computePropertiesHash({}),
            SensitiveOp::computePropertiesHash({}));
}

TEST_F(OpFrameTest, AdaptorVerify) {
  SignalOp::Properties props;
  // An adaptor checks operands and properties before any operation exists. Here the record still
  // lacks its required name.
  SignalOpAdaptor adaptor(ValueRange{}, nullptr, props);
  EXPECT_TRUE(failed(adaptor.verify(builder.getUnknownLoc())));
  props.name = builder.getStringAttr("s");
  // A second adaptor is built after the change, so the result does not depend on whether the first
  // one would see it.
  SignalOpAdaptor valid(ValueRange{}, nullptr, props);
  EXPECT_TRUE(succeeded(valid.verify(builder.getUnknownLoc())));
  EXPECT_EQ(messages, std::vector<std::string>{
                          "'systemc.signal' op requires attribute 'name'"});
}

TEST_F(OpFrameTest, GenericBuilders) {
  Type type = SignalType::get(builder.getI8Type());
  // Named attributes are converted into the properties.
  OperationState state(builder.getUnknownLoc(), SignalOp::getOperationName());
  // `name` is inherent and moves into the record, while `test.tag` is not and stays on the
  // operation as a discardable attribute.
  SignalOp::build(builder, state, TypeRange{type}, ValueRange{},
                  {builder.getNamedAttr("name", builder.getStringAttr("g")),
                   builder.getNamedAttr("test.tag", builder.getUnitAttr())});
  auto generic = llvm::cast<SignalOp>(builder.create(state));
  EXPECT_EQ(generic.getName(), "g");
  EXPECT_TRUE(generic->getDiscardableAttr("test.tag"));

  // A properties record is taken as it is.
  SignalOp::Properties props;
  props.name = builder.getStringAttr("p");
  props.named = builder.getUnitAttr();
  auto withProps =
      SignalOp::create(builder, builder.getUnknownLoc(), TypeRange{type},
                       ValueRange{}, props, ArrayRef<NamedAttribute>{});
  EXPECT_TRUE(withProps.getNamed());
  EXPECT_TRUE(succeeded(verify(module)));
}

TEST_F(OpFrameTest, GenericBuilderRejectsWrongAttributeClass) {
  Type type = SignalType::get(builder.getI8Type());
  // The conversion's own diagnostic is reported before the process stops.
  EXPECT_DEATH(
      {
        OperationState state(builder.getUnknownLoc(),
                             SignalOp::getOperationName());
        SignalOp::build(builder, state, TypeRange{type}, ValueRange{},
                        {builder.getNamedAttr("name", builder.getUnitAttr())});
      },
      "Property conversion failed.");
  // A death test runs its statement in a child process and matches only what that writes to
  // stderr. The fixture's handler would store the diagnostic in the child's `messages`, so a
  // handler that prints is registered on top; the newest is asked first. It vanishes with the
  // child.
  EXPECT_DEATH(
      {
        ctx.getDiagEngine().registerHandler(
            [](Diagnostic &diag) { llvm::errs() << diag.str() << "\n"; });
        OperationState state(builder.getUnknownLoc(),
                             SignalOp::getOperationName());
        SignalOp::build(builder, state, TypeRange{type}, ValueRange{},
                        {builder.getNamedAttr("name", builder.getUnitAttr())});
      },
      "Invalid attribute `name` in property conversion: unit");
}

TEST_F(OpFrameTest, UniqueNamesNeedOneRegion) {
  // A signal has no region, so the check has to give up before it looks for a body.
  auto signal = makeSignal("s");
  EXPECT_TRUE(failed(verifyUniqueNamesInRegion(
      signal, builder.getStrArrayAttr({}), [](InFlightDiagnostic &) {})));
  EXPECT_EQ(messages,
            std::vector<std::string>{"required to have exactly one region"});
}

TEST_F(OpFrameTest, UniqueNamesReportArgumentsAndFirstDeclarationClash) {
  // Argument lists longer than the block are compared over the common part.
  OwningOpRef<ModuleOp> parsed = parseSourceString<ModuleOp>(
      R"mlir(
      "systemc.module"() <{function_type = (!systemc.in<i1>, !systemc.in<i1>, !systemc.in<i1>) -> (), portNames = ["a", "a", "a"]}> ({
      ^bb0(%arg0: !systemc.in<i1>, %arg1: !systemc.in<i1>, %arg2: !systemc.in<i1>):
        %0 = systemc.signal "a" : !systemc.signal<i1>
        %1 = systemc.signal "b" : !systemc.signal<i1>
        %2 = systemc.signal "b" : !systemc.signal<i1>
      }) {sym_name = "m"} : () -> ()
      )mlir",
      ParserConfig(&ctx, /*verifyAfterParse=*/false));
  // Verification after parsing is turned off, so the duplicate names get as far as the direct call
  // below.
  ASSERT_TRUE(parsed);
  auto parsedModule = *parsed->getOps<SCModuleOp>().begin();
  unsigned calls = 0;
  // Five names meet three block arguments, so the pair of `x` at positions 3 and 4 is ignored. The
  // second and third `a` clash with the first, then the signal `a` clashes with it too. The check
  // ends there, so the repeated `b` is not reported.
  EXPECT_TRUE(failed(verifyUniqueNamesInRegion(
      parsedModule, builder.getStrArrayAttr({"a", "a", "a", "x", "x"}),
      [&](InFlightDiagnostic &diag) {
        ++calls;
        diag.attachNote() << "from the caller";
      })));
  // Two argument clashes and the first declaration clash, each with its
  // first-definition note before the caller's note.
  EXPECT_EQ(calls, 3u);
  EXPECT_EQ(messages,
            (std::vector<std::string>{
                "redefines name 'a'", "note: 'a' first defined here",
                "note: from the caller", "redefines name 'a'",
                "note: 'a' first defined here", "note: from the caller",
                "redefines name 'a'", "note: 'a' first defined here",
                "note: from the caller"}));
}

} // namespace
