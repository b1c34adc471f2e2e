//===- ValueSemantics.h - What SystemC computes on its values ---*- C++ -*-===//
//
// The classes of SystemC's value types as its operators see them, the types
// of their results, and the values they compute on constants: what the value
// operations' verifiers, folders and emission rules share.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_VALUESEMANTICS_H
#define TRELM_SYSTEMC_VALUESEMANTICS_H

#include "mlir/IR/Attributes.h"
#include "mlir/IR/Types.h"
#include "mlir/Support/LLVM.h"
#include "llvm/ADT/APFloat.h"
#include "llvm/ADT/APInt.h"
#include "llvm/ADT/SmallString.h"

#include <optional>
#include <string>

namespace trelm {
namespace systemc {

/// The arithmetic, bitwise and shift operations of the value operations.
enum class ValueOpKind {
  Add,
  Sub,
  Mul,
  Div,
  Rem,
  Neg,
  And,
  Or,
  Xor,
  Not,
  Shl,
  Shr
};

//===----------------------------------------------------------------------===//
// Classes of value types (each looks through hardware type aliases)
//===----------------------------------------------------------------------===//

/// A builtin integer, or a SystemC integer (`sc_int` to `sc_unsigned`).
bool isIntegerValueType(mlir::Type type);
/// `sc_fixed` or `sc_ufixed`.
bool isFixedPointValueType(mlir::Type type);
/// `f32` or `f64`.
bool isFloatValueType(mlir::Type type);
/// A bit or logic vector, with a width or not.
bool isVectorValueType(mlir::Type type);
/// What the arithmetic operations take: integers, fixed point, floats.
bool isArithmeticValueType(mlir::Type type);
/// What the bitwise operations take: integers, vectors, `sc_logic`.
bool isBitwiseValueType(mlir::Type type);
/// What shifts move: integers, vectors, fixed point.
bool isShiftableValueType(mlir::Type type);
/// What comparisons take: all of the above.
bool isComparableValueType(mlir::Type type);
/// What has bits and ranges to read and set: the SystemC integers, vectors
/// and fixed-point types.
bool isSelectableValueType(mlir::Type type);
/// What concatenates: the SystemC integers and vectors with a width.
bool isConcatenableValueType(mlir::Type type);
/// What reduces: the SystemC integers and vectors.
bool isReducibleValueType(mlir::Type type);
/// What a `systemc.constant` may be: builtin integers, and the SystemC
/// integers, vectors, `sc_logic` and fixed-point types with a width.
bool isConstantValueType(mlir::Type type);
/// A single bit: `i1` or `sc_logic`.
bool isBitValueType(mlir::Type type);
/// An integer or a vector: what a range holds.
bool isBitsValueType(mlir::Type type);
/// A computed bit index: a builtin integer of at most 64 bits, or `index`.
bool isSelectIndexType(mlir::Type type);
/// Whether a value of `type` has the four values of `sc_logic` (`sc_lv`,
/// `sc_lv_base`, `sc_logic`).
bool isFourValuedType(mlir::Type type);

//===----------------------------------------------------------------------===//
// Integers
//===----------------------------------------------------------------------===//

/// How SystemC computes with a value of an integer type.
struct IntegerClass {
  /// Computes exactly, widening (`sc_bigint`, `sc_biguint`, `sc_signed`,
  /// `sc_unsigned`, builtin integers of more than 64 bits); otherwise as a
  /// C++ integer.
  bool exact;
  /// Whether the value is signed (signless builtin integers are).
  bool isSigned;
  /// The value's bits, where the type says.
  std::optional<unsigned> width;
  /// As the operand of a C++ operator, after the integer promotions: the
  /// bits (32 for `int` and `unsigned`, 64 otherwise) and signedness. An
  /// `sc_int` takes part as its 64-bit `int64`, a `uint8_t` as an `int`.
  unsigned promotedWidth;
  bool promotedSigned;
};

/// The class of an integer type; none for any other type.
std::optional<IntegerClass> classifyInteger(mlir::Type type);

/// The C++ integer that `a op b` computes in when neither is exact: the
/// usual arithmetic conversions of their promoted types.
struct NativeClass {
  unsigned width;
  bool isSigned;
};
NativeClass getCommonNativeClass(const IntegerClass &a, const IntegerClass &b);

//===----------------------------------------------------------------------===//
// Result types
//===----------------------------------------------------------------------===//

/// What SystemC's operator `kind` gives for operands of `operands` types,
/// in a type of the IR that holds every value it may compute: a builtin
/// integer for C++ arithmetic (`i64` for two `sc_int`s), an `sc_bigint` or
/// `sc_biguint` wide enough for an exact result (the unsized `sc_signed` or
/// `sc_unsigned` where no width is known), a vector or `sc_logic`, a
/// fixed-point type that holds an exact sum, difference or product. The
/// operands' own type where they are of no class that the operation takes.
mlir::Type getNaturalResultType(ValueOpKind kind,
                                llvm::ArrayRef<mlir::Type> operands);

/// The C++ class of the value that SystemC's operator `kind` gives, as a type
/// of the IR: a builtin integer for C++ arithmetic, `sc_signed` or
/// `sc_unsigned` for exact integers, `sc_lv_base` for vectors (whose
/// operators all give one), `sc_logic`; null for fixed point (`sc_fxval`).
mlir::Type getResultClassType(ValueOpKind kind,
                              llvm::ArrayRef<mlir::Type> operands);

//===----------------------------------------------------------------------===//
// Constants
//===----------------------------------------------------------------------===//

/// Whether `value` is a valid `systemc.constant` of `type`: an integer
/// attribute of the type's width whose value the type holds, a string of
/// one `0`, `1`, `X` or `Z` per bit of a logic vector or `sc_logic`, a float
/// for a fixed-point type. Reports why not through `emitError` if given.
mlir::LogicalResult
verifyConstantValue(mlir::Attribute value, mlir::Type type,
                    llvm::function_ref<mlir::InFlightDiagnostic()> emitError);

/// The bits of a constant of a vector or `sc_logic` type, most significant
/// first, one of `0`, `1`, `X`, `Z` each; none for another constant.
std::optional<std::string> getConstantBits(mlir::Attribute value,
                                           mlir::Type type);
/// The constant of `type` (a vector or `sc_logic`) whose bits are `bits`.
mlir::Attribute getBitsConstant(llvm::StringRef bits, mlir::Type type);

/// The value of an integer constant of `type`, at `width` bits: extended as
/// the type's values are (by their sign, or with zeros).
llvm::APInt getConstantInteger(mlir::Attribute value, mlir::Type type,
                               unsigned width);

/// An integer computed exactly, at a width that holds it, with its
/// signedness: what SystemC's value is before it is converted.
struct ExactInteger {
  llvm::APInt value;
  bool isSigned;
};

/// The constant of integer type `type` that `value` converts to (its low
/// bits); null where `type` has no width a constant can hold.
mlir::Attribute convertToConstant(const ExactInteger &value, mlir::Type type);

/// What `kind` computes on integer constants `operands` of `types`, as
/// SystemC computes it; none where it is undefined (a quotient by zero, a
/// C++ signed overflow or a shift by more than the C++ integer has) or has
/// no constant (an unsized operand).
std::optional<ExactInteger>
foldInteger(ValueOpKind kind, llvm::ArrayRef<mlir::Attribute> operands,
            llvm::ArrayRef<mlir::Type> types);

/// The shortest decimal that reads back as `value`, exactly (`2.8`, not
/// `2.79999999999999980e+00`), in C++'s and MLIR's digits.
llvm::SmallString<32> getShortestDecimal(const llvm::APFloat &value);

/// SystemC's four-valued tables, on `0`, `1`, `X`, `Z`.
char logicAnd(char a, char b);
char logicOr(char a, char b);
char logicXor(char a, char b);
char logicNot(char a);

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_VALUESEMANTICS_H
