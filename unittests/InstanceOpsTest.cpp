//===- InstanceOpsTest.cpp - Sub-module instances and port binding --------===//

#include "hw/HWDialect.h"
#include "hw/HWOpInterfaces.h"
#include "hw/HWSymbolCache.h"
#include "systemc/SystemCDialect.h"
#include "systemc/SystemCOps.h"

#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/ImplicitLocOpBuilder.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"

#include "gtest/gtest.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

using ModulePort = trelm::systemc::detail::PortInfo;

namespace {

/// Lets a `func.func` stand for a foreign module that reports its ports only
/// through the port-list interface.
struct FuncPortList
    : public hw::PortList::ExternalModel<FuncPortList, func::FuncOp> {
  // The answer is fixed and ignores the function's signature: one 4-bit output called foreign. A
  // test can thus recognise that the ports came from this model.
  SmallVector<hw::PortInfo> getPortList(Operation *op) const {
    hw::PortInfo port;
    port.name = StringAttr::get(op->getContext(), "foreign");
    port.type = IntegerType::get(op->getContext(), 4);
    port.dir = hw::ModulePort::Output;
    return {port};
  }
};

/// A builtin module holding `@Adder (a: in<i32>, sum: out<i32>)` and an empty
/// `@top` with a constructor, into which the tests build.
class InstanceOpsTest : public ::testing::Test {
protected:
  InstanceOpsTest() : builder(&ctx) {
    // The func dialect is needed only for the foreign module that one of the tests builds.
    ctx.loadDialect<SystemCDialect, hw::HWDialect, func::FuncDialect>();
    loc = builder.getUnknownLoc();
    i32 = builder.getI32Type();
    moduleOp = ModuleOp::create(loc);
    builder.setInsertionPointToEnd(moduleOp.getBody());

    // Names and types pair up by position, and the direction of a port is part of its type: a is
    // an input over i32, sum an output over i32.
    adder = SCModuleOp::create(
        builder, loc, builder.getStringAttr("Adder"),
        builder.getStrArrayAttr({"a", "sum"}),
        ArrayRef<Type>{InputType::get(i32), OutputType::get(i32)});
    top = SCModuleOp::create(builder, loc, builder.getStringAttr("top"),
                             builder.getStrArrayAttr({}), ArrayRef<Type>{});
    ctor = top.getOrCreateCtor(builder);
    // Instances and signals go into the body of top, so the builder is left there. Tests that bind
    // ports move it into the constructor's block themselves.
    builder.setInsertionPointToEnd(&top.getBody().front());

    // These repeat the ports of @Adder in the same order, so an instance typed with them verifies.
    // Port id 0 is a and port id 1 is sum.
    adderPorts = {{builder.getStringAttr("a"), InputType::get(i32)},
                  {builder.getStringAttr("sum"), OutputType::get(i32)}};
    adderType =
        ModuleType::get(&ctx, builder.getStringAttr("Adder"), adderPorts);
  }

  // ModuleOp is a plain handle that owns nothing, so the tree has to be erased by hand. This body
  // runs before the members are destroyed, while the context is still there.
  ~InstanceOpsTest() override { moduleOp->erase(); }

  FlatSymbolRefAttr ref(StringRef name) {
    return FlatSymbolRefAttr::get(&ctx, name);
  }

  /// Verifies `op` and returns the messages of the errors it reports.
  std::string verifyMessages(Operation *op) {
    std::string messages;
    ScopedDiagnosticHandler handler(&ctx, [&](Diagnostic &diag) {
      // Messages are joined without a separator, so a match with one exact text also shows that no
      // second error was reported.
      messages += diag.str();
      return success();
    });
    (void)mlir::verify(op);
    return messages;
  }

  MLIRContext ctx;
  OpBuilder builder;
  // A Location cannot be null and has no default constructor, so it needs a value before the
  // constructor body assigns one.
  Location loc = UnknownLoc::get(&ctx);
  Type i32;
  ModuleOp moduleOp;
  SCModuleOp adder, top;
  CtorOp ctor;
  SmallVector<ModulePort> adderPorts;
  ModuleType adderType;
};

// Seven builder calls describe the same instance in different ways and must give the same name,
// reference and type.
TEST_F(InstanceOpsTest, InstanceBuildersAgree) {
  StringAttr name = builder.getStringAttr("inst");
  SmallVector<InstanceDeclOp> ops = {
      InstanceDeclOp::create(builder, loc, name, ref("Adder"), adderPorts),
      InstanceDeclOp::create(builder, loc, adderType, name, ref("Adder")),
      InstanceDeclOp::create(builder, loc, TypeRange{adderType}, name,
                             ref("Adder")),
      InstanceDeclOp::create(builder, loc, adderType, "inst", "Adder"),
      InstanceDeclOp::create(builder, loc, TypeRange{adderType}, "inst",
                             "Adder"),
      InstanceDeclOp::create(
          builder, loc, TypeRange{adderType}, ValueRange{},
          ArrayRef<NamedAttribute>{
              builder.getNamedAttr("moduleName", ref("Adder")),
              builder.getNamedAttr("name", name)}),
  };
  // This builder carries its own location and starts at the insertion point of the one it is made
  // from, so the call below passes no location.
  ImplicitLocOpBuilder implicit(loc, builder);
  ops.push_back(
      InstanceDeclOp::create(implicit, name, ref("Adder"), adderPorts));

  for (InstanceDeclOp op : ops) {
    EXPECT_EQ(op.getType(), adderType);
    EXPECT_EQ(op.getNameAttr(), name);
    EXPECT_EQ(op.getModuleNameAttr(), ref("Adder"));
    EXPECT_EQ(op.getModuleName(), "Adder");
    // The generic form receives its names as ordinary attributes. An empty discardable dictionary
    // shows that they moved into the properties and that no copy stayed behind.
    EXPECT_EQ(op->getDiscardableAttrDictionary().size(), 0u);
    op->erase();
  }

  // The port-list builder names the type after the root of the reference.
  auto op = InstanceDeclOp::create(builder, loc, name, ref("Adder"),
                                   ArrayRef<ModulePort>{});
  // The ports of @Adder are not looked up: the type takes the name from the reference and exactly
  // the empty list it was given.
  EXPECT_EQ(op.getType().getModuleName(), builder.getStringAttr("Adder"));
  EXPECT_TRUE(op.getType().getPorts().empty());
  op->erase();
}

TEST_F(InstanceOpsTest, BuiltInstanceVerifiesAndSettersStore) {
  auto inst = InstanceDeclOp::create(
      builder, loc, builder.getStringAttr("inst"), ref("Adder"), adderPorts);
  // Success here shows that the error further down is due to the new module name alone.
  EXPECT_TRUE(succeeded(mlir::verify(moduleOp)));

  // The setters store the text without looking anything up, so @Missing is accepted until the
  // module is verified.
  inst.setName("other");
  inst.setModuleName("Missing");
  EXPECT_EQ(inst.getNameAttr(), builder.getStringAttr("other"));
  EXPECT_EQ(inst.getModuleNameAttr(), ref("Missing"));
  EXPECT_EQ(verifyMessages(moduleOp),
            "cannot find module definition 'Missing'");
}

TEST_F(InstanceOpsTest, InstanceGraphInterface) {
  auto inst = InstanceDeclOp::create(builder, loc, builder.getStringAttr("i"),
                                     ref("Adder"), adderPorts);
  auto iface = llvm::cast<igraph::InstanceOpInterface>(inst.getOperation());
  EXPECT_EQ(iface.getInstanceName(), "i");
  EXPECT_EQ(iface.getInstanceNameAttr(), builder.getStringAttr("i"));
  // The interface speaks of several modules, so even a single reference comes back as a list.
  SmallVector<StringRef, 1> names = iface.getReferencedModuleNames();
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0], "Adder");
  ArrayAttr namesAttr = iface.getReferencedModuleNamesAttr();
  ASSERT_EQ(namesAttr.size(), 1u);
  // The entries are plain strings, not symbol references, although the instance stores a
  // reference.
  EXPECT_EQ(namesAttr[0], builder.getStringAttr("Adder"));
}

TEST_F(InstanceOpsTest, PortListComesFromTheReferencedModule) {
  // A systemc.module answers with its own port records.
  auto inst = InstanceDeclOp::create(builder, loc, builder.getStringAttr("i"),
                                     ref("Adder"), adderPorts);
  SmallVector<hw::PortInfo> ports = inst.getPortList();
  ASSERT_EQ(ports.size(), 2u);
  EXPECT_EQ(ports[0].name, builder.getStringAttr("a"));
  // The channel type is taken apart: an input over i32 is reported as the type i32 with the
  // direction Input.
  EXPECT_EQ(ports[0].type, i32);
  EXPECT_EQ(ports[0].dir, hw::ModulePort::Input);
  EXPECT_EQ(ports[1].name, builder.getStringAttr("sum"));
  EXPECT_EQ(ports[1].type, i32);
  EXPECT_EQ(ports[1].dir, hw::ModulePort::Output);

  // Any other module answers through the port-list interface.
  OpBuilder outer = OpBuilder::atBlockEnd(moduleOp.getBody());
  // The function is added beside @Adder in the builtin module, since that is where module names
  // are looked up.
  auto foreign = func::FuncOp::create(outer, loc, "Foreign",
                                      outer.getFunctionType({}, {}));
  foreign.setPrivate();
  inst.setModuleName("Foreign");
  // The name resolves, but func.func does not implement the port-list interface yet, so the list
  // is empty and nothing fails.
  EXPECT_TRUE(inst.getPortList().empty());
  // The model is attached to the operation as registered in this context. Each test has a context
  // of its own, so other tests do not see it.
  func::FuncOp::attachInterface<FuncPortList>(ctx);
  ports = inst.getPortList();
  ASSERT_EQ(ports.size(), 1u);
  EXPECT_EQ(ports[0].name, builder.getStringAttr("foreign"));
  EXPECT_EQ(ports[0].dir, hw::ModulePort::Output);

  inst.setModuleName("Missing");
  // A name that cannot be resolved gives an empty list too, so a caller cannot tell it from a
  // module without ports.
  EXPECT_TRUE(inst.getPortList().empty());
}

// The cache is asked first, then the symbol table of the enclosing builtin module; the answer is
// null when neither knows the name.
TEST_F(InstanceOpsTest, ReferencedModuleCached) {
  auto inst = InstanceDeclOp::create(builder, loc, builder.getStringAttr("i"),
                                     ref("Adder"), adderPorts);
  EXPECT_EQ(inst.getReferencedModuleCached(nullptr), adder.getOperation());

  // A cache that knows the name answers, whatever the symbol table holds.
  hw::HWSymbolCache cache;
  // The cache maps Adder to top, unlike the symbol table, so the result tells which of the two
  // gave the answer.
  cache.addDefinition(builder.getStringAttr("Adder"), top);
  // Freezing ends the filling of a cache; both caches in this test are frozen before they are
  // queried.
  cache.freeze();
  EXPECT_EQ(inst.getReferencedModuleCached(&cache), top.getOperation());

  // A cache without the name leaves the lookup to the symbol table.
  hw::HWSymbolCache empty;
  empty.freeze();
  EXPECT_EQ(inst.getReferencedModuleCached(&empty), adder.getOperation());

  inst.setModuleName("Missing");
  EXPECT_EQ(inst.getReferencedModuleCached(&empty), nullptr);
  EXPECT_EQ(inst.getReferencedModuleCached(nullptr), nullptr);

  // Outside a builtin module there is no symbol table to fall back on.
  top->remove();
  // remove() detaches top without destroying it, so the handles to top and to the instance inside
  // it stay valid.
  inst.setModuleName("Adder");
  EXPECT_EQ(inst.getReferencedModuleCached(nullptr), nullptr);
  EXPECT_EQ(inst.getReferencedModuleCached(&cache), top.getOperation());
  // A detached operation has no owner. Putting top back lets the fixture's destructor free it
  // along with the builtin module.
  builder.setInsertionPointToEnd(moduleOp.getBody());
  builder.insert(top);
}

// The printer asks invalid operations for result names before it falls back
// to the generic form.
TEST_F(InstanceOpsTest, InvalidInstancePrintsGeneric) {
  // Going through a raw OperationState avoids the typed builders, which would supply the result
  // type and the module name.
  OperationState state(loc, InstanceDeclOp::getOperationName());
  // Only the name is set. The module reference stays null and no result type is added, so the
  // operation is invalid.
  state.getOrAddProperties<InstanceDeclOp::Properties>().name =
      builder.getStringAttr("i");
  Operation *op = builder.create(state);
  std::string text;
  llvm::raw_string_ostream os(text);
  op->print(os);
  EXPECT_EQ(text, "\"systemc.instance.decl\"() <{name = \"i\"}> : () -> ()");
  op->erase();
}

TEST_F(InstanceOpsTest, BindPortBuildersAgree) {
  auto inst = InstanceDeclOp::create(builder, loc, builder.getStringAttr("i"),
                                     ref("Adder"), adderPorts);
  auto sig = SignalOp::create(builder, loc, SignalType::get(i32), "s");
  // Bindings go into the constructor, whose block may use the instance and the signal because both
  // are defined in the surrounding body of top.
  builder.setInsertionPointToEnd(&ctor.getBody().front());

  IntegerAttr one = builder.getIndexAttr(1);
  // Index attributes hold 64-bit values, and comparing two APInts requires equal widths, so the
  // width must be 64 here.
  APInt oneValue(64, 1);
  SmallVector<BindPortOp> ops = {
      BindPortOp::create(builder, loc, inst, one, sig),
      BindPortOp::create(builder, loc, TypeRange{}, inst, one, sig),
      BindPortOp::create(builder, loc, inst, oneValue, sig),
      BindPortOp::create(builder, loc, TypeRange{}, inst, oneValue, sig),
      BindPortOp::create(
          builder, loc, TypeRange{}, ValueRange{inst, sig},
          ArrayRef<NamedAttribute>{builder.getNamedAttr("portId", one)}),
  };
  for (BindPortOp op : ops) {
    EXPECT_EQ(op.getInstance(), inst.getResult());
    EXPECT_EQ(op.getChannel(), sig.getResult());
    EXPECT_EQ(op.getPortIdAttr(), one);
    EXPECT_EQ(op.getPortId(), oneValue);
    // The id counts ports from zero, so 1 selects the second port.
    EXPECT_EQ(op.getPortName(), "sum");
  }
  // Five bindings of the same port to the same signal pass, so repeated bindings are not rejected.
  EXPECT_TRUE(succeeded(mlir::verify(moduleOp)));

  ops[0].setPortId(APInt(64, 0));
  EXPECT_EQ(ops[0].getPortIdAttr(), builder.getIndexAttr(0));
  // The name is derived from the id at the time of the call, so it follows the change from 1 to 0.
  EXPECT_EQ(ops[0].getPortName(), "a");
}

// The builder accepts an id beyond the port list and leaves the error to the verifier. The name
// accessor and the printer can run before that and so must cope with such an id.
TEST_F(InstanceOpsTest, OutOfRangePortIsHarmless) {
  auto inst = InstanceDeclOp::create(builder, loc, builder.getStringAttr("i"),
                                     ref("Adder"), adderPorts);
  auto sig = SignalOp::create(builder, loc, SignalType::get(i32), "s");
  builder.setInsertionPointToEnd(&ctor.getBody().front());
  auto bind = BindPortOp::create(builder, loc, inst, APInt(64, 5), sig);

  EXPECT_EQ(bind.getPortName(), "");
  EXPECT_EQ(verifyMessages(bind),
            "'systemc.instance.bind_port' op port #5 does not exist, there "
            "are only 2 ports");

  std::string text;
  llvm::raw_string_ostream os(text);
  // Normally the printer verifies first and turns to the generic form for an invalid operation.
  // Promising that it is verified makes the operation's own printer run on the bad id.
  bind->print(os, OpPrintingFlags().assumeVerified());
  // With no port name to show, that printer writes the operands and the raw properties. The
  // generic form would have a quotation mark between the name and the parenthesis, so this text
  // tells the two apart.
  EXPECT_NE(text.find("systemc.instance.bind_port(%"), std::string::npos)
      << text;
  EXPECT_NE(text.find("<{portId = 5 : index}>"), std::string::npos) << text;

  // A missing id is treated like one that is out of range.
  bind.getProperties().portId = {};
  EXPECT_EQ(bind.getPortName(), "");
}

TEST_F(InstanceOpsTest, BindingCompatibility) {
  // One port of each kind, and one of a type that carries nothing.
  Type in = InputType::get(i32), out = OutputType::get(i32),
       inout = InOutType::get(i32), signal = SignalType::get(i32);
  StringRef names[] = {"in", "out", "inout", "signal", "raw"};
  Type types[] = {in, out, inout, signal, i32};
  SmallVector<ModulePort> ports;
  for (auto [name, type] : llvm::zip(names, types))
    ports.push_back({builder.getStringAttr(name), type});
  // No module is called Any. The bindings take their ports from the type of the instance, and only
  // they are verified here, so the reference is never resolved.
  auto inst = InstanceDeclOp::create(builder, loc, builder.getStringAttr("i"),
                                     ref("Any"), ports);

  // Channels of each kind: the constructor's block holds them as arguments.
  Block &body = ctor.getBody().front();
  SmallVector<Value> channels;
  for (Type type : {in, out, inout, signal})
    channels.push_back(body.addArgument(type, loc));
  builder.setInsertionPointToEnd(&body);

  const char *ok = "";
  // Only two opposite one-way ends clash: an in port with an out channel (row 0, column 1), or the
  // reverse (row 1, column 0). An inout or a signal on either side fits both directions.
  const char *dir = "port direction mismatch";
  // The port raw is a bare i32 and not a channel over i32, so it fails against each of the four
  // channels even though they carry i32.
  const char *base = "base type mismatch";
  // Rows: port kinds in the order above; columns: in, out, inout, signal.
  // clang-format off
  const char *expected[5][4] = {
      {ok,   dir,  ok,   ok},
      {dir,  ok,   ok,   ok},
      {ok,   ok,   ok,   ok},
      {ok,   ok,   ok,   ok},
      {base, base, base, base},
  };
  // clang-format on
  for (unsigned port = 0; port < 5; ++port) {
    for (unsigned channel = 0; channel < 4; ++channel) {
      auto bind = BindPortOp::create(builder, loc, inst, APInt(64, port),
                                     channels[channel]);
      std::string messages = verifyMessages(bind);
      // A string is used so that the test for emptiness and the concatenation below work on text,
      // not on a pointer.
      std::string want = expected[port][channel];
      // For a failing pair only the end of the message, which gives the reason, is compared. Port
      // and channel numbers are added to the output because the loop runs through 20 pairs.
      if (want.empty())
        EXPECT_EQ(messages, "") << "port " << port << ", channel " << channel;
      else
        EXPECT_NE(messages.find(" channel due to " + want), std::string::npos)
            << "port " << port << ", channel " << channel << ": " << messages;
      // Removing the binding keeps the constructor down to one binding at a time.
      bind->erase();
    }
  }
}

// Properties read from parsed text are converted strictly, and an unknown key is an error. The
// ordinary conversion at the end accepts the same dictionary.
TEST_F(InstanceOpsTest, StrictParsedProperties) {
  BindPortOp::Properties props;
  // The conversion gets a callback, so a diagnostic comes into being only when something fails.
  auto emitError = [&]() { return mlir::emitError(loc); };
  // Runs the strict conversion, which has to fail, and hands back the text of its diagnostic.
  // Should several be reported, the last one is kept.
  auto check = [&](Attribute attr) {
    std::string message;
    ScopedDiagnosticHandler handler(&ctx, [&](Diagnostic &diag) {
      message = diag.str();
      return success();
    });
    EXPECT_TRUE(failed(
        BindPortOp::setPropertiesFromParsedAttr(props, attr, emitError)));
    return message;
  };

  NamedAttribute portId =
      builder.getNamedAttr("portId", builder.getIndexAttr(0));
  NamedAttribute extra = builder.getNamedAttr("extra", builder.getUnitAttr());
  NamedAttribute wrong =
      builder.getNamedAttr("portId", builder.getStringAttr("0"));
  // The cases go from the outside in: no dictionary at all, a missing key, a key with a value of
  // the wrong type, and finally a valid entry beside an unknown one.
  EXPECT_EQ(check(builder.getUnitAttr()),
            "expected DictionaryAttr to set properties");
  EXPECT_EQ(check(builder.getDictionaryAttr({})),
            "expected key entry for portId in DictionaryAttr to set "
            "Properties.");
  EXPECT_EQ(check(builder.getDictionaryAttr({wrong})),
            "Invalid attribute `portId` in property conversion: \"0\"");
  // The key is named by its text.
  EXPECT_EQ(check(builder.getDictionaryAttr({portId, extra})),
            "unknown key 'extra' when parsing properties dictionary");
  // The lenient conversion takes what it knows and ignores the rest.
  EXPECT_TRUE(succeeded(BindPortOp::setPropertiesFromAttr(
      props, builder.getDictionaryAttr({portId, extra}), emitError)));
  EXPECT_EQ(props.portId, builder.getIndexAttr(0));
}

} // namespace
