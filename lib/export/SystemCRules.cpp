//===- SystemCRules.cpp - Emission of modules, members and signals --------===//
//
// A `systemc.module` is a class deriving from `sc_core::sc_module`: its
// ports first, in port order, then its members in IR order; the constructor
// binds instances' ports, registers processes and states their
// sensitivity. Every port, signal and instance passes its IR name to
// SystemC as its object name.
//
//===----------------------------------------------------------------------===//

#include "EmitterSupport.h"

#include "systemc/SystemCTypes.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "llvm/ADT/StringMap.h"
#include "llvm/ADT/TypeSwitch.h"

#include <algorithm>

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

namespace {
/// Writes `{"name"}`, the initialiser that gives a port, signal or instance
/// its SystemC object name.
void emitObjectNameInit(EmissionPrinter &p, StringRef irName) {
  p.stream() << "{";
  writeStringLiteral(p.stream(), EmissionPrinter::getObjectName(irName));
  p.stream() << "}";
}

/// Declares a named member: `Type name{"object name"};`.
LogicalResult emitNamedMember(EmissionPrinter &p, Value value, StringRef irName,
                              Location loc) {
  if (failed(p.emitType(value.getType(), loc)))
    return failure();
  p.stream() << " " << p.getName(value);
  emitObjectNameInit(p, irName);
  p.stream() << ";\n";
  return success();
}

/// A class holds members: ports, signals, instances, variables, member
/// functions, its constructor and destructor, and the values their
/// initialisers use; text of the model's own (`emitc.verbatim`) may add
/// more. A statement has no place there.
LogicalResult checkMember(Operation *op, EmissionPrinter &p) {
  if (isa<SignalOp, InstanceDeclOp, VariableOp, SCFuncOp, CtorOp, DestructorOp,
          emitc::VerbatimOp>(op))
    return success();
  const OpEmissionRule *rule = p.getRules().lookup(op->getName());
  if (rule && rule->getResultKind(op) != ResultKind::Statement)
    return success();
  return op->emitError() << "'" << op->getName()
                         << "' has no C++ form in a module body, where a "
                            "class holds members only";
}

/// The SystemC object names of a module's ports, signals, instances and
/// processes must differ (SystemC renames a second one, with warning W505);
/// writing `_` for blanks and dots can make two IR names one, or one like the
/// C++ name of a member function that a process runs (the process's object
/// name). The names that stand as they are come first, so the error is at a
/// name that was rewritten.
LogicalResult checkObjectNames(SCModuleOp op, EmissionPrinter &p) {
  struct Entry {
    StringRef irName;
    const char *what;
    Location loc;
  };
  SmallVector<Entry> entries;
  Block &body = op.getBody().front();
  for (auto [arg, name] : llvm::zip(body.getArguments(), op.getPortNames()))
    entries.push_back({cast<StringAttr>(name).getValue(),
                       "'systemc.module' port", arg.getLoc()});
  for (Operation &member : body) {
    if (auto signal = dyn_cast<SignalOp>(member))
      entries.push_back(
          {signal.getName(), "'systemc.signal'", signal.getLoc()});
    else if (auto instance = dyn_cast<InstanceDeclOp>(member))
      entries.push_back(
          {instance.getName(), "'systemc.instance.decl'", instance.getLoc()});
  }
  llvm::SmallDenseSet<Value> processes;
  auto addProcess = [&](Value handle) {
    StringRef name = p.getName(handle);
    if (!name.empty() && processes.insert(handle).second)
      entries.push_back(
          {name, "the process of 'systemc.func'", handle.getLoc()});
  };
  for (auto ctor : body.getOps<CtorOp>())
    for (Operation &nested : ctor.getBody().front())
      if (isa<MethodOp, ThreadOp>(nested))
        addProcess(nested.getOperand(0));
  // The IR names are unique in the module (its unique-name check): when none
  // is rewritten and every process is named as its function, they stay so.
  bool rewritten = llvm::any_of(entries, [&](const Entry &entry) {
    return entry.irName.find_first_of(" .") != StringRef::npos;
  });
  for (Value handle : processes)
    if (auto func = dyn_cast_or_null<SCFuncOp>(handle.getDefiningOp()))
      rewritten |= func.getName() != p.getName(handle);
  if (!rewritten)
    return success();
  std::stable_partition(entries.begin(), entries.end(), [](const Entry &e) {
    return EmissionPrinter::getObjectName(e.irName) == e.irName;
  });
  llvm::StringMap<Location> taken;
  for (const Entry &entry : entries) {
    std::string objectName = EmissionPrinter::getObjectName(entry.irName);
    auto [it, inserted] = taken.try_emplace(objectName, entry.loc);
    if (!inserted)
      return (emitError(entry.loc)
              << entry.what << " \"" << entry.irName
              << "\" would have the SystemC object name '" << objectName
              << "', which another port, signal, instance or process of the "
                 "module has")
                 .attachNote(it->second)
             << "that one is here";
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
                           << OpTy::getOperationName() << "'")
               .attachNote(only.getLoc())
           << "the first one is here";
  only = op;
  return success();
}

struct SCModuleRule : OpEmissionRuleBase<SCModuleOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  LogicalResult emitStatement(SCModuleOp op,
                              EmissionPrinter &p) const override {
    if (failed(checkObjectNames(op, p)))
      return failure();
    StringRef className = p.getClassName(op.getModuleName());
    p.pushScope(op);
    auto &os = p.stream();
    os << "class " << className << " : public sc_core::sc_module {\n"
       << "public:\n";
    p.indent();
    Block &body = op.getBody().front();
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
    if (failed(p.emitBlock(body)))
      return failure();
    // Every module is constructible from its name.
    if (!ctor)
      os << "\nSC_HAS_PROCESS(" << className << ");\n"
         << className << "(sc_core::sc_module_name) {}\n";
    p.unindent();
    os << "};\n";
    p.popScope();
    return success();
  }
};

/// The constructor and destructor bodies and member functions.
LogicalResult emitMemberBody(Operation *op, EmissionPrinter &p) {
  p.pushScope(op);
  LogicalResult result = p.emitBracedRegion(op->getRegion(0));
  p.popScope();
  p.stream() << "\n";
  return result;
}

struct CtorRule : OpEmissionRuleBase<CtorOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  LogicalResult emitStatement(CtorOp op, EmissionPrinter &p) const override {
    StringRef className =
        p.getClassName(op->getParentOfType<SCModuleOp>().getModuleName());
    // The process macros need the class's name; the base class takes its
    // object name from the `sc_module_name` being constructed.
    p.stream() << "\nSC_HAS_PROCESS(" << className << ");\n"
               << className << "(sc_core::sc_module_name) ";
    return emitMemberBody(op, p);
  }
};

struct DestructorRule : OpEmissionRuleBase<DestructorOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  LogicalResult emitStatement(DestructorOp op,
                              EmissionPrinter &p) const override {
    StringRef className =
        p.getClassName(op->getParentOfType<SCModuleOp>().getModuleName());
    p.stream() << "\n~" << className << "() override ";
    return emitMemberBody(op, p);
  }
};

struct SCFuncRule : OpEmissionRuleBase<SCFuncOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  LogicalResult emitStatement(SCFuncOp op, EmissionPrinter &p) const override {
    p.stream() << "\nvoid " << p.getName(op.getHandle()) << "() ";
    return emitMemberBody(op, p);
  }
};

struct SignalRule : OpEmissionRuleBase<SignalOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  LogicalResult emitStatement(SignalOp op, EmissionPrinter &p) const override {
    return emitNamedMember(p, op.getSignal(), op.getName(), op.getLoc());
  }
};

struct InstanceDeclRule : OpEmissionRuleBase<InstanceDeclOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  LogicalResult emitStatement(InstanceDeclOp op,
                              EmissionPrinter &p) const override {
    return emitNamedMember(p, op.getInstanceHandle(), op.getName(),
                           op.getLoc());
  }
};

struct BindPortRule : OpEmissionRuleBase<BindPortOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  LogicalResult emitStatement(BindPortOp op,
                              EmissionPrinter &p) const override {
    auto type = cast<ModuleType>(op.getInstance().getType());
    StringRef port = p.getPortName(type.getModuleName().getValue(),
                                   op.getPortId().getZExtValue());
    if (port.empty())
      return op.emitError()
             << "module '" << type.getModuleName().getValue()
             << "' has no port #" << op.getPortId().getZExtValue();
    if (failed(p.emitValue(op.getInstance(), Precedence::Postfix)))
      return failure();
    p.stream() << "." << port << "(";
    if (failed(p.emitValue(op.getChannel(), Precedence::Assignment)))
      return failure();
    p.stream() << ");\n";
    return success();
  }
};

/// `SC_METHOD(f);` and `SC_THREAD(f);`.
template <typename OpTy> struct ProcessRule : OpEmissionRuleBase<OpTy> {
  ProcessRule(MLIRContext *context, StringRef macro)
      : OpEmissionRuleBase<OpTy>(context), macro(macro) {}
  LogicalResult emitStatement(OpTy op, EmissionPrinter &p) const override {
    StringRef name = p.getName(op.getFuncHandle());
    if (name.empty() ||
        !isa_and_nonnull<SCFuncOp>(op.getFuncHandle().getDefiningOp()))
      return op.emitError() << "a process runs a 'systemc.func' of its module";
    p.stream() << macro << "(" << name << ");\n";
    return success();
  }
  StringRef macro;
};

struct MethodRule : ProcessRule<MethodOp> {
  MethodRule(MLIRContext *context) : ProcessRule(context, "SC_METHOD") {}
};
struct ThreadRule : ProcessRule<ThreadOp> {
  ThreadRule(MLIRContext *context) : ProcessRule(context, "SC_THREAD") {}
};

struct SensitiveRule : OpEmissionRuleBase<SensitiveOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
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

struct SignalReadRule : OpEmissionRuleBase<SignalReadOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  ResultKind getResultKind(SignalReadOp) const override {
    return ResultKind::Expression;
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
  LogicalResult emitStatement(SignalWriteOp op,
                              EmissionPrinter &p) const override {
    if (failed(p.emitValue(op.getDest(), Precedence::Postfix)))
      return failure();
    p.stream() << ".write(";
    if (failed(p.emitValue(op.getSrc(), Precedence::Assignment)))
      return failure();
    p.stream() << ");\n";
    return success();
  }
};
} // namespace

//===----------------------------------------------------------------------===//
// Conversion
//===----------------------------------------------------------------------===//

namespace {
/// The classes of types that a conversion treats alike.
enum class ValueClass {
  CInteger, // builtin integers
  SmallInt, // sc_int<W>, sc_uint<W>, sc_int_base, sc_uint_base
  BigInt,   // sc_bigint<W>, sc_biguint<W>, sc_signed, sc_unsigned
  Vector,   // sc_bv<W>, sc_lv<W>, sc_bv_base, sc_lv_base
  Logic,    // sc_logic
};

ValueClass classify(Type type) {
  if (isa<IntegerType>(type))
    return ValueClass::CInteger;
  if (isa<IntType, UIntType, IntBaseType, UIntBaseType>(type))
    return ValueClass::SmallInt;
  if (isa<BigIntType, BigUIntType, SignedType, UnsignedType>(type))
    return ValueClass::BigInt;
  if (isa<LogicType>(type))
    return ValueClass::Logic;
  return ValueClass::Vector;
}

bool isSignedBig(Type type) { return isa<BigIntType, SignedType>(type); }
bool isLogicVector(Type type) {
  return isa<LogicVectorType, LogicVectorBaseType>(type);
}

/// The SystemC class with a width that stands for an unsized one, for a
/// value of `width` bits.
std::string sizedSpelling(Type unsized, uint64_t width) {
  llvm::StringRef name =
      llvm::TypeSwitch<Type, llvm::StringRef>(unsized)
          .Case<IntBaseType>([](auto) { return "sc_int"; })
          .Case<UIntBaseType>([](auto) { return "sc_uint"; })
          .Case<SignedType>([](auto) { return "sc_bigint"; })
          .Case<UnsignedType>([](auto) { return "sc_biguint"; })
          .Case<BitVectorBaseType>([](auto) { return "sc_bv"; })
          .Default([](auto) { return "sc_lv"; });
  return ("sc_dt::" + name + "<" + llvm::Twine(width) + ">").str();
}

/// The classes without a width (exactly: the sized classes derive from
/// them).
bool isUnsized(Type type) {
  TypeID id = type.getTypeID();
  return id == TypeID::get<IntBaseType>() ||
         id == TypeID::get<UIntBaseType>() || id == TypeID::get<SignedType>() ||
         id == TypeID::get<UnsignedType>() ||
         id == TypeID::get<BitVectorBaseType>() ||
         id == TypeID::get<LogicVectorBaseType>();
}

/// Conversions with SystemC's value semantics: what the target's constructor
/// (or, to a C++ integer, a cast) does with the source. The `bool`
/// constructors of vectors set every bit, so a `bool` goes through
/// `unsigned` there; `sc_logic` becomes `bool` or a one-bit vector first.
struct ConvertRule : OpEmissionRuleBase<ConvertOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  ResultKind getResultKind(ConvertOp) const override {
    return ResultKind::Expression;
  }
  Precedence getPrecedence(ConvertOp op) const override {
    Type from = stripTypeAliases(op.getInput().getType());
    Type to = stripTypeAliases(op.getResult().getType());
    if (from == to)
      return Precedence::Primary;
    if (to.isInteger(1) && classify(from) == ValueClass::BigInt)
      return Precedence::Unary;
    if (to.isInteger(1) && isLogicVector(from))
      return Precedence::Equality;
    return Precedence::Postfix;
  }

  LogicalResult emitExpression(ConvertOp op,
                               EmissionPrinter &p) const override {
    Value input = op.getInput();
    Type from = stripTypeAliases(input.getType());
    Type to = stripTypeAliases(op.getResult().getType());
    Location loc = op.getLoc();
    auto &os = p.stream();
    if (from == to)
      return p.emitValue(input, Precedence::Primary);

    ValueClass fromClass = classify(from);
    auto value = [&](Precedence context = Precedence::Assignment) {
      return p.emitValue(input, context);
    };
    // `x.member()` on the input.
    auto call = [&](StringRef member) -> LogicalResult {
      if (failed(value(Precedence::Postfix)))
        return failure();
      os << "." << member << "()";
      return success();
    };

    // To a C++ integer: a cast, from an integer the source converts to.
    if (auto integer = dyn_cast<IntegerType>(to)) {
      if (integer.getWidth() == 1) {
        switch (fromClass) {
        case ValueClass::BigInt:
          os << "!";
          return call("iszero");
        case ValueClass::Vector:
          if (isLogicVector(from)) {
            if (failed(call("or_reduce")))
              return failure();
            os << " == sc_dt::Log_1";
            return success();
          }
          return call("or_reduce");
        case ValueClass::Logic:
          return call("to_bool");
        default:
          break;
        }
      }
      os << "static_cast<";
      if (failed(p.emitType(to, loc)))
        return failure();
      os << ">(";
      LogicalResult result = success();
      switch (fromClass) {
      case ValueClass::CInteger:
      case ValueClass::SmallInt:
        result = value();
        break;
      case ValueClass::BigInt:
        result = call(isSignedBig(from) ? "to_int64" : "to_uint64");
        break;
      case ValueClass::Vector:
        result = call("to_uint64");
        break;
      case ValueClass::Logic:
        result = call("to_bool");
        break;
      }
      os << ")";
      return result;
    }

    if (isa<LogicType>(to)) {
      os << "sc_dt::sc_logic(";
      LogicalResult result = success();
      switch (fromClass) {
      case ValueClass::CInteger:
        if (from.isInteger(1)) {
          result = value();
          break;
        }
        [[fallthrough]];
      case ValueClass::SmallInt:
        os << "static_cast<bool>(";
        result = value();
        os << ")";
        break;
      case ValueClass::BigInt:
        os << "!";
        result = call("iszero");
        break;
      case ValueClass::Vector:
        if (failed(value(Precedence::Postfix)))
          return failure();
        os << ".get_bit(0)";
        break;
      case ValueClass::Logic:
        result = value();
        break;
      }
      os << ")";
      return result;
    }

    // To a SystemC integer or vector: its constructor. An unsized target
    // takes the source's width, through the class of that width.
    if (isUnsized(to)) {
      std::optional<uint64_t> width = getBitWidth(from);
      if (isa<LogicType>(from))
        width = 1;
      if (!width) {
        // Both unsized: the target gets the source's length at run time.
        os << "[&] { ";
        if (failed(p.emitType(to, loc)))
          return failure();
        os << " r(";
        if (failed(call("length")))
          return failure();
        os << "); r = ";
        if (failed(value()))
          return failure();
        os << "; return r; }()";
        return success();
      }
      if (isa<IntBaseType, UIntBaseType>(to) && *width > 64)
        return op.emitError()
               << "conversion from " << input.getType() << " to "
               << op.getResult().getType() << " has no C++ form: the value has "
               << *width << " bits, more than the 64 that "
               << op.getResult().getType() << " holds";
      os << sizedSpelling(to, *width);
    } else if (failed(p.emitType(to, loc))) {
      return failure();
    }
    os << "(";
    bool toVector = classify(to) == ValueClass::Vector;
    LogicalResult result = success();
    if (fromClass == ValueClass::Logic) {
      if (toVector) {
        os << "sc_dt::sc_lv<1>(";
        result = value();
        os << ")";
      } else {
        result = call("to_bool");
      }
    } else if (toVector && from.isInteger(1)) {
      os << "static_cast<unsigned>(";
      result = value();
      os << ")";
    } else {
      result = value();
    }
    os << ")";
    return result;
  }
};
} // namespace

void trelm::systemc::populateSystemCOpRules(EmissionRuleSet &rules) {
  rules.add<SCModuleRule, CtorRule, DestructorRule, SCFuncRule, SignalRule,
            InstanceDeclRule, BindPortRule, MethodRule, ThreadRule,
            SensitiveRule, SignalReadRule, SignalWriteRule, ConvertRule>();
}
