//===- SystemCOps.h - SystemC dialect operations ----------------*- C++ -*-===//

#ifndef TRELM_SYSTEMC_SYSTEMCOPS_H
#define TRELM_SYSTEMC_SYSTEMCOPS_H

#include "systemc/SystemCDialect.h"
#include "systemc/SystemCEnums.h"
#include "systemc/SystemCOpInterfaces.h"
#include "systemc/SystemCTypes.h"
#include "systemc/ValueSemantics.h"

#include "hw/HWOpInterfaces.h"
#include "hw/HWPorts.h"
#include "hw/HWSymbolCache.h"
#include "hw/HWTypes.h"
#include "hw/InstanceGraphInterfaces.h"

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/PatternMatch.h"
#include "mlir/IR/RegionKindInterface.h"
#include "mlir/IR/SymbolTable.h"
#include "mlir/Interfaces/CallInterfaces.h"
#include "mlir/Interfaces/ControlFlowInterfaces.h"
#include "mlir/Interfaces/FunctionInterfaces.h"
#include "mlir/Interfaces/InferTypeOpInterface.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

namespace trelm {
namespace systemc {
class CtorOp;
class DestructorOp;
class FuncOp;
class SCModuleOp;
} // namespace systemc
} // namespace trelm

#define GET_OP_CLASSES
#include "systemc/SystemCOps.h.inc"

namespace trelm {
namespace systemc {
/// What SystemC's kernel keeps about processes and the simulation: which
/// events start a process, whether it runs at the start, whether the
/// simulation goes on. The operations that change it write this resource.
struct KernelResource
    : public mlir::SideEffects::Resource::Base<KernelResource> {
  llvm::StringRef getName() final { return "SystemCKernel"; }
};

/// Whether a channel carrying `type` has edges (`pos()`, `posedge_event()`):
/// `bool` (`i1`) and `sc_logic`, behind any type aliases.
bool hasEdges(mlir::Type type);
} // namespace systemc
} // namespace trelm

#define GET_OP_CLASSES
#include "systemc/ProcessOps.h.inc"

#endif // TRELM_SYSTEMC_SYSTEMCOPS_H
