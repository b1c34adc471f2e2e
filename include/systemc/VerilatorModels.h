//===- VerilatorModels.h - Verilator's C++ models of hardware ---*- C++ -*-===//
//
// How a `systemc.interop.verilated` reaches the C++ model that Verilator
// generates for its hardware module: the model's class and header, the
// members that stand for the ports and how they hold the ports' values, the
// names of what owns and reads the model, and where such an instance may
// stand. The lowering pass (`--systemc-lower-interop`) and the C++ emitter
// both build on these, so that emitting the lowered IR and emitting the
// instance behave alike.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_VERILATORMODELS_H
#define TRELM_SYSTEMC_VERILATORMODELS_H

#include "systemc/SystemCOps.h"

#include "mlir/IR/BuiltinTypes.h"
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
/// in a row becomes `__05F`, and a word Verilator reserves (most of C++'s
/// keywords, and common words of C++ and SystemC: `vector`, `sc_signal`,
/// `sensitive`) gets the prefix `__SYM__`; a name of 128 characters or more
/// is shortened with a hash of it, as Verilator 5 shortens it.
std::string getVerilatorMemberName(llvm::StringRef portName);

/// The name asked for the member that holds the model of instance
/// `instanceName`: the instance's name made an identifier, then `_model`.
std::string getModelMemberName(llvm::StringRef instanceName);

/// The name asked for the local that holds output `portName` of instance
/// `instanceName` once the model is evaluated.
std::string getModelOutputName(llvm::StringRef instanceName,
                               llvm::StringRef portName);

/// The name asked for the local through whose words a port of more than 64
/// bits of instance `instanceName` is copied.
std::string getModelWordsName(llvm::StringRef instanceName,
                              llvm::StringRef portName);

//===----------------------------------------------------------------------===//
// How a model holds a port
//===----------------------------------------------------------------------===//

/// Verilator 5 holds a port of up to 8 bits in a `CData`, 16 in an `SData`,
/// 32 in an `IData` and 64 in a `QData` (`uint8_t` to `uint64_t`), and a
/// wider one in a `VlWide<W>` of `W` 32-bit words (`EData`), least
/// significant first, whose `operator[]` reaches word `i`. The bits above the
/// port's width are clear, in the outputs it computes and, as its code
/// assumes, in the inputs it is given.
constexpr unsigned kVerilatorWordBits = 32;

/// Whether a port of `width` bits is held in words.
inline bool isVerilatorWidePort(unsigned width) { return width > 64; }

/// The number of words of a port of `width` bits held in words.
inline unsigned getVerilatorWordCount(unsigned width) {
  return (width + kVerilatorWordBits - 1) / kVerilatorWordBits;
}

/// The C++ type of the member that holds a port of `width` bits: `CData`,
/// `SData`, `IData`, `QData` or `VlWide<W>`.
std::string getVerilatorPortTypeName(unsigned width);

/// For a port of integer type `type` of at most 64 bits: the IR type whose
/// values the model's member holds. That is `type` itself where C++'s own
/// conversions between the two keep the value (one bit as `bool`, the widths
/// of C++'s integers, and unsigned integers, whose values have no bits above
/// the width), and otherwise the unsigned integer of the same width: a
/// signless or signed value goes in as its bits, zero-extended, and comes
/// out sign-extended from its top bit.
mlir::IntegerType getVerilatorHeldType(mlir::IntegerType type);

/// Whether a port of integer type `type` passes to and from the model
/// through a conversion (or, above 64 bits, word by word) rather than a plain
/// copy.
bool isConvertedVerilatorPort(mlir::IntegerType type);

/// Whether output `index` of `op` is read straight from the model's member
/// where it is used, with no copy once the model is evaluated: so it is when
/// nothing uses it, or when one `systemc.signal.write` writes it, in the
/// same block or nested in an operation of that block, and the model holds
/// the output as a plain C++ integer (no conversion, no words). The write
/// converts the member to the channel's type, the output's IR type, as a
/// copy would; and the model is evaluated again only when the operation runs
/// again, after that use, so the member still holds what this evaluation
/// gave.
bool isOutputReadInPlace(InteropVerilatedOp op, unsigned index);

//===----------------------------------------------------------------------===//
// Where an instance stands
//===----------------------------------------------------------------------===//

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
/// and every port is an integer of at least one bit, not behind a type alias
/// where it passes through a conversion (`systemc.convert` takes no alias of
/// a builtin integer). Reports an error at `op` otherwise. With `symbols` null
/// the operation is taken to have passed its symbol check (the IR verified),
/// which is not made again.
/// Without `checkModule`, the checks that depend only on the hardware module
/// and its ports are left out: for an instance of a module whose instances
/// passed them (the IR verified, so the ports are the module's).
mlir::FailureOr<VerilatedInstanceSite>
checkVerilatedInstance(InteropVerilatedOp op,
                       mlir::SymbolTableCollection *symbols,
                       bool checkModule = true);

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_VERILATORMODELS_H
