//===- EmissionRules.h - The emitter's own rule families --------*- C++ -*-===//
//
// The families of emission rules this library brings, one file each, and the
// few facts they share.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_LIB_EXPORT_EMISSIONRULES_H
#define TRELM_SYSTEMC_LIB_EXPORT_EMISSIONRULES_H

#include "systemc/ExportSystemC.h"
#include "systemc/SystemCTypes.h"

#include "mlir/IR/BuiltinTypes.h"

#include <optional>

namespace trelm {
namespace systemc {

/// Modules, their members, signals, processes and the SystemC types
/// (SystemCEmission.cpp), and conversions (ConversionEmission.cpp).
void populateSystemCOpRules(EmissionRuleSet &rules);
void populateConversionRules(EmissionRuleSet &rules);
/// Free functions, calls, variables and heap objects (CppEmission.cpp).
void populateCppOpRules(EmissionRuleSet &rules);
/// EmitC operations, and the builtin and EmitC types (EmitCEmission.cpp).
void populateEmitCRules(EmissionRuleSet &rules,
                        const SystemCEmissionOptions &options);
/// Clock edges, waits and the end of simulation (ProcessEmission.cpp).
void populateProcessRules(EmissionRuleSet &rules);
/// Instances of Verilator models and the hardware layer they come from
/// (InteropEmission.cpp).
void populateInteropRules(EmissionRuleSet &rules);

/// Whether evaluating `op` may change what another expression reads, as
/// MLIR's memory effects (or an EmitC expression's own answer) say.
bool hasSideEffects(mlir::Operation *op);

/// Looks through hardware type aliases.
mlir::Type stripTypeAliases(mlir::Type type);

/// Whether C++, converting an int to `target`, keeps its low bits alone, no
/// more than `width` of them: a builtin integer other than `bool`, or a
/// SystemC integer, of at most `width` bits. The int of an 8- or 16-bit
/// operation converted there needs no conversion to its own type first.
bool convertsModulo(mlir::Type target, unsigned width);

/// Whether g++ would take `value`, an integer tested as a bool, for a
/// mistyped logical or relational operator (-Wint-in-bool-context): a
/// product, a left shift, a conditional, or a sign of one of them. Such a
/// value, folded, is compared with zero (`a * b != 0`); others are not,
/// since `(x | 5) != 0` would draw -Wtautological-compare instead.
bool looksLikeMistypedLogic(mlir::Value value);

/// The compound assignment (`-=`) of an EmitC binary operation, if it has
/// one.
std::optional<llvm::StringRef> getCompoundAssignment(mlir::Operation *op);
/// The type C++ converts the right operand of the compound assignment of
/// `op` to where it stands: the result's type where only the operand's low
/// bits matter (`+=`), so that an 8- or 16-bit operand needs no conversion
/// of its own; null otherwise.
mlir::Type getCompoundConversion(mlir::Operation *op);

/// Whether C++ converts `value` to its own type where it stands: a value not
/// folded initialises a local of its type; a folded one is the source of an
/// assignment, a written value or a variable's initial value of that type.
bool isConvertedToOwnType(mlir::Value value, EmissionPrinter &p);

/// Writes a value of type `from` converted to `to` as `systemc.convert`
/// converts, the value written by `emitSource` at the precedence it is given
/// (a type of the IR stands for the C++ class of a value that SystemC's
/// operators give: `sc_signed` for an exact integer, `sc_lv_base` for a
/// vector's). With no conversion between the two, the value as it is.
mlir::LogicalResult
emitConversion(EmissionPrinter &p, mlir::Type from, mlir::Type to,
               mlir::Location loc,
               llvm::function_ref<mlir::LogicalResult(Precedence)> emitSource);
/// How tightly what `emitConversion` writes binds.
Precedence getConversionPrecedence(mlir::Type from, mlir::Type to);

/// Whether `value` denotes storage that an assignment writes: a variable, a
/// member of a pointee or of an object that is storage itself (a variable,
/// a member, a parameter), or an EmitC lvalue.
bool isAssignable(mlir::Value value, bool asObject = false);

/// Rules of the value operations: arithmetic, bits and ranges, constants,
/// fixed point (ValueEmission.cpp).
void populateValueRules(EmissionRuleSet &rules);

/// Whether the class of the module of `type` is written by now (or being
/// written): what needs the complete class, `new` say, needs that.
bool isModuleClassWritten(EmissionSession &session, ModuleType type);

/// Declares the class of every module that `type` names and that the header
/// has neither written nor declared by now (`class counter;`): a prototype
/// written ahead of the class being written, for a call from one of its
/// members, may name that very class. Every other class a function's
/// signature names before its place is declared ahead of the function, as
/// its preparation asks.
void emitModuleClassDeclarations(mlir::Type type, EmissionPrinter &printer);

/// How the header holds a builtin integer, so that a value always has
/// exactly its type's bits: `bool` (`i1`, and `ui1`, whose values it holds
/// alike), a `<cstdint>` integer (8, 16, 32 and 64 bits, as MLIR's own C++
/// emitter spells them), `sc_dt::sc_int<N>` or `sc_uint<N>` (any other width
/// up to 64, `si1` among them), `sc_dt::sc_bigint<N>` or `sc_biguint<N>`
/// (wider). Signless integers are signed, as in MLIR's emitter.
enum class IntegerForm { Bool, CInteger, SmallInt, BigInt };
IntegerForm getIntegerForm(mlir::IntegerType type);

/// The rule of a type that C++ spells as the type it stands for, given by
/// `getInner` (an alias, a place that holds a value).
template <typename TypeTy, mlir::Type (TypeTy::*getInner)() const>
struct TransparentTypeRule : TypeEmissionRuleBase<TypeTy> {
  TransparentTypeRule(mlir::MLIRContext *) {}
  mlir::LogicalResult emitType(TypeTy type, mlir::Location loc,
                               EmissionPrinter &p) const override {
    return p.emitType((type.*getInner)(), loc);
  }
  mlir::LogicalResult emitDeclaration(TypeTy type, llvm::StringRef name,
                                      mlir::Location loc,
                                      EmissionPrinter &p) const override {
    return p.emitDeclaration((type.*getInner)(), name, loc);
  }
};

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_LIB_EXPORT_EMISSIONRULES_H
