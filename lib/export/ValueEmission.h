//===- ValueEmission.h - What the value operations' rules share -*- C++ -*-===//
//
// SystemC's value of an operation (its class, how tightly it binds, how to
// write it) and the rule of an operation that is one, which the rules of the
// operators and those of constants and fixed point share.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_LIB_EXPORT_VALUEEMISSION_H
#define TRELM_SYSTEMC_LIB_EXPORT_VALUEEMISSION_H

#include "systemc/EmissionRules.h"
#include "systemc/SystemCTypes.h"
#include "systemc/ValueSemantics.h"

#include "mlir/IR/Operation.h"

#include <functional>

namespace trelm {
namespace systemc {
namespace values {

/// What `<systemc>` reads to bring in its fixed-point types.
constexpr const char *kFixedPointPrologue =
    "#ifndef SC_INCLUDE_FX\n#define SC_INCLUDE_FX\n#endif\n";

/// Whether `type` holds `bool` in C++ (`i1`, `ui1`).
bool isBoolForm(mlir::Type type);

/// What an operator that takes its operand's value passes for it: the class
/// C++ binds the operand to there. An exact integer binds as `sc_signed` or
/// `sc_unsigned`, an `sc_int` converts to its `int64`, a vector binds as a
/// proxy of its bits. None for what is taken as it is.
mlir::Type getValueHint(mlir::Type type);

/// Whether `hint`, where a value of class `cls` is written, says that its
/// operator takes only its value, as that class holds it.
bool takesValueAs(mlir::Type cls, mlir::Type hint);

/// SystemC's value of an operation: its class (a type of the IR standing
/// for it; null for `sc_fxval`), the IR type that holds every value of it
/// (null where none), how tightly its expression binds, and how to write it.
struct Natural {
  mlir::Type cls;
  mlir::Type type;
  Precedence precedence;
  std::function<mlir::LogicalResult(EmissionPrinter &)> write;
  /// Whether the class is the C++ type of the expression itself, so that an
  /// operator that takes the value may take it as it is.
  bool exactClass = true;
  /// Whether an initialisation or assignment converts it as the explicit
  /// conversion does (a range's proxy converts to no SystemC integer there).
  bool implicit = true;
  /// Whether g++ takes the C++ integer, tested as a bool, for a mistyped
  /// logical operator (a product, a left shift: -Wint-in-bool-context).
  bool looksLikeLogic = false;
};

/// How tightly `natural`, the value of `result`, binds where it is written.
Precedence getPrecedenceOf(const Natural &natural, mlir::Value result,
                           EmissionPrinter &p);

/// Writes `natural` as the value of `result`, converted where it must be.
mlir::LogicalResult emitNatural(const Natural &natural, mlir::Value result,
                                mlir::Location loc, EmissionPrinter &p);

/// A rule whose operation is SystemC's value, converted to its result type
/// where that is another.
template <typename OpTy> struct ValueRule : OpEmissionRuleBase<OpTy> {
  using OpEmissionRuleBase<OpTy>::OpEmissionRuleBase;
  /// Fixed-point operands need `SC_INCLUDE_FX` whether or not their type is
  /// spelled where they are used.
  mlir::LogicalResult prepare(OpTy op,
                              EmissionPreparation &prep) const override {
    if (llvm::any_of(op->getOperandTypes(), isFixedPointValueType) ||
        llvm::any_of(op->getResultTypes(), isFixedPointValueType))
      prep.requirePrologue(kFixedPointPrologue);
    return mlir::success();
  }
  /// A value operation reads its operands where it is evaluated; what
  /// writes them is an evaluation barrier of its own.
  OpTraits getTraits(OpTy) const override { return {ResultKind::Expression}; }
  Precedence getPrecedenceWhere(OpTy op, EmissionPrinter &p) const override {
    return getPrecedenceOf(getNatural(op), op->getResult(0), p);
  }
  mlir::LogicalResult emitExpression(OpTy op,
                                     EmissionPrinter &p) const override {
    return emitNatural(getNatural(op), op->getResult(0), op.getLoc(), p);
  }
  virtual Natural getNatural(OpTy op) const = 0;
};

/// Constants and fixed point (ValueConstantEmission.cpp).
void populateValueConstantRules(EmissionRuleSet &rules);

} // namespace values
} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_LIB_EXPORT_VALUEEMISSION_H
