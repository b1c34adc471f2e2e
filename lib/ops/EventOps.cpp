//===- EventOps.cpp - Events, their notification and waits ----------------===//
//
// What ODS cannot say of the operations of EventOps.td (whose classes are
// generated with the process operations): which events are notified, how
// many events a wait takes, and where waits and next triggers stand.
//
//===----------------------------------------------------------------------===//

#include "ProcessChecks.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

//===----------------------------------------------------------------------===//
// Notification
//===----------------------------------------------------------------------===//

/// A channel's events are `const` in SystemC: only the channel notifies
/// them. What a process notifies is a member event, of its module or of an
/// instance in it.
static LogicalResult verifyNotified(Operation *op, Value event) {
  Operation *def = event.getDefiningOp();
  if (def && isa<ValueChangedEventOp, PosedgeEventOp, NegedgeEventOp,
                 FifoDataWrittenEventOp, FifoDataReadEventOp>(def))
    return op->emitOpError()
           << "notifies an event of a channel, which only the channel "
              "notifies: a process notifies a 'systemc.event'";
  return success();
}

LogicalResult EventNotifyOp::verify() {
  if (failed(verifyNotified(*this, getEvent())))
    return failure();
  // SystemC stops elaboration at an immediate notification (E521): no
  // process runs yet to see it.
  if ((*this)->getParentOfType<CtorOp>())
    return emitOpError() << "notifies at once in a constructor, which SystemC "
                            "does not allow during elaboration (E521): notify "
                            "in a delta cycle or after a time instead";
  return success();
}

LogicalResult EventNotifyDeltaOp::verify() {
  return verifyNotified(*this, getEvent());
}

LogicalResult EventNotifyTimeOp::verify() {
  if (failed(verifyDelay(*this, getDelay(), getUnit())))
    return failure();
  return verifyNotified(*this, getEvent());
}

LogicalResult EventCancelOp::verify() {
  return verifyNotified(*this, getEvent());
}

//===----------------------------------------------------------------------===//
// Waiting on events and the next trigger of a method
//===----------------------------------------------------------------------===//

/// The events of a wait or next trigger: one for `.event`, at least one for
/// `.any` and `.all` (SystemC stops at an empty list), and a unit with a
/// timeout.
static LogicalResult verifyEventList(Operation *op, ValueRange events,
                                     Value delay, bool hasUnit, bool single) {
  if (single && events.size() != 1)
    return op->emitOpError() << "takes one event, but has " << events.size()
                             << "; several are waited on with '.any' or '.all'";
  if (events.empty())
    return op->emitOpError() << "takes at least one event: SystemC stops the "
                                "simulation at an empty event list";
  if (bool(delay) != hasUnit)
    return op->emitOpError()
           << "takes a timeout with its unit, and a unit only with a timeout";
  return success();
}

template <typename OpTy> static LogicalResult verifyTimeout(OpTy op) {
  std::optional<TimeUnit> unit = op.getUnit();
  return unit ? verifyDelay(op, op.getDelay(), *unit) : success();
}

template <typename OpTy>
static LogicalResult verifyEventWait(OpTy op, bool single) {
  if (failed(verifyEventList(op, op.getEvents(), op.getDelay(),
                             op.getUnitAttr() != nullptr, single)) ||
      failed(verifyTimeout(op)))
    return failure();
  return verifyInThread(op);
}

template <typename OpTy>
static LogicalResult verifyEventTrigger(OpTy op, bool single) {
  if (failed(verifyEventList(op, op.getEvents(), op.getDelay(),
                             op.getUnitAttr() != nullptr, single)) ||
      failed(verifyTimeout(op)))
    return failure();
  return verifyInMethod(op);
}

LogicalResult WaitEventOp::verify() {
  return verifyEventWait(*this, /*single=*/true);
}
LogicalResult WaitAnyOp::verify() {
  return verifyEventWait(*this, /*single=*/false);
}
LogicalResult WaitAllOp::verify() {
  return verifyEventWait(*this, /*single=*/false);
}
LogicalResult NextTriggerEventOp::verify() {
  return verifyEventTrigger(*this, /*single=*/true);
}
LogicalResult NextTriggerAnyOp::verify() {
  return verifyEventTrigger(*this, /*single=*/false);
}
LogicalResult NextTriggerAllOp::verify() {
  return verifyEventTrigger(*this, /*single=*/false);
}

/// Whether an event was just notified is a question of the process that runs
/// the member function, asked after it waited.
LogicalResult EventTriggeredOp::verify() {
  if (!getEnclosingFunction(*this))
    return emitOpError() << "must be inside a 'systemc.func': it asks about "
                            "the process that runs it";
  return success();
}

//===----------------------------------------------------------------------===//
// Static sensitivity
//===----------------------------------------------------------------------===//

LogicalResult SensitiveEventOp::verify() {
  return verifyAfterRegistration(*this);
}
