//===- ParsingUtils.h - Shared custom assembly directives -------*- C++ -*-===//
//
// Parsers and printers that several operations share: names implied by the
// SSA name of an operation's result.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_HW_PARSINGUTILS_H
#define TRELM_HW_PARSINGUTILS_H

#include "mlir/IR/OpImplementation.h"

namespace trelm {

/// Reads a name: an explicit string literal, or else the SSA name the text
/// binds to the operation's first result (without `%` and without a `#N`
/// suffix), or else the empty string.
mlir::ParseResult parseImplicitSSAName(mlir::OpAsmParser &parser,
                                       mlir::StringAttr &name);

/// Writes nothing when `name` is the name the first result prints with;
/// otherwise a blank and the name as a quoted string.
void printImplicitSSAName(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                          mlir::StringAttr name);

} // namespace trelm

#endif // TRELM_HW_PARSINGUTILS_H
