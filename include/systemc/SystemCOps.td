//===- SystemCOps.td - SystemC dialect operations ----------*- tablegen -*-===//
//
// The operations, one file per family.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_SYSTEMCOPS_TD
#define TRELM_SYSTEMC_SYSTEMCOPS_TD

include "systemc/SystemCOpBase.td"

include "systemc/ConversionOps.td"
include "systemc/FuncOps.td"
include "systemc/HeapOps.td"
include "systemc/InstanceOps.td"
include "systemc/InteropOps.td"
include "systemc/ModuleOps.td"
include "systemc/SignalOps.td"
include "systemc/VariableOps.td"

#endif // TRELM_SYSTEMC_SYSTEMCOPS_TD
