//===- EventEmission.cpp - Events, notification, waits on events ----------===//
//
// SystemC's events as its users write them: a member `sc_core::sc_event
// done{"done"};` named like the module's other objects, the events of
// channels (`data.value_changed_event()`, `chars.data_written_event()`),
// `done.notify();` and its timed forms, `wait(a | b);`, `wait(10,
// sc_core::SC_NS, done);`, `next_trigger(a & b);`, `done.triggered()`, and
// `sensitive << done;` in the constructor.
//
//===----------------------------------------------------------------------===//

#include "ProcessEmission.h"
#include "RuleFamilies.h"

#include "systemc/SystemCOps.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

namespace {
//===----------------------------------------------------------------------===//
// Events and the events of channels
//===----------------------------------------------------------------------===//

/// `sc_core::sc_event done{"done"};`, a member that asks for its name as
/// the module's signals do.
struct EventRule : OpEmissionRuleBase<EventOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::MaySuspend};
  }
  bool isClassMember(EventOp) const override { return true; }
  LogicalResult prepare(EventOp op, EmissionPreparation &prep) const override {
    prep.declareName(op.getEvent(), op.getName());
    return success();
  }
  LogicalResult emitStatement(EventOp op, EmissionPrinter &p) const override {
    p.stream() << "sc_core::sc_event " << p.getName(op.getEvent()) << '{';
    emitObjectName(p, op.getName());
    p.stream() << "};\n";
    return success();
  }
};

/// A channel's event, written at each use: SystemC hands out the same
/// event every time.
template <typename OpTy, ChannelEvent event>
struct ChannelEventRule : OpEmissionRuleBase<OpTy> {
  using OpEmissionRuleBase<OpTy>::OpEmissionRuleBase;
  OpTraits getTraits(OpTy op) const override {
    return {ResultKind::Reference, this->getMemoryEffects(op)};
  }
  Precedence getPrecedence(OpTy) const override { return Precedence::Postfix; }
  LogicalResult emitExpression(OpTy op, EmissionPrinter &p) const override {
    return emitChannelEvent(p, op.getChannel(), event, /*finder=*/false);
  }
};

//===----------------------------------------------------------------------===//
// Notification
//===----------------------------------------------------------------------===//

/// `done.notify();` and the like: a call on the member event, which lets
/// no other process run before the caller goes on.
template <typename OpTy> struct NotifyRule : OpEmissionRuleBase<OpTy> {
  NotifyRule(MLIRContext *context, StringRef call)
      : OpEmissionRuleBase<OpTy>(context), call(call) {}
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::Changes};
  }
  LogicalResult emitStatement(OpTy op, EmissionPrinter &p) const override {
    if (failed(p.emitValue(op.getEvent(), Precedence::Postfix)))
      return failure();
    p.stream() << '.' << call << ";\n";
    return success();
  }
  StringRef call;
};

struct EventNotifyRule : NotifyRule<EventNotifyOp> {
  EventNotifyRule(MLIRContext *context) : NotifyRule(context, "notify()") {}
};
struct EventNotifyDeltaRule : NotifyRule<EventNotifyDeltaOp> {
  EventNotifyDeltaRule(MLIRContext *context)
      : NotifyRule(context, "notify(sc_core::SC_ZERO_TIME)") {}
};
struct EventCancelRule : NotifyRule<EventCancelOp> {
  EventCancelRule(MLIRContext *context) : NotifyRule(context, "cancel()") {}
};

struct EventNotifyTimeRule : OpEmissionRuleBase<EventNotifyTimeOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::Changes};
  }
  LogicalResult emitStatement(EventNotifyTimeOp op,
                              EmissionPrinter &p) const override {
    if (failed(p.emitValue(op.getEvent(), Precedence::Postfix)))
      return failure();
    p.stream() << ".notify(";
    if (failed(emitTime(p, op.getDelay(), op.getUnit())))
      return failure();
    p.stream() << ");\n";
    return success();
  }
};

//===----------------------------------------------------------------------===//
// Waiting on events and the next trigger of a method
//===----------------------------------------------------------------------===//

/// `wait(a | b);`, `next_trigger(10, sc_core::SC_NS, a & b);`: the timeout
/// first, as SystemC takes it, then the events joined by `|` (any) or `&`
/// (all), which SystemC's event expressions build into a list.
template <typename OpTy> struct EventListRule : OpEmissionRuleBase<OpTy> {
  EventListRule(MLIRContext *context, StringRef function, StringRef joint,
                bool suspends)
      : OpEmissionRuleBase<OpTy>(context), function(function), joint(joint),
        suspends(suspends) {}
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement,
                    suspends ? Effects::MaySuspend : Effects::Changes};
  }
  LogicalResult emitStatement(OpTy op, EmissionPrinter &p) const override {
    auto &os = p.stream();
    os << function << '(';
    if (Value delay = op.getDelay()) {
      if (failed(emitTime(p, delay, *op.getUnit())))
        return failure();
      os << ", ";
    }
    Precedence context =
        op.getEvents().size() == 1
            ? Precedence::Assignment
            : (joint == " & " ? Precedence::BitwiseAnd : Precedence::BitwiseOr);
    for (auto [index, event] : llvm::enumerate(op.getEvents())) {
      if (index)
        os << joint;
      if (failed(emitEvent(p, event, /*finder=*/false, context)))
        return failure();
    }
    os << ");\n";
    return success();
  }
  StringRef function;
  StringRef joint;
  bool suspends;
};

template <typename OpTy> struct WaitListRule : EventListRule<OpTy> {
  WaitListRule(MLIRContext *context, StringRef joint)
      : EventListRule<OpTy>(context, "wait", joint, /*suspends=*/true) {}
};
template <typename OpTy> struct TriggerListRule : EventListRule<OpTy> {
  TriggerListRule(MLIRContext *context, StringRef joint)
      : EventListRule<OpTy>(context, "next_trigger", joint,
                            /*suspends=*/false) {}
};

struct WaitEventRule : WaitListRule<WaitEventOp> {
  WaitEventRule(MLIRContext *context) : WaitListRule(context, " | ") {}
};
struct WaitAnyRule : WaitListRule<WaitAnyOp> {
  WaitAnyRule(MLIRContext *context) : WaitListRule(context, " | ") {}
};
struct WaitAllRule : WaitListRule<WaitAllOp> {
  WaitAllRule(MLIRContext *context) : WaitListRule(context, " & ") {}
};
struct NextTriggerEventRule : TriggerListRule<NextTriggerEventOp> {
  NextTriggerEventRule(MLIRContext *context)
      : TriggerListRule(context, " | ") {}
};
struct NextTriggerAnyRule : TriggerListRule<NextTriggerAnyOp> {
  NextTriggerAnyRule(MLIRContext *context) : TriggerListRule(context, " | ") {}
};
struct NextTriggerAllRule : TriggerListRule<NextTriggerAllOp> {
  NextTriggerAllRule(MLIRContext *context) : TriggerListRule(context, " & ") {}
};

/// `done.triggered()`: what the last wait left, which only a wait changes.
struct EventTriggeredRule : OpEmissionRuleBase<EventTriggeredOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Expression, Effects::ReadsStableState};
  }
  Precedence getPrecedence(EventTriggeredOp) const override {
    return Precedence::Postfix;
  }
  LogicalResult emitExpression(EventTriggeredOp op,
                               EmissionPrinter &p) const override {
    if (failed(p.emitValue(op.getEvent(), Precedence::Postfix)))
      return failure();
    p.stream() << ".triggered()";
    return success();
  }
};

/// `sensitive << done << clk.pos();`
struct SensitiveEventRule : OpEmissionRuleBase<SensitiveEventOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::Changes};
  }
  LogicalResult emitStatement(SensitiveEventOp op,
                              EmissionPrinter &p) const override {
    if (op.getSensitivities().empty())
      return success();
    p.stream() << "sensitive";
    for (Value event : op.getSensitivities()) {
      p.stream() << " << ";
      if (failed(emitEvent(p, event, /*finder=*/true, Precedence::Additive)))
        return failure();
    }
    p.stream() << ";\n";
    return success();
  }
};

//===----------------------------------------------------------------------===//
// The type
//===----------------------------------------------------------------------===//

/// `sc_core::sc_event`, which a pointer may point to; C++ copies no event,
/// so nothing declares one but its member.
struct EventTypeRule : TypeEmissionRuleBase<EventType> {
  EventTypeRule(MLIRContext *) {}
  LogicalResult emitType(EventType, Location,
                         EmissionPrinter &p) const override {
    p.stream() << "sc_core::sc_event";
    return success();
  }
  LogicalResult emitDeclaration(EventType type, StringRef, Location loc,
                                EmissionPrinter &) const override {
    return emitError(loc)
           << "type " << type
           << " has no C++ form here: C++ copies no sc_event, so an event is "
              "a 'systemc.event' of a module or an event of a channel, used "
              "where it stands";
  }
};
} // namespace

void trelm::systemc::populateEventRules(EmissionRuleSet &rules) {
  rules.add<EventRule,
            ChannelEventRule<ValueChangedEventOp, ChannelEvent::ValueChanged>,
            ChannelEventRule<PosedgeEventOp, ChannelEvent::Posedge>,
            ChannelEventRule<NegedgeEventOp, ChannelEvent::Negedge>,
            EventNotifyRule, EventNotifyDeltaRule, EventNotifyTimeRule,
            EventCancelRule, WaitEventRule, WaitAnyRule, WaitAllRule,
            NextTriggerEventRule, NextTriggerAnyRule, NextTriggerAllRule,
            EventTriggeredRule, SensitiveEventRule, EventTypeRule>();
}
