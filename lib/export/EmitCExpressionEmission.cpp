//===- EmitCExpressionEmission.cpp - emitc.expression ---------------------===//
//
// An `emitc.expression` is one C++ expression, grouped as its body says and
// computed with C++'s own conversions, as MLIR's emitter writes it.
//
//===----------------------------------------------------------------------===//

#include "CppSemantics.h"
#include "EmitCEmission.h"
#include "RuleFamilies.h"

#include "systemc/CppNames.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/SymbolTable.h"
#include "llvm/ADT/StringExtras.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

namespace {
/// An `emitc.expression` is one C++ expression, grouped as its body says,
/// and folds into its user like any other unless it says not to. What its
/// body computes more than once (a value used twice) is computed once, in a
/// local before it: no text is written twice.
struct ExpressionOpRule
    : RuleWithRuleSet<OpEmissionRuleBase<emitc::ExpressionOp>> {
  using RuleWithRuleSet::RuleWithRuleSet;

  static Value getRoot(emitc::ExpressionOp op) {
    return cast<emitc::YieldOp>(op.getBody()->getTerminator()).getResult();
  }
  /// Whether `value` is computed by the body and used twice; a constant or
  /// a place is written again at each use.
  bool isUsedTwice(Value value) const {
    if (value.use_empty() || value.hasOneUse())
      return false;
    Operation *def = value.getDefiningOp();
    const OpEmissionRule *rule = rules.lookup(def->getName());
    return !rule || rule->getTraits(def).kind == ResultKind::Expression;
  }
  bool computesTwice(emitc::ExpressionOp op) const {
    return llvm::any_of(
        op.getBody()->without_terminator(), [&](Operation &inner) {
          return llvm::any_of(inner.getResults(),
                              [&](Value v) { return isUsedTwice(v); });
        });
  }

  /// A local for one that is not to be inlined or that computes a value
  /// twice; like any other pure expression, one that no written use takes
  /// is left out, with what it uses.
  OpTraits getTraits(emitc::ExpressionOp op) const override {
    return {op.getDoNotInline() || computesTwice(op) ? ResultKind::Local
                                                     : ResultKind::Expression,
            hasEffects(op) ? Effects::MaySuspend : Effects::None};
  }
  Precedence getPrecedence(emitc::ExpressionOp op) const override {
    return getPrecedenceOf(getRoot(op));
  }
  /// Whether the int that the body computes, folded where C++ does not
  /// convert it, needs its conversion to the result's type, as the local that
  /// MLIR's emitter declares for it would give.
  static bool needsConversionBack(emitc::ExpressionOp op, EmissionPrinter &p) {
    Type type = op.getResult().getType();
    Value root = getRoot(op);
    bool leaves =
        isPromoted(type) ? mayLeaveInBody(root) : isComputedAsInt(root, p);
    return leaves && !convertsBack(type, p.getConvertedType());
  }
  /// Whether `root`, of an integer type other than int, is computed as an
  /// int: a tree of literals written as MLIR's emitter writes them.
  static bool isComputedAsInt(Value root, EmissionPrinter &p) {
    auto type = dyn_cast<IntegerType>(root.getType());
    Operation *def = root.getDefiningOp();
    return type && !(type.getWidth() == 32 && !type.isUnsigned()) && def &&
           inExpressionBody(def) && isIntOperator(def) &&
           isLiteralTree(root, p) && !needsTypedLiterals(def, p);
  }
  Precedence getPrecedenceWhere(emitc::ExpressionOp op,
                                EmissionPrinter &p) const override {
    return ConversionBack::getPrecedence(op.getResult().getType(),
                                         needsConversionBack(op, p),
                                         getPrecedence(op));
  }
  /// Whether something in the body has effects of its own (a call).
  bool hasEffects(emitc::ExpressionOp op) const {
    return llvm::any_of(
        op.getBody()->without_terminator(), [&](Operation &inner) {
          const OpEmissionRule *rule = rules.lookup(inner.getName());
          return !rule || rule->getTraits(&inner).isEvaluationBarrier();
        });
  }
  /// A value folded into an operand is written where the body uses it: once
  /// at most, and in no order with anything the body changes.
  OperandUse getOperandUse(emitc::ExpressionOp op,
                           unsigned index) const override {
    BlockArgument arg = op.getBody()->getArgument(index);
    return (arg.use_empty() || arg.hasOneUse()) && !hasEffects(op)
               ? OperandUse::Any
               : OperandUse::Name;
  }

  LogicalResult emitExpression(emitc::ExpressionOp op,
                               EmissionPrinter &p) const override {
    if (failed(p.foldBlock(*op.getBody(), op.getDefs())))
      return failure();
    Type type = op.getResult().getType();
    bool needed = needsConversionBack(op, p);
    // The body sees what converts it: the conversion written here, or the
    // context's; compared with zero, a bool is an int.
    Type convertedTo =
        needed ? (isCppBool(type) ? Type() : type) : p.getConvertedType();
    ConversionBack back(type, op.getLoc(), needed, p);
    return back.close(
        p.emitValue(getRoot(op), back.inside(Precedence::Lowest), convertedTo));
  }

  LogicalResult emitStatement(emitc::ExpressionOp op,
                              EmissionPrinter &p) const override {
    // One that nothing written uses is evaluated for its effects, if it has
    // any; nothing of it is written otherwise (what it uses may be left out
    // in turn).
    bool used = p.hasWrittenUse(op.getResult());
    if (!used && !hasEffects(op))
      return success();
    if (failed(p.foldBlock(*op.getBody(), op.getDefs())))
      return failure();
    // The values used twice first, each once, in the order of the body,
    // each in a local of the type C++ computes it in: an int, where C++'s
    // own promotion may leave its type.
    for (Operation &inner : op.getBody()->without_terminator()) {
      if (inner.getNumResults() != 1 || !isUsedTwice(inner.getResult(0)))
        continue;
      Value value = inner.getResult(0);
      Type type = isPromoted(value.getType()) && mayLeaveInBody(value)
                      ? IntegerType::get(op.getContext(), 32)
                      : Type();
      if (failed(p.emitResultDeclaration(&inner, type)) ||
          failed(p.getRule(&inner)->emitExpression(&inner, p)))
        return failure();
      p.stream() << ";\n";
    }
    // A value that nothing uses needs no local (which g++ would warn
    // about).
    if (!used) {
      p.stream() << "(void) ";
      if (failed(p.emitValue(getRoot(op), Precedence::Unary)))
        return failure();
    } else if (failed(p.emitResultDeclaration(op)) ||
               failed(p.emitValue(getRoot(op), Precedence::Lowest,
                                  p.getConvertedType()))) {
      return failure();
    }
    p.stream() << ";\n";
    return success();
  }
};

} // namespace

void trelm::systemc::populateEmitCExpressionRules(EmissionRuleSet &rules) {
  rules.addOpRule(std::make_unique<ExpressionOpRule>(rules));
}
