//===- ValueOpsDoc.td - The value operations' section -------*- tablegen -*-===//
//
// The introduction of the value operations' section of the reference page:
// what SystemC computes for every operator of its value types, and how the
// IR says it.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_VALUEOPSDOC_TD
#define TRELM_SYSTEMC_VALUEOPSDOC_TD

include "mlir/IR/OpBase.td"

def ValueOpDocGroup : OpDocGroup {
  let summary = "Arithmetic, bits, ranges and fixed point";
  let description = [{
    The project's own additions to the dialect for computing on SystemC's
    value types: the integers (`sc_int`, `sc_uint`, `sc_bigint`,
    `sc_biguint` and their unsized bases, and the builtin integers as the
    header holds them), the bit and logic vectors, `sc_logic`, and the
    fixed-point types `!systemc.fixed` and `!systemc.ufixed`. Each operation
    is SystemC's operator and computes what SystemC computes; the emitted
    C++ is that operator.

    Every result has a stated type. Its value is what SystemC's operator
    gives, converted to that type as `systemc.convert` converts (the low
    bits of an integer, `bool` by testing for zero; a vector's low bits or
    zeros above; a fixed-point type by its quantisation and overflow modes).
    The builders without a result type take the type that holds every value
    SystemC's operator may give (the last column below); where that type is
    the result's, the emitted C++ writes the operator as it stands, and
    otherwise converts explicitly (`sc_dt::sc_int<8>(a * b)`).

    Operations without side effects read the variables and members among
    their operands where they stand: two of them are one for CSE only where
    nothing that may assign those stands between them, and an unused one is
    removed. `systemc.bit.set` and `systemc.range.set` write their variable,
    as `systemc.cpp.assign` does.

    ### How SystemC computes on integers

    | operands | SystemC computes | SystemC's result | the IR type that holds it |
    |---|---|---|---|
    | only C++ integers, `sc_int` and `sc_uint` | as C++: each operand promoted (`bool` and the 8- and 16-bit integers to `int`, `sc_int` to `int64`, `sc_uint` to `uint64`, another builtin width as the `sc_int` or `sc_uint` the header holds it in), then C++'s usual arithmetic conversions; a signed overflow, a quotient by zero and a shift by a negative amount or by the promoted type's bits or more are undefined | `int`, `unsigned`, `int64`, `uint64` | `i32`, `ui32`, `i64`, `ui64` |
    | an `sc_bigint` or `sc_biguint` (or a builtin integer of more than 64 bits) among them (for a shift, the first) | exactly; a quotient by zero is SystemC's error | `sc_unsigned` where every operand is unsigned as C++ promotes it (a `uint8_t` takes part as an `int`), and neither a difference nor a negation; `sc_signed` otherwise | `!systemc.biguint<W>` or `!systemc.bigint<W>`, `W` as below; `!systemc.unsigned` or `!systemc.signed` where an operand has no width or a left shift decides it |

    So `sc_int<8>` minus `sc_uint<8>` is a `uint64` (`ui64`), `sc_int<8>(-1)
    < sc_uint<8>(1)` is false (both compare as `uint64`), `uint8_t(200) +
    uint8_t(100)` is the `int` 300, and `sc_biguint<8>(5) - sc_biguint<8>(10)`
    is the `sc_signed` -5.

    The width `W` of an exact result, for operands of `wa` and `wb` bits, `sa`
    and `sb` the bits they need as signed numbers (their width if signed,
    one more if not):

    | operation | unsigned result | signed result |
    |---|---|---|
    | `a + b` | `max(wa, wb) + 1` | `max(sa, sb) + 1` |
    | `a - b` | | `max(sa, sb) + 1` |
    | `a * b` | `wa + wb` | `sa + sb`, one less where an operand is unsigned |
    | `a / b` | `wa` | `wa + 1` for two signed operands and for an unsigned dividend, `wa` otherwise |
    | `a % b` (the sign of `a`) | `min(wa, wb)` | `min(sa, sb)` |
    | `a & b`, `a \| b`, `a ^ b` (two's complement) | `max(wa, wb)` | `max(sa, sb)` |
    | `~a`, `a >> n` | `wa` | `wa` |
    | `-a` | | `wa + 1` |

    A shift of an exact value takes its amount as an `int` (its low 32 bits);
    SystemC gives no value of the type for one that is negative as an `int`,
    which is then undefined.

    ### Vectors, `sc_logic` and fixed point

    `&`, `|`, `^` take vectors of one width (SystemC's operators read
    outside a shorter one) and give a logic vector where an operand is one
    (with SystemC's tables: a 0 decides an and, a 1 an or, and an X or Z
    gives X otherwise), `~` complements X and Z to X; `<<` widens a vector by
    its amount, `>>` brings in zeros, a negative amount is SystemC's error
    E5. Vectors and `sc_logic` compare for equality only. A fixed-point
    operation computes an `sc_fxval` exactly (a quotient to 64 significant
    bits) of fixed-point, integer and float operands, and its stated
    fixed-point result type fits it; comparisons are exact.

    ### Where SystemC's own answer is mended

    The IR's values are those above also where SystemC's library answers
    otherwise, and the emitted C++ gets them from SystemC: the complement of
    an `sc_biguint<W>` is that of its `W` bits (SystemC's has a bit more,
    printed as 1 and converted as a sign: the C++ takes it into
    `sc_biguint<W>`); a 64-bit unsigned C++ integer of 2^63 or more is that
    number in an exact operation (SystemC's operators take it for a negative
    one: the C++ passes it as an `sc_biguint<64>`); the and-reduction of an
    `sc_signed` is 1 only for -1 (SystemC's answers 1 for others, -2 among
    them: the C++ compares with -1); a constant is that number (SystemC reads
    a string that begins with `0x` as a negative number where its first digit
    is 8 or more, and a vector's string that begins with `0X` as a
    hexadecimal number: the C++ writes `"0x0..."` and `"0b0..."`).

    ### Every operator of SystemC's value types

    | SystemC | IR | result |
    |---|---|---|
    | `a + b`, `a - b`, `a * b`, `a / b` of integers and fixed-point values | `systemc.add`, `systemc.sub`, `systemc.mul`, `systemc.div` | stated: an integer type of integers, a fixed-point type of a fixed-point value (with integers, `f32`, `f64` or fixed-point values) |
    | `a % b` of integers | `systemc.rem` | stated integer type |
    | `-a` of integers and fixed-point values | `systemc.neg` | stated |
    | `+a` | left out: it is `a` | |
    | `a & b`, `a \| b`, `a ^ b`, `~a` of integers, vectors, `sc_logic` | `systemc.and`, `systemc.or`, `systemc.xor`, `systemc.not` | stated: integer of integers, vector of vectors of the operands' width, `sc_logic` of `sc_logic` |
    | `a << n`, `a >> n` of integers, vectors, fixed-point values | `systemc.shl`, `systemc.shr` | stated, of the family of `a` |
    | `a == b`, `!=`, `<`, `<=`, `>`, `>=` | `systemc.cmp` with `eq`, `ne`, `lt`, `le`, `gt`, `ge` | `i1` |
    | `x[i]`, `x.bit(i)`, `get_bit(i)` of integers, vectors, fixed-point values | `systemc.bit` | `i1`; `!systemc.logic` of a logic vector |
    | `x[i] = b`, `set_bit(i, b)` | `systemc.bit.set` | |
    | `x.range(hi, lo)`, `x(hi, lo)` | `systemc.range` | stated: an integer of an integer (`sc_uint<n>`, `sc_biguint<n>` as SystemC gives), a vector of a vector or fixed-point value |
    | `x.range(hi, lo) = v`, `set_word(i, w)` (a range of 32 bits) | `systemc.range.set` | |
    | `get_word(i)` | `systemc.range` of its 32 bits | |
    | `(a, b)`, `concat(a, b)` | `systemc.concat` | stated, of the operands' summed width: an integer of integers, a vector of vectors |
    | `and_reduce()`, `nand_reduce()`, `or_reduce()`, `nor_reduce()`, `xor_reduce()`, `xnor_reduce()` | `systemc.reduce` with `and`, `nand`, `or`, `nor`, `xor`, `xnor` | `i1`; `!systemc.logic` of a logic vector, whose reductions are four-valued |
    | literals, string constructors (`"0x..."`, `"01XZ"`), `SC_LOGIC_X` | `systemc.constant` | its type |
    | `to_int()`, `to_uint64()`, `to_bool()`, `value()`, conversions between integers and vectors | `systemc.convert` | stated |
    | `to_double()`, `to_int64()` of fixed-point values, constructors of fixed-point types | `systemc.fixed.convert` | stated |
    | `a = b` | `systemc.cpp.assign` | |
    | `a += b`, `-=`, `*=`, `/=`, `%=`, `&=`, `\|=`, `^=`, `<<=`, `>>=` | left out: the assignment of the operation says it | |
    | `++a`, `a++`, `--a`, `a--` | left out: an addition of one and an assignment say it | |
    | `!a`, `a && b`, `a \|\| b` | left out: they act on `bool`s, which `systemc.convert` gives and EmitC's logical operations take | |
    | `x.lrotate(n)`, `x.rrotate(n)`, `x.reverse()` of vectors | left out: they change the vector in place and give a reference to it; a rotation or reversal is a concatenation of its ranges or bits | |
    | `length()`, `wl()`, `iwl()`, `q_mode()`, `o_mode()`, `n_bits()` | left out: the type states them | |
    | `iszero()`, `sign()`, `is_neg()`, `is_zero()` | left out: a comparison with zero says them | |
    | `is_01()` of logic vectors | left out: an X or Z bit makes the xor-reduction X, which `systemc.cmp` tells | |
    | `to_string()`, `print()`, `scan()`, `dump()`, `<<` and `>>` on streams | left out: text is the model's own C++ (`emitc.verbatim`, `emitc.call_opaque`) | |
    | `quantization_flag()`, `overflow_flag()` of fixed-point values | left out: they tell how an assignment went, which the IR's values do not keep | |
    | `a & b`, `a \| b`, `a ^ b`, `~a` of fixed-point values | left out: SystemC defines them on `sc_fix` values aligned at their binary points; the bits of ranges and `systemc.concat` say them | |
    | `sc_fxval` and `sc_fxval_fast` values, `sc_fix`, `sc_ufix`, `sc_fixed_fast`, `sc_ufixed_fast` | left out: a fixed-point result is fitted to a stated `!systemc.fixed` or `!systemc.ufixed` at once; the types whose parameters are known only at run time, and the ones that compute in `double`, have no type of the IR | |
  }];
}

#endif // TRELM_SYSTEMC_VALUEOPSDOC_TD
