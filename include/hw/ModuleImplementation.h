//===- ModuleImplementation.h - Module signature syntax ---------*- C++ -*-===//
//
// The port list of module-like operations:
//
//   signature ::= `(` `)` | `(` port (`,` port)* `)`
//   port      ::= ssa-id `:` type attr-dict?
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_HW_MODULEIMPLEMENTATION_H
#define TRELM_HW_MODULEIMPLEMENTATION_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/OpImplementation.h"

namespace trelm {
namespace hw {
namespace module_like_impl {

/// Reads a module's port list. Each port yields an argument (its SSA name,
/// type and attribute dictionary) and its name, the SSA name without `%`.
/// `type` becomes the function type of the port types with no results. The
/// result outputs stay empty: a module signature has no result list.
mlir::ParseResult parseModuleFunctionSignature(
    mlir::OpAsmParser &parser, bool &isVariadic,
    llvm::SmallVectorImpl<mlir::OpAsmParser::Argument> &args,
    llvm::SmallVectorImpl<mlir::Attribute> &argNames,
    llvm::SmallVectorImpl<mlir::Attribute> &argLocs,
    llvm::SmallVectorImpl<mlir::Attribute> &resultNames,
    llvm::SmallVectorImpl<mlir::DictionaryAttr> &resultAttrs,
    llvm::SmallVectorImpl<mlir::Attribute> &resultLocs, mlir::TypeAttr &type);

/// Writes the port list of `op`, naming each port by the entry block
/// argument of its first region, with the argument attributes of a function
/// interface when it has them.
void printModuleSignature(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                          llvm::ArrayRef<mlir::Type> argTypes, bool isVariadic,
                          llvm::ArrayRef<mlir::Type> resultTypes,
                          bool &needArgNamesAttr);

} // namespace module_like_impl
} // namespace hw
} // namespace trelm

#endif // TRELM_HW_MODULEIMPLEMENTATION_H
