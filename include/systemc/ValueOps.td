//===- ValueOps.td - Computing on SystemC values -----------*- tablegen -*-===//
//
// Arithmetic, comparisons, bitwise operations, shifts, bits and ranges,
// concatenation, reductions, constants and fixed point on SystemC's value
// types, each computed as SystemC computes it. These operations are the
// project's own additions to the dialect; they are registered after its
// first 23, the process and the simulation operations.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_VALUEOPS_TD
#define TRELM_SYSTEMC_VALUEOPS_TD

include "systemc/SystemCOpBase.td"
include "systemc/ValueEnums.td"
include "systemc/ValueOpsDoc.td"

//===----------------------------------------------------------------------===//
// Operand and result types
//===----------------------------------------------------------------------===//

class ValueClass<string predicate, string phrase>
    : Type<CPred<"::trelm::systemc::" # predicate # "($_self)">, phrase,
           "::mlir::Type">;

def ValueIntegerType
    : ValueClass<"isIntegerValueType", "a builtin or SystemC integer type">;
def ArithmeticValueType
    : ValueClass<"isArithmeticValueType",
                 "a builtin or SystemC integer, SystemC fixed-point, f32 or "
                 "f64 type">;
def BitwiseValueType
    : ValueClass<"isBitwiseValueType",
                 "a builtin or SystemC integer, SystemC bit or logic vector "
                 "or sc_logic type">;
def ShiftableValueType
    : ValueClass<"isShiftableValueType",
                 "a builtin or SystemC integer, SystemC bit or logic vector "
                 "or SystemC fixed-point type">;
def ComparableValueType
    : ValueClass<"isComparableValueType",
                 "a builtin or SystemC integer, SystemC bit or logic vector, "
                 "sc_logic, SystemC fixed-point, f32 or f64 type">;
def SelectableValueType
    : ValueClass<"isSelectableValueType",
                 "a SystemC integer, bit or logic vector or fixed-point type">;
def ConcatenableValueType
    : ValueClass<"isConcatenableValueType",
                 "a SystemC integer, bit vector or logic vector type with a "
                 "width">;
def ReducibleValueType
    : ValueClass<"isReducibleValueType",
                 "a SystemC integer, bit vector or logic vector type">;
def ConstantValueType
    : ValueClass<"isConstantValueType",
                 "a builtin integer or a SystemC integer, bit or logic vector, "
                 "sc_logic or fixed-point type with a width">;
def BitValueType
    : ValueClass<"isBitValueType", "i1 or sc_logic">;
def BitsValueType
    : ValueClass<"isBitsValueType",
                 "a builtin or SystemC integer or SystemC bit or logic vector "
                 "type">;
def SelectIndexType
    : ValueClass<"isSelectIndexType", "a builtin integer of at most 64 bits "
                                      "or index">;

/// A value that a variable or member holds, read where the operation is
/// evaluated: reading is an effect when an operand denotes storage.
defvar ValueTraits = [
  DeclareOpInterfaceMethods<MemoryEffectsOpInterface>,
  AlwaysSpeculatable
];

let opDocGroup = ValueOpDocGroup in {

//===----------------------------------------------------------------------===//
// Arithmetic
//===----------------------------------------------------------------------===//

class ValueBinaryOp<string mnemonic, string kind, TypeConstraint operand,
                    TypeConstraint result, list<Trait> traits = ValueTraits>
    : SystemCOp<mnemonic, traits> {
  let arguments = (ins operand:$lhs, operand:$rhs);
  let results = (outs result:$result);
  let assemblyFormat = [{
    $lhs `,` $rhs attr-dict `:` functional-type(operands, results)
  }];
  let hasVerifier = 1;
  let hasFolder = 1;
  let builders = [
    // The result is what SystemC's operator gives, in a type of the IR.
    OpBuilder<(ins "::mlir::Value":$lhs, "::mlir::Value":$rhs), [{
      build($_builder, $_state, ::trelm::systemc::getNaturalResultType(
          ::trelm::systemc::ValueOpKind::}] # kind # [{,
          {lhs.getType(), rhs.getType()}), lhs, rhs);
    }]>
  ];
}

class ArithmeticOp<string mnemonic, string kind, string operator, string what,
                   list<Trait> traits = ValueTraits>
    : ValueBinaryOp<mnemonic, kind, ArithmeticValueType,
                    ArithmeticValueType, traits> {
  let summary = "The " # what # " of two SystemC values (`" # operator # "`)";
  let description = [{
    `lhs }] # operator # [{ rhs` as SystemC computes it, converted to the
    result type when that is not the type of SystemC's result: an
    `sc_int`/`sc_uint` (and a builtin integer) computes as a C++ integer of
    64 bits (or `int`), an `sc_bigint`/`sc_biguint` exactly, a fixed-point
    value exactly (a quotient to 64 significant bits), and the result is
    fitted to a fixed-point result type by its quantisation and overflow
    modes. The table in the introduction of this section gives the
    result type of every pair of operand types.

    ```mlir
    %s = systemc.}] # mnemonic # [{ %a, %b : (!systemc.biguint<128>, !systemc.biguint<128>) -> !systemc.biguint<129>
    ```
  }];
}

def AddOp : ArithmeticOp<"add", "Add", "+", "sum">;
def SubOp : ArithmeticOp<"sub", "Sub", "-", "difference">;
def MulOp : ArithmeticOp<"mul", "Mul", "*", "product">;
// A quotient or remainder by zero is undefined (an `int`) or an error
// (`sc_signed`): neither may be computed where the IR does not.
def DivOp : ArithmeticOp<"div", "Div", "/", "quotient",
                         [DeclareOpInterfaceMethods<MemoryEffectsOpInterface>]>;

def RemOp : ValueBinaryOp<"rem", "Rem", ValueIntegerType, ValueIntegerType,
                          [DeclareOpInterfaceMethods<MemoryEffectsOpInterface>]> {
  let summary = "The remainder of two SystemC integers (`%`)";
  let description = [{
    `lhs % rhs` of two integers as SystemC computes it (the sign of the
    dividend, as C++'s), converted to the result type when that is not the
    type of SystemC's result. SystemC's fixed-point types have no remainder.

    ```mlir
    %r = systemc.rem %a, %n : (!systemc.bigint<250>, !systemc.bigint<250>) -> !systemc.bigint<250>
    ```
  }];
  // Any two integers have a remainder: the operand types say it all.
  let hasVerifier = 0;
}

class ValueUnaryOp<string mnemonic, string kind, TypeConstraint operand,
                   TypeConstraint result>
    : SystemCOp<mnemonic, ValueTraits> {
  let arguments = (ins operand:$input);
  let results = (outs result:$result);
  let assemblyFormat = "$input attr-dict `:` functional-type($input, $result)";
  let hasVerifier = 1;
  let hasFolder = 1;
  let builders = [
    OpBuilder<(ins "::mlir::Value":$input), [{
      build($_builder, $_state, ::trelm::systemc::getNaturalResultType(
          ::trelm::systemc::ValueOpKind::}] # kind # [{, {input.getType()}),
          input);
    }]>
  ];
}

def NegOp : ValueUnaryOp<"neg", "Neg", ArithmeticValueType, ArithmeticValueType> {
  let summary = "The negation of a SystemC value (unary `-`)";
  let description = [{
    `-input` as SystemC computes it, converted to the result type when that
    is not the type of SystemC's result: the negation of an `sc_uint` is a
    64-bit unsigned number, that of an `sc_biguint` an `sc_signed`.

    ```mlir
    %n = systemc.neg %x : (!systemc.biguint<8>) -> !systemc.bigint<9>
    ```
  }];
}

//===----------------------------------------------------------------------===//
// Bitwise operations and shifts
//===----------------------------------------------------------------------===//

class BitwiseOp<string mnemonic, string kind, string operator, string what>
    : ValueBinaryOp<mnemonic, kind, BitwiseValueType, BitwiseValueType> {
  let summary = "The bitwise " # what # " of two SystemC values (`" # operator
                # "`)";
  let description = [{
    `lhs }] # operator # [{ rhs` as SystemC computes it: on integers as on
    their two's complement (`sc_int` in 64 bits, `sc_bigint` exactly), on
    bit and logic vectors of one width bit by bit, and on `sc_lv` and
    `sc_logic` with the four values of SystemC's tables (an X or a Z meets a
    0 or 1 as the table says). The result is converted to the result type
    when that is not the type of SystemC's result; a vector result of an
    `sc_lv` operand is an `sc_lv`.

    ```mlir
    %m = systemc.}] # mnemonic # [{ %a, %b : (!systemc.lv<4>, !systemc.lv<4>) -> !systemc.lv<4>
    ```
  }];
}

def AndOp : BitwiseOp<"and", "And", "&", "and">;
def OrOp : BitwiseOp<"or", "Or", "|", "or">;
def XorOp : BitwiseOp<"xor", "Xor", "^", "exclusive or">;

def NotOp : ValueUnaryOp<"not", "Not", BitwiseValueType, BitwiseValueType> {
  let summary = "The bitwise complement of a SystemC value (`~`)";
  let description = [{
    `~input` as SystemC computes it, converted to the result type when that
    is not the type of SystemC's result. An `sc_lv`'s X and Z and an
    `sc_logic`'s complement to X. The complement of an `sc_biguint<W>` is
    that of its `W` bits, `2^W - 1 - x`: SystemC complements one bit more,
    which its uses read differently (it prints as `2^(W+1) - 1 - x` and
    converts as `-x - 1`), so the C++ takes the complement into
    `sc_biguint<W>` at once. An `sc_unsigned` states no width to take it
    in.

    ```mlir
    %n = systemc.not %l : (!systemc.logic) -> !systemc.logic
    ```
  }];
}

class ShiftOp<string mnemonic, string kind, string operator,
              string direction>
    : ValueBinaryOp<mnemonic, kind, ShiftableValueType, ShiftableValueType> {
  let summary = "Shift a SystemC value " # direction # " (`" # operator # "`)";
  let arguments = (ins ShiftableValueType:$lhs, ValueIntegerType:$rhs);
  let description = [{
    `lhs }] # operator # [{ rhs` as SystemC computes it, converted to the
    result type when that is not the type of SystemC's result: an `sc_int`
    shifts as a C++ integer of 64 bits (an amount outside its bits is
    undefined), an `sc_bigint` exactly (a left shift widens it; SystemC
    takes the amount as an `int`, and one that is negative as an `int`
    gives no value of its type), a vector keeps its bits (a left shift
    widens it too; a negative amount is SystemC's error E5) and a
    fixed-point value moves its binary point.

    ```mlir
    %s = systemc.}] # mnemonic # [{ %x, %n : (!systemc.uint<8>, i32) -> !systemc.uint<8>
    ```
  }];
}

def ShlOp : ShiftOp<"shl", "Shl", "<<", "left">;
def ShrOp : ShiftOp<"shr", "Shr", ">>", "right">;

//===----------------------------------------------------------------------===//
// Comparison
//===----------------------------------------------------------------------===//

def CmpOp : SystemCOp<"cmp", ValueTraits> {
  let summary = "Compare two SystemC values";
  let description = [{
    `lhs == rhs` (`eq`), `!=` (`ne`), `<` (`lt`), `<=` (`le`), `>` (`gt`)
    and `>=` (`ge`) as SystemC compares: two integers that both compute in
    C++ (`sc_int`, `sc_uint`, builtin integers) as C++ compares them, after
    its usual conversions (so an `sc_int` compares with an `sc_uint` as an
    unsigned number), an `sc_bigint` or `sc_biguint` with any integer
    exactly, fixed-point values exactly. Bit and logic vectors of one width
    and `sc_logic` values compare for equality only.

    ```mlir
    %lt = systemc.cmp lt %a, %b : !systemc.bigint<250>, !systemc.bigint<250>
    ```
  }];
  let arguments = (ins CmpPredicateAttr:$predicate,
                       ComparableValueType:$lhs, ComparableValueType:$rhs);
  let results = (outs I1:$result);
  let assemblyFormat = [{
    $predicate $lhs `,` $rhs attr-dict `:` qualified(type($lhs)) `,`
    qualified(type($rhs))
  }];
  let hasVerifier = 1;
  let hasFolder = 1;
}

//===----------------------------------------------------------------------===//
// Bits and ranges
//===----------------------------------------------------------------------===//

def BitOp : SystemCOp<"bit", [
    DeclareOpInterfaceMethods<MemoryEffectsOpInterface>,
    DeclareOpInterfaceMethods<ConditionallySpeculatable>,
    DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let summary = "Read a bit of a SystemC value (`x[i]`)";
  let description = [{
    Bit `index` of `input`, bit 0 being the least significant: an `i1` of an
    integer, bit vector or fixed-point value, an `sc_logic` of a logic
    vector. The index is a constant, which must lie in the width of a type
    that has one, or a value of a builtin integer type: SystemC reports an
    error (E5, out of bounds) for a computed index outside the width of an
    integer or fixed-point value, and checks nothing for a bit or logic
    vector, whose bit outside the width is undefined.

    ```mlir
    %top = systemc.bit %x[7] : !systemc.uint<8>
    %b = systemc.bit %x[%i : i32] : !systemc.uint<8>
    ```
  }];
  let arguments = (ins SelectableValueType:$input,
                       Variadic<SelectIndexType>:$indices,
                       DenseI64ArrayAttr:$staticIndices);
  let results = (outs BitValueType:$result);
  let assemblyFormat = [{
    $input `` custom<BitIndices>($indices, $staticIndices, type($indices))
    attr-dict `:` qualified(type($input))
  }];
  let hasVerifier = 1;
  let hasFolder = 1;
}

def RangeOp : SystemCOp<"range", [
    DeclareOpInterfaceMethods<MemoryEffectsOpInterface>,
    DeclareOpInterfaceMethods<ConditionallySpeculatable>]> {
  let summary = "Read a range of bits of a SystemC value (`x.range(hi, lo)`)";
  let description = [{
    Bits `hi` down to `lo` of `input`, `hi` the most significant, as an
    unsigned number of `hi - lo + 1` bits (an `sc_uint` of an `sc_int` or
    `sc_uint`, an `sc_biguint` of an `sc_bigint` or `sc_biguint`), a bit
    vector of a bit vector or fixed-point value, a logic vector of a logic
    vector; converted to the result type when that is not this type. The
    bounds are constants, with `0 <= lo <= hi` below the width of a type that
    has one (SystemC reverses the bits of some ranges whose `hi` is less
    than `lo`, and refuses others), or values of builtin integer types:
    SystemC reports an error (E5, out of bounds) for computed bounds outside
    the width, and for `hi < lo` of an `sc_int` or `sc_uint`.

    ```mlir
    %nibble = systemc.range %x[7, 4] : !systemc.uint<16> -> !systemc.uint<4>
    %field = systemc.range %x[%hi : i32, %lo : i32] : !systemc.uint<16> -> !systemc.uint<8>
    ```
  }];
  let arguments = (ins SelectableValueType:$input,
                       Variadic<SelectIndexType>:$indices,
                       DenseI64ArrayAttr:$staticIndices);
  let results = (outs BitsValueType:$result);
  let assemblyFormat = [{
    $input `` custom<BitIndices>($indices, $staticIndices, type($indices))
    attr-dict `:` qualified(type($input)) `->` qualified(type($result))
  }];
  let hasVerifier = 1;
  let hasFolder = 1;
}

class SetOp<string mnemonic, TypeConstraint value> : SystemCOp<mnemonic> {
  let arguments = (ins SelectableValueType:$dest,
                       Variadic<SelectIndexType>:$indices,
                       DenseI64ArrayAttr:$staticIndices,
                       value:$value);
  let assemblyFormat = [{
    $dest `` custom<BitIndices>($indices, $staticIndices, type($indices))
    `=` $value attr-dict `:` qualified(type($dest)) `,`
    qualified(type($value))
  }];
  let hasVerifier = 1;
}

def BitSetOp : SetOp<"bit.set", BitValueType> {
  let summary = "Set a bit of a SystemC variable (`x[i] = b`)";
  let description = [{
    Sets bit `index` of `dest`, a variable or member, to `value`: an `i1`,
    or for a logic vector an `sc_logic`. The index is as for `systemc.bit`;
    later uses of `dest` see the new bit.

    ```mlir
    systemc.bit.set %x[15] = %sign : !systemc.int<16>, i1
    ```
  }];
}

def RangeSetOp : SetOp<"range.set", BitsValueType> {
  let summary = "Set a range of bits of a SystemC variable "
                "(`x.range(hi, lo) = v`)";
  let description = [{
    Sets bits `hi` down to `lo` of `dest`, a variable or member, to the low
    `hi - lo + 1` bits of `value`, as SystemC assigns a range: an integer
    range takes an integer's two's complement bits: those of a range of
    an `sc_int` or `sc_uint` as many as it needs; those of a range of an
    `sc_bigint` or `sc_biguint` the 64 bits of a C++ integer, `sc_int` or
    `sc_uint` with zeros above, and an `sc_bigint`'s extended with its sign
    into a range of an `sc_bigint`, with zeros into one of an `sc_biguint`.
    A vector or fixed-point range takes a bit vector (a logic vector's
    only a logic vector), extended with zeros. The bounds are as for
    `systemc.range`; later uses of `dest` see the new bits.

    ```mlir
    systemc.range.set %x[14, 0] = %low : !systemc.int<16>, !systemc.uint<15>
    ```
  }];
}

//===----------------------------------------------------------------------===//
// Concatenation and reduction
//===----------------------------------------------------------------------===//

def ConcatOp : SystemCOp<"concat", ValueTraits> {
  let summary = "Concatenate SystemC values (`(a, b)`)";
  let description = [{
    The bits of two or more values side by side, the first the most
    significant: integers into an integer (an unsigned number unless the
    result type says otherwise), bit and logic vectors into a vector (a
    logic vector if any is one). The result's width is the sum of the
    operands' widths.

    ```mlir
    %word = systemc.concat %hi, %lo : (!systemc.uint<8>, !systemc.uint<8>) -> !systemc.uint<16>
    ```
  }];
  let arguments = (ins Variadic<ConcatenableValueType>:$inputs);
  let results = (outs BitsValueType:$result);
  let assemblyFormat = "$inputs attr-dict `:` functional-type($inputs, $result)";
  let hasVerifier = 1;
  let hasFolder = 1;
}

def ReduceOp : SystemCOp<"reduce", [
    DeclareOpInterfaceMethods<MemoryEffectsOpInterface>, AlwaysSpeculatable,
    DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let summary = "Reduce the bits of a SystemC value to one (`x.and_reduce()`)";
  let description = [{
    `and_reduce()` (`and`), `nand_reduce()`, `or_reduce()`, `nor_reduce()`,
    `xor_reduce()` and `xnor_reduce()` of an integer or bit vector, an `i1`;
    of a logic vector an `sc_logic`, with SystemC's four-valued tables (an X
    or Z bit gives X unless a 0 decides an `and` or a 1 an `or`).

    ```mlir
    %any = systemc.reduce or %x : !systemc.uint<8>
    ```
  }];
  let arguments = (ins ReduceKindAttr:$kind, ReducibleValueType:$input);
  let results = (outs BitValueType:$result);
  let assemblyFormat = "$kind $input attr-dict `:` qualified(type($input))";
  let hasFolder = 1;
}

//===----------------------------------------------------------------------===//
// Constants
//===----------------------------------------------------------------------===//

def ConstantOp : SystemCOp<"constant", [ConstantLike, Pure]> {
  let summary = "A constant SystemC value";
  let description = [{
    A value of any width: an integer literal for an integer or bit vector,
    which must lie in the type's range (two's complement for the signed
    types); a string of `0`, `1`, `X` and `Z` for a logic vector (the most
    significant first, one character a bit) or an `sc_logic`; a float for a
    fixed-point type, which the type's modes fit. A constant that no C++
    literal holds is written through SystemC's string constructor
    (`sc_dt::sc_biguint<128>("0x...")`).

    ```mlir
    %big = systemc.constant 340282366920938463463374607431768211455 : !systemc.biguint<128>
    %l = systemc.constant "01XZ" : !systemc.lv<4>
    %h = systemc.constant 0.5 : !systemc.fixed<8, 1>
    ```
  }];
  let arguments = (ins AnyAttr:$value);
  let results = (outs ConstantValueType:$result);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let hasFolder = 1;
}

//===----------------------------------------------------------------------===//
// Fixed point
//===----------------------------------------------------------------------===//

def FixedConvertOp : SystemCOp<"fixed.convert", [
    AlwaysSpeculatable, DeclareOpInterfaceMethods<MemoryEffectsOpInterface>
  ]> {
  let summary = "Convert a value to or from a SystemC fixed-point type";
  let description = [{
    Converts between the fixed-point types and the integers and floats, at
    least one side fixed point, as SystemC converts: into a fixed-point type
    by its quantisation and overflow modes; into a C++ integer the value
    with its fraction dropped towards zero (`to_int64()`); into a SystemC
    integer the bits of its integer part, that is rounded towards minus
    infinity, wrapped to the width; into a float the nearest float
    (`to_double()`).

    ```mlir
    %f = systemc.fixed.convert %x : (f64) -> !systemc.fixed<16, 4, rnd, sat>
    %i = systemc.fixed.convert %f : (!systemc.fixed<16, 4, rnd, sat>) -> i32
    ```
  }];
  let arguments = (ins ArithmeticValueType:$input);
  let results = (outs ArithmeticValueType:$result);
  let assemblyFormat = "$input attr-dict `:` functional-type($input, $result)";
  let hasVerifier = 1;
  let hasFolder = 1;
}

} // opDocGroup

#endif // TRELM_SYSTEMC_VALUEOPS_TD
