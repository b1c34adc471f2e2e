//===- FifoEmission.cpp - FIFO channels -----------------------------------===//
//
// SystemC's FIFO channel as its users write it: a member
// `sc_core::sc_fifo<int8_t> chars{"chars", 10};` named like the module's
// other objects, `chars.read()` and `chars.write(c);`, which may wait,
// `bool done = chars.nb_read(c);`, `chars.num_available()`, and its events.
//
//===----------------------------------------------------------------------===//

#include "RuleFamilies.h"

#include "systemc/SystemCOps.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

namespace {
/// `sc_core::sc_fifo<T> chars{"chars", 10};`, a member that asks for its
/// name as the module's signals do.
struct FifoRule : OpEmissionRuleBase<FifoOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::MaySuspend};
  }
  bool isClassMember(FifoOp) const override { return true; }
  LogicalResult prepare(FifoOp op, EmissionPreparation &prep) const override {
    prep.declareName(op.getFifo(), op.getName());
    return success();
  }
  LogicalResult emitStatement(FifoOp op, EmissionPrinter &p) const override {
    if (failed(p.emitType(op.getFifo().getType(), op.getLoc())))
      return failure();
    p.stream() << ' ' << p.getName(op.getFifo()) << '{';
    emitObjectName(p, op.getName());
    p.stream() << ", " << op.getDepthAttr().getValue().getSExtValue() << "};\n";
    return success();
  }
};

/// A call on the FIFO that gives a value: `chars.read()`,
/// `chars.num_available()`, `chars.data_written_event()`. A read may wait,
/// so it is evaluated where it stands; a count reads what the process's own
/// accesses change, so it folds where none stands between; an event is the
/// same each time, so it is written at each use.
template <typename OpTy> struct FifoCallRule : OpEmissionRuleBase<OpTy> {
  FifoCallRule(MLIRContext *context, StringRef call, ResultKind kind,
               bool barrier)
      : OpEmissionRuleBase<OpTy>(context), call(call), kind(kind),
        barrier(barrier) {}
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{kind, barrier ? Effects::MaySuspend : Effects::None};
  }
  Precedence getPrecedence(OpTy) const override { return Precedence::Postfix; }
  LogicalResult emitExpression(OpTy op, EmissionPrinter &p) const override {
    if (failed(p.emitValue(op.getFifo(), Precedence::Postfix)))
      return failure();
    p.stream() << '.' << call;
    return success();
  }
  StringRef call;
  ResultKind kind;
  bool barrier;
};

struct FifoReadRule : FifoCallRule<FifoReadOp> {
  FifoReadRule(MLIRContext *context)
      : FifoCallRule(context, "read()", ResultKind::Expression,
                     /*barrier=*/true) {}
};
struct FifoNumAvailableRule : FifoCallRule<FifoNumAvailableOp> {
  FifoNumAvailableRule(MLIRContext *context)
      : FifoCallRule(context, "num_available()", ResultKind::Expression,
                     /*barrier=*/false) {}
};
struct FifoNumFreeRule : FifoCallRule<FifoNumFreeOp> {
  FifoNumFreeRule(MLIRContext *context)
      : FifoCallRule(context, "num_free()", ResultKind::Expression,
                     /*barrier=*/false) {}
};
struct FifoDataWrittenEventRule : FifoCallRule<FifoDataWrittenEventOp> {
  FifoDataWrittenEventRule(MLIRContext *context)
      : FifoCallRule(context, "data_written_event()", ResultKind::Reference,
                     /*barrier=*/false) {}
};
struct FifoDataReadEventRule : FifoCallRule<FifoDataReadEventOp> {
  FifoDataReadEventRule(MLIRContext *context)
      : FifoCallRule(context, "data_read_event()", ResultKind::Reference,
                     /*barrier=*/false) {}
};

/// `chars.write(c);` and `bool done = chars.nb_write(c);`: the value is
/// evaluated before the access.
template <typename OpTy> struct FifoWriteRuleBase : OpEmissionRuleBase<OpTy> {
  FifoWriteRuleBase(MLIRContext *context, StringRef call, bool suspends)
      : OpEmissionRuleBase<OpTy>(context), call(call), suspends(suspends) {}
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement,
                    suspends ? Effects::MaySuspend : Effects::Changes};
  }
  OperandUse getOperandUse(OpTy, unsigned index) const override {
    return index == 1 ? OperandUse::First : OperandUse::Any;
  }
  LogicalResult emitStatement(OpTy op, EmissionPrinter &p) const override {
    if (op->getNumResults() && p.hasWrittenUse(op->getResult(0)) &&
        failed(p.emitResultDeclaration(op)))
      return failure();
    if (failed(p.emitValue(op.getFifo(), Precedence::Postfix)))
      return failure();
    p.stream() << '.' << call << '(';
    if (failed(p.emitValue(op.getValue(), Precedence::Assignment,
                           op.getValue().getType())))
      return failure();
    p.stream() << ");\n";
    return success();
  }
  StringRef call;
  bool suspends;
};

struct FifoWriteRule : FifoWriteRuleBase<FifoWriteOp> {
  FifoWriteRule(MLIRContext *context)
      : FifoWriteRuleBase(context, "write", /*suspends=*/true) {}
};
struct FifoNbWriteRule : FifoWriteRuleBase<FifoNbWriteOp> {
  FifoNbWriteRule(MLIRContext *context)
      : FifoWriteRuleBase(context, "nb_write", /*suspends=*/false) {}
};

/// `int8_t c{};` then `bool done = chars.nb_read(c);`: SystemC reads into a
/// place, which keeps its value-initialised value when nothing was read.
struct FifoNbReadRule : OpEmissionRuleBase<FifoNbReadOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::Changes};
  }
  /// The results take the names of the IR's text (`%ok, %c`) rather than
  /// those of the operation's results, which every read shares.
  LogicalResult prepare(FifoNbReadOp op,
                        EmissionPreparation &prep) const override {
    for (Value result : op->getResults())
      if (StringRef name = prep.getValueName(result); !name.empty())
        prep.declareName(result, name);
    return success();
  }
  static StringRef getLocalName(Value result, EmissionPrinter &p) {
    StringRef name = p.getName(result);
    return name.empty() ? p.declareName(result) : name;
  }
  LogicalResult emitStatement(FifoNbReadOp op,
                              EmissionPrinter &p) const override {
    auto &os = p.stream();
    Value value = op.getValue();
    StringRef name = getLocalName(value, p);
    if (failed(p.emitDeclaration(value.getType(), name, op.getLoc())))
      return failure();
    os << "{};\n";
    if (p.hasWrittenUse(op.getDone())) {
      if (failed(p.emitDeclaration(op.getDone().getType(),
                                   getLocalName(op.getDone(), p), op.getLoc())))
        return failure();
      os << " = ";
    }
    if (failed(p.emitValue(op.getFifo(), Precedence::Postfix)))
      return failure();
    os << ".nb_read(" << name << ");\n";
    return success();
  }
};

/// `sc_core::sc_fifo<T>`, of what a signal may carry, which a pointer may
/// point to; C++ copies no FIFO, so nothing declares one but its member.
struct FifoTypeRule : TypeEmissionRuleBase<FifoType> {
  FifoTypeRule(MLIRContext *) {}
  LogicalResult emitType(FifoType type, Location loc,
                         EmissionPrinter &p) const override {
    if (failed(checkCarriedType(type, type.getBaseType(), loc)))
      return failure();
    p.stream() << "sc_core::sc_fifo<";
    if (failed(p.emitType(type.getBaseType(), loc)))
      return failure();
    p.stream() << '>';
    return success();
  }
  LogicalResult emitDeclaration(FifoType type, StringRef, Location loc,
                                EmissionPrinter &) const override {
    return emitError(loc) << "type " << type
                          << " has no C++ form here: C++ copies no sc_fifo, "
                             "so a FIFO is a 'systemc.fifo' of a module, used "
                             "where it stands";
  }
};
} // namespace

void trelm::systemc::populateFifoRules(EmissionRuleSet &rules) {
  rules.add<FifoRule, FifoReadRule, FifoWriteRule, FifoNbReadRule,
            FifoNbWriteRule, FifoNumAvailableRule, FifoNumFreeRule,
            FifoDataWrittenEventRule, FifoDataReadEventRule, FifoTypeRule>();
}
