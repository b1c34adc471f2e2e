//===- SystemC.h - All a host needs of the SystemC dialect ------*- C++ -*-===//
//
// The dialect, its types, operations, the member-access enum and attribute,
// the name-declaration interface and the free functions.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_SYSTEMC_H
#define TRELM_SYSTEMC_SYSTEMC_H

#include "systemc/SystemCDialect.h"
#include "systemc/SystemCEnums.h"
#include "systemc/SystemCOpInterfaces.h"
#include "systemc/SystemCOps.h"
#include "systemc/SystemCTypes.h"

#endif // TRELM_SYSTEMC_SYSTEMC_H
