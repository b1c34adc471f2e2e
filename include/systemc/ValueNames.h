//===- ValueNames.h - The names the IR's text gives its values --*- C++ -*-===//
//
// The SSA names of a module's text (`%sum`), which the emitter gives the
// locals of values that have no name of their own.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_VALUENAMES_H
#define TRELM_SYSTEMC_VALUENAMES_H

#include "mlir/IR/Value.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/StringRef.h"

namespace llvm {
class SourceMgr;
} // namespace llvm

namespace mlir {
class AsmParserState;
class Operation;
} // namespace mlir

namespace trelm {
namespace systemc {

/// The names that the text of a module gave its values (`%sum` as `sum`), by
/// value. Emission names the locals of values without a name of their own
/// after them; the others are numbered.
using ValueNames = llvm::DenseMap<mlir::Value, llvm::StringRef>;
/// Adds to `names` the SSA name of every value that `state` saw defined, as
/// the parser recorded it; numbers (`%0`) are no names. The names point into
/// the parsed source, which must outlive them.
void collectValueNames(const mlir::AsmParserState &state, ValueNames &names);
/// The same, without an `AsmParserState`, from the locations that the parser
/// gave the operations and block arguments under `root`: the text at each
/// location in the main buffer of `sourceMgr` that spells the definition of
/// the value (`%sum = ...`, `%a: i32`). Locations that point elsewhere (an
/// explicit `loc(...)`, another file) name nothing. Cheaper than recording
/// the parser's state, which keeps every use too.
void collectValueNames(mlir::Operation *root, const llvm::SourceMgr &sourceMgr,
                       ValueNames &names);

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_VALUENAMES_H
