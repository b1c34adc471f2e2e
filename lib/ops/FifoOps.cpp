//===- FifoOps.cpp - FIFO channels ----------------------------------------===//
//
// What ODS cannot say of the operations of FifoOps.td (whose classes are
// generated with the process operations): a FIFO's depth, and where a
// blocking access stands.
//
//===----------------------------------------------------------------------===//

#include "ProcessChecks.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

LogicalResult FifoOp::verify() {
  // SystemC stops at elaboration when a FIFO can hold nothing (E106).
  int64_t depth = getDepthAttr().getValue().getSExtValue();
  if (depth < 1)
    return emitOpError() << "has depth " << depth
                         << ", but SystemC stops at elaboration when a FIFO "
                            "holds no value (E106): the depth is at least 1";
  return success();
}

LogicalResult FifoReadOp::verify() {
  return verifyInThread(*this, "may wait for a value");
}

LogicalResult FifoWriteOp::verify() {
  return verifyInThread(*this, "may wait for room");
}
