//===- VerilatorWrapper.h - The C++ that owns a Verilator model -*- C++ -*-===//
//
// What the C++ around one `systemc.interop.verilated` is made of: the member
// that holds the model, how the constructor makes it and the destructor ends
// it, and for each port the member it reaches and how a value passes
// between the two (a plain copy, a conversion that keeps the bits the model
// holds, a word at a time, or the member read where it is used). The C++
// emitter writes this as text and the lowering pass builds it as IR, so
// that both ways out of an instance make the same thing.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_VERILATORWRAPPER_H
#define TRELM_SYSTEMC_VERILATORWRAPPER_H

#include "systemc/VerilatorModels.h"

#include "mlir/IR/BuiltinTypes.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/STLFunctionalExtras.h"
#include "llvm/ADT/SmallVector.h"

#include <string>

namespace trelm {
namespace systemc {

/// How a port's value passes between the IR and the model's member.
enum class VerilatorPortCopy {
  /// C++'s own conversion between the two keeps the value.
  Plain,
  /// Through the integer the member holds (`getVerilatorHeldType`): a
  /// signed value as the unsigned number of its bits, and back.
  Converted,
  /// More than 64 bits: one 32-bit word at a time (`forEachWord`).
  Words,
  /// An output used where nothing can evaluate the model again first: the
  /// member itself, with no copy (`isOutputReadInPlace`).
  InPlace,
};

/// Bits `low` to `high` of a port held in words are word `index`.
struct VerilatorWord {
  unsigned index;
  unsigned low;
  unsigned high;
};

/// One port of the model.
struct VerilatorPort {
  /// The port's name in the IR and the name of the model's member for it.
  mlir::StringAttr name;
  std::string member;
  /// The input operand, or the result.
  mlir::Value value;
  /// The port's integer type (aliases looked through) and the type whose
  /// values the member holds (the same for `Plain`, `Words` and `InPlace`).
  mlir::IntegerType type;
  mlir::IntegerType held;
  VerilatorPortCopy copy;
  /// The names asked for the local that holds an output's copy (empty for
  /// an input and for `InPlace`) and for the `sc_bv` a `Words` port passes
  /// through where the IR copies it (empty otherwise).
  std::string copyName;
  std::string wordsName;

  unsigned getWidth() const { return type.getWidth(); }
  /// Calls `fn` for each word of a `Words` port, least significant first.
  void forEachWord(llvm::function_ref<void(const VerilatorWord &)> fn) const;
};

/// The C++ that owns and evaluates the model of one instance.
struct VerilatorWrapper {
  /// Where the instance stands and the model's class.
  VerilatedInstanceSite site;
  /// The header that declares the model's class.
  std::string header;
  /// The name asked for the member that holds the model.
  std::string modelMember;
  /// The instance's name, the model's own name (its `%m`), which the
  /// constructor passes as a string literal.
  llvm::StringRef instanceName;
  llvm::SmallVector<VerilatorPort, 4> inputs;
  llvm::SmallVector<VerilatorPort, 4> outputs;

  /// The methods of the model that the wrapper calls: after the inputs, and
  /// in the destructor before the model is deleted.
  static constexpr const char *kEval = "eval";
  static constexpr const char *kFinal = "final";

  /// What the wrappers of instances of one design share, found once: the
  /// hardware modules whose instances passed the checks of their ports, and
  /// the members of ports, by port name. For verified IR only.
  struct Cache {
    llvm::DenseSet<mlir::Attribute> checkedModules;
    llvm::DenseMap<mlir::StringAttr, std::string> members;
  };

  /// Checks `op` as `checkVerilatedInstance` does and describes its wrapper;
  /// reports an error at `op` when it has none. With a `cache`, `op` is
  /// taken to have verified.
  static mlir::FailureOr<VerilatorWrapper>
  build(InteropVerilatedOp op, mlir::SymbolTableCollection *symbols,
        Cache *cache = nullptr);
};

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_VERILATORWRAPPER_H
