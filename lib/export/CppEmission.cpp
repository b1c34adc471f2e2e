//===- CppEmission.cpp - Functions, calls, variables and heap objects -----===//
//
// `systemc.cpp.func` is a free function (`inline` in the header, `extern
// "C"` with C linkage, a prototype when it is a declaration, and one ahead
// of its first use before its place; in split output a prototype in the
// header and its definition apart); calls, variables, assignments, `new`,
// `delete` and member access are what their C++ counterparts are.
//
//===----------------------------------------------------------------------===//

#include "RuleFamilies.h"

#include "systemc/CppNames.h"
#include "systemc/SystemCOps.h"
#include "systemc/SystemCTypes.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "llvm/ADT/StringExtras.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

namespace {
/// Writes the head of SystemC's entry point, `int sc_main(int argc, char
/// *argv[])`, as SystemC's headers declare it: an `i8` of the IR is the
/// `char` of SystemC's strings there.
void emitEntryPointHead(FuncOp func, EmissionPrinter &p, bool named) {
  auto &os = p.stream();
  auto parameter = [&](unsigned i) {
    return named ? p.getName(func.getBody().getArgument(i)) : StringRef();
  };
  os << "int " << func.getSymName() << "(int";
  if (StringRef argc = parameter(0); !argc.empty())
    os << ' ' << argc;
  os << ", char *" << parameter(1) << "[])";
}

/// Writes the body of SystemC's entry point: a parameter it does not read
/// is cast to void first, so that the head reads as SystemC declares it.
LogicalResult emitEntryPointBody(FuncOp func, EmissionPrinter &p) {
  Region &body = func.getBody();
  if (!body.hasOneBlock())
    return emitError(body.getLoc())
           << "a region of more than one block has no C++ form";
  auto &os = p.stream();
  os << "{\n";
  {
    EmissionPrinter::Indent indent(p);
    for (BlockArgument arg : body.getArguments())
      if (!p.hasWrittenUse(arg))
        os << "(void) " << p.getName(arg) << ";\n";
    if (failed(p.emitBlock(body.front())))
      return failure();
  }
  os << '}';
  return success();
}

/// Whether `func`, SystemC's entry point, is an overload of it: so it is
/// where its strings are `i8` and its body reads them, which C++ then holds
/// as `int8_t` (no `char`); the entry point after it hands them on.
bool isEntryPointOverload(FuncOp func, EmissionPrinter &p) {
  return isCppEntryPointName(func.getSymName()) && !func.isDeclaration() &&
         !isEntryPointSignature(func.getFunctionType(), /*i8IsChar=*/false) &&
         p.hasWrittenUse(func.getBody().getArgument(1));
}

/// Writes the return type, the name and the parameter list of `func`;
/// parameters are named when `named`.
LogicalResult emitFunctionHead(FuncOp func, EmissionPrinter &p, bool named) {
  auto &os = p.stream();
  // The entry point is the program's one definition, which SystemC's
  // library calls: it is not inline (an inline one that nothing in its file
  // calls would not be compiled at all).
  bool overload = isEntryPointOverload(func, p);
  bool entryPoint = isCppEntryPointName(func.getSymName()) && !overload;
  // SystemC's entry point has C linkage whatever the IR says; an overload
  // of it cannot.
  if (func.getExternC() && !overload)
    os << "extern \"C\" ";
  if (entryPoint) {
    emitEntryPointHead(func, p, named);
    return success();
  }
  // Definitions live in a header that several files may include; their
  // prototypes say so too. Apart from the header, a definition is in one
  // file only.
  if (!func.isDeclaration() && !p.splitsDefinitions())
    os << "inline ";
  FunctionType type = func.getFunctionType();
  if (type.getNumResults() == 0)
    os << "void";
  else if (failed(p.emitType(type.getResult(0), func.getLoc())))
    return failure();
  // The name declared, as it is: a parameter of the same name is no reason to
  // qualify it, nor may a declaration be.
  os << ' ' << p.getDeclaredSymbolName(func.getSymName()) << '(';
  for (unsigned i = 0; i < type.getNumInputs(); ++i) {
    if (i)
      os << ", ";
    if (named && !p.hasWrittenUse(func.getBody().getArgument(i)))
      os << "[[maybe_unused]] ";
    LogicalResult result =
        named ? p.emitDeclaration(type.getInput(i),
                                  p.getName(func.getBody().getArgument(i)),
                                  func.getLoc())
              : p.emitType(type.getInput(i), func.getLoc());
    if (failed(result))
      return failure();
  }
  os << ')';
  return success();
}

/// Writes the prototype of `func` (`extern "C"` for C linkage).
LogicalResult emitFunctionPrototype(FuncOp func, EmissionPrinter &p) {
  emitModuleClassDeclarations(func.getFunctionType(), p);
  p.stream() << '\n';
  if (failed(emitFunctionHead(func, p, /*named=*/false)))
    return failure();
  p.stream() << ";\n";
  return success();
}

/// Whether values of `type` are C++ scalars: they have no members, and
/// `new T(...)` takes at most one argument for them.
bool isScalar(Type type) {
  type = stripTypeAliases(type);
  return isa<IntegerType, FloatType, IndexType, emitc::PointerType,
             emitc::SizeTType, emitc::SignedSizeTType, emitc::PtrDiffTType>(
      type);
}

struct FuncRule : OpEmissionRuleBase<FuncOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::MaySuspend};
  }

  /// Functions with C linkage keep their names: they are what the linker
  /// looks for. So does SystemC's entry point, which its library calls.
  LogicalResult declareSymbols(FuncOp op,
                               FileDeclarations &file) const override {
    StringRef name = op.getSymName();
    if (isCppEntryPointName(name)) {
      if (!isEntryPointSignature(op.getFunctionType(), /*i8IsChar=*/true))
        return op.emitError()
               << "function '" << name
               << "' is SystemC's entry point, int sc_main(int argc, char "
                  "*argv[]), so its type must be "
               << kEntryPointSignatures << ", not " << op.getFunctionType();
      file.declareExactSymbol(
          op.getSymNameAttr(), op,
          "function 'sc_main' is SystemC's entry point, which a program "
          "defines once, and another operation of the module defines it "
          "too");
      return success();
    }
    if (!op.getExternC()) {
      file.declareSymbol(op.getSymNameAttr(), op);
      return success();
    }
    if (!isFreeFileScopeName(name))
      return op.emitError()
             << "function '" << name
             << "' has C linkage, so its name must be a C identifier that no "
                "keyword or macro takes";
    file.declareExactSymbol(
        op.getSymNameAttr(), op,
        ("function '" + name + "' has C linkage and its name is taken").str());
    return success();
  }

  LogicalResult prepare(FuncOp op, EmissionPreparation &prep) const override {
    prep.openScope(ScopeKind::Body);
    // The signature may name the class of a module defined later (a
    // prototype has no arguments to say so, a result type is in no block):
    // the class is declared first.
    op.getFunctionType().walk([&](ModuleType type) {
      prep.noteSymbolUse(type.getModuleName().getValue());
    });
    if (op.isDeclaration())
      return success();
    Block &body = op.getBody().front();
    for (auto [arg, name] : llvm::zip(body.getArguments(), op.getArgNames()))
      prep.declareInnerName(arg, cast<StringAttr>(name).getValue());
    return success();
  }

  LogicalResult emitForwardDeclaration(FuncOp op,
                                       EmissionPrinter &p) const override {
    return emitFunctionPrototype(op, p);
  }

  LogicalResult emitStatement(FuncOp op, EmissionPrinter &p) const override {
    if (op.isDeclaration())
      return emitFunctionPrototype(op, p);
    // Apart from the header, a function is declared there; the entry point,
    // which SystemC's headers declare, is defined in a file of its own.
    bool entryPoint = isCppEntryPointName(op.getSymName());
    if (p.splitsDefinitions() && !entryPoint &&
        failed(emitFunctionPrototype(op, p)))
      return failure();
    EmissionPrinter::Definition definition(
        p, p.getDeclaredSymbolName(op.getSymName()), entryPoint);
    EmissionPrinter::Scope scope(p, op);
    p.stream() << '\n';
    if (failed(emitFunctionHead(op, p, /*named=*/true)))
      return failure();
    p.stream() << ' ';
    bool overload = isEntryPointOverload(op, p);
    LogicalResult result = isCppEntryPointName(op.getSymName()) && !overload
                               ? emitEntryPointBody(op, p)
                               : p.emitBracedRegion(op.getBody());
    p.stream() << '\n';
    if (succeeded(result) && overload)
      emitEntryPointOverI8(p);
    return result;
  }
};

struct ReturnRule : OpEmissionRuleBase<ReturnOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{};
  }
  OperandUse getOperandUse(ReturnOp, unsigned) const override {
    return OperandUse::First;
  }
  LogicalResult emitStatement(ReturnOp op, EmissionPrinter &p) const override {
    p.stream() << "return";
    if (!op.getReturnValues().empty()) {
      p.stream() << ' ';
      Value result = op.getReturnValues().front();
      if (failed(p.emitValue(result, Precedence::Lowest, result.getType())))
        return failure();
    }
    p.stream() << ";\n";
    return success();
  }
};

/// A call is an expression: where its user evaluates it first it folds
/// there (`y.write(f(x));`), where its result is unused it is a statement
/// of its own.
struct CallRule : OpEmissionRuleBase<CallOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  OpTraits getTraits(CallOp op) const override {
    return {op->getNumResults() > 1 ? ResultKind::Statement
                                    : ResultKind::Expression,
            Effects::MaySuspend};
  }
  Precedence getPrecedence(CallOp) const override {
    return Precedence::Postfix;
  }
  /// A function called before its place gets a prototype first.
  LogicalResult prepare(CallOp op, EmissionPreparation &prep) const override {
    prep.noteSymbolUse(op.getCallee());
    return success();
  }
  LogicalResult emitExpression(CallOp op, EmissionPrinter &p) const override {
    std::string callee = p.getSymbolName(op.getCallee());
    if (callee.empty())
      return op.emitError()
             << "'" << op.getCallee() << "' names no 'systemc.cpp.func'";
    p.stream() << callee << '(';
    if (failed(p.emitValueList(op.getCalleeOperands(),
                               /*convertedToTheirTypes=*/true)))
      return failure();
    p.stream() << ')';
    return success();
  }
  LogicalResult emitStatement(CallOp op, EmissionPrinter &p) const override {
    if (op->getNumResults() > 1)
      return p.emitResultDeclaration(op);
    return OpEmissionRuleBase::emitStatement(op, p);
  }
};

/// A call through a function value; a member called through its access is a
/// method call, `p->eval()`.
struct CallIndirectRule : OpEmissionRuleBase<CallIndirectOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  OpTraits getTraits(CallIndirectOp op) const override {
    return {op->getNumResults() > 1 ? ResultKind::Statement
                                    : ResultKind::Expression,
            Effects::MaySuspend};
  }
  Precedence getPrecedence(CallIndirectOp) const override {
    return Precedence::Postfix;
  }
  LogicalResult emitExpression(CallIndirectOp op,
                               EmissionPrinter &p) const override {
    if (failed(p.emitValue(op.getCallee(), Precedence::Postfix)))
      return failure();
    p.stream() << '(';
    if (failed(p.emitValueList(op.getCalleeOperands(),
                               /*convertedToTheirTypes=*/true)))
      return failure();
    p.stream() << ')';
    return success();
  }
  LogicalResult emitStatement(CallIndirectOp op,
                              EmissionPrinter &p) const override {
    if (op->getNumResults() > 1)
      return p.emitResultDeclaration(op);
    return OpEmissionRuleBase::emitStatement(op, p);
  }
};

struct VariableRule : OpEmissionRuleBase<VariableOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  LogicalResult prepare(VariableOp op,
                        EmissionPreparation &prep) const override {
    prep.declareName(op.getVariable(), op.getName());
    return success();
  }
  /// Directly in a module, a data member.
  bool isClassMember(VariableOp) const override { return true; }
  /// Declaring a variable changes nothing that another expression reads.
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{};
  }
  OperandUse getOperandUse(VariableOp, unsigned) const override {
    return OperandUse::First;
  }
  LogicalResult emitStatement(VariableOp op,
                              EmissionPrinter &p) const override {
    if (auto module = dyn_cast<ModuleType>(stripTypeAliases(op.getType())))
      return op.emitError()
             << "'" << op->getName() << "' of " << op.getType()
             << " has no C++ form: the class of module '"
             << module.getModuleName().getValue()
             << "' has no default constructor; 'systemc.instance.decl' "
                "instantiates a module";
    Value init = op.getInit();
    // C++ copies no array: one starts value-initialised and is filled.
    if (init && isa<emitc::ArrayType>(stripTypeAliases(op.getType())))
      return op.emitError()
             << '\'' << op->getName() << "' of array type " << op.getType()
             << " has no C++ form with an initial value";
    // A local that nothing reads (g++ would warn of it) is no fault of the
    // model's.
    if (!isa<SCModuleOp>(op->getParentOp()) &&
        !readsVariable(op.getVariable(), p))
      p.stream() << "[[maybe_unused]] ";
    if (failed(p.emitDeclaration(op.getType(), p.getName(op.getVariable()),
                                 op.getLoc())))
      return failure();
    if (init) {
      p.stream() << " = ";
      if (failed(p.emitValue(init, Precedence::Assignment, op.getType())))
        return failure();
    } else {
      // Value-initialised: a pointer starts null, a number zero.
      p.stream() << "{}";
    }
    p.stream() << ";\n";
    return success();
  }
};

struct AssignRule : OpEmissionRuleBase<AssignOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::Changes};
  }
  /// The target is a name; C++ evaluates an assignment's source before its
  /// target.
  OperandUse getOperandUse(AssignOp, unsigned index) const override {
    return index == 0 ? OperandUse::Name : OperandUse::First;
  }
  LogicalResult emitStatement(AssignOp op, EmissionPrinter &p) const override {
    if (!denotesStorage(op.getDest()))
      return op.emitError()
             << "'" << op->getName()
             << "' writes to a value that denotes no variable or member; in "
                "C++ it would assign a temporary or a parameter, and the IR's "
                "later uses would not read what it writes";
    // A place assigned what it holds keeps it (clang warns of `v = v;`).
    if (isSelfAssignment(op.getDest(), op.getSource(), p))
      return success();
    if (failed(p.emitValue(op.getDest(), Precedence::Unary)))
      return failure();
    return emitAssignedValue(op.getDest(), op.getSource(), p);
  }
};

/// `new T(args)`: an expression, so that `p = new T(...)` is one statement.
struct NewRule : OpEmissionRuleBase<NewOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Expression, Effects::Changes};
  }
  Precedence getPrecedence(NewOp) const override { return Precedence::Unary; }
  LogicalResult emitExpression(NewOp op, EmissionPrinter &p) const override {
    Type pointee = op.getPointer().getType().getPointee();
    if (auto module = dyn_cast<ModuleType>(stripTypeAliases(pointee));
        module && !isModuleClassWritten(p, module))
      return op.emitError()
             << "'" << op->getName() << "' of module '"
             << module.getModuleName().getValue()
             << "' before its class: the class comes later in the header, "
                "after the modules that come before it in the IR and those "
                "it instantiates";
    if (isScalar(pointee) && op.getArgs().size() > 1)
      return op.emitError()
             << '\'' << op->getName() << "' of " << pointee
             << " takes at most one argument, not " << op.getArgs().size();
    p.stream() << "new ";
    if (failed(p.emitType(pointee, op.getLoc())))
      return failure();
    p.stream() << '(';
    if (failed(p.emitValueList(op.getArgs())))
      return failure();
    p.stream() << ')';
    return success();
  }
};

struct DeleteRule : OpEmissionRuleBase<DeleteOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::Changes};
  }
  LogicalResult emitStatement(DeleteOp op, EmissionPrinter &p) const override {
    p.stream() << "delete ";
    if (failed(p.emitValue(op.getPointer(), Precedence::Unary)))
      return failure();
    p.stream() << ";\n";
    return success();
  }
};

/// A member access denotes the member: every use writes `p->m` again.
struct MemberAccessRule : OpEmissionRuleBase<MemberAccessOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Reference};
  }
  Precedence getPrecedence(MemberAccessOp) const override {
    return Precedence::Postfix;
  }
  LogicalResult emitExpression(MemberAccessOp op,
                               EmissionPrinter &p) const override {
    // The member's name goes into the code as it stands: it must be one.
    if (!isCppIdentifier(op.getMemberName()))
      return op.emitError() << "member name '" << op.getMemberName()
                            << "' is no C++ identifier";
    // A scalar has no members; the arrow reaches them through a pointer.
    Type object = stripTypeAliases(op.getObject().getType());
    bool arrow = op.getAccessKind() == ::MemberAccessKind::arrow;
    if (auto pointer = dyn_cast<emitc::PointerType>(object); arrow && pointer)
      object = pointer.getPointee();
    if (isScalar(object))
      return op.emitError()
             << '\'' << op->getName() << "' of member '" << op.getMemberName()
             << "': " << object << " has no members";
    if (failed(p.emitValue(op.getObject(), Precedence::Postfix)))
      return failure();
    p.stream() << (op.getAccessKind() == ::MemberAccessKind::arrow ? "->" : ".")
               << op.getMemberName();
    return success();
  }
};
} // namespace

void trelm::systemc::populateCppOpRules(EmissionRuleSet &rules) {
  rules.add<FuncRule, ReturnRule, CallRule, CallIndirectRule, VariableRule,
            AssignRule, NewRule, DeleteRule, MemberAccessRule>();
}

/// Whether `value` denotes storage; `asObject` where it is the object whose
/// member is reached, which a parameter may be.
static bool isStorage(Value value, bool asObject) {
  if (isa<emitc::LValueType>(value.getType()))
    return true;
  Operation *def = value.getDefiningOp();
  if (!def)
    return asObject;
  if (isa<VariableOp>(def))
    return true;
  if (auto member = dyn_cast<MemberAccessOp>(def))
    return member.getAccessKind() == ::MemberAccessKind::arrow ||
           isStorage(member.getObject(), /*asObject=*/true);
  return false;
}

bool trelm::systemc::denotesStorage(Value value) {
  return isStorage(value, /*asObject=*/false);
}

/// Whether `use` of `place` only writes what it reads back into it: as the
/// value assigned to it, or as the left operand of an operation assigned to
/// it (`v += a;`, which g++ and clang take for no read).
static bool goesBack(OpOperand &use, Value place, EmissionPrinter &p) {
  Operation *user = use.getOwner();
  auto assignedTo = [&](OpOperand &source) -> bool {
    Operation *assign = source.getOwner();
    if (source.getOperandNumber() != 1 ||
        !isa<AssignOp, emitc::AssignOp>(assign))
      return false;
    return readsPlace(assign->getOperand(0), place, p);
  };
  if (assignedTo(use))
    return true;
  return use.getOperandNumber() == 0 && user->getNumOperands() == 2 &&
         user->getNumResults() == 1 && user->getResult(0).hasOneUse() &&
         isa<emitc::CExpressionInterface>(user) &&
         assignedTo(*user->getResult(0).use_begin());
}

bool trelm::systemc::readsVariable(Value variable, EmissionPrinter &p) {
  SmallVector<Value, 4> places{variable};
  while (!places.empty()) {
    Value place = places.pop_back_val();
    for (OpOperand &use : place.getUses()) {
      if (!p.isWrittenUse(use))
        continue;
      Operation *user = use.getOwner();
      bool first = use.getOperandNumber() == 0;
      // The target of an assignment.
      if (first && isa<AssignOp, emitc::AssignOp>(user))
        continue;
      // A part of it, which its own uses read or not: an element of an
      // array, a member reached with a dot (through a pointer, the pointer
      // is read).
      auto access = dyn_cast<MemberAccessOp>(user);
      if (first &&
          ((isa<emitc::SubscriptOp>(user) &&
            isa<emitc::ArrayType>(place.getType())) ||
           isa<emitc::MemberOp>(user) ||
           (access && access.getAccessKind() == ::MemberAccessKind::dot))) {
        places.push_back(user->getResult(0));
        continue;
      }
      if (goesBack(use, place, p))
        continue;
      // A load whose every written use goes back.
      if (auto load = dyn_cast<emitc::LoadOp>(user)) {
        if (llvm::all_of(load->getUses(), [&](OpOperand &loaded) {
              return !p.isWrittenUse(loaded) || goesBack(loaded, place, p);
            }))
          continue;
      }
      return true;
    }
  }
  return false;
}
