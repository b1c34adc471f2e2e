//===- EmitCEmission.h - What the EmitC rule files share --------*- C++ -*-===//
//
// The EmitC rules live in six files: the expressions (EmitCEmission.cpp),
// `emitc.expression` (EmitCExpressionEmission.cpp), calls and lvalues
// (EmitCAccessEmission.cpp), the types (EmitCTypeEmission.cpp), the statements
// and control flow of bodies (EmitCStatementEmission.cpp), and what stands at
// file scope, most of it written by MLIR's own C++ emitter
// (EmitCTopLevelEmission.cpp).
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_LIB_EXPORT_EMITCEMISSION_H
#define TRELM_SYSTEMC_LIB_EXPORT_EMITCEMISSION_H

#include "systemc/EmissionRules.h"
#include "systemc/ExportSystemC.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/Attributes.h"

namespace trelm {
namespace systemc {

void populateEmitCStatementRules(EmissionRuleSet &rules);
/// `emitc.expression` (EmitCExpressionEmission.cpp).
void populateEmitCExpressionRules(EmissionRuleSet &rules);
/// Calls and the operations on lvalues (EmitCAccessEmission.cpp).
void populateEmitCAccessRules(EmissionRuleSet &rules);
/// The builtin and EmitC types (EmitCTypeEmission.cpp).
void populateEmitCTypeRules(EmissionRuleSet &rules);
void populateEmitCTopLevelRules(EmissionRuleSet &rules,
                                const SystemCEmissionOptions &options);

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

/// The rules of expression operations share their kind.
template <typename OpTy> struct ExpressionRule : OpEmissionRuleBase<OpTy> {
  using OpEmissionRuleBase<OpTy>::OpEmissionRuleBase;
  OpTraits getTraits(OpTy op) const override {
    return {ResultKind::Expression, this->getMemoryEffects(op)};
  }
};

/// A rule that asks the rule set about the operations its operation is
/// made of.
template <typename Base> struct RuleWithRuleSet : Base {
  explicit RuleWithRuleSet(const EmissionRuleSet &rules)
      : Base(rules.getContext()), rules(rules) {}
  /// The precedence of what `value` is written as.
  Precedence getPrecedenceOf(mlir::Value value) const {
    if (auto arg = llvm::dyn_cast<mlir::BlockArgument>(value)) {
      // An argument of an expression's body is written as its operand.
      mlir::Operation *parent = arg.getOwner()->getParentOp();
      if (llvm::isa_and_nonnull<mlir::emitc::ExpressionOp>(parent))
        return getPrecedenceOf(parent->getOperand(arg.getArgNumber()));
      return Precedence::Primary;
    }
    mlir::Operation *def = value.getDefiningOp();
    const OpEmissionRule *rule = rules.lookup(def->getName());
    if (!rule || rule->getTraits(def).isNamed())
      return Precedence::Primary;
    // Only a folded value or a reference is written as an expression; the
    // lowest precedence it may have is safe.
    return rule->getPrecedence(def);
  }
  const EmissionRuleSet &rules;
};

/// `value`, or for an argument of an `emitc.expression`'s body the operand it
/// stands for.
inline mlir::Value getWrittenValue(mlir::Value value) {
  while (auto arg = llvm::dyn_cast<mlir::BlockArgument>(value)) {
    mlir::Operation *parent = arg.getOwner()->getParentOp();
    if (!llvm::isa_and_nonnull<mlir::emitc::ExpressionOp>(parent))
      break;
    value = parent->getOperand(arg.getArgNumber());
  }
  return value;
}

/// The context an operand of `op`, an operator of precedence `precedence`,
/// is written in where C++ alone would take `cpp`. In the body of an
/// `emitc.expression`, the grouping is the IR's, written as MLIR's emitter
/// writes it: an operand that binds no tighter than its operator is in
/// parentheses.
inline Precedence groupedContext(mlir::Operation *op, Precedence precedence,
                                 Precedence cpp) {
  if (llvm::isa_and_nonnull<mlir::emitc::ExpressionOp>(op->getParentOp()))
    return std::max(cpp, tighter(precedence));
  return cpp;
}

/// Writes `operand` as `p.emitValue` does; a constant there computes in the
/// type of its literal rather than in the constant's (beside another
/// literal, under a prefix operator, as a shift's left operand, as an opaque
/// call's argument), so with `typed` its literal has the constant's type.
mlir::LogicalResult emitOperand(EmissionPrinter &p, mlir::Value operand,
                                Precedence context, bool typed,
                                mlir::Type convertedTo = {});

/// Whether `a` and `b` are written as the same text, and mean the same, where
/// both are written: the same value, or the same place reached alike (`s->m`
/// twice, each written at its use). With `computed`, also pure expressions
/// computed alike (`a + b` twice, two loads of one variable), which mean the
/// same where both are folded into one expression; nested `depth` deep at
/// most.
bool writtenAlike(mlir::Value a, mlir::Value b, const EmissionRuleSet &rules,
                  bool computed, unsigned depth = 8);

/// The text every header that uses `std::tuple` or `std::tie` needs.
inline constexpr const char *kTuplePreamble = "#include <tuple>\n";

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_LIB_EXPORT_EMITCEMISSION_H
