//===- HWOpInterfaces.h - Hardware module interfaces ------------*- C++ -*-===//

#ifndef TRELM_HW_HWOPINTERFACES_H
#define TRELM_HW_HWOPINTERFACES_H

#include "hw/HWPorts.h"
#include "hw/HWTypes.h"
#include "mlir/IR/OpDefinition.h"

#include "hw/HWOpInterfaces.h.inc"

#endif // TRELM_HW_HWOPINTERFACES_H
