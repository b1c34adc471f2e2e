//===- RuleFamilies.h - The emitter's own rule families ---------*- C++ -*-===//
//
// The families of emission rules this library brings, one file each, and the
// few facts they share.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_LIB_EXPORT_RULEFAMILIES_H
#define TRELM_SYSTEMC_LIB_EXPORT_RULEFAMILIES_H

#include "CppSemantics.h"

#include "hw/HWTypes.h"
#include "systemc/EmissionRules.h"
#include "systemc/ExportSystemC.h"
#include "systemc/SystemCEnums.h"
#include "systemc/SystemCTypes.h"

#include "mlir/IR/BuiltinTypes.h"

#include <optional>

namespace trelm {
namespace systemc {

/// Modules, their members, signals and processes
/// (SystemCEmission.cpp), and conversions (ConversionEmission.cpp).
void populateSystemCOpRules(EmissionRuleSet &rules);
/// SystemC's types and the module classes (SystemCTypeEmission.cpp).
void populateSystemCTypeRules(EmissionRuleSet &rules);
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
/// Events (EventEmission.cpp), FIFOs (FifoEmission.cpp) and endless loops
/// (LoopEmission.cpp).
void populateEventRules(EmissionRuleSet &rules);
void populateFifoRules(EmissionRuleSet &rules);
void populateLoopRules(EmissionRuleSet &rules);

/// Checks that a value of `type`, of `width` bits, has some: an error at
/// `loc` otherwise, since C++ and SystemC hold no value of zero bits.
mlir::LogicalResult checkNonzeroWidth(mlir::Type type, unsigned width,
                                      mlir::Location loc);

/// Checks that a channel of type `channel` can carry `carried`, which it
/// copies and traces: an error at `loc` otherwise.
mlir::LogicalResult checkCarriedType(mlir::Type channel, mlir::Type carried,
                                     mlir::Location loc);

/// Writes the string literal that gives a member named `irName` in the IR
/// its SystemC object name: the name, with `_` for what SystemC rewrites.
void emitObjectName(EmissionPrinter &printer, llvm::StringRef irName);
/// Clocks, the entry point, time and waveforms (SimulationEmission.cpp).
void populateSimulationRules(EmissionRuleSet &rules);

/// The SystemC object name of what the IR names `irName`: `_` for blanks
/// and dots, which SystemC would rewrite.
std::string getSystemCObjectName(llvm::StringRef irName);

/// Adds to the header's preamble what Verilator's headers need before them.
void requireVerilatorPreamble(EmissionSession &session);

/// The C++ names of the ports of the class of module `module`, in port
/// order, once that class is written; empty before.
llvm::ArrayRef<llvm::StringRef> getModulePortNames(EmissionSession &session,
                                                   mlir::StringAttr module);

/// A Verilator model's class traces the model's signals into the trace
/// files that take them (`systemc.trace.file ... verilated`): the one whose
/// constructor creates the model notes here, while it is prepared, that it
/// uses those files, and writes `model->trace(...)` for each with
/// `emitVerilatorModelTraces` once `model`, the member that points to the
/// model, is set.
void prepareVerilatorModelTraces(EmissionPreparation &prep);
void emitVerilatorModelTraces(llvm::StringRef model, EmissionPrinter &printer);

/// Whether evaluating `op` may change what another expression reads, as
/// MLIR's memory effects (or an EmitC expression's own answer) say.
bool hasSideEffects(mlir::Operation *op);

/// Looks through hardware type aliases.
using hw::stripTypeAliases;

/// Whether g++ would take `value`, an integer tested as a bool, for a
/// mistyped logical or relational operator (-Wint-in-bool-context): a
/// product, a left shift, a conditional, or a sign of one of them. Such a
/// value, folded, is compared with zero (`a * b != 0`); others are not,
/// since `(x | 5) != 0` would draw -Wtautological-compare instead.
bool looksLikeMistypedLogic(mlir::Value value);

/// Whether `value`, where it is written, reads `place` as the place is
/// there: it is the place itself, the same place reached alike, or a load of
/// it folded where it is used.
bool readsPlace(mlir::Value value, mlir::Value place, EmissionPrinter &p);

/// Whether assigning `source` to `target` writes nothing: the target is a
/// variable's name, and `source` reads it (`readsPlace`). clang warns of
/// `v = v;` (-Wself-assign); a member or an element is assigned as it
/// stands, so that what reaches it is written and checked.
bool isSelfAssignment(mlir::Value target, mlir::Value source,
                      EmissionPrinter &p);

/// Writes what follows the target of an assignment of `source`, up to the
/// end of the statement: ` = source;`, or the compound assignment (` -=
/// 2.8;`) where `source` is a folded operation of the target.
mlir::LogicalResult emitAssignedValue(mlir::Value target, mlir::Value source,
                                      EmissionPrinter &p);

/// Whether `value` is never zero, as clang tells (-Wtautological-bitwise-
/// compare): a bitwise or with a constant other than zero. Converted to
/// `bool` it is `true`, which is written for it.
bool isNonzeroOr(mlir::Value value);

/// Whether `value` denotes storage that an assignment writes and a later
/// read sees: a `systemc.cpp.variable`, an EmitC lvalue, a member of a
/// pointee or of an object that is storage itself (a variable, a member, a
/// parameter). Anything else would be a temporary, whose assignment no
/// later use sees; and a parameter assigned as a whole would change what the
/// IR's later uses of it read.
bool denotesStorage(mlir::Value value);

/// Whether the header reads `variable` (a `systemc.cpp.variable` or an
/// `emitc.variable`) other than to write it: at a written use that is no
/// assignment to it, no access to a part of it (an element, a member) that
/// is only written in turn, and no read that only goes back into it
/// (`v += a;`, or a self-assignment, which is not written). g++ and clang
/// warn of a local that nothing else reads.
bool readsVariable(mlir::Value variable, EmissionPrinter &p);

/// Whether `type` is the signature of SystemC's entry point, `int
/// sc_main(int argc, char *argv[])`: `(i32, !emitc.ptr<!emitc.ptr<C>>) ->
/// i32`, where `C` is `!emitc.opaque<"char">` or, where `i8IsChar`, `i8`;
/// `si32` and `!emitc.opaque<"int">` are `int` too.
bool isEntryPointSignature(mlir::FunctionType type, bool i8IsChar);

/// Writes SystemC's entry point after a definition of `sc_main` whose strings
/// are `int8_t` (`i8`, which is no `char`), an overload of SystemC's: it hands
/// the strings on.
void emitEntryPointOverI8(EmissionPrinter &printer);

/// The signatures `isEntryPointSignature` takes, as a diagnostic names them.
inline constexpr const char *kEntryPointSignatures =
    "(i32, !emitc.ptr<!emitc.ptr<i8>>) -> i32, with i8 or "
    "!emitc.opaque<\"char\"> for char";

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

#endif // TRELM_SYSTEMC_LIB_EXPORT_RULEFAMILIES_H
