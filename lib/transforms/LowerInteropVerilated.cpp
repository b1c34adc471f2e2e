//===- LowerInteropVerilated.cpp - Verilator models as C++ operations -----===//
//
// Rewrites `systemc.interop.verilated` into the C++ operations that own and
// evaluate the Verilator model of a hardware module: a member pointer set in
// the constructor and deleted in the destructor, and at the operation's place
// the port assignments, `eval()` and copies of the outputs.
//
//===----------------------------------------------------------------------===//

#include "systemc/CppSyntax.h"
#include "systemc/NameScopes.h"
#include "systemc/Passes.h"
#include "systemc/SystemCOps.h"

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

//===----------------------------------------------------------------------===//
// Verilator's names
//===----------------------------------------------------------------------===//

/// The words for which Verilator 5.006 gives a port member the prefix
/// `__SYM__` (its warning SYMRSVDWORD), as it does them. Verilator's list is
/// its own: it has `uint8_t` but not `int8_t`, `override` but not `final`.
static bool isVerilatorReservedWord(StringRef name) {
  static const llvm::StringSet<> words = {
      "abort",       "alignas",      "alignof",   "and",
      "and_eq",      "asm",          "auto",      "bitand",
      "bitor",       "bool",         "break",     "case",
      "catch",       "cdecl",        "char",      "char16_t",
      "char32_t",    "class",        "compl",     "concept",
      "const",       "const_cast",   "constexpr", "continue",
      "decltype",    "default",      "delete",    "do",
      "double",      "dynamic_cast", "else",      "enum",
      "explicit",    "export",       "extern",    "false",
      "far",         "float",        "for",       "friend",
      "goto",        "if",           "import",    "inline",
      "int",         "long",         "module",    "mutable",
      "namespace",   "near",         "new",       "noexcept",
      "not",         "not_eq",       "nullptr",   "operator",
      "or",          "or_eq",        "override",  "pascal",
      "private",     "protected",    "public",    "register",
      "requires",    "restrict",     "return",    "short",
      "signed",      "sizeof",       "static",    "static_assert",
      "static_cast", "struct",       "switch",    "template",
      "this",        "thread_local", "throw",     "true",
      "try",         "typedef",      "typeid",    "typename",
      "uint16_t",    "uint32_t",     "uint8_t",   "union",
      "unsigned",    "using",        "virtual",   "void",
      "volatile",    "wchar_t",      "while",     "xor",
      "xor_eq"};
  return words.contains(name);
}

std::string trelm::systemc::getVerilatorMemberName(StringRef portName) {
  std::string out;
  for (size_t i = 0, e = portName.size(); i != e; ++i) {
    char c = portName[i];
    if (i == 0 ? llvm::isAlpha(c) : llvm::isAlnum(c)) {
      out += c;
    } else if (c == '_') {
      // Verilator keeps `__` for its own names: the second underscore of a
      // pair is written out.
      out += c;
      if (i + 1 != e && portName[i + 1] == '_') {
        out += "__05F";
        ++i;
      }
    } else {
      out += "__0";
      out += llvm::hexdigit((static_cast<unsigned char>(c) >> 4) & 0xF,
                            /*LowerCase=*/true);
      out += llvm::hexdigit(static_cast<unsigned char>(c) & 0xF,
                            /*LowerCase=*/true);
    }
  }
  if (isVerilatorReservedWord(out))
    return "__SYM__" + out;
  return out;
}

//===----------------------------------------------------------------------===//
// Checking an instance
//===----------------------------------------------------------------------===//

namespace {
/// One operation to lower, with what its lowering needs.
struct Instance {
  InteropVerilatedOp op;
  SCModuleOp module;
  /// The member of `module` (the constructor, destructor or member function)
  /// that holds the operation.
  Operation *member;
  /// The model's class, `V` and the hardware module's name.
  std::string className;
};
} // namespace

/// Checks the port list of one direction: each port has a name and a type
/// that one of Verilator's C integer types holds.
static LogicalResult checkPorts(InteropVerilatedOp op, StringRef moduleName,
                                StringRef direction, ArrayAttr names,
                                TypeRange types) {
  if (!names || names.size() != types.size())
    return op.emitOpError() << "has " << (names ? names.size() : 0) << " "
                            << direction << " port names for " << types.size()
                            << " " << direction << " ports";

  for (auto [nameAttr, type] : llvm::zip(names, types)) {
    auto name = llvm::dyn_cast<StringAttr>(nameAttr);
    if (!name || name.getValue().empty())
      return op.emitOpError()
             << "has an " << direction << " port without a name";
    auto intType = hw::type_dyn_cast<IntegerType>(type);
    if (intType && intType.getWidth() >= 1 && intType.getWidth() <= 64)
      continue;
    // The type as IR text, without the quotes a diagnostic would add.
    std::string typeText;
    llvm::raw_string_ostream(typeText) << type;
    return op.emitOpError()
           << "port '" << name.getValue() << "' of hardware module '"
           << moduleName << "' has type " << typeText
           << ", which a Verilator model cannot hold as a C++ integer "
           << (intType && intType.getWidth() > 64
                   ? "(at most 64 bits)"
                   : "(an integer of 1 to 64 bits)");
  }
  return success();
}

/// Finds where `op` stands and checks that it can be lowered there.
static FailureOr<Instance> checkInstance(InteropVerilatedOp op,
                                         SymbolTableCollection &symbols) {
  StringAttr instanceNameAttr = op.getInstanceNameAttr();
  FlatSymbolRefAttr moduleNameAttr = op.getModuleNameAttr();
  if (!instanceNameAttr || !moduleNameAttr)
    return op.emitOpError("needs an instance name and a hardware module");
  StringRef moduleName = moduleNameAttr.getValue();

  // The owner is the nearest enclosing `systemc.module`, reached without
  // crossing an operation isolated from above (a `systemc.cpp.func`, say),
  // which could not reach the module's members.
  Operation *member = op;
  Operation *parent = op->getParentOp();
  while (parent && !llvm::isa<SCModuleOp>(parent) &&
         !parent->hasTrait<OpTrait::IsIsolatedFromAbove>()) {
    member = parent;
    parent = parent->getParentOp();
  }
  auto module = llvm::dyn_cast_or_null<SCModuleOp>(parent);
  if (!module) {
    InFlightDiagnostic diag =
        op.emitOpError()
        << "instance '" << instanceNameAttr.getValue()
        << "' of hardware module '" << moduleName
        << "' must be inside a 'systemc.module', which owns the generated "
           "model";
    if (parent && parent->getParentOfType<SCModuleOp>())
      diag.attachNote(parent->getLoc())
          << "'" << parent->getName()
          << "' is isolated from the module around it";
    return diag;
  }
  if (member == op.getOperation())
    return op.emitOpError()
           << "instance '" << instanceNameAttr.getValue()
           << "' of hardware module '" << moduleName
           << "' must be inside a constructor, destructor or member function "
              "of its 'systemc.module', where it is evaluated";

  // The ports must be those of the hardware module. Verified IR has been
  // checked already; a caller may hand over IR that has not.
  if (failed(op.verifySymbolUses(symbols)))
    return failure();
  if (!isCppIdentifier(moduleName))
    return op.emitOpError()
           << "hardware module name '" << moduleName
           << "' is no C++ identifier, so its Verilator model has no class "
              "name";

  if (failed(checkPorts(op, moduleName, "input", op.getInputNamesAttr(),
                        op.getInputs().getTypes())) ||
      failed(checkPorts(op, moduleName, "output", op.getResultNamesAttr(),
                        op.getResultTypes())))
    return failure();

  return Instance{op, module, member, ("V" + moduleName).str()};
}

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
    for (unsigned i = 1; taken.contains(name); ++i)
      name = base + "_" + std::to_string(i);
    taken.insert(name);
    return name;
  }

private:
  llvm::StringSet<> taken;
};

/// Per module: the names in use and where the constructor's model creations
/// end, so that models are created in the order of their operations.
struct ModuleState {
  explicit ModuleState(SCModuleOp module) : names(module) {}
  ModuleNames names;
  Operation *lastCreation = nullptr;
};
} // namespace

/// `text` with every character that cannot stand in a C++ identifier written
/// as `_`, for readable names.
static std::string sanitize(StringRef text) {
  std::string out;
  for (char c : text)
    out += llvm::isAlnum(c) ? c : '_';
  if (!out.empty() && llvm::isDigit(out[0]))
    out.insert(out.begin(), '_');
  return out;
}

/// `text` as a C++ string literal.
static std::string cStringLiteral(StringRef text) {
  std::string out;
  llvm::raw_string_ostream os(out);
  writeStringLiteral(os, text);
  return out;
}

static void lowerInstance(const Instance &instance, ModuleState &state) {
  InteropVerilatedOp op = instance.op;
  SCModuleOp module = instance.module;
  Location loc = op.getLoc();
  MLIRContext *context = op.getContext();
  OpBuilder builder(context);

  auto pointerType = emitc::PointerType::get(
      emitc::OpaqueType::get(context, instance.className));
  auto methodType = FunctionType::get(context, {}, {});
  std::string prefix = sanitize(op.getInstanceName());
  auto memberName = [&](StringRef portName) {
    return builder.getStringAttr(getVerilatorMemberName(portName));
  };

  // The member that holds the model, before the member that uses it.
  builder.setInsertionPoint(instance.member);
  std::string modelName =
      state.names.claim(prefix.empty() ? "model" : prefix + "_model");
  Value model =
      VariableOp::create(builder, loc, pointerType, modelName, Value())
          .getResult();

  // The constructor creates the model, named after the instance so that the
  // model's own messages (`%m`) tell the models apart.
  CtorOp ctor = module.getOrCreateCtor(builder);
  if (state.lastCreation)
    builder.setInsertionPointAfter(state.lastCreation);
  else
    builder.setInsertionPointToStart(&ctor.getBody().front());
  auto charPointer =
      emitc::PointerType::get(emitc::OpaqueType::get(context, "const char"));
  Value name = emitc::LiteralOp::create(builder, loc, charPointer,
                                        cStringLiteral(op.getInstanceName()));
  Value created = NewOp::create(builder, loc, pointerType, name);
  state.lastCreation = AssignOp::create(builder, loc, model, created);

  // The destructor runs the model's final blocks, then deletes it.
  DestructorOp destructor = module.getOrCreateDestructor();
  builder.setInsertionPointToEnd(&destructor.getBody().front());
  Value final = MemberAccessOp::create(builder, loc, methodType, model, "final",
                                       MemberAccessKind::arrow);
  CallIndirectOp::create(builder, loc, final);
  DeleteOp::create(builder, loc, model);

  // At the operation: drive the inputs, evaluate, copy the outputs. A member
  // access is the member itself, so each output is copied before a later
  // evaluation of the same model can change it.
  builder.setInsertionPoint(op);
  for (auto [portName, input] : llvm::zip(
           op.getInputNames().getAsValueRange<StringAttr>(), op.getInputs())) {
    Value port =
        MemberAccessOp::create(builder, loc, input.getType(), model,
                               memberName(portName), MemberAccessKind::arrow);
    AssignOp::create(builder, loc, port, input);
  }
  Value eval = MemberAccessOp::create(builder, loc, methodType, model, "eval",
                                      MemberAccessKind::arrow);
  CallIndirectOp::create(builder, loc, eval);
  for (auto [portName, result] :
       llvm::zip(op.getResultNames().getAsValueRange<StringAttr>(),
                 op.getResults())) {
    Value port =
        MemberAccessOp::create(builder, loc, result.getType(), model,
                               memberName(portName), MemberAccessKind::arrow);
    std::string portPart = sanitize(portName);
    std::string copyName =
        state.names.claim(prefix.empty() ? portPart : prefix + "_" + portPart);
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
    FailureOr<Instance> instance = checkInstance(op, symbols);
    if (mlir::failed(instance))
      failed = true;
    else
      instances.push_back(std::move(*instance));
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
  for (const Instance &instance : instances) {
    std::unique_ptr<ModuleState> &state = states[instance.module];
    if (!state)
      state = std::make_unique<ModuleState>(instance.module);
    headers[instance.module->getParentOp()].insert(
        StringAttr::get(module.getContext(), instance.className).getValue());
    lowerInstance(instance, *state);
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
