//===- InstanceGraphInterfaces.h - Instance graph interfaces ----*- C++ -*-===//

#ifndef TRELM_HW_INSTANCEGRAPHINTERFACES_H
#define TRELM_HW_INSTANCEGRAPHINTERFACES_H

#include "mlir/IR/OpDefinition.h"
#include "llvm/ADT/SmallVector.h"

#include "hw/InstanceGraphInterfaces.h.inc"

#endif // TRELM_HW_INSTANCEGRAPHINTERFACES_H
