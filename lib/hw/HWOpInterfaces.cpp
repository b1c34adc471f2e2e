//===- HWOpInterfaces.cpp - Hardware module and instance interfaces -------===//

#include "hw/HWOpInterfaces.h"
#include "hw/InstanceGraphInterfaces.h"

using namespace mlir;

#include "hw/HWOpInterfaces.cpp.inc"
#include "hw/InstanceGraphInterfaces.cpp.inc"
