//===- ParsingUtils.h - Shared custom assembly directives -------*- C++ -*-===//
//
// Parsers and printers that several operations share: the symbol name and
// visibility of symbols, names implied by the SSA name of an operation's
// result, and the named port lists of instances:
//
//   inputs  ::= `(` `)` | `(` input (`,` input)* `)`
//   input   ::= port-name `:` ssa-use `:` type
//   outputs ::= `(` `)` | `(` output (`,` output)* `)`
//   output  ::= port-name `:` type
//
// A port name is a bare identifier or a quoted string.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_HW_PARSINGUTILS_H
#define TRELM_HW_PARSINGUTILS_H

#include "mlir/IR/OpImplementation.h"

namespace trelm {

/// Reads what the custom form of a symbol begins with: an optional
/// visibility keyword and the symbol name, both into `attrs`.
mlir::ParseResult parseSymbolNameWithVisibility(mlir::OpAsmParser &parser,
                                                mlir::NamedAttrList &attrs);

/// Writes a blank, the visibility when there is one, and the symbol name, in
/// the form `parseSymbolNameWithVisibility` reads.
void printSymbolNameWithVisibility(mlir::OpAsmPrinter &printer,
                                   mlir::StringAttr visibility,
                                   llvm::StringRef name);

/// Reads a name: an explicit string literal, or else the SSA name the text
/// binds to the operation's first result (without `%` and without a `#N`
/// suffix), or else the empty string.
mlir::ParseResult parseImplicitSSAName(mlir::OpAsmParser &parser,
                                       mlir::StringAttr &name);

/// Writes nothing when `name` is the name the first result prints with;
/// otherwise a blank and the name as a quoted string.
void printImplicitSSAName(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                          mlir::StringAttr name);

/// Whether `value` prints as `%` followed by `name`. The printer changes a
/// name that is no valid SSA name, or that is taken, when it names a value.
bool printsAsSSAName(mlir::OpAsmPrinter &printer, mlir::Value value,
                     llvm::StringRef name);

/// Whether there is one name per value and each value prints under its
/// name, so that the names need not be written beside the values.
bool printAsSSANames(mlir::OpAsmPrinter &printer, mlir::ValueRange values,
                     mlir::ArrayAttr names);

/// Reads an instance's input ports: one operand, type and name per port.
mlir::ParseResult parseInputPortList(
    mlir::OpAsmParser &parser,
    llvm::SmallVectorImpl<mlir::OpAsmParser::UnresolvedOperand> &inputs,
    llvm::SmallVectorImpl<mlir::Type> &inputTypes, mlir::ArrayAttr &inputNames);

/// Writes the input ports in the form `parseInputPortList` reads.
void printInputPortList(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                        mlir::ValueRange inputs, mlir::TypeRange inputTypes,
                        mlir::ArrayAttr inputNames);

/// Reads an instance's output ports: one type and name per port.
mlir::ParseResult
parseOutputPortList(mlir::OpAsmParser &parser,
                    llvm::SmallVectorImpl<mlir::Type> &resultTypes,
                    mlir::ArrayAttr &resultNames);

/// Writes the output ports in the form `parseOutputPortList` reads.
void printOutputPortList(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                         mlir::TypeRange resultTypes,
                         mlir::ArrayAttr resultNames);

} // namespace trelm

#endif // TRELM_HW_PARSINGUTILS_H
