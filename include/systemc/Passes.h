//===- Passes.h - Transformations of SystemC models -------------*- C++ -*-===//
//
// The passes of the SystemC dialect and the rewrites behind them.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_PASSES_H
#define TRELM_SYSTEMC_PASSES_H

#include "mlir/IR/BuiltinOps.h"
#include "mlir/Pass/Pass.h"

#include <memory>

namespace trelm {
namespace systemc {

#define GEN_PASS_DECL
#include "systemc/Passes.h.inc"

/// Rewrites every `systemc.interop.verilated` in `module` into C++
/// operations that own and evaluate a Verilator model (see the
/// `--systemc-lower-interop` pass). Every operation that cannot be lowered
/// gets an error at its location; the module is then left unchanged and the
/// result is failure. On success the module verifies if it did before.
mlir::LogicalResult lowerInteropVerilated(mlir::ModuleOp module);

#define GEN_PASS_REGISTRATION
#include "systemc/Passes.h.inc"

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_PASSES_H
