//===- SystemCOpBase.td - Base class of SystemC operations -*- tablegen -*-===//

#ifndef TRELM_SYSTEMC_SYSTEMCOPBASE_TD
#define TRELM_SYSTEMC_SYSTEMCOPBASE_TD

include "systemc/SystemCDialect.td"
include "systemc/SystemCTypes.td"
include "systemc/SystemCOpInterfaces.td"

include "mlir/IR/OpAsmInterface.td"
include "mlir/IR/OpBase.td"
include "mlir/IR/RegionKindInterface.td"
include "mlir/IR/SymbolInterfaces.td"
include "mlir/Interfaces/CallInterfaces.td"
include "mlir/Interfaces/ControlFlowInterfaces.td"
include "mlir/Interfaces/FunctionInterfaces.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

class SystemCOp<string mnemonic, list<Trait> traits = []>
    : Op<SystemC_Dialect, mnemonic, traits>;

#endif // TRELM_SYSTEMC_SYSTEMCOPBASE_TD
