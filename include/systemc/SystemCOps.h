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

// The pointer type of heap objects. The operations' accessors of such
// pointers are defined in the library, so that this header need not include
// EmitC's (which takes a third of the time it costs to include): code that
// looks into the type includes "mlir/Dialect/EmitC/IR/EmitC.h" itself.
namespace mlir {
namespace emitc {
class PointerType;
} // namespace emitc
} // namespace mlir

namespace trelm {
namespace systemc {
class CtorOp;
class DestructorOp;
class FuncOp;
class SCModuleOp;

/// The values of ports and signals as processes see them: what
/// `systemc.signal.read` reads. Nothing writes it within an evaluation; an
/// operation that lets other processes run writes every resource.
struct ChannelResource
    : public mlir::SideEffects::Resource::Base<ChannelResource> {
  llvm::StringRef getName() final { return "SystemCChannel"; }
};

/// The updates of channels that the kernel carries out after the evaluation
/// phase: `systemc.signal.write` requests one. Requesting is an allocation,
/// neither a read (so a write is never dead) nor a write (so reads of the
/// channel still merge across it).
struct UpdateRequestResource
    : public mlir::SideEffects::Resource::Base<UpdateRequestResource> {
  llvm::StringRef getName() final { return "SystemCUpdateRequest"; }
};

/// What SystemC's kernel keeps about processes and the simulation: which
/// events start a process, whether it runs at the start, whether the
/// simulation goes on. The operations that change it write this resource.
struct KernelResource
    : public mlir::SideEffects::Resource::Base<KernelResource> {
  llvm::StringRef getName() final { return "SystemCKernel"; }
};

/// How many values SystemC's FIFOs hold: what a process's own FIFO reads
/// and writes change at once, and what their fill counts read.
struct FifoResource : public mlir::SideEffects::Resource::Base<FifoResource> {
  llvm::StringRef getName() final { return "SystemCFifo"; }
};
} // namespace systemc
} // namespace trelm

#define GET_OP_CLASSES
#include "systemc/SystemCOps.h.inc"

namespace trelm {
namespace systemc {
/// Whether a channel carrying `type` has edges (`pos()`, `posedge_event()`):
/// `bool` (`i1`) and `sc_logic`, behind any type aliases.
bool hasEdges(mlir::Type type);
/// Whether `type` is `bool` (`i1`), behind any type aliases: what a reset
/// carries.
bool isBool(mlir::Type type);

class LoopOp;
} // namespace systemc
} // namespace trelm

#define GET_OP_CLASSES
#include "systemc/ProcessOps.h.inc"

namespace trelm {
namespace systemc {
/// The shortest text of `value` that reads back as the same number, in a
/// form that both MLIR and C++ read (`10`, `2.5`, `1.0e-05`): how times are
/// written.
std::string formatTimeValue(double value);

/// Why `sc_trace` takes no value of `type` (behind any hardware type
/// aliases); nothing when it takes one.
std::optional<std::string> whyNotTraceable(mlir::Type type);
} // namespace systemc
} // namespace trelm

#define GET_OP_CLASSES
#include "systemc/SimulationOps.h.inc"

#define GET_OP_CLASSES
#include "systemc/ValueOps.h.inc"

#endif // TRELM_SYSTEMC_SYSTEMCOPS_H
