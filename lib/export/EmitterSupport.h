//===- EmitterSupport.h - Shared pieces of the emission rules ---*- C++ -*-===//

#ifndef TRELM_SYSTEMC_LIB_EXPORT_EMITTERSUPPORT_H
#define TRELM_SYSTEMC_LIB_EXPORT_EMITTERSUPPORT_H

#include "systemc/CppSyntax.h"
#include "systemc/ExportSystemC.h"
#include "systemc/SystemCOps.h"

namespace trelm {
namespace systemc {

/// Writes the prototype of `func` (`extern "C"` for C linkage).
mlir::LogicalResult emitFunctionPrototype(FuncOp func,
                                          EmissionPrinter &printer);

/// Looks through hardware type aliases.
mlir::Type stripTypeAliases(mlir::Type type);

void populateSystemCOpRules(EmissionRuleSet &rules);
void populateCppOpRules(EmissionRuleSet &rules);
void populateEmitCOpRules(EmissionRuleSet &rules);
void populateTypeRules(EmissionRuleSet &rules);

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_LIB_EXPORT_EMITTERSUPPORT_H
