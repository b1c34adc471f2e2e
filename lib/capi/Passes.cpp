//===- Passes.cpp - The SystemC passes, from C ----------------------------===//

#include "systemc-c/Passes.h"
#include "systemc/Passes.h"

#include "mlir/CAPI/Pass.h"

using namespace trelm::systemc;

#include "systemc-c/Passes.capi.cpp.inc"
