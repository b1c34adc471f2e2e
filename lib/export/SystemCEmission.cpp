//===- SystemCEmission.cpp - Modules, members, signals, processes ---------===//
//
// A `systemc.module` is a class deriving from `sc_core::sc_module`: its
// ports first, in port order, then its members in IR order; the constructor
// binds instances' ports, registers processes and states their
// sensitivity. Every port, signal and instance passes its IR name to
// SystemC as its object name. A class comes after the classes of the
// modules it instantiates. Also the C++ spellings of SystemC's types.
//
//===----------------------------------------------------------------------===//

#include "RuleFamilies.h"

#include "systemc/CppNames.h"
#include "systemc/SystemCOps.h"
#include "systemc/SystemCTypes.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/SymbolTable.h"
#include "llvm/ADT/BitVector.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/StringMap.h"
#include "llvm/ADT/TypeSwitch.h"

#include <algorithm>
#include <limits>

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

namespace {
//===----------------------------------------------------------------------===//
// What SystemC's rules keep
//===----------------------------------------------------------------------===//

/// The modules of the file, and the C++ names of the ports of those whose
/// class is written: a binding in a later class names the port of an
/// instance's module, whose class comes first (a module depends on the
/// modules it instantiates).
struct SystemCState : EmissionState {
  /// By symbol name, and each one's symbol name.
  llvm::DenseMap<StringAttr, SCModuleOp> modules;
  llvm::DenseMap<Operation *, StringAttr> moduleNames;
  /// The modules whose class is written, or being written.
  llvm::DenseSet<StringAttr> written;
  /// The modules whose class is declared ahead of its definition.
  llvm::DenseSet<StringAttr> declared;
  /// The C++ names of the modules' classes.
  llvm::DenseMap<Operation *, StringRef> classNames;
  /// By the module's symbol name.
  llvm::DenseMap<StringAttr, SmallVector<StringRef>> portNames;
};

/// Whether the body of a module class uses `name` as a member of
/// `sc_core::sc_module` (its process macros, sensitivity, waits), which the
/// class's own name would hide.
bool isUsedInModuleClass(StringRef name) {
  return llvm::is_contained({"SC_CURRENT_USER_MODULE", "async_reset_signal_is",
                             "dont_initialize", "next_trigger",
                             "reset_signal_is", "sensitive", "sensitive_neg",
                             "sensitive_pos", "wait"},
                            name);
}

/// The C++ name of the class of `module`.
StringRef getClassName(SCModuleOp module, EmissionSession &session) {
  auto &state = session.getState<SystemCState>();
  StringRef &name = state.classNames[module];
  if (name.empty())
    name = session.getDeclaredSymbolName(state.moduleNames.lookup(module));
  return name;
}

/// Whether SystemC rewrites character `c` of an object name (as `_`, with
/// warning W506): white space, as the C library tells it, and the
/// hierarchy's separator.
inline bool isRewrittenInObjectName(char c) {
  return llvm::isSpace(c) || c == '.';
}

/// Whether SystemC takes `name` as an object name as it is.
bool isObjectName(StringRef name) {
  return llvm::none_of(name, isRewrittenInObjectName);
}

/// The SystemC object name for an IR name, as SystemC would make it.
std::string getObjectName(StringRef name) {
  std::string result = name.str();
  for (char &c : result)
    if (isRewrittenInObjectName(c))
      c = '_';
  return result;
}

/// Writes `{"name"}`, the initialiser that gives a port, signal or instance
/// its SystemC object name.
void emitObjectNameInit(EmissionPrinter &p, StringRef irName) {
  p.stream() << '{';
  emitObjectName(p, irName);
  p.stream() << '}';
}

/// Declares a named member: `Type name{"object name"};`.
LogicalResult emitNamedMember(EmissionPrinter &p, Value value, StringRef irName,
                              Location loc) {
  if (failed(p.emitType(value.getType(), loc)))
    return failure();
  p.stream() << ' ' << p.getName(value);
  emitObjectNameInit(p, irName);
  p.stream() << ";\n";
  return success();
}

/// A class holds members: ports, signals, instances, variables, member
/// functions, its constructor and destructor, and the values their
/// initialisers use, whatever a rule says may stand there. A statement has
/// no place there.
LogicalResult checkMember(Operation *op, EmissionPrinter &p) {
  const OpEmissionRule *rule = p.getRule(op);
  if (rule && rule->isClassMember(op))
    return success();
  return op->emitError() << '\'' << op->getName()
                         << "' has no C++ form in a module body, where a "
                            "class holds members only";
}

/// The IR name of a member that has a SystemC object name of its own (a
/// signal, clock, event, FIFO or instance); none for other operations.
std::optional<StringRef> getMemberObjectName(Operation &member) {
  // Each operation's own accessor: the interface costs a lookup.
  return llvm::TypeSwitch<Operation *, std::optional<StringRef>>(&member)
      .Case<SignalOp, ClockOp, EventOp, FifoOp, InstanceDeclOp>(
          [](auto named) { return named.getName(); })
      .Default([](Operation *) { return std::nullopt; });
}

/// What the checks of a module look at among its members, gathered in one
/// pass over its body.
struct ModuleMembers {
  SmallVector<InstanceDeclOp> instances;
  /// One, unless the module is in error.
  SmallVector<CtorOp, 1> ctors;
  /// Whether SystemC rewrites the object name of a signal or instance.
  bool rewritesObjectName = false;

  explicit ModuleMembers(SCModuleOp op) {
    for (Operation &member : op.getBody().front()) {
      if (std::optional<StringRef> name = getMemberObjectName(member))
        rewritesObjectName |= !isObjectName(*name);
      if (auto instance = dyn_cast<InstanceDeclOp>(member))
        instances.push_back(instance);
      else if (auto ctor = dyn_cast<CtorOp>(member))
        ctors.push_back(ctor);
    }
  }
};

/// The SystemC object names of a module's ports, signals, instances, events,
/// FIFOs and processes must differ (SystemC renames a second one, with warning
/// W505); writing `_` for blanks and dots can make two IR names one (a process
/// is named after its function's IR name). The names that stand as they are
/// come first, so the error is at a name that was rewritten.
LogicalResult checkObjectNames(SCModuleOp op, const ModuleMembers &members) {
  // The IR names are unique in the module (its unique-name check): when none
  // is rewritten, they stay so.
  Block &body = op.getBody().front();
  bool rewritten = members.rewritesObjectName ||
                   llvm::any_of(op.getPortNames(), [](Attribute name) {
                     return !isObjectName(cast<StringAttr>(name).getValue());
                   });
  for (CtorOp ctor : members.ctors) {
    if (rewritten)
      break;
    for (Operation &nested : ctor.getBody().front())
      if (isa<MethodOp, ThreadOp, CThreadOp>(nested))
        if (auto func = nested.getOperand(0).getDefiningOp<SCFuncOp>())
          rewritten |= !isObjectName(func.getName());
  }
  if (!rewritten)
    return success();

  struct Entry {
    StringRef irName;
    std::string what;
    Location loc;
  };
  SmallVector<Entry> entries;
  for (auto [arg, name] : llvm::zip(body.getArguments(), op.getPortNames()))
    entries.push_back({cast<StringAttr>(name).getValue(),
                       "'systemc.module' port", arg.getLoc()});
  for (Operation &member : body)
    if (std::optional<StringRef> name = getMemberObjectName(member))
      entries.push_back({*name,
                         ("'" + member.getName().getStringRef() + "'").str(),
                         member.getLoc()});
  llvm::SmallDenseSet<Value> processes;
  auto addProcess = [&](Value handle) {
    auto func = handle.getDefiningOp<SCFuncOp>();
    if (func && processes.insert(handle).second)
      entries.push_back(
          {func.getName(), "the process of 'systemc.func'", handle.getLoc()});
  };
  for (CtorOp ctor : members.ctors)
    for (Operation &nested : ctor.getBody().front())
      if (isa<MethodOp, ThreadOp, CThreadOp>(nested))
        addProcess(nested.getOperand(0));
  std::stable_partition(entries.begin(), entries.end(), [](const Entry &e) {
    return getObjectName(e.irName) == e.irName;
  });
  llvm::StringMap<Location> taken;
  for (const Entry &entry : entries) {
    std::string objectName = getObjectName(entry.irName);
    auto [it, inserted] = taken.try_emplace(objectName, entry.loc);
    if (!inserted)
      return (emitError(entry.loc)
              << entry.what << " \"" << entry.irName
              << "\" would have the SystemC object name '" << objectName
              << "', which another port, signal, instance, event, FIFO or "
                 "process of the module has")
                 .attachNote(it->second)
             << "that one is here";
  }
  return success();
}

/// Every port of every instance must be bound (SystemC stops at elaboration
/// with error E109 otherwise).
LogicalResult checkBindings(const ModuleMembers &members) {
  if (members.instances.empty())
    return success();
  llvm::SmallDenseMap<Value, llvm::BitVector> bound;
  for (InstanceDeclOp instance : members.instances)
    bound[instance.getInstanceHandle()].resize(
        cast<ModuleType>(instance.getInstanceHandle().getType())
            .getPorts()
            .size());
  for (CtorOp ctor : members.ctors)
    for (auto bind : ctor.getBody().front().getOps<BindPortOp>()) {
      auto it = bound.find(bind.getInstance());
      uint64_t index = bind.getPortId().getZExtValue();
      if (it == bound.end() || index >= it->second.size())
        continue;
      it->second.set(index);
      // An `sc_inout` (and an `sc_out`, which the verifier keeps off an
      // input already) binds to what it may write: a signal, or a port of
      // the parent that writes. An input of the parent is none.
      auto type = cast<ModuleType>(bind.getInstance().getType());
      const systemc::detail::PortInfo &port = type.getPorts()[index];
      if (isa<InOutType>(port.type) &&
          isa<InputType>(bind.getChannel().getType()))
        return bind.emitError()
               << "binds inout port '" << port.name.getValue()
               << "' of module '" << type.getModuleName().getValue()
               << "' to an input port of its parent, which SystemC does not: "
                  "an sc_inout binds to a signal or to an inout or output "
                  "port";
    }
  for (InstanceDeclOp instance : members.instances) {
    llvm::BitVector &ports = bound[instance.getInstanceHandle()];
    int unbound = ports.find_first_unset();
    if (unbound < 0)
      continue;
    auto type = cast<ModuleType>(instance.getInstanceHandle().getType());
    return instance.emitError()
           << "'" << instance->getName() << "' \"" << instance.getName()
           << "\" leaves port '" << type.getPorts()[unbound].name.getValue()
           << "' of module '" << type.getModuleName().getValue()
           << "' unbound; SystemC stops at elaboration when a port is bound "
              "to nothing (E109)";
  }
  return success();
}

/// Remembers `member` in `only` when it is an `OpTy`, the first one of its
/// module; a second one is an error.
template <typename OpTy>
LogicalResult takeOnly(OpTy &only, Operation &member, StringRef what) {
  auto op = dyn_cast<OpTy>(member);
  if (!op)
    return success();
  if (only)
    return (op.emitError() << "a module has one " << what
                           << ", but this is a second '"
                           << OpTy::getOperationName() << '\'')
               .attachNote(only.getLoc())
           << "the first one is here";
  only = op;
  return success();
}

/// Writes `{`, the parts that operations of `module` add at the start
/// (`ConstructorStatement`) or end (`DestructorStatement`) of the body,
/// the statements of `body` (if any) and `}`, in the scope of `member` (a
/// new one if null).
LogicalResult emitMemberBody(EmissionPrinter &p, Operation *member,
                             Region *body, SCModuleOp module, ClassPart part) {
  EmissionPrinter::Scope scope(p, member);
  p.stream() << "{\n";
  {
    EmissionPrinter::Indent indent(p);
    if (part == ClassPart::ConstructorStatement &&
        failed(p.emitClassParts(module, part)))
      return failure();
    if (body && !body->empty()) {
      if (!body->hasOneBlock())
        return emitError(body->getLoc())
               << "a region of more than one block has no C++ form";
      if (failed(p.emitBlock(body->front())))
        return failure();
    }
    if (part == ClassPart::DestructorStatement &&
        failed(p.emitClassParts(module, part)))
      return failure();
  }
  p.stream() << "}\n";
  return success();
}

/// Writes a member function of the class of `module`: where definitions
/// go apart, `declaration` (its head in the class, ending in `;`) and the
/// definition `definitionHead` (the head out of the class: `void
/// counter::update()`) with the body `emitBody` writes; otherwise the head
/// `declaration` and the body in the class. `name` is the member's C++ name.
LogicalResult emitMemberFunction(EmissionPrinter &p, SCModuleOp module,
                                 const Twine &declaration, StringRef name,
                                 const Twine &definitionHead,
                                 function_ref<LogicalResult()> emitBody) {
  if (!p.splitsDefinitions()) {
    p.stream() << declaration << ' ';
    return emitBody();
  }
  p.stream() << declaration << ";\n";
  StringRef className = getClassName(module, p);
  EmissionPrinter::Definition definition(p, (className + "::" + name).str());
  p.stream() << '\n' << definitionHead << ' ';
  return emitBody();
}

/// The constructor (`ctor`, or one for the parts operations add if null):
/// the process macros need the class's name; the base class takes its
/// object name from the `sc_module_name` being constructed.
LogicalResult emitConstructor(EmissionPrinter &p, SCModuleOp module,
                              CtorOp ctor) {
  StringRef className = getClassName(module, p);
  p.stream() << "\nSC_HAS_PROCESS(" << className << ");\n";
  return emitMemberFunction(
      p, module, className + "(sc_core::sc_module_name)", className,
      className + "::" + className + "(sc_core::sc_module_name)", [&] {
        return emitMemberBody(p, ctor, ctor ? &ctor.getBody() : nullptr, module,
                              ClassPart::ConstructorStatement);
      });
}

LogicalResult emitDestructor(EmissionPrinter &p, SCModuleOp module,
                             DestructorOp destructor) {
  StringRef className = getClassName(module, p);
  std::string name = ("~" + className).str();
  return emitMemberFunction(p, module, "\n" + name + "() override", name,
                            className + "::" + name + "()", [&] {
                              return emitMemberBody(
                                  p, destructor,
                                  destructor ? &destructor.getBody() : nullptr,
                                  module, ClassPart::DestructorStatement);
                            });
}

//===----------------------------------------------------------------------===//
// Modules and members
//===----------------------------------------------------------------------===//

struct SCModuleRule : OpEmissionRuleBase<SCModuleOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::MaySuspend};
  }

  LogicalResult declareSymbols(SCModuleOp op,
                               FileDeclarations &file) const override {
    // Inside the class, its name means the class: it must not hide what the
    // class uses of `sc_core::sc_module` (`sensitive << clk;`).
    StringAttr name = SymbolTable::getSymbolName(op);
    file.declareSymbol(name, op, &isUsedInModuleClass);
    auto &state = file.getState<SystemCState>();
    state.modules[name] = op;
    state.moduleNames[op] = name;
    return success();
  }

  /// A class comes after the classes of the modules it instantiates.
  LogicalResult collectDependencies(SCModuleOp op,
                                    FileDependencies &deps) const override {
    auto &state = deps.getState<SystemCState>();
    for (auto decl : op.getBody().front().getOps<InstanceDeclOp>()) {
      SCModuleOp target =
          state.modules.lookup(decl.getModuleNameAttr().getAttr());
      if (!target)
        return decl.emitError() << "instance '" << decl.getName()
                                << "' names no 'systemc.module' '"
                                << decl.getModuleName() << '\'';
      deps.addDependency(target, decl);
    }
    return success();
  }

  LogicalResult
  reportDependencyCycle(SCModuleOp op, Operation *where,
                        ArrayRef<Operation *> cycle) const override {
    auto target = cast<SCModuleOp>(cycle.front());
    InFlightDiagnostic diag =
        where->emitError() << "module '" << target.getModuleName()
                           << "' instantiates itself, which no C++ class can: ";
    for (Operation *module : cycle)
      diag << '\'' << cast<SCModuleOp>(module).getModuleName() << "' -> ";
    diag << '\'' << target.getModuleName() << '\'';
    return diag;
  }

  /// A member must neither take the class's own name nor hide or override
  /// what `sc_core::sc_module` has; the ports come first.
  LogicalResult prepare(SCModuleOp op,
                        EmissionPreparation &prep) const override {
    prep.openScope(ScopeKind::Class, &isSCModuleMemberName);
    prep.reserveName(getClassName(op, prep), "the class's own name");
    Block &body = op.getBody().front();
    for (auto [arg, name] : llvm::zip(body.getArguments(), op.getPortNames()))
      prep.declareInnerName(arg, cast<StringAttr>(name).getValue(), "port");
    return success();
  }

  bool isClassMember(SCModuleOp) const override { return false; }

  /// A class used through a pointer before its definition.
  LogicalResult emitForwardDeclaration(SCModuleOp op,
                                       EmissionPrinter &p) const override {
    auto &state = p.getState<SystemCState>();
    if (state.declared.insert(state.moduleNames.lookup(op)).second)
      p.stream() << "\nclass " << getClassName(op, p) << ";\n";
    return success();
  }

  LogicalResult emitStatement(SCModuleOp op,
                              EmissionPrinter &p) const override {
    auto &state = p.getState<SystemCState>();
    StringAttr symbol = state.moduleNames.lookup(op);
    state.written.insert(symbol);
    ModuleMembers members(op);
    if (failed(checkObjectNames(op, members)) || failed(checkBindings(members)))
      return failure();
    Block &body = op.getBody().front();
    SmallVector<StringRef> &ports = state.portNames[symbol];
    ports.clear();
    for (BlockArgument arg : body.getArguments())
      ports.push_back(p.getName(arg));

    StringRef className = getClassName(op, p);
    auto &os = p.stream();
    // A blank line before every class, as before every function.
    os << "\nclass " << className << " : public sc_core::sc_module {\n"
       << "public:\n";
    {
      EmissionPrinter::Scope scope(p, op);
      EmissionPrinter::Indent indent(p);
      for (auto [arg, name] : llvm::zip(body.getArguments(), op.getPortNames()))
        if (failed(emitNamedMember(p, arg, cast<StringAttr>(name).getValue(),
                                   arg.getLoc())))
          return failure();

      CtorOp ctor;
      DestructorOp destructor;
      for (Operation &member : body) {
        if (failed(checkMember(&member, p)))
          return failure();
        if (failed(takeOnly(ctor, member, "constructor")) ||
            failed(takeOnly(destructor, member, "destructor")))
          return failure();
      }
      // What operations add to a constructor or destructor the module lacks
      // comes in one of its own: the constructor first, the destructor last.
      bool ownConstructor =
          !ctor && p.hasClassParts(op, ClassPart::ConstructorStatement);
      if (ownConstructor && failed(emitConstructor(p, op, nullptr)))
        return failure();
      if (failed(p.emitBlock(body)))
        return failure();
      if (!destructor && p.hasClassParts(op, ClassPart::DestructorStatement) &&
          failed(emitDestructor(p, op, nullptr)))
        return failure();
      // Every module is constructible from its name.
      if (!ctor && !ownConstructor)
        os << "\nSC_HAS_PROCESS(" << className << ");\n"
           << className << "(sc_core::sc_module_name) {}\n";
    }
    os << "};\n";
    return success();
  }
};

struct CtorRule : OpEmissionRuleBase<CtorOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::MaySuspend};
  }
  LogicalResult prepare(CtorOp, EmissionPreparation &prep) const override {
    prep.openScope(ScopeKind::Body);
    return success();
  }
  bool isClassMember(CtorOp) const override { return true; }
  LogicalResult emitStatement(CtorOp op, EmissionPrinter &p) const override {
    return emitConstructor(p, op->getParentOfType<SCModuleOp>(), op);
  }
};

struct DestructorRule : OpEmissionRuleBase<DestructorOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::MaySuspend};
  }
  LogicalResult prepare(DestructorOp,
                        EmissionPreparation &prep) const override {
    prep.openScope(ScopeKind::Body);
    return success();
  }
  bool isClassMember(DestructorOp) const override { return true; }
  LogicalResult emitStatement(DestructorOp op,
                              EmissionPrinter &p) const override {
    return emitDestructor(p, op->getParentOfType<SCModuleOp>(), op);
  }
};

struct SCFuncRule : OpEmissionRuleBase<SCFuncOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::MaySuspend};
  }
  LogicalResult prepare(SCFuncOp op, EmissionPreparation &prep) const override {
    prep.declareName(op.getHandle(), op.getName());
    prep.openScope(ScopeKind::Body);
    return success();
  }
  bool isClassMember(SCFuncOp) const override { return true; }
  LogicalResult emitStatement(SCFuncOp op, EmissionPrinter &p) const override {
    auto module = op->getParentOfType<SCModuleOp>();
    StringRef name = p.getName(op.getHandle());
    return emitMemberFunction(
        p, module, "\nvoid " + name + "()", name,
        "void " + getClassName(module, p) + "::" + name + "()", [&] {
          EmissionPrinter::Scope scope(p, op);
          LogicalResult result = p.emitBracedRegion(op.getBody());
          p.stream() << '\n';
          return result;
        });
  }
};

struct SignalRule : OpEmissionRuleBase<SignalOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::MaySuspend};
  }
  LogicalResult prepare(SignalOp op, EmissionPreparation &prep) const override {
    prep.declareName(op.getSignal(), op.getName());
    return success();
  }
  bool isClassMember(SignalOp) const override { return true; }
  LogicalResult emitStatement(SignalOp op, EmissionPrinter &p) const override {
    return emitNamedMember(p, op.getSignal(), op.getName(), op.getLoc());
  }
};

struct InstanceDeclRule : OpEmissionRuleBase<InstanceDeclOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::MaySuspend};
  }
  LogicalResult prepare(InstanceDeclOp op,
                        EmissionPreparation &prep) const override {
    prep.declareName(op.getInstanceHandle(), op.getName());
    return success();
  }
  bool isClassMember(InstanceDeclOp) const override { return true; }
  LogicalResult emitStatement(InstanceDeclOp op,
                              EmissionPrinter &p) const override {
    return emitNamedMember(p, op.getInstanceHandle(), op.getName(),
                           op.getLoc());
  }
};

struct BindPortRule : OpEmissionRuleBase<BindPortOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::MaySuspend};
  }
  LogicalResult emitStatement(BindPortOp op,
                              EmissionPrinter &p) const override {
    auto type = cast<ModuleType>(op.getInstance().getType());
    StringRef moduleName = type.getModuleName().getValue();
    uint64_t index = op.getPortId().getZExtValue();
    auto &portNames = p.getState<SystemCState>().portNames;
    auto it = portNames.find(type.getModuleName());
    if (it == portNames.end() || index >= it->second.size())
      return op.emitError()
             << "module '" << moduleName << "' has no port #" << index;
    if (failed(p.emitValue(op.getInstance(), Precedence::Postfix)))
      return failure();
    p.stream() << '.' << it->second[index] << '(';
    if (failed(p.emitValue(op.getChannel(), Precedence::Assignment)))
      return failure();
    p.stream() << ");\n";
    return success();
  }
};

/// `SC_METHOD(f);` and `SC_THREAD(f);`, which name the process as the C++
/// function. A function that C++ names otherwise than the IR keeps the IR
/// name as its process's name, through the macro that takes the two apart:
/// `declare_method_process(wait_1_handle, "wait", SC_CURRENT_USER_MODULE,
/// wait_1);`.
template <typename OpTy> struct ProcessRule : OpEmissionRuleBase<OpTy> {
  ProcessRule(MLIRContext *context, StringRef macro, StringRef declaration)
      : OpEmissionRuleBase<OpTy>(context), macro(macro),
        declaration(declaration) {}
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::MaySuspend};
  }
  LogicalResult emitStatement(OpTy op, EmissionPrinter &p) const override {
    StringRef name = p.getName(op.getFuncHandle());
    auto func = op.getFuncHandle().template getDefiningOp<SCFuncOp>();
    if (name.empty() || !func)
      return op.emitError() << "a process runs a 'systemc.func' of its module";
    auto &os = p.stream();
    if (name == func.getName()) {
      os << macro << '(' << name << ");\n";
      return success();
    }
    os << declaration << '(' << name << "_handle, ";
    writeStringLiteral(os, getObjectName(func.getName()));
    os << ", SC_CURRENT_USER_MODULE, " << name << ");\n";
    return success();
  }
  StringRef macro;
  StringRef declaration;
};

struct MethodRule : ProcessRule<MethodOp> {
  MethodRule(MLIRContext *context)
      : ProcessRule(context, "SC_METHOD", "declare_method_process") {}
};
struct ThreadRule : ProcessRule<ThreadOp> {
  ThreadRule(MLIRContext *context)
      : ProcessRule(context, "SC_THREAD", "declare_thread_process") {}
};

struct SensitiveRule : OpEmissionRuleBase<SensitiveOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::MaySuspend};
  }
  LogicalResult emitStatement(SensitiveOp op,
                              EmissionPrinter &p) const override {
    if (op.getSensitivities().empty())
      return success();
    p.stream() << "sensitive";
    for (Value channel : op.getSensitivities()) {
      p.stream() << " << ";
      if (failed(p.emitValue(channel, Precedence::Additive)))
        return failure();
    }
    p.stream() << ";\n";
    return success();
  }
};

//===----------------------------------------------------------------------===//
// Signals
//===----------------------------------------------------------------------===//

struct SignalReadRule : OpEmissionRuleBase<SignalReadOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  /// A channel's value changes at SystemC's next update, never within an
  /// evaluation of the process that reads it.
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Expression, Effects::ReadsStableState};
  }
  Precedence getPrecedence(SignalReadOp) const override {
    return Precedence::Postfix;
  }
  LogicalResult emitExpression(SignalReadOp op,
                               EmissionPrinter &p) const override {
    if (failed(p.emitValue(op.getInput(), Precedence::Postfix)))
      return failure();
    p.stream() << ".read()";
    return success();
  }
};

struct SignalWriteRule : OpEmissionRuleBase<SignalWriteOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::Changes};
  }
  OperandUse getOperandUse(SignalWriteOp, unsigned index) const override {
    return index == 1 ? OperandUse::First : OperandUse::Any;
  }
  LogicalResult emitStatement(SignalWriteOp op,
                              EmissionPrinter &p) const override {
    if (failed(p.emitValue(op.getDest(), Precedence::Postfix)))
      return failure();
    p.stream() << ".write(";
    if (failed(p.emitValue(op.getSrc(), Precedence::Assignment,
                           op.getSrc().getType())))
      return failure();
    p.stream() << ");\n";
    return success();
  }
};

} // namespace

std::string trelm::systemc::getSystemCObjectName(StringRef irName) {
  return getObjectName(irName);
}

ArrayRef<StringRef> trelm::systemc::getModulePortNames(EmissionSession &session,
                                                       StringAttr module) {
  auto &portNames = session.getState<SystemCState>().portNames;
  auto it = portNames.find(module);
  return it == portNames.end() ? ArrayRef<StringRef>() : it->second;
}

void trelm::systemc::emitObjectName(EmissionPrinter &p, StringRef irName) {
  if (isObjectName(irName))
    writeStringLiteral(p.stream(), irName);
  else
    writeStringLiteral(p.stream(), getObjectName(irName));
}

bool trelm::systemc::isModuleClassWritten(EmissionSession &session,
                                          ModuleType type) {
  return session.getState<SystemCState>().written.contains(
      type.getModuleName());
}

void trelm::systemc::emitModuleClassDeclarations(Type type,
                                                 EmissionPrinter &p) {
  auto &state = p.getState<SystemCState>();
  type.walk([&](ModuleType module) {
    StringAttr symbol = module.getModuleName();
    SCModuleOp op = state.modules.lookup(symbol);
    if (op && !state.written.contains(symbol) &&
        state.declared.insert(symbol).second)
      p.stream() << "\nclass " << getClassName(op, p) << ";\n";
  });
}

void trelm::systemc::populateSystemCOpRules(EmissionRuleSet &rules) {
  // Every header is SystemC's.
  rules.addPreamble("#include <systemc>\n");
  rules.add<SCModuleRule, CtorRule, DestructorRule, SCFuncRule, SignalRule,
            InstanceDeclRule, BindPortRule, MethodRule, ThreadRule,
            SensitiveRule, SignalReadRule, SignalWriteRule>();
  populateSystemCTypeRules(rules);
}
