//===- LoopOps.cpp - Endless loops, break and continue --------------------===//
//
// What ODS cannot say of the operations of LoopOps.td (whose classes are
// generated with the process operations): which loop an exit belongs to,
// and that a method's loop ends.
//
//===----------------------------------------------------------------------===//

#include "ProcessChecks.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

/// The loop that `exit` leaves or restarts, or the C++ loop or `switch` that
/// C++ would tie it to instead (`*between`), or null where there is neither
/// in the body that holds it.
static LoopOp findLoop(Operation *exit, Operation **between) {
  *between = nullptr;
  for (Operation *parent = exit->getParentOp(); parent;
       parent = parent->getParentOp()) {
    if (auto loop = dyn_cast<LoopOp>(parent))
      return loop;
    if (isa<emitc::ForOp, emitc::DoOp, emitc::SwitchOp>(parent)) {
      *between = parent;
      return {};
    }
    if (isa<SCFuncOp, FuncOp, CtorOp, DestructorOp, SCModuleOp>(parent) ||
        parent->hasTrait<OpTrait::IsIsolatedFromAbove>())
      return {};
  }
  return {};
}

static LogicalResult verifyExit(Operation *exit, StringRef cpp) {
  Operation *between;
  if (findLoop(exit, &between))
    return success();
  if (between)
    return (exit->emitOpError()
            << "stands in '" << between->getName()
            << "' inside its loop, which C++ would tie '" << cpp
            << "' to: it must stand in the loop's body or in an 'emitc.if' "
               "in it")
               .attachNote(between->getLoc())
           << "the '" << between->getName() << "' is here";
  return exit->emitOpError()
         << "must be inside a 'systemc.cpp.loop' of its function";
}

LoopOp BreakOp::getLoop() {
  Operation *between;
  return findLoop(*this, &between);
}

LoopOp ContinueOp::getLoop() {
  Operation *between;
  return findLoop(*this, &between);
}

LogicalResult BreakOp::verify() { return verifyExit(*this, "break"); }
LogicalResult ContinueOp::verify() { return verifyExit(*this, "continue"); }

/// A method process runs to its end each time it is triggered: a loop that
/// nothing leaves never ends, and the simulation hangs in it.
LogicalResult LoopOp::verify() {
  auto func = dyn_cast_or_null<SCFuncOp>(getEnclosingFunction(*this));
  if (!func)
    return success();
  Operation *method = nullptr;
  for (Operation *user : func->getResult(0).getUsers())
    if (isa<MethodOp>(user))
      method = user;
  if (!method)
    return success();
  // An exit in a loop nested in this one leaves that one: each loop looks at
  // its own body only, so that nested loops are looked at once.
  WalkResult left = getBody().walk<WalkOrder::PreOrder>([&](Operation *op) {
    if (isa<LoopOp>(op))
      return WalkResult::skip();
    if (auto exit = dyn_cast<BreakOp>(op); exit && exit.getLoop() == *this)
      return WalkResult::interrupt();
    return WalkResult::advance();
  });
  if (left.wasInterrupted())
    return success();
  return (emitOpError() << "never ends: no 'systemc.cpp.break' leaves it, "
                           "but member function '"
                        << func.getName()
                        << "' is registered as a method process, which must "
                           "return each time it runs")
             .attachNote(method->getLoc())
         << "registered as a method here";
}
