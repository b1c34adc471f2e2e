//===- ProcessOps.cpp - Clock edges, waits and the end of simulation ------===//
//
// The operations of ProcessOps.td: their generated classes (with those of
// the events, FIFOs and loops it includes), their registration after the
// dialect's first operations, and what ODS cannot say of the process forms:
// where each may stand.
//
//===----------------------------------------------------------------------===//

#include "ProcessChecks.h"

#include "hw/HWTypes.h"
#include "hw/ParsingUtils.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/Matchers.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/PatternMatch.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

#include "systemc/ProcessEnums.cpp.inc"

#define GET_OP_CLASSES
#include "systemc/ProcessOps.cpp.inc"

void SystemCDialect::registerProcessOperations() {
  addOperations<
#define GET_OP_LIST
#include "systemc/ProcessOps.cpp.inc"
      >();
}

bool trelm::systemc::hasEdges(Type type) {
  if (!type)
    return false;
  if (hw::type_isa<LogicType>(type))
    return true;
  return isBool(type);
}

bool trelm::systemc::isBool(Type type) {
  if (!type)
    return false;
  auto integer = hw::type_dyn_cast<IntegerType>(type);
  return integer && integer.isSignlessInteger(1);
}

//===----------------------------------------------------------------------===//
// Where process operations stand
//===----------------------------------------------------------------------===//

Operation *trelm::systemc::getEnclosingFunction(Operation *op,
                                                bool orFreeFunction) {
  for (Operation *parent = op->getParentOp(); parent;
       parent = parent->getParentOp()) {
    if (isa<SCFuncOp>(parent) || (orFreeFunction && isa<FuncOp>(parent)))
      return parent;
    if (isa<CtorOp, DestructorOp, SCModuleOp>(parent) ||
        parent->hasTrait<OpTrait::IsIsolatedFromAbove>())
      return nullptr;
  }
  return nullptr;
}

/// Only a thread process waits: SystemC stops a method that does with an
/// error at run time (E519). The member function that holds the wait must
/// be registered as no method.
LogicalResult trelm::systemc::verifyInThread(Operation *op, StringRef what) {
  auto func = dyn_cast_or_null<SCFuncOp>(getEnclosingFunction(op));
  if (!func)
    return op->emitOpError()
           << "must be inside a 'systemc.func' that runs as a thread process: "
              "only a thread can wait";
  for (Operation *user : func->getResult(0).getUsers())
    if (isa<MethodOp>(user))
      return (op->emitOpError()
              << what << " in member function '" << func.getName()
              << "', which is registered as a method process: only a "
                 "thread can wait")
                 .attachNote(user->getLoc())
             << "registered as a method here";
  return success();
}

/// Only a method process has a next trigger: SystemC stops a thread that
/// sets one with an error at run time (E520).
LogicalResult trelm::systemc::verifyInMethod(Operation *op) {
  auto func = dyn_cast_or_null<SCFuncOp>(getEnclosingFunction(op));
  if (!func)
    return op->emitOpError()
           << "must be inside a 'systemc.func' that runs as a method process: "
              "only a method has a next trigger";
  for (Operation *user : func->getResult(0).getUsers())
    if (isa<ThreadOp, CThreadOp>(user))
      return (op->emitOpError()
              << "sets the next trigger of member function '" << func.getName()
              << "', which is registered as a thread process: only a method "
                 "has a next trigger, a thread waits")
                 .attachNote(user->getLoc())
             << (isa<CThreadOp>(user) ? "registered as a clocked thread here"
                                      : "registered as a thread here");
  return success();
}

/// SystemC applies `sensitive << ...`, `dont_initialize()` and resets to the
/// process registered last and ignores them, or fails at run time, before
/// any: such an operation must follow a registration in its constructor.
LogicalResult trelm::systemc::verifyAfterRegistration(Operation *op) {
  for (Operation *before = op->getPrevNode(); before;
       before = before->getPrevNode())
    if (isa<MethodOp, ThreadOp, CThreadOp>(before))
      return success();
  return op->emitOpError()
         << "must follow a 'systemc.method', 'systemc.thread' or "
            "'systemc.cthread' in its constructor: it applies to the process "
            "registered last";
}

LogicalResult trelm::systemc::verifyDelay(Operation *op, Value delay,
                                          TimeUnit unit) {
  Attribute value;
  if (!delay || !matchPattern(delay, m_Constant(&value)))
    return success();
  std::string text;
  llvm::raw_string_ostream os(text);
  if (auto integer = dyn_cast<IntegerAttr>(value)) {
    if (integer.getType().isUnsignedInteger() ||
        !integer.getValue().isNegative())
      return success();
    os << integer.getValue().getSExtValue();
  } else if (auto real = dyn_cast<FloatAttr>(value)) {
    if (!real.getValue().isNegative())
      return success();
    SmallString<16> digits;
    real.getValue().toString(digits);
    os << digits;
  } else {
    return success();
  }
  return op->emitOpError() << "takes a negative time (" << text << ' '
                           << stringifyTimeUnit(unit)
                           << "), which sc_core::sc_time cannot hold: "
                              "SystemC makes an enormous time of it";
}

//===----------------------------------------------------------------------===//
// Sensitivity and initialisation
//===----------------------------------------------------------------------===//

LogicalResult SensitivePosOp::verify() {
  return verifyAfterRegistration(*this);
}

LogicalResult SensitiveNegOp::verify() {
  return verifyAfterRegistration(*this);
}

LogicalResult DontInitializeOp::verify() {
  return verifyAfterRegistration(*this);
}

//===----------------------------------------------------------------------===//
// Clocked threads and resets
//===----------------------------------------------------------------------===//

LogicalResult CThreadOp::verify() {
  if (!getFuncHandle().getDefiningOp<SCFuncOp>())
    return emitOpError() << "runs a 'systemc.func' of its module, whose "
                            "result the handle must be";
  return success();
}

LogicalResult ResetSignalIsOp::verify() {
  return verifyAfterRegistration(*this);
}

LogicalResult AsyncResetSignalIsOp::verify() {
  return verifyAfterRegistration(*this);
}

//===----------------------------------------------------------------------===//
// Waiting
//===----------------------------------------------------------------------===//

LogicalResult WaitOp::verify() { return verifyInThread(*this); }
LogicalResult WaitTimeOp::verify() {
  if (failed(verifyDelay(*this, getDelay(), getUnit())))
    return failure();
  return verifyInThread(*this);
}
LogicalResult WaitPosOp::verify() { return verifyInThread(*this); }
LogicalResult WaitNegOp::verify() { return verifyInThread(*this); }

LogicalResult WaitCyclesOp::verify() {
  if (failed(verifyInThread(*this)))
    return failure();
  // SystemC stops the simulation at `wait(n)` with n below 1.
  APInt count;
  if (matchPattern(getCount(), m_ConstantInt(&count)) &&
      !count.isStrictlyPositive())
    return emitOpError() << "waits " << count.getSExtValue()
                         << " times, which SystemC stops the simulation at "
                            "(E525): wait(n) takes n above 0";
  return success();
}

//===----------------------------------------------------------------------===//
// The next trigger of a method
//===----------------------------------------------------------------------===//

LogicalResult NextTriggerOp::verify() { return verifyInMethod(*this); }
LogicalResult NextTriggerTimeOp::verify() {
  if (failed(verifyDelay(*this, getDelay(), getUnit())))
    return failure();
  return verifyInMethod(*this);
}

//===----------------------------------------------------------------------===//
// The end of simulation
//===----------------------------------------------------------------------===//

LogicalResult StopOp::verify() {
  if (getEnclosingFunction(*this, /*orFreeFunction=*/true))
    return success();
  return emitOpError() << "must be inside a 'systemc.func' or a "
                          "'systemc.cpp.func', which run while the simulation "
                          "does";
}
