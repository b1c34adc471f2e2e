//===- ProcessEmission.cpp - Clock edges, waits, the end of simulation ----===//
//
// The operations of processes as SystemC users write them, in the
// constructor (`SC_CTHREAD(step, clk.pos());`, `sensitive << clk.pos();`,
// `reset_signal_is(rst, true);`, `dont_initialize();`), in the member
// functions that threads run (`wait();`, `wait(3);`,
// `wait(clk.posedge_event());`, `wait(10, sc_core::SC_NS);`) and that
// methods run (`next_trigger(5, sc_core::SC_NS);`), and
// `sc_core::sc_stop();`. `wait`, `next_trigger`, `sensitive`, the resets and
// `dont_initialize` are members of `sc_core::sc_module`, which no name of
// the class hides.
//
//===----------------------------------------------------------------------===//

#include "ProcessEmission.h"
#include "RuleFamilies.h"

#include "systemc/SystemCOps.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

namespace {
/// `sensitive << a.pos() << b.pos();`
template <typename OpTy, ChannelEvent edge>
struct EdgeSensitiveRule : OpEmissionRuleBase<OpTy> {
  using OpEmissionRuleBase<OpTy>::OpEmissionRuleBase;
  // The answer is given without an operation at hand, so it has to hold for every operation of
  // this type, one with an empty sensitivity list included.
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::Changes};
  }
  LogicalResult emitStatement(OpTy op, EmissionPrinter &p) const override {
    // With no channels the loop below would leave a bare `sensitive;`, a statement that does
    // nothing, so nothing at all is written.
    if (op.getSensitivities().empty())
      return success();
    p.stream() << "sensitive";
    for (Value channel : op.getSensitivities()) {
      p.stream() << " << ";
      // Sensitivity is set up in the constructor, hence the finder. Ports and signals may be mixed
      // in one list: a port `clk` and a signal `s` on the rising edge give `sensitive << clk.pos()
      // << s.posedge_event();`.
      if (failed(emitChannelEvent(p, channel, edge, /*finder=*/true)))
        return failure();
    }
    p.stream() << ";\n";
    return success();
  }
};

/// A statement of fixed text; `suspends` says whether it lets other
/// processes run, so that a channel's value may change across it.
template <typename OpTy> struct FixedStatementRule : OpEmissionRuleBase<OpTy> {
  // `text` is the whole statement with its semicolon and newline, since `emitStatement` adds
  // nothing to it.
  FixedStatementRule(MLIRContext *context, StringRef text, bool suspends)
      : OpEmissionRuleBase<OpTy>(context), text(text), suspends(suspends) {}
  std::optional<OpTraits> getTraitsOfName() const override {
    // A statement that does not suspend still counts as a change, never as free of effects.
    return OpTraits{ResultKind::Statement,
                    suspends ? Effects::MaySuspend : Effects::Changes};
  }
  LogicalResult emitStatement(OpTy, EmissionPrinter &p) const override {
    p.stream() << text;
    return success();
  }
  // Refers to the characters without owning them, so they must outlive the rule; the rules below
  // pass string literals.
  StringRef text;
  bool suspends;
};

// SystemC applies this call to the process declared last, so the operation must come after the one
// that declares its process and before the next such declaration.
struct DontInitializeRule : FixedStatementRule<DontInitializeOp> {
  DontInitializeRule(MLIRContext *context)
      : FixedStatementRule(context, "dont_initialize();\n",
                           /*suspends=*/false) {}
};
// Without arguments the thread resumes on its static sensitivity, which for a clocked thread is
// its clock edge.
struct WaitRule : FixedStatementRule<WaitOp> {
  WaitRule(MLIRContext *context)
      : FixedStatementRule(context, "wait();\n", /*suspends=*/true) {}
};
// `sc_stop` returns to its caller and the process runs on to its next wait or its end, so this
// does not count as suspending. It is a free function rather than a member of the module, hence
// the qualified name.
struct StopRule : FixedStatementRule<StopOp> {
  StopRule(MLIRContext *context)
      : FixedStatementRule(context, "sc_core::sc_stop();\n",
                           /*suspends=*/false) {}
};

/// `wait(delay, sc_core::SC_NS);`
struct WaitTimeRule : OpEmissionRuleBase<WaitTimeOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::MaySuspend};
  }
  LogicalResult emitStatement(WaitTimeOp op,
                              EmissionPrinter &p) const override {
    p.stream() << "wait(";
    // Writes both arguments, the delay and its unit; only the call around them belongs to this
    // rule.
    if (failed(emitTime(p, op.getDelay(), op.getUnit())))
      return failure();
    p.stream() << ");\n";
    return success();
  }
};

/// `wait(n);`: `sc_core::sc_module::wait(int)`.
struct WaitCyclesRule : OpEmissionRuleBase<WaitCyclesOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::MaySuspend};
  }
  // The thread resumes after `n` occurrences of its static sensitivity, so `wait(3);` stands for
  // three `wait();` in a row. SystemC reports an error for a count that is not positive.
  LogicalResult emitStatement(WaitCyclesOp op,
                              EmissionPrinter &p) const override {
    p.stream() << "wait(";
    if (failed(p.emitValue(op.getCount(), Precedence::Assignment,
                           op.getCount().getType())))
      return failure();
    p.stream() << ");\n";
    return success();
  }
};

/// `wait(clk.posedge_event());`
template <typename OpTy, ChannelEvent edge>
struct WaitEdgeRule : OpEmissionRuleBase<OpTy> {
  using OpEmissionRuleBase<OpTy>::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::MaySuspend};
  }
  LogicalResult emitStatement(OpTy op, EmissionPrinter &p) const override {
    p.stream() << "wait(";
    // This runs in a thread, when ports are bound, and `wait` takes an event rather than an event
    // finder, so a port too gives `clk.posedge_event()` here.
    if (failed(emitChannelEvent(p, op.getChannel(), edge, /*finder=*/false)))
      return failure();
    p.stream() << ");\n";
    return success();
  }
};

/// `SC_CTHREAD(step, clk.pos());`: the macro takes a port's event finder, or
/// a signal, whose rising edge it clocks the thread on.
struct CThreadRule : OpEmissionRuleBase<CThreadOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::Changes};
  }
  LogicalResult emitStatement(CThreadOp op, EmissionPrinter &p) const override {
    Value clock = op.getClock();
    // Decides both what is legal and what is written: a port takes `.pos()` or `.neg()`, while a
    // channel of any other type is written bare and clocks on its rising edge only.
    bool port = isa<InputType, InOutType>(clock.getType());
    // Checked before anything is written, so that the error leaves no half statement behind.
    if (!port && op.getEdge() == ClockEdge::neg)
      return op.emitError()
             << "clocks a thread on the falling edge of a signal, which "
                "SC_CTHREAD cannot: it takes a signal's rising edge, or a "
                "port's edge through its event finder (clk.neg()); bind the "
                "clock to an input port";
    // The macro turns its first argument into both a string and a pointer to member, so it has to
    // be the function's plain name, not an expression.
    p.stream() << "SC_CTHREAD(" << p.getName(op.getFuncHandle()) << ", ";
    // Postfix precedence, because a member call may follow the clock directly.
    if (failed(p.emitValue(clock, Precedence::Postfix)))
      return failure();
    if (port)
      p.stream() << (op.getEdge() == ClockEdge::pos ? ".pos()" : ".neg()");
    p.stream() << ");\n";
    return success();
  }
};

/// `reset_signal_is(rst, true);` and `async_reset_signal_is(rst, false);`.
template <typename OpTy> struct ResetRule : OpEmissionRuleBase<OpTy> {
  ResetRule(MLIRContext *context, StringRef function)
      : OpEmissionRuleBase<OpTy>(context), function(function) {}
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::Changes};
  }
  // The level is the value at which the reset is active: `true` for active high, `false` for
  // active low. Like `dont_initialize`, the call concerns the process declared last, so its place
  // among the constructor's statements matters.
  LogicalResult emitStatement(OpTy op, EmissionPrinter &p) const override {
    p.stream() << function << '(';
    if (failed(p.emitValue(op.getChannel(), Precedence::Assignment)))
      return failure();
    p.stream() << ", " << (op.getLevel() ? "true" : "false") << ");\n";
    return success();
  }
  StringRef function;
};

struct ResetSignalIsRule : ResetRule<ResetSignalIsOp> {
  ResetSignalIsRule(MLIRContext *context)
      : ResetRule(context, "reset_signal_is") {}
};
// Unlike the synchronous form, this reset takes effect as soon as the signal reaches its level,
// without waiting for the clock.
struct AsyncResetSignalIsRule : ResetRule<AsyncResetSignalIsOp> {
  AsyncResetSignalIsRule(MLIRContext *context)
      : ResetRule(context, "async_reset_signal_is") {}
};

/// `next_trigger();` and `next_trigger(delay, sc_core::SC_NS);`: neither
/// suspends the method, which goes on to its end.
struct NextTriggerRule : FixedStatementRule<NextTriggerOp> {
  // Without arguments the call puts the method back on its static sensitivity; when a method calls
  // `next_trigger` several times in one run, the last call counts.
  NextTriggerRule(MLIRContext *context)
      : FixedStatementRule(context, "next_trigger();\n", /*suspends=*/false) {}
};

// The delay replaces the static sensitivity for the next activation only.
struct NextTriggerTimeRule : OpEmissionRuleBase<NextTriggerTimeOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::Changes};
  }
  LogicalResult emitStatement(NextTriggerTimeOp op,
                              EmissionPrinter &p) const override {
    p.stream() << "next_trigger(";
    if (failed(emitTime(p, op.getDelay(), op.getUnit())))
      return failure();
    p.stream() << ");\n";
    return success();
  }
};
} // namespace

// The names come without `sc_core::`, which `emitTime` adds. They do not all follow the
// enumerators' spelling: seconds are `SC_SEC`.
StringRef trelm::systemc::getTimeUnitName(TimeUnit unit) {
  switch (unit) {
  case TimeUnit::fs:
    return "SC_FS";
  case TimeUnit::ps:
    return "SC_PS";
  case TimeUnit::ns:
    return "SC_NS";
  case TimeUnit::us:
    return "SC_US";
  case TimeUnit::ms:
    return "SC_MS";
  case TimeUnit::s:
    return "SC_SEC";
  }
  llvm_unreachable("unknown time unit");
}

// The caller writes the parentheses around the pair. The delay stands as a function argument,
// hence assignment precedence; a delay of 5 in microseconds gives `5, sc_core::SC_US`.
LogicalResult trelm::systemc::emitTime(EmissionPrinter &p, Value delay,
                                       TimeUnit unit) {
  if (failed(p.emitValue(delay, Precedence::Assignment)))
    return failure();
  p.stream() << ", sc_core::" << getTimeUnitName(unit);
  return success();
}

LogicalResult trelm::systemc::emitChannelEvent(EmissionPrinter &p,
                                               Value channel,
                                               ChannelEvent event,
                                               bool finder) {
  if (failed(p.emitValue(channel, Precedence::Postfix)))
    return failure();
  // A finder is written only when the caller asks for one and the channel is a port; a signal has
  // none, so it gives its event even in the constructor.
  bool port = isa<InputType, InOutType>(channel.getType());
  switch (event) {
  case ChannelEvent::ValueChanged:
    p.stream() << (finder && port ? ".value_changed()"
                                  : ".value_changed_event()");
    break;
  case ChannelEvent::Posedge:
    p.stream() << (finder && port ? ".pos()" : ".posedge_event()");
    break;
  case ChannelEvent::Negedge:
    p.stream() << (finder && port ? ".neg()" : ".negedge_event()");
    break;
  }
  return success();
}

// For a finder, the operation that defines the event is matched to reach its channel, since the
// choice between `clk.pos()` and `clk.posedge_event()` depends on the channel's type. Those paths
// end in a member call, which binds tightly enough anywhere, so `context` matters only for the
// last line.
LogicalResult trelm::systemc::emitEvent(EmissionPrinter &p, Value event,
                                        bool finder, Precedence context) {
  Operation *def = event.getDefiningOp();
  if (finder && def) {
    if (auto changed = dyn_cast<ValueChangedEventOp>(def))
      return emitChannelEvent(p, changed.getChannel(),
                              ChannelEvent::ValueChanged, finder);
    if (auto rise = dyn_cast<PosedgeEventOp>(def))
      return emitChannelEvent(p, rise.getChannel(), ChannelEvent::Posedge,
                              finder);
    if (auto fall = dyn_cast<NegedgeEventOp>(def))
      return emitChannelEvent(p, fall.getChannel(), ChannelEvent::Negedge,
                              finder);
  }
  // Reached by block arguments, which have no defining operation, by events that do not come from
  // a channel's change or edge, and by every event a process waits on at run time.
  return p.emitValue(event, context);
}

// The templates take the edge from their argument and not from the operation, so each operation
// must be paired with its own edge here.
void trelm::systemc::populateProcessRules(EmissionRuleSet &rules) {
  rules.add<EdgeSensitiveRule<SensitivePosOp, ChannelEvent::Posedge>,
            EdgeSensitiveRule<SensitiveNegOp, ChannelEvent::Negedge>,
            DontInitializeRule, CThreadRule, ResetSignalIsRule,
            AsyncResetSignalIsRule, WaitRule, WaitTimeRule, WaitCyclesRule,
            WaitEdgeRule<WaitPosOp, ChannelEvent::Posedge>,
            WaitEdgeRule<WaitNegOp, ChannelEvent::Negedge>, NextTriggerRule,
            NextTriggerTimeRule, StopRule>();
}
