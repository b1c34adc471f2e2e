//===- EmitCEmission.h - What the EmitC rule files share --------*- C++ -*-===//
//
// The EmitC rules live in three files: the expressions and types
// (EmitCEmission.cpp), the statements and control flow of bodies
// (EmitCStatementEmission.cpp), and what stands at file scope, most of it
// written by MLIR's own C++ emitter (EmitCTopLevelEmission.cpp).
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_LIB_EXPORT_EMITCEMISSION_H
#define TRELM_SYSTEMC_LIB_EXPORT_EMITCEMISSION_H

#include "systemc/ExportSystemC.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/Attributes.h"

namespace trelm {
namespace systemc {

void populateEmitCStatementRules(EmissionRuleSet &rules);
void populateEmitCTopLevelRules(EmissionRuleSet &rules,
                                const SystemCEmissionOptions &options);

/// Writes a constant attribute (a number, an `#emitc.opaque` text, the
/// elements of an array) as a C++ literal; reports an error at `loc` for one
/// that has none. Where `typed`, a number's literal has the number's type
/// (a suffix where C++ would take another); an initialiser needs none.
mlir::LogicalResult emitLiteral(mlir::Attribute attr, mlir::Location loc,
                                EmissionPrinter &p, bool typed = true);

/// Notes a use of `symbol` by `user` when the symbol it names is defined at
/// file scope, so that a definition that comes later is declared first.
void noteTopLevelSymbolUse(mlir::Operation *user, mlir::StringAttr symbol,
                           EmissionPreparation &prep);

/// Notes the text of every `#emitc.opaque` attribute and `!emitc.opaque` type
/// among the attributes of `op` (`EmissionPreparation::noteOpaqueText`): no
/// name made up where `op` stands captures what the text looks up.
void noteOpaqueAttributes(mlir::Operation *op, EmissionPreparation &prep);

/// Writes the prototype of a function of type `type` named `name`, after
/// `specifiers` (`static`, `inline`, ...), as MLIR's C++ emitter writes it:
/// several results come back as a `std::tuple`.
mlir::LogicalResult emitPrototype(llvm::ArrayRef<llvm::StringRef> specifiers,
                                  llvm::StringRef name, mlir::FunctionType type,
                                  mlir::Location loc, EmissionPrinter &p);

/// The precedence to ask of `operand` of a binary operator that binds as
/// `outer`, where C++ would ask `needed`: `Primary` where g++ would warn that
/// a reader may misread the operand without parentheses (`-Wparentheses`:
/// arithmetic or another bitwise operator within a bitwise one, a
/// comparison within a comparison, arithmetic within a shift).
Precedence operandContext(EmissionPrinter &p, mlir::Value operand,
                          Precedence outer, Precedence needed,
                          mlir::Type convertedTo = {});

/// Fails, with an error at `op`, when `op` stands at file scope: it is a
/// statement, whose place is a body.
mlir::LogicalResult checkInBody(mlir::Operation *op);

/// Fails, with an error at `op`, for a case that is no value of the type
/// switched on: C++ takes no such case, or it never matches.
mlir::LogicalResult checkSwitchCases(mlir::emitc::SwitchOp op);

/// The text every header that uses `std::tuple` or `std::tie` needs.
inline constexpr const char *kTuplePreamble = "#include <tuple>\n";

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_LIB_EXPORT_EMITCEMISSION_H
