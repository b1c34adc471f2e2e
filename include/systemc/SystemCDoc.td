//===- SystemCDoc.td - The systemc reference page ----------*- tablegen -*-===//

include "systemc/SystemCOps.td"
include "systemc/ProcessOps.td"
include "systemc/SimulationOps.td"
include "systemc/ValueOps.td"
