//===- LowerInteropVerilated.cpp - Verilator models as C++ operations -----===//
//
// Rewrites `systemc.interop.verilated` into the C++ operations that own and
// evaluate the Verilator model of a hardware module: a member pointer set in
// the constructor and deleted in the destructor, and at the operation's place
// the port assignments, `eval()` and the outputs, with the conversions and
// word copies of `VerilatorModels.h` where a port needs them: an output that
// a write to a channel takes is the model's member there, the others are
// copied.
//
//===----------------------------------------------------------------------===//

#include "systemc/CppNames.h"
#include "systemc/NameScopes.h"
#include "systemc/Passes.h"
#include "systemc/SystemCOps.h"
#include "systemc/VerilatorWrapper.h"

#include "hw/HWTypes.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/SymbolTable.h"
#include "llvm/ADT/MapVector.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/StringSet.h"

namespace trelm {
namespace systemc {
#define GEN_PASS_DEF_LOWERINTEROPVERILATED
#include "systemc/Passes.h.inc"
} // namespace systemc
} // namespace trelm

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

namespace {
/// One operation to lower, with the wrapper it becomes.
struct Instance {
  InteropVerilatedOp op;
  VerilatorWrapper wrapper;
};
} // namespace

//===----------------------------------------------------------------------===//
// Rewriting
//===----------------------------------------------------------------------===//

namespace {
/// Hands out names that no declaration of one module uses.
class ModuleNames {
public:
  explicit ModuleNames(SCModuleOp module) {
    for (Attribute name : module.getPortNames())
      if (auto str = llvm::dyn_cast<StringAttr>(name))
        taken.insert(str.getValue());
    // Every name declared anywhere in the module is avoided, whatever its
    // scope: the member variable is in scope everywhere, and a copy of an
    // output then cannot hide a name either.
    walkNameDeclarations(module, /*rootIsMember=*/false,
                         [&](const NameDeclaration &decl) {
                           taken.insert(decl.name.getValue());
                           return true;
                         });
  }

  /// `base`, or `base` with the first numeric suffix that is free.
  std::string claim(const std::string &base) {
    std::string name = base;
    // The search for a base goes on where it last stopped: what it passed
    // is taken for good.
    unsigned &next = nextSuffix[base];
    for (next = std::max(next, 1u); taken.contains(name); ++next)
      name = base + "_" + std::to_string(next);
    taken.insert(name);
    return name;
  }

private:
  llvm::StringSet<> taken;
  llvm::StringMap<unsigned> nextSuffix;
};

/// Per module: the names in use and where the constructor's model creations
/// end, so that models are created in the order of their operations.
struct ModuleState {
  explicit ModuleState(SCModuleOp module) : names(module) {}
  ModuleNames names;
  Operation *lastCreation = nullptr;
  /// Found or made once: looking for them walks the module.
  CtorOp ctor;
  DestructorOp destructor;
};
} // namespace

/// `text` as a C++ string literal.
static std::string cStringLiteral(StringRef text) {
  std::string out;
  llvm::raw_string_ostream os(out);
  writeStringLiteral(os, text);
  return out;
}

/// The model's member for a port of more than 64 bits, a `VlWide<W>`.
static Value accessWidePort(OpBuilder &builder, Location loc, Value model,
                            StringAttr member, unsigned width) {
  auto type = emitc::OpaqueType::get(builder.getContext(),
                                     getVerilatorPortTypeName(width));
  return MemberAccessOp::create(builder, loc, type, model, member,
                                MemberAccessKind::arrow);
}

/// Word `word` of a port held in words, as an lvalue.
static Value accessWord(OpBuilder &builder, Location loc, Value port,
                        unsigned word) {
  auto wordType = builder.getIntegerType(kVerilatorWordBits, false);
  Value index = emitc::ConstantOp::create(builder, loc, builder.getI32Type(),
                                          builder.getI32IntegerAttr(word));
  return emitc::SubscriptOp::create(
      builder, loc, emitc::LValueType::get(wordType), port, ValueRange{index});
}

/// A port of more than 64 bits passes through an `sc_bv` of its width, whose
/// 32-bit words, least significant first, are the model's words: the
/// conversion to it keeps the value's bits and clears those above the width.
static BitVectorType getWordsType(IntegerType type) {
  return BitVectorType::get(type.getContext(), type.getWidth());
}

/// Writes `input` into the model's words, one at a time: `bits.get_word(i)`
/// of a copy of the input as an `sc_bv`.
static void lowerWideInput(OpBuilder &builder, Location loc, Value model,
                           StringAttr member, Value value,
                           const VerilatorPort &input, StringRef bitsName) {
  BitVectorType wordsType = getWordsType(input.type);
  Value bits =
      VariableOp::create(builder, loc, wordsType, bitsName,
                         ConvertOp::create(builder, loc, wordsType, value));
  auto wordType = builder.getIntegerType(kVerilatorWordBits, false);
  Value getWord = MemberAccessOp::create(
      builder, loc, builder.getFunctionType({builder.getI32Type()}, {wordType}),
      bits, "get_word", MemberAccessKind::dot);
  Value port = accessWidePort(builder, loc, model, member, input.getWidth());
  input.forEachWord([&](const VerilatorWord &word) {
    Value index =
        emitc::ConstantOp::create(builder, loc, builder.getI32Type(),
                                  builder.getI32IntegerAttr(word.index));
    Value part =
        CallIndirectOp::create(builder, loc, getWord, index).getResult(0);
    emitc::AssignOp::create(builder, loc,
                            accessWord(builder, loc, port, word.index), part);
  });
}

/// Reads the model's words into an `sc_bv` of the port's width, one at a
/// time (`bits.set_word(i, ...)`), and yields it converted to the port's
/// type: a signed value is sign-extended from its top bit.
static Value lowerWideOutput(OpBuilder &builder, Location loc, Value model,
                             StringAttr member, const VerilatorPort &output,
                             StringRef bitsName) {
  BitVectorType wordsType = getWordsType(output.type);
  Value bits = VariableOp::create(builder, loc, wordsType, bitsName, Value());
  auto wordType = builder.getIntegerType(kVerilatorWordBits, false);
  Value setWord = MemberAccessOp::create(
      builder, loc,
      builder.getFunctionType({builder.getI32Type(), wordType}, {}), bits,
      "set_word", MemberAccessKind::dot);
  Value port = accessWidePort(builder, loc, model, member, output.getWidth());
  output.forEachWord([&](const VerilatorWord &word) {
    Value value = emitc::LoadOp::create(
        builder, loc, wordType, accessWord(builder, loc, port, word.index));
    Value index =
        emitc::ConstantOp::create(builder, loc, builder.getI32Type(),
                                  builder.getI32IntegerAttr(word.index));
    CallIndirectOp::create(builder, loc, setWord, ValueRange{index, value});
  });
  return ConvertOp::create(builder, loc, output.type, bits);
}

namespace {
/// The attributes and types that every instance's operations use, made once
/// (each is uniqued in the context, which costs a lookup every time).
struct Shared {
  explicit Shared(MLIRContext *context)
      : arrow(MemberAccessKindAttr::get(context, MemberAccessKind::arrow)),
        eval(StringAttr::get(context, VerilatorWrapper::kEval)),
        final(StringAttr::get(context, VerilatorWrapper::kFinal)),
        methodType(FunctionType::get(context, {}, {})),
        charPointer(emitc::PointerType::get(
            emitc::OpaqueType::get(context, "const char"))) {}

  /// The member of a port named `portName`, which Verilator names
  /// `member`.
  StringAttr memberName(StringAttr portName, StringRef member) {
    StringAttr &name = memberNames[portName];
    if (!name)
      name = StringAttr::get(portName.getContext(), member);
    return name;
  }

  MemberAccessKindAttr arrow;
  StringAttr eval, final;
  FunctionType methodType;
  emitc::PointerType charPointer;
  llvm::DenseMap<StringAttr, StringAttr> memberNames;
};
} // namespace

static void lowerInstance(const Instance &instance, ModuleState &state,
                          Shared &shared) {
  InteropVerilatedOp op = instance.op;
  const VerilatorWrapper &wrapper = instance.wrapper;
  SCModuleOp module = wrapper.site.module;
  Location loc = op.getLoc();
  MLIRContext *context = op.getContext();
  OpBuilder builder(context);

  auto pointerType = emitc::PointerType::get(
      emitc::OpaqueType::get(context, wrapper.site.className));
  FunctionType methodType = shared.methodType;
  auto memberName = [&](const VerilatorPort &port) {
    return shared.memberName(port.name, port.member);
  };

  // The member that holds the model, before the member that uses it.
  builder.setInsertionPoint(wrapper.site.member);
  std::string modelName = state.names.claim(wrapper.modelMember);
  Value model =
      VariableOp::create(builder, loc, pointerType, modelName, Value())
          .getResult();

  // The constructor creates the model, named after the instance so that the
  // model's own messages (`%m`) tell the models apart.
  if (!state.ctor)
    state.ctor = module.getOrCreateCtor(builder);
  CtorOp ctor = state.ctor;
  if (state.lastCreation)
    builder.setInsertionPointAfter(state.lastCreation);
  else
    builder.setInsertionPointToStart(&ctor.getBody().front());
  Value name = emitc::LiteralOp::create(builder, loc, shared.charPointer,
                                        cStringLiteral(wrapper.instanceName));
  Value created = NewOp::create(builder, loc, pointerType, name);
  state.lastCreation = AssignOp::create(builder, loc, model, created);
  // Into the trace files that take the models' signals, as the emitter
  // traces the instance's model.
  for (auto file : module->getParentOfType<ModuleOp>().getOps<TraceFileOp>())
    if (file.getVerilatedFileName())
      state.lastCreation = TraceVerilatedOp::create(
          builder, loc, FlatSymbolRefAttr::get(file.getSymNameAttr()), model);

  // The destructor runs the model's final blocks, then deletes it.
  if (!state.destructor)
    state.destructor = module.getOrCreateDestructor();
  DestructorOp destructor = state.destructor;
  builder.setInsertionPointToEnd(&destructor.getBody().front());
  Value final = MemberAccessOp::create(builder, loc, methodType, model,
                                       shared.final, shared.arrow);
  CallIndirectOp::create(builder, loc, final);
  DeleteOp::create(builder, loc, model);

  // At the operation: drive the inputs, evaluate, read the outputs. A member
  // access is the member itself, so an output is copied before a later
  // evaluation of the same model can change it, unless nothing can come
  // between the evaluation and its one use.
  builder.setInsertionPoint(op);
  for (auto [input, operand] : llvm::zip(wrapper.inputs, op.getInputs())) {
    // The operand as it is now: the output of an instance lowered before is
    // its copy by now.
    if (input.copy == VerilatorPortCopy::Words) {
      lowerWideInput(builder, loc, model, memberName(input), operand, input,
                     state.names.claim(input.wordsName));
      continue;
    }
    // A signed value goes in as the unsigned number of its bits.
    Value value = operand;
    if (input.copy == VerilatorPortCopy::Converted)
      value = ConvertOp::create(builder, loc, input.held, operand);
    Value port = MemberAccessOp::create(builder, loc, value.getType(), model,
                                        memberName(input), shared.arrow);
    AssignOp::create(builder, loc, port, value);
  }
  Value eval = MemberAccessOp::create(builder, loc, methodType, model,
                                      shared.eval, shared.arrow);
  CallIndirectOp::create(builder, loc, eval);
  for (const VerilatorPort &output : wrapper.outputs) {
    Value result = output.value;
    if (result.use_empty())
      continue;
    Value value;
    switch (output.copy) {
    case VerilatorPortCopy::InPlace:
      // A plain integer, used once by a write before anything evaluates
      // the model again: the member itself.
      value = MemberAccessOp::create(builder, loc, result.getType(), model,
                                     memberName(output), shared.arrow);
      result.replaceAllUsesWith(value);
      continue;
    case VerilatorPortCopy::Words:
      value = lowerWideOutput(builder, loc, model, memberName(output), output,
                              state.names.claim(output.wordsName));
      break;
    case VerilatorPortCopy::Plain:
      value = MemberAccessOp::create(builder, loc, result.getType(), model,
                                     memberName(output), shared.arrow);
      break;
    case VerilatorPortCopy::Converted:
      // The unsigned number of a signed output's bits is read as the value
      // of its type.
      value = MemberAccessOp::create(builder, loc, output.held, model,
                                     memberName(output), shared.arrow);
      value = ConvertOp::create(builder, loc, output.type, value);
      break;
    }
    Value copy = VariableOp::create(builder, loc, result.getType(),
                                    state.names.claim(output.copyName), value);
    result.replaceAllUsesWith(copy);
  }
  op.erase();
}

/// Adds `#include "VM.h"` for each model class, once, before the first
/// `systemc.module` of the builtin module that holds the instances.
static void addIncludes(
    const llvm::MapVector<Operation *, llvm::SetVector<StringRef>> &headers) {
  for (auto &[container, classes] : headers) {
    Block &block = container->getRegion(0).front();
    llvm::StringSet<> present;
    for (auto include : block.getOps<emitc::IncludeOp>())
      if (!include.getIsStandardInclude())
        present.insert(include.getInclude());

    Operation *firstModule = nullptr;
    for (Operation &op : block)
      if (llvm::isa<SCModuleOp>(op)) {
        firstModule = &op;
        break;
      }
    auto builder = OpBuilder::atBlockBegin(&block);
    builder.setInsertionPoint(firstModule);
    for (StringRef className : classes) {
      std::string header = (className + ".h").str();
      if (present.insert(header).second)
        emitc::IncludeOp::create(builder, firstModule->getLoc(), header,
                                 /*is_standard_include=*/false);
    }
  }
}

LogicalResult trelm::systemc::lowerInteropVerilated(ModuleOp module) {
  // Everything is checked before anything changes, so that a failure leaves
  // the module as it was and every bad instance is reported.
  SymbolTableCollection symbols;
  std::vector<Instance> instances;
  bool failed = false;
  module.walk([&](InteropVerilatedOp op) {
    FailureOr<VerilatorWrapper> wrapper = VerilatorWrapper::build(op, &symbols);
    if (mlir::failed(wrapper))
      failed = true;
    else
      instances.push_back({op, std::move(*wrapper)});
  });
  if (failed)
    return failure();
  if (instances.empty())
    return success();

  // The lowered form holds EmitC types and operations. A pass declares the
  // dialect as a dependency, so this finds it loaded; a direct caller's
  // context may not have it yet.
  module.getContext()->getOrLoadDialect<emitc::EmitCDialect>();

  // The class names live in the context, so the includes can name them
  // after the operations are gone.
  llvm::MapVector<Operation *, llvm::SetVector<StringRef>> headers;
  llvm::DenseMap<Operation *, std::unique_ptr<ModuleState>> states;
  Shared shared(module.getContext());
  for (const Instance &instance : instances) {
    std::unique_ptr<ModuleState> &state = states[instance.wrapper.site.module];
    if (!state)
      state = std::make_unique<ModuleState>(instance.wrapper.site.module);
    headers[instance.wrapper.site.module->getParentOp()].insert(
        StringAttr::get(module.getContext(), instance.wrapper.site.className)
            .getValue());
    lowerInstance(instance, *state, shared);
  }

  addIncludes(headers);
  return success();
}

//===----------------------------------------------------------------------===//
// The pass
//===----------------------------------------------------------------------===//

namespace {
struct LowerInteropVerilatedPass
    : trelm::systemc::impl::LowerInteropVerilatedBase<
          LowerInteropVerilatedPass> {
  void runOnOperation() override {
    if (mlir::failed(lowerInteropVerilated(getOperation())))
      signalPassFailure();
  }
};
} // namespace
