//===- ProcessOps.cpp - Clock edges, waits and the end of simulation ------===//
//
// The operations of ProcessOps.td: their generated classes, their
// registration after the dialect's first operations, and what ODS cannot
// say of them: where each may stand.
//
//===----------------------------------------------------------------------===//

#include "systemc/SystemCOps.h"

#include "hw/HWTypes.h"

#include "mlir/IR/Builders.h"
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
  auto integer = hw::type_dyn_cast<IntegerType>(type);
  return integer && integer.isSignlessInteger(1);
}

//===----------------------------------------------------------------------===//
// Sensitivity and initialisation
//===----------------------------------------------------------------------===//

/// SystemC applies `sensitive << ...` and `dont_initialize()` to the process
/// registered last and ignores them, or fails at run time, before any: such
/// an operation must follow a registration in its constructor.
static LogicalResult verifyAfterRegistration(Operation *op) {
  for (Operation *before = op->getPrevNode(); before;
       before = before->getPrevNode())
    if (isa<MethodOp, ThreadOp>(before))
      return success();
  return op->emitOpError()
         << "must follow a 'systemc.method' or 'systemc.thread' in its "
            "constructor: it applies to the process registered last";
}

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
// Waiting
//===----------------------------------------------------------------------===//

/// The operation that holds `op` in its body among `Kinds`: the nearest
/// enclosing one, reached without leaving the module member that holds `op`
/// (a constructor or destructor is no function) or crossing an operation
/// isolated from above; null if there is none.
template <typename... Kinds>
static Operation *getEnclosingFunction(Operation *op) {
  for (Operation *parent = op->getParentOp(); parent;
       parent = parent->getParentOp()) {
    if (isa<Kinds...>(parent))
      return parent;
    if (isa<CtorOp, DestructorOp, SCModuleOp>(parent) ||
        parent->hasTrait<OpTrait::IsIsolatedFromAbove>())
      return nullptr;
  }
  return nullptr;
}

/// Only a thread process waits: SystemC stops a method that does with an
/// error at run time. The member function that holds the wait must be
/// registered as no method.
static LogicalResult verifyInThread(Operation *op) {
  auto func = dyn_cast_or_null<SCFuncOp>(getEnclosingFunction<SCFuncOp>(op));
  if (!func)
    return op->emitOpError()
           << "must be inside a 'systemc.func' that runs as a thread process: "
              "only a thread can wait";
  for (Operation *user : func->getResult(0).getUsers())
    if (isa<MethodOp>(user))
      return (op->emitOpError()
              << "waits in member function '" << func.getName()
              << "', which is registered as a method process: only a "
                 "thread can wait")
                 .attachNote(user->getLoc())
             << "registered as a method here";
  return success();
}

LogicalResult WaitOp::verify() { return verifyInThread(*this); }
LogicalResult WaitTimeOp::verify() { return verifyInThread(*this); }
LogicalResult WaitPosOp::verify() { return verifyInThread(*this); }
LogicalResult WaitNegOp::verify() { return verifyInThread(*this); }

//===----------------------------------------------------------------------===//
// The end of simulation
//===----------------------------------------------------------------------===//

LogicalResult StopOp::verify() {
  if (getEnclosingFunction<SCFuncOp, FuncOp>(*this))
    return success();
  return emitOpError() << "must be inside a 'systemc.func' or a "
                          "'systemc.cpp.func', which run while the simulation "
                          "does";
}
