//===- LowerInteropVerilated.cpp - Verilator models as C++ operations -----===//
//
// Rewrites `systemc.interop.verilated` into the C++ operations that own and
// evaluate the Verilator model of a hardware module: a member pointer set in
// the constructor and deleted in the destructor, and at the operation's place
// the port assignments, `eval()` and copies of the outputs.
//
//===----------------------------------------------------------------------===//

#include "systemc/CppNames.h"
#include "systemc/NameScopes.h"
#include "systemc/Passes.h"
#include "systemc/SystemCOps.h"
#include "systemc/VerilatorModels.h"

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
/// One operation to lower, with where it stands.
struct Instance {
  InteropVerilatedOp op;
  VerilatedInstanceSite site;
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

namespace {
/// The attributes and types that every instance's operations use, made once
/// (each is uniqued in the context, which costs a lookup every time).
struct Shared {
  explicit Shared(MLIRContext *context)
      : arrow(MemberAccessKindAttr::get(context, MemberAccessKind::arrow)),
        eval(StringAttr::get(context, "eval")),
        final(StringAttr::get(context, "final")),
        methodType(FunctionType::get(context, {}, {})),
        charPointer(emitc::PointerType::get(
            emitc::OpaqueType::get(context, "const char"))) {}

  /// The member of a port named `portName`.
  StringAttr memberName(StringAttr portName) {
    StringAttr &name = memberNames[portName];
    if (!name)
      name = StringAttr::get(portName.getContext(),
                             getVerilatorMemberName(portName.getValue()));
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
  SCModuleOp module = instance.site.module;
  Location loc = op.getLoc();
  MLIRContext *context = op.getContext();
  OpBuilder builder(context);

  auto pointerType = emitc::PointerType::get(
      emitc::OpaqueType::get(context, instance.site.className));
  FunctionType methodType = shared.methodType;
  auto memberName = [&](StringAttr portName) {
    return shared.memberName(portName);
  };

  // The member that holds the model, before the member that uses it.
  builder.setInsertionPoint(instance.site.member);
  std::string modelName =
      state.names.claim(getModelMemberName(op.getInstanceName()));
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
                                        cStringLiteral(op.getInstanceName()));
  Value created = NewOp::create(builder, loc, pointerType, name);
  state.lastCreation = AssignOp::create(builder, loc, model, created);

  // The destructor runs the model's final blocks, then deletes it.
  if (!state.destructor)
    state.destructor = module.getOrCreateDestructor();
  DestructorOp destructor = state.destructor;
  builder.setInsertionPointToEnd(&destructor.getBody().front());
  Value final = MemberAccessOp::create(builder, loc, methodType, model,
                                       shared.final, shared.arrow);
  CallIndirectOp::create(builder, loc, final);
  DeleteOp::create(builder, loc, model);

  // At the operation: drive the inputs, evaluate, copy the outputs. A member
  // access is the member itself, so each output is copied before a later
  // evaluation of the same model can change it.
  builder.setInsertionPoint(op);
  for (auto [portName, input] :
       llvm::zip(op.getInputNames().getAsRange<StringAttr>(), op.getInputs())) {
    Value port = MemberAccessOp::create(builder, loc, input.getType(), model,
                                        memberName(portName), shared.arrow);
    AssignOp::create(builder, loc, port, input);
  }
  Value eval = MemberAccessOp::create(builder, loc, methodType, model,
                                      shared.eval, shared.arrow);
  CallIndirectOp::create(builder, loc, eval);
  for (auto [portName, result] : llvm::zip(
           op.getResultNames().getAsRange<StringAttr>(), op.getResults())) {
    Value port = MemberAccessOp::create(builder, loc, result.getType(), model,
                                        memberName(portName), shared.arrow);
    std::string copyName = state.names.claim(
        getModelOutputName(op.getInstanceName(), portName.getValue()));
    Value copy =
        VariableOp::create(builder, loc, result.getType(), copyName, port);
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
  SmallVector<Instance> instances;
  bool failed = false;
  module.walk([&](InteropVerilatedOp op) {
    FailureOr<VerilatedInstanceSite> site =
        checkVerilatedInstance(op, &symbols);
    if (mlir::failed(site))
      failed = true;
    else
      instances.push_back({op, std::move(*site)});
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
    std::unique_ptr<ModuleState> &state = states[instance.site.module];
    if (!state)
      state = std::make_unique<ModuleState>(instance.site.module);
    headers[instance.site.module->getParentOp()].insert(
        StringAttr::get(module.getContext(), instance.site.className)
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
