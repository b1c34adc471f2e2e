//===- VerilatorModels.h - Verilator's C++ models of hardware ---*- C++ -*-===//
//
// How a `systemc.interop.verilated` reaches the C++ model that Verilator
// generates for its hardware module: the model's class and header, the
// members that stand for the ports, the names of what owns and reads the
// model, and where such an instance may stand. The lowering pass
// (`--systemc-lower-interop`) and the C++ emitter both build on these, so
// that emitting the lowered IR and emitting the instance behave alike.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_VERILATORMODELS_H
#define TRELM_SYSTEMC_VERILATORMODELS_H

#include "systemc/SystemCOps.h"

#include "mlir/Support/LLVM.h"
#include "llvm/ADT/StringRef.h"

#include <string>

namespace mlir {
class SymbolTableCollection;
} // namespace mlir

namespace trelm {
namespace systemc {

/// The class of Verilator's model of hardware module `moduleName`: `V` and
/// the module's name.
std::string getVerilatorClassName(llvm::StringRef moduleName);

/// The header that declares that class: the class's name and `.h`.
std::string getVerilatorHeaderName(llvm::StringRef moduleName);

/// The member name that Verilator gives the C++ member of a port named
/// `portName`: characters that cannot stand in a C++ identifier (and a
/// leading digit) become `__0` and their two hex digits, a second underscore
/// in a row becomes `__05F`, and a C++ keyword gets the prefix `__SYM__`; a
/// name of 128 characters or more is shortened with a hash of it, as
/// Verilator 5 shortens it.
std::string getVerilatorMemberName(llvm::StringRef portName);

/// The name asked for the member that holds the model of instance
/// `instanceName`: the instance's name made an identifier, then `_model`.
std::string getModelMemberName(llvm::StringRef instanceName);

/// The name asked for the local that holds output `portName` of instance
/// `instanceName` once the model is evaluated.
std::string getModelOutputName(llvm::StringRef instanceName,
                               llvm::StringRef portName);

/// Where an instance of a Verilator model stands.
struct VerilatedInstanceSite {
  /// The module that owns the model.
  SCModuleOp module;
  /// The member of `module` (a constructor, destructor or member function)
  /// that holds the instance, where it is evaluated.
  mlir::Operation *member;
  /// The model's class.
  std::string className;
};

/// Checks that `op` can be turned into C++ that owns and evaluates its model:
/// it stands in a member of a `systemc.module`, matches its hardware module,
/// and every port has a type that Verilator holds in a C integer. Reports an
/// error at `op` otherwise. With `symbols` null the operation is taken to
/// have passed its symbol check (the IR verified), which is not made again.
mlir::FailureOr<VerilatedInstanceSite>
checkVerilatedInstance(InteropVerilatedOp op,
                       mlir::SymbolTableCollection *symbols);

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_VERILATORMODELS_H
