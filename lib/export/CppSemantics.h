//===- CppSemantics.h - What C++ makes of literals and integers -*- C++ -*-===//
//
// C++'s own rules as the emitter relies on them, in one place: how the
// header holds an integer, how a literal is spelled so that it keeps its
// type, how C++ computes on trees of literals, and how it promotes `bool`
// and 8- and 16-bit integers to int and converts them back. The rules of
// EmitC's operators ask these; they are C++'s, not EmitC's.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_LIB_EXPORT_CPPSEMANTICS_H
#define TRELM_SYSTEMC_LIB_EXPORT_CPPSEMANTICS_H

#include "systemc/EmissionRules.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/BuiltinTypes.h"

#include <optional>
#include <utility>

namespace trelm {
namespace systemc {

//===----------------------------------------------------------------------===//
// Integers
//===----------------------------------------------------------------------===//

/// How the header holds a builtin integer, so that a value always has
/// exactly its type's bits: `bool` (`i1`, and `ui1`, whose values it holds
/// alike), a `<cstdint>` integer (8, 16, 32 and 64 bits, as MLIR's own C++
/// emitter spells them), `sc_dt::sc_int<N>` or `sc_uint<N>` (any other width
/// up to 64, `si1` among them), `sc_dt::sc_bigint<N>` or `sc_biguint<N>`
/// (wider). Signless integers are signed, as in MLIR's emitter.
enum class IntegerForm { Bool, CInteger, SmallInt, BigInt };
IntegerForm getIntegerForm(mlir::IntegerType type);

/// Whether C++, converting an int to `target`, keeps its low bits alone, no
/// more than `width` of them: a builtin integer other than `bool`, or a
/// SystemC integer, of at most `width` bits. The int of an 8- or 16-bit
/// operation converted there needs no conversion to its own type first.
bool convertsModulo(mlir::Type target, unsigned width);

//===----------------------------------------------------------------------===//
// Literals
//===----------------------------------------------------------------------===//

/// Writes a constant attribute (a number, an `#emitc.opaque` text, the
/// elements of an array) as a C++ literal; reports an error at `loc` for one
/// that has none. Where `typed`, a number's literal has the number's type
/// (a suffix where C++ would take another); an initialiser needs none.
mlir::LogicalResult emitLiteral(mlir::Attribute attr, mlir::Location loc,
                                EmissionPrinter &p, bool typed = true);

/// Whether the literal of `attr` begins with a minus.
bool isNegativeLiteral(mlir::Attribute attr);

/// Whether `name` is a C++ name, perhaps qualified (`std::max`).
bool isQualifiedName(llvm::StringRef name);

/// How tightly the text of a literal binds, as far as it can be told: a
/// name, a number, a string or character literal is primary, a signed number
/// unary; any other text is taken to bind loosest, so that it keeps its
/// meaning wherever it stands.
Precedence getLiteralPrecedence(llvm::StringRef text);

//===----------------------------------------------------------------------===//
// Trees of literals
//===----------------------------------------------------------------------===//
//
// A literal alone is an int, or the first of long and long long that holds
// it, and C++ computes operators on literals in those types rather than in
// the constants' types. Where that computes the same number as the IR, the
// literals are written plain; where not, with their types' suffixes.

/// The constant that `value` is written as, if it is one: an
/// `emitc.constant`, or an argument of an expression's body that stands for
/// one.
mlir::emitc::ConstantOp getConstant(mlir::Value value);

/// The value of an integer constant `value` is written as, with its type.
std::optional<std::pair<llvm::APInt, mlir::IntegerType>>
getIntegerConstant(mlir::Value value);

/// The operators that C++ applies to plain literals (ints) as it applies
/// them to ints.
bool isIntOperator(mlir::Operation *op);

/// Whether `value` is written in place as a tree of literals and the
/// operators above: C++ computes it on the literals' own types.
bool isLiteralTree(mlir::Value value, EmissionPrinter &p);

/// Whether the literals of `op`, an operator of a tree of literals, are
/// written with their types' suffixes: unless the whole tree that it stands
/// in computes as ints what it computes on its types, and what takes the
/// tree's value converts an int as it would the value of its type (a shift
/// and an opaque call take the int's own type). In the body of an
/// `emitc.expression` the literals are as MLIR's emitter writes them, ints,
/// wherever C++ computes on them without overflowing an int (`1 << 40` has
/// its type's suffix).
bool needsTypedLiterals(mlir::Operation *op, EmissionPrinter &p);

//===----------------------------------------------------------------------===//
// Integer promotion
//===----------------------------------------------------------------------===//
//
// C++ computes on `bool` and on 8- and 16-bit integers in int, and only a
// conversion brings the value back to its type; the body of an
// `emitc.expression` is computed with C++'s own conversions throughout.

/// Whether `op` stands in the body of an `emitc.expression`.
bool inExpressionBody(mlir::Operation *op);

/// Whether values of `type` are C++'s `bool`.
bool isCppBool(mlir::Type type);

/// Whether C++ promotes values of `type` to int before it computes.
bool isPromoted(mlir::Type type);

/// Whether operand `index` of `op` may be left as an int when the result of
/// `op` is converted to its type: the low bits of the result depend on the
/// operand's low bits alone.
bool computesModulo(mlir::Operation *op, unsigned index);

/// The type of what C++ converts to `bool` where it stands: a condition, an
/// operand of a logical operator.
mlir::Type getBoolType(mlir::Operation *op);

/// Whether an int of promoted `type` converted to `target` where it stands
/// comes back to its type's value: `target` takes no more of its low bits
/// than the type has, or both are `bool`.
bool convertsBack(mlir::Type type, mlir::Type target);

/// Whether the result of `op`, written where it stands, needs its
/// conversion back to its type. g++ and clang take a shift converted to
/// `bool` for a mistyped `<`: a shift of bools is compared with zero
/// wherever C++ would convert it, and outside an `emitc.expression` always.
bool needsConversionBack(mlir::Operation *op, EmissionPrinter &p);

/// The type C++ converts operand `index` of `op` to where it stands: its own
/// type, when it may be left as an int.
mlir::Type operandConversion(mlir::Operation *op, unsigned index,
                             EmissionPrinter &p);

/// The precedence of `op` where it stands, binding as `own` unconverted.
Precedence getPrecedenceConverted(mlir::Operation *op, EmissionPrinter &p,
                                  Precedence own);

/// Whether `value`, computed in the body of an `emitc.expression` with C++'s
/// own conversions, may be an int outside its promoted type there.
bool mayLeaveInBody(mlir::Value value);

/// Writes the conversion of `type` back where `needed`: `static_cast<T>(`
/// before, `)` at `close`; or, for a `bool`, ` != 0` at `close`.
struct ConversionBack {
  /// For an expression that binds as `own`: a shift compared with zero is in
  /// parentheses, as one would write it.
  ConversionBack(mlir::Type type, mlir::Location loc, bool needed,
                 EmissionPrinter &p, Precedence own = Precedence::Primary)
      : p(p), needed(needed), toBool(isCppBool(type)),
        parenthesized(needed && toBool && own < Precedence::Additive) {
    if (parenthesized)
      p.stream() << '(';
    if (!needed || toBool)
      return;
    p.stream() << "static_cast<";
    written = p.emitType(type, loc);
    p.stream() << ">(";
  }
  ConversionBack(mlir::Operation *op, EmissionPrinter &p, Precedence own)
      : ConversionBack(op->getResult(0).getType(), op->getLoc(),
                       needsConversionBack(op, p), p, own) {}
  /// The precedence of what is written, where the converted expression
  /// binds as `own`.
  static Precedence getPrecedence(mlir::Type type, bool needed,
                                  Precedence own) {
    if (!needed)
      return own;
    return isCppBool(type) ? Precedence::Equality : Precedence::Postfix;
  }
  /// The precedence the converted expression needs inside.
  Precedence inside(Precedence context) const {
    if (!needed)
      return context;
    return toBool ? Precedence::Additive : Precedence::Lowest;
  }
  mlir::LogicalResult close(mlir::LogicalResult expression) {
    if (parenthesized)
      p.stream() << ')';
    if (needed)
      p.stream() << (toBool ? " != 0" : ")");
    return mlir::failure(mlir::failed(written) || mlir::failed(expression));
  }
  EmissionPrinter &p;
  bool needed;
  bool toBool;
  bool parenthesized;
  mlir::LogicalResult written = mlir::success();
};

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_LIB_EXPORT_CPPSEMANTICS_H
