//===- Passes.h - Transformations of SystemC models -------------*- C++ -*-===//
//
// The passes of the SystemC dialect and the rewrites behind them.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_PASSES_H
#define TRELM_SYSTEMC_PASSES_H

#include "mlir/Dialect/EmitC/IR/EmitC.h"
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

/// The member name that Verilator gives the C++ member of a port named
/// `portName`: characters that cannot stand in a C++ identifier (and a
/// leading digit) become `__0` and their two hex digits, a second underscore
/// in a row becomes `__05F`, and a C++ keyword gets the prefix `__SYM__`.
std::string getVerilatorMemberName(llvm::StringRef portName);

#define GEN_PASS_REGISTRATION
#include "systemc/Passes.h.inc"

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_PASSES_H
