#!/usr/bin/env python3
"""Differential test of the value operations against SystemC itself.

Random cases of every value operation, on random operands of random types
(widths 1 to 200; signed, unsigned, mixed, four-valued and fixed-point), are
written as one IR file: a function per case, whose operands are arguments or
constants. The file is emitted twice, as it is and after `systemc-opt
--canonicalize` has folded what it can, and each header is compiled (g++,
and clang++ where there is one, with -Wall -Wextra -Werror) with a
testbench that calls every function and prints what it returns. Both
programs' outputs must equal what the model below says SystemC computes.

The model is this test's own account of SystemC's semantics, written from
SystemC's documentation and headers and what its library does:

  * A builtin integer is held as the header holds it: `bool` (i1, ui1), a
    `<cstdint>` integer (8, 16, 32, 64 bits), `sc_int<N>`/`sc_uint<N>` (other
    widths up to 64), `sc_bigint<N>`/`sc_biguint<N>` (wider).
  * `sc_int`, `sc_uint` and the C++ integers compute as C++ does: each
    operand promoted (`bool` and the integers below 32 bits to `int`,
    `sc_int` to `int64`, `sc_uint` to `uint64`), then the usual arithmetic
    conversions; signed overflow, a quotient by zero and a shift outside the
    promoted type's bits are undefined, and no case asks for them.
  * As soon as one operand is an `sc_bigint` or `sc_biguint` (signed or
    unsigned as C++ promotes it), SystemC computes exactly; the result is
    unsigned only when every operand is, and never for `-` or a negation.
    `~` of an `sc_biguint<W>` complements its W bits. A shift amount is
    taken as an `int`; no case shifts by a negative one.
  * A range of an integer takes the bits of the value's C++ class (64 of a
    C++ integer, `sc_int`, `sc_uint`), zeros above; an `sc_bigint`'s extend
    with its sign into a range of an `sc_bigint`, with zeros otherwise.
  * A result converts to the stated result type by its low bits (to `bool`
    by testing for zero).
  * Vectors: `& | ^ ~` bit by bit with SystemC's four-valued tables; `<<`
    widens, `>>` brings in zeros; a vector converts to another width by its
    low bits or zeros.
  * Fixed point: exact arithmetic, then the result type's quantisation and
    overflow modes (IEEE 1666's definitions; the saturated bits of the
    wrapping modes as SystemC's library sets them).

Usage: value-semantics.py --opt BIN --translate BIN --cxx BIN
         --systemc-include DIR --systemc-library LIB --work DIR
         [--clang BIN] [--seed N] [--cases N]
"""

import argparse
import concurrent.futures
import fractions
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from emitted_headers import how_it_ended, run  # noqa: E402

Fraction = fractions.Fraction

# Compiling the testbench of some thousands of functions takes a while.
COMPILE_TIMEOUT = 240

# ----------------------------------------------------------------------------
# Types
# ----------------------------------------------------------------------------

QUANTIZATIONS = ["rnd", "rnd_zero", "rnd_min_inf", "rnd_inf", "rnd_conv",
                 "trn", "trn_zero"]
OVERFLOWS = ["sat", "sat_zero", "sat_sym", "wrap", "wrap_sm"]


class Ty:
    """A type of the IR: `kind` is `i` (builtin integer: `sign` is '', 's'
    or 'u'), `int`, `uint`, `bigint`, `biguint`, `bv`, `lv`, `logic`,
    `fixed`, `ufixed` or `f64`."""

    def __init__(self, kind, width=0, sign="", iwl=0, q="trn", o="wrap",
                 n=0):
        self.kind, self.width, self.sign = kind, width, sign
        self.iwl, self.q, self.o, self.n = iwl, q, o, n

    def __eq__(self, other):
        return self.mlir() == other.mlir()

    def __hash__(self):
        return hash(self.mlir())

    def mlir(self):
        k = self.kind
        if k == "i":
            return f"{self.sign}i{self.width}"
        if k in ("int", "uint", "bigint", "biguint", "bv", "lv"):
            return f"!systemc.{k}<{self.width}>"
        if k == "logic":
            return "!systemc.logic"
        if k == "f64":
            return "f64"
        text = f"!systemc.{k}<{self.width}, {self.iwl}"
        mods = [self.q, self.o, str(self.n)]
        keep = 3
        while keep and mods[keep - 1] in ("trn", "wrap", "0"):
            if mods[keep - 1] == "trn" and keep != 1:
                break
            if mods[keep - 1] == "wrap" and keep != 2:
                break
            if mods[keep - 1] == "0" and keep != 3:
                break
            keep -= 1
        return text + "".join(", " + m for m in mods[:keep]) + ">"

    # What the value is.
    def is_int(self):
        return self.kind in ("i", "int", "uint", "bigint", "biguint")

    def is_vector(self):
        return self.kind in ("bv", "lv")

    def is_fixed(self):
        return self.kind in ("fixed", "ufixed")

    def four_valued(self):
        return self.kind in ("lv", "logic")

    def signed(self):
        if self.kind == "i":
            if self.width == 1 and self.sign != "s":
                return False
            return self.sign != "u"
        return self.kind in ("int", "bigint", "fixed")

    def is_bool(self):
        return self.kind == "i" and self.width == 1 and self.sign != "s"

    def exact(self):
        return self.kind in ("bigint", "biguint") or (
            self.kind == "i" and self.width > 64)

    def promoted(self):
        """(bits, signed) of the C++ integer the value takes part as."""
        if self.is_bool() or (self.kind == "i" and self.width in (8, 16)):
            return 32, True
        if self.kind == "i" and self.width == 32:
            return 32, self.signed()
        return 64, self.signed()

    def frac(self):
        return self.width - self.iwl


def int_range(t):
    if t.is_bool():
        return 0, 1
    w = t.width
    if t.signed():
        return -(1 << (w - 1)), (1 << (w - 1)) - 1
    return 0, (1 << w) - 1


def wrap(value, t):
    """`value` converted to integer type `t`: its low bits, or to `bool`
    whether it is not zero."""
    if t.is_bool():
        return int(value != 0)
    w = t.width
    value &= (1 << w) - 1
    if t.signed() and value >> (w - 1):
        value -= 1 << w
    return value


def bits_of(value, width):
    """The two's complement bits of `value`, most significant first."""
    return format(value & ((1 << width) - 1), f"0{width}b")


def fit(bits, width):
    """A vector's bits at another width: the low ones, or zeros above."""
    if len(bits) >= width:
        return bits[len(bits) - width:]
    return "0" * (width - len(bits)) + bits


# ----------------------------------------------------------------------------
# SystemC's tables and fixed point
# ----------------------------------------------------------------------------

def l_and(a, b):
    if "0" in (a, b):
        return "0"
    return "1" if a == b == "1" else "X"


def l_or(a, b):
    if "1" in (a, b):
        return "1"
    return "0" if a == b == "0" else "X"


def l_xor(a, b):
    if a not in "01" or b not in "01":
        return "X"
    return "0" if a == b else "1"


def l_not(a):
    return {"0": "1", "1": "0"}.get(a, "X")


def quantize(value, t):
    """`value` (a Fraction) in units of the last bit of `t`, rounded as
    `t`'s quantisation mode says."""
    v = value * (1 << t.frac()) if t.frac() >= 0 else \
        value / (1 << -t.frac())
    fl = v.numerator // v.denominator
    rest = v - fl
    q = t.q
    if rest == 0:
        return fl
    if q == "trn":
        return fl
    if q == "trn_zero":
        return fl if v > 0 else fl + 1
    half = Fraction(1, 2)
    if rest != half:
        return fl + 1 if rest > half else fl
    # Exactly halfway.
    return {"rnd": fl + 1, "rnd_zero": fl if v > 0 else fl + 1,
            "rnd_min_inf": fl, "rnd_inf": fl + 1 if v > 0 else fl,
            "rnd_conv": fl + (fl & 1)}[q]


def overflow(raw, t):
    """The raw bits of `t` for the quantised `raw`, as its overflow mode
    fits a value outside its range."""
    w = t.width
    signed = t.kind == "fixed"
    lo, hi = (-(1 << (w - 1)), (1 << (w - 1)) - 1) if signed else \
        (0, (1 << w) - 1)
    o = t.o
    if o == "sat_sym":
        # SystemC keeps a signed number off its most negative value always.
        if signed:
            return max(-hi, min(hi, raw))
        return max(lo, min(hi, raw))
    if lo <= raw <= hi:
        return raw
    if o == "sat":
        return lo if raw < lo else hi
    if o == "sat_zero":
        return 0
    positive = raw > hi
    wrapped = raw & ((1 << w) - 1)
    n = min(t.n, w)
    if o == "wrap":
        if n == 0:
            result = wrapped
        else:
            if signed:
                top = ("0" + "1" * (n - 1)) if positive else \
                    ("1" + "0" * (n - 1))
            else:
                top = ("1" if positive else "0") * n
            result = int(top + bits_of(wrapped, w)[n:], 2)
    else:  # wrap_sm, signed only
        word = bits_of(wrapped, w)
        if n == 0:
            sign = (raw >> w) & 1
            result = wrapped if int(word[0]) == sign else \
                ~wrapped & ((1 << w) - 1)
        else:
            # The saturated bits keep the sign; the bits below them are
            # inverted where the lowest saturated bit's place held another
            # bit.
            top = ("0" + "1" * (n - 1)) if positive else ("1" + "0" * (n - 1))
            low = word[n:]
            if word[n - 1] != top[-1]:
                low = "".join("1" if c == "0" else "0" for c in low)
            result = int(top + low, 2)
    if signed and result >> (w - 1):
        result -= 1 << w
    return result


def to_fixed(value, t):
    """The raw bits of fixed-point type `t` for the exact `value`."""
    return overflow(quantize(value, t), t)


def fixed_value(raw, t):
    f = t.frac()
    return Fraction(raw, 1 << f) if f >= 0 else Fraction(raw * (1 << -f))


# ----------------------------------------------------------------------------
# The operations
# ----------------------------------------------------------------------------

class Undefined(Exception):
    """The case asks for what SystemC or C++ leaves undefined."""


def native_class(a, b=None):
    wa, sa = a.promoted()
    if b is None:
        return wa, sa
    wb, sb = b.promoted()
    if wa != wb:
        return (wa, sa) if wa > wb else (wb, sb)
    return wa, sa and sb


def to_native(value, cls):
    w, s = cls
    value &= (1 << w) - 1
    if s and value >> (w - 1):
        value -= 1 << w
    return value


def check_native(value, cls):
    w, s = cls
    if s:
        if not -(1 << (w - 1)) <= value < (1 << (w - 1)):
            raise Undefined("signed overflow")
        return value
    return value & ((1 << w) - 1)


def trunc_div(a, b):
    if b == 0:
        raise Undefined("quotient by zero")
    q = abs(a) // abs(b)
    return q if (a < 0) == (b < 0) else -q


def trunc_rem(a, b):
    return a - trunc_div(a, b) * b


def integer_op(op, ts, vs):
    """What SystemC's integer `op` computes: (value, exact?)."""
    shift = op in ("shl", "shr")
    deciding = ts[:1] if shift else ts
    if any(t.exact() for t in deciding):
        a = vs[0]
        b = vs[1] if len(vs) > 1 else None
        if op == "add":
            return a + b
        if op == "sub":
            return a - b
        if op == "mul":
            return a * b
        if op == "div":
            return trunc_div(a, b)
        if op == "rem":
            return trunc_rem(a, b)
        if op == "neg":
            return -a
        if op == "and":
            return a & b
        if op == "or":
            return a | b
        if op == "xor":
            return a ^ b
        if op == "not":
            # The complement of an unsigned number in its own bits (SystemC
            # keeps one more, which its uses read as they please).
            if ts[0].signed():
                return ~a
            return (1 << ts[0].width) - 1 - a
        # SystemC takes the amount as an `int`; for a negative one it gives
        # no value of the type.
        b = wrap(b, Ty("i", 32))
        if b < 0:
            raise Undefined("negative shift amount")
        if op == "shl":
            return a << b
        return a >> b
    if shift:
        cls = ts[0].promoted()
        w, s = cls
        a = to_native(vs[0], cls)
        n = vs[1]
        if n < 0 or n >= w:
            raise Undefined("shift amount")
        if op == "shr":
            return a >> n
        if s and a < 0:
            raise Undefined("left shift of a negative number")
        if a << n >= 1 << w:
            raise Undefined("left shift overflow")
        return to_native(a << n, cls)
    cls = native_class(*ts)
    a = to_native(vs[0], cls)
    if op in ("neg", "not"):
        return check_native(-a, cls) if op == "neg" else \
            to_native(~a, cls)
    b = to_native(vs[1], cls)
    if op in ("div", "rem"):
        if b == 0:
            raise Undefined("quotient by zero")
        if cls[1] and a == -(1 << (cls[0] - 1)) and b == -1:
            raise Undefined("signed overflow")
        return check_native(trunc_div(a, b) if op == "div" else
                            trunc_rem(a, b), cls)
    return check_native({"add": a + b, "sub": a - b, "mul": a * b,
                         "and": a & b, "or": a | b, "xor": a ^ b}[op], cls)


def compare(pred, ts, vs):
    a, b = vs
    if ts[0].is_int() and ts[1].is_int() and \
            not (ts[0].exact() or ts[1].exact()):
        cls = native_class(*ts)
        a, b = to_native(a, cls), to_native(b, cls)
    return int({"eq": a == b, "ne": a != b, "lt": a < b, "le": a <= b,
                "gt": a > b, "ge": a >= b}[pred])


def exact_value(t, v):
    """The exact value of an operand of a fixed-point operation."""
    if t.is_fixed():
        return fixed_value(v, t)
    if t.kind == "f64":
        return Fraction(v)
    return Fraction(v)


def value_bits(t, v):
    """The bits of a value whose bits are selected, most significant first."""
    if t.is_vector():
        return v
    if t.kind == "logic":
        return v
    return bits_of(v, t.width)


def from_bits(bits, t):
    """A result of type `t` holding `bits`: an unsigned number converted to
    an integer type, or a vector fitted to its width."""
    if t.is_int():
        return wrap(int(bits, 2), t)
    return fit(bits, t.width)


def set_bits(t, v, hi, lo, new):
    """`v` of type `t` with bits `hi` to `lo` set to the bits `new`."""
    bits = list(value_bits(t, v))
    w = len(bits)
    for i, c in enumerate(reversed(new)):
        bits[w - 1 - (lo + i)] = c
    text = "".join(bits)
    if t.is_vector():
        return text
    if t.is_fixed():
        value = int(text, 2)
        return value - (1 << w) if t.kind == "fixed" and value >> (w - 1) \
            else value
    return wrap(int(text, 2), t)


# ----------------------------------------------------------------------------
# Random cases
# ----------------------------------------------------------------------------

C_WIDTHS = [1, 8, 16, 32, 64]


def random_int_type(rng, kinds=None):
    """A random integer type; of `kinds` (builtin ones of at most 64 bits
    among them) where given."""
    native = kinds is not None and "bigint" not in kinds
    kind = rng.choice(kinds or ["i", "i", "int", "uint", "bigint", "biguint"])
    if kind == "i":
        r = rng.random()
        if r < 0.6:
            width = rng.choice(C_WIDTHS)
        elif r < 0.8 or native:
            width = rng.randint(2, 64)
        else:
            width = rng.randint(65, 200)
        return Ty("i", width, rng.choice(["", "s", "u"]))
    if kind in ("int", "uint"):
        return Ty(kind, rng.randint(1, 64))
    return Ty(kind, rng.randint(1, 200))


def random_value(rng, t):
    if t.is_int():
        lo, hi = int_range(t)
        r = rng.random()
        if r < 0.15:
            return rng.choice([lo, hi, 0, 1 if hi >= 1 else 0,
                               -1 if lo < 0 else 0])
        if r < 0.4:
            # A small number, which C++ arithmetic is defined on.
            return max(lo, min(hi, rng.randint(-100, 100)))
        return rng.randint(lo, hi)
    if t.kind == "bv":
        return "".join(rng.choice("01") for _ in range(t.width))
    if t.kind == "lv":
        return "".join(rng.choice("01XZ") for _ in range(t.width))
    if t.kind == "logic":
        return rng.choice("01XZ")
    if t.is_fixed():
        lo, hi = (-(1 << (t.width - 1)), (1 << (t.width - 1)) - 1) \
            if t.kind == "fixed" else (0, (1 << t.width) - 1)
        # A symmetric saturation holds no most negative value.
        if t.kind == "fixed" and t.o == "sat_sym":
            lo = -hi
        return rng.randint(lo, hi)
    # A float that a fixed-point value holds exactly, mostly.
    return rng.randint(-4000, 4000) / 64


def random_fixed_type(rng):
    width = rng.randint(1, 40)
    kind = rng.choice(["fixed", "ufixed"])
    o = rng.choice(OVERFLOWS if kind == "fixed" else OVERFLOWS[:4])
    return Ty(kind, width, iwl=rng.randint(-4, width + 4),
              q=rng.choice(QUANTIZATIONS), o=o,
              n=rng.randint(0, width) if o.startswith("wrap") else 0)


class Case:
    """One function: operands of `types` with `values` (each an argument or
    a constant), the IR of its body, and the value it must return."""

    def __init__(self, types, values, result, body, expected, what):
        self.types, self.values, self.result = types, values, result
        self.body, self.expected, self.what = body, expected, what
        self.constant = []


def natural_int(op, ts):
    """The C++ integer SystemC computes in, or a wide `sc_bigint` for an
    exact result, so that a good share of the cases take the result as it
    is."""
    if any(t.exact() for t in (ts[:1] if op in ("shl", "shr") else ts)):
        return Ty("bigint", 210)
    if op in ("shl", "shr", "neg", "not"):
        w, s = ts[0].promoted()
    else:
        w, s = native_class(*ts)
    return Ty("i", w, "" if s else "u")


def gen_integer_binary(rng, op):
    ts = [random_int_type(rng), random_int_type(rng)]
    if op in ("shl", "shr"):
        # Amounts that C++ defines, mostly; an exact value takes any.
        ts[1] = random_int_type(rng, ["i", "int", "uint"]) \
            if not ts[0].exact() else ts[1]
    vs = [random_value(rng, t) for t in ts]
    if op in ("shl", "shr"):
        lo, hi = int_range(ts[1])
        vs[1] = max(lo, min(hi, rng.randint(-3, 70)))
        if ts[0].exact() and hi > (1 << 32) + 3 and rng.random() < 0.2:
            # SystemC takes an amount as an `int`.
            vs[1] = (1 << 32) + rng.randint(-3, 3)
    value = integer_op(op, ts, vs)
    result = rng.choice([natural_int(op, ts), random_int_type(rng)])
    return ts, vs, result, wrap(value, result)


def gen_case(rng, index):
    """A random case; raises Undefined for one to draw again."""
    op = rng.choice(
        ["add", "sub", "mul", "div", "rem", "neg", "and", "or", "xor",
         "not", "shl", "shr", "cmp", "bit", "range", "concat", "reduce",
         "bitset", "rangeset", "constant", "vector", "vshift", "vcmp",
         "logic", "fixed", "fixedcmp", "fixedconvert", "fixedbits",
         "chain"])
    if op in ("add", "sub", "mul", "div", "rem", "and", "or", "xor", "shl",
              "shr"):
        ts, vs, result, expected = gen_integer_binary(rng, op)
        body = (f"%r = systemc.{op} %0, %1 : ({ts[0].mlir()}, "
                f"{ts[1].mlir()}) -> {result.mlir()}")
        return Case(ts, vs, result, body, expected, op)
    if op in ("neg", "not"):
        t = random_int_type(rng)
        v = random_value(rng, t)
        value = integer_op(op, [t], [v])
        result = rng.choice([natural_int(op, [t]), random_int_type(rng)])
        if t.exact():
            result = rng.choice([Ty("bigint", 210), random_int_type(rng)])
        body = (f"%r = systemc.{op} %0 : ({t.mlir()}) -> {result.mlir()}")
        return Case([t], [v], result, body, wrap(value, result), op)
    if op == "cmp":
        ts = [random_int_type(rng), random_int_type(rng)]
        vs = [random_value(rng, t) for t in ts]
        if rng.random() < 0.3:
            vs[1] = max(int_range(ts[1])[0], min(int_range(ts[1])[1], vs[0]))
        pred = rng.choice(["eq", "ne", "lt", "le", "gt", "ge"])
        body = (f"%r = systemc.cmp {pred} %0, %1 : {ts[0].mlir()}, "
                f"{ts[1].mlir()}")
        return Case(ts, vs, Ty("i", 1), body, compare(pred, ts, vs), op)
    if op in ("bit", "range", "bitset", "rangeset", "reduce"):
        r = rng.random()
        if r < 0.5:
            t = random_int_type(rng, ["int", "uint", "bigint", "biguint"])
        elif r < 0.85:
            t = Ty(rng.choice(["bv", "lv"]), rng.randint(1, 200))
        else:
            t = random_fixed_type(rng)
        if op == "reduce" and t.is_fixed():
            t = Ty("lv", rng.randint(1, 80))
        v = random_value(rng, t)
        bits = value_bits(t, v)
        w = len(bits)
        hi = rng.randrange(w)
        lo = rng.randint(0, hi)
        dynamic = rng.random() < 0.4
        if op == "reduce":
            kind = rng.choice(["and", "nand", "or", "nor", "xor", "xnor"])
            fn = {"and": l_and, "nand": l_and, "or": l_or, "nor": l_or,
                  "xor": l_xor, "xnor": l_xor}[kind]
            # SystemC starts from the operation's identity, so that a lone
            # Z reduces to X.
            bit = "1" if fn is l_and else "0"
            for c in bits:
                bit = fn(bit, c)
            if kind in ("nand", "nor", "xnor"):
                bit = l_not(bit)
            four = t.four_valued()
            result = Ty("logic") if four else Ty("i", 1)
            body = f"%r = systemc.reduce {kind} %0 : {t.mlir()}"
            return Case([t], [v], result, body, bit if four else int(bit),
                        op)
        index = (lambda k, at: f"%{k} : i32" if dynamic else str(at))
        if op == "bit":
            bit = bits[w - 1 - hi]
            four = t.four_valued()
            result = Ty("logic") if four else Ty("i", 1)
            body = f"%r = systemc.bit %0[{index(1, hi)}] : {t.mlir()}"
            case = Case([t] + ([Ty("i", 32)] if dynamic else []),
                        [v] + ([hi] if dynamic else []), result, body,
                        bit if four else int(bit), op)
            return case
        field = bits[w - 1 - hi:w - lo]
        if op == "range":
            n = hi - lo + 1
            if t.is_int():
                result = rng.choice(
                    [Ty("uint" if n <= 64 and not t.exact() else "biguint",
                        n), random_int_type(rng)]) if dynamic else \
                    Ty(rng.choice(["uint", "int"]) if n <= 64 else
                       rng.choice(["biguint", "bigint"]), n)
            else:
                kind = "lv" if t.kind == "lv" else rng.choice(["bv", "lv"])
                result = Ty(kind, n if not dynamic else rng.randint(1, 200))
            idx = f"{index(1, hi)}, {index(2, lo)}"
            body = (f"%r = systemc.range %0[{idx}] : {t.mlir()} -> "
                    f"{result.mlir()}")
            return Case([t] + ([Ty("i", 32)] * 2 if dynamic else []),
                        [v] + ([hi, lo] if dynamic else []), result, body,
                        from_bits(field, result), op)
        if op == "bitset":
            if t.kind == "lv" and rng.random() < 0.5:
                vt, nv = Ty("logic"), rng.choice("01XZ")
                new = nv
            else:
                vt, nv = Ty("i", 1), rng.randint(0, 1)
                new = str(nv)
            body = (f"%v = systemc.cpp.variable %0 : {t.mlir()}\n"
                    f"  systemc.bit.set %v[{index(2, hi)}] = %1 : "
                    f"{t.mlir()}, {vt.mlir()}")
            return Case([t, vt] + ([Ty("i", 32)] if dynamic else []),
                        [v, nv] + ([hi] if dynamic else []), t, body,
                        set_bits(t, v, hi, hi, new), op, )
        # A range set to a value of its family.
        n = hi - lo + 1
        if t.is_int():
            vt = random_int_type(rng)
            nv = random_value(rng, vt)
            if not t.exact():
                new = bits_of(nv, n)
            elif vt.exact():
                # Its sign into a signed range, zeros into an unsigned one.
                new = bits_of(nv, n) if t.signed() else fit(
                    bits_of(nv, vt.width), n)
            else:
                # The 64 bits of a C++ integer, zeros above.
                new = fit(bits_of(nv, 64), n)
        else:
            vt = Ty("lv" if t.kind == "lv" and rng.random() < 0.5 else "bv",
                    rng.randint(1, 200))
            nv = random_value(rng, vt)
            new = fit(nv, n)
        idx = f"{index(2, hi)}, {index(3, lo)}"
        body = (f"%v = systemc.cpp.variable %0 : {t.mlir()}\n"
                f"  systemc.range.set %v[{idx}] = %1 : {t.mlir()}, "
                f"{vt.mlir()}")
        return Case([t, vt] + ([Ty("i", 32)] * 2 if dynamic else []),
                    [v, nv] + ([hi, lo] if dynamic else []), t, body,
                    set_bits(t, v, hi, lo, new), op)
    if op == "concat":
        count = rng.randint(2, 3)
        if rng.random() < 0.5:
            ts = [random_int_type(rng, ["int", "uint", "bigint", "biguint"])
                  for _ in range(count)]
        else:
            ts = [Ty(rng.choice(["bv", "lv"]), rng.randint(1, 70))
                  for _ in range(count)]
        vs = [random_value(rng, t) for t in ts]
        bits = "".join(value_bits(t, v) for t, v in zip(ts, vs))
        n = len(bits)
        if ts[0].is_int():
            result = Ty(rng.choice(["uint", "int"]) if n <= 64 else
                        rng.choice(["biguint", "bigint"]), n)
            if rng.random() < 0.3:
                result = Ty("i", n, rng.choice(["", "u"]))
            if n == 1 or rng.random() < 0.05:
                result = Ty("i", n)
        else:
            four = any(t.four_valued() for t in ts)
            result = Ty("lv" if four else rng.choice(["bv", "lv"]), n)
        operands = ", ".join(f"%{i}" for i in range(count))
        body = (f"%r = systemc.concat {operands} : "
                f"({', '.join(t.mlir() for t in ts)}) -> {result.mlir()}")
        return Case(ts, vs, result, body, from_bits(bits, result), op)
    if op == "constant":
        r = rng.random()
        if r < 0.6:
            t = random_int_type(rng)
        elif r < 0.8:
            t = Ty(rng.choice(["bv", "lv"]), rng.randint(1, 200))
        elif r < 0.9:
            t = Ty("logic")
        else:
            t = random_fixed_type(rng)
        v = random_value(rng, t)
        case = Case([], [], t, f"%r = {constant(t, v)}", v, op)
        return case
    if op in ("vector", "vshift", "vcmp"):
        w = rng.randint(1, 200)
        ts = [Ty(rng.choice(["bv", "lv"]), w) for _ in range(2)]
        vs = [random_value(rng, t) for t in ts]
        four = any(t.four_valued() for t in ts)
        if op == "vcmp":
            if rng.random() < 0.3:
                ts[1], vs[1] = ts[0], vs[0]
            pred = rng.choice(["eq", "ne"])
            equal = vs[0] == vs[1]
            body = (f"%r = systemc.cmp {pred} %0, %1 : {ts[0].mlir()}, "
                    f"{ts[1].mlir()}")
            return Case(ts, vs, Ty("i", 1), body,
                        int(equal == (pred == "eq")), op)
        if op == "vshift":
            t = ts[0]
            at = random_int_type(rng, ["i", "int", "uint"])
            n = rng.randint(0, min(int_range(at)[1], 30))
            left = rng.random() < 0.5
            bits = vs[0] + "0" * n if left else \
                ("0" * min(n, w) + vs[0])[:w]
            result = Ty("lv" if t.kind == "lv" else rng.choice(["bv", "lv"]),
                        rng.choice([w, rng.randint(1, 200)]))
            body = (f"%r = systemc.{'shl' if left else 'shr'} %0, %1 : "
                    f"({t.mlir()}, {at.mlir()}) -> {result.mlir()}")
            return Case([t, at], [vs[0], n], result, body, fit(bits, result.width),
                        op)
        kind = rng.choice(["and", "or", "xor", "not"])
        if kind == "not":
            bits = "".join(l_not(c) for c in vs[0])
            ts, vs = ts[:1], vs[:1]
            four = ts[0].four_valued()
            operands = "%0"
        else:
            fn = {"and": l_and, "or": l_or, "xor": l_xor}[kind]
            bits = "".join(fn(a, b) for a, b in zip(*vs))
            operands = "%0, %1"
        result = Ty("lv" if four else rng.choice(["bv", "lv"]), w)
        body = (f"%r = systemc.{kind} {operands} : "
                f"({', '.join(t.mlir() for t in ts)}) -> {result.mlir()}")
        return Case(ts, vs, result, body, bits, op)
    if op == "logic":
        kind = rng.choice(["and", "or", "xor", "not", "eq", "ne"])
        ts = [Ty("logic")] * (1 if kind == "not" else 2)
        vs = [random_value(rng, t) for t in ts]
        if kind in ("eq", "ne"):
            body = f"%r = systemc.cmp {kind} %0, %1 : !systemc.logic, !systemc.logic"
            return Case(ts, vs, Ty("i", 1), body,
                        int((vs[0] == vs[1]) == (kind == "eq")), op)
        fn = {"and": l_and, "or": l_or, "xor": l_xor}.get(kind)
        bit = l_not(vs[0]) if kind == "not" else fn(*vs)
        operands = "%0" if kind == "not" else "%0, %1"
        body = (f"%r = systemc.{kind} {operands} : "
                f"({', '.join(t.mlir() for t in ts)}) -> !systemc.logic")
        return Case(ts, vs, Ty("logic"), body, bit, op)
    if op in ("fixed", "fixedcmp"):
        kind = rng.choice(["add", "sub", "mul", "div", "neg", "shl", "shr"])
        if op == "fixedcmp":
            kind = rng.choice(["eq", "ne", "lt", "le", "gt", "ge"])
        ts = [random_fixed_type(rng)]
        if kind in ("neg",):
            pass
        elif kind in ("shl", "shr"):
            ts.append(Ty("i", 32))
        else:
            r = rng.random()
            ts.append(random_fixed_type(rng) if r < 0.6 else
                      random_int_type(rng, ["i", "int", "uint"]) if r < 0.8
                      else Ty("f64"))
            if rng.random() < 0.5:
                ts.reverse()
        vs = [random_value(rng, t) for t in ts]
        if kind in ("shl", "shr"):
            vs[1] = rng.randint(0, 12)
        if kind in ("shl", "shr") and vs[1] < 0:
            raise Undefined("negative shift")
        xs = [exact_value(t, v) for t, v in zip(ts, vs)]
        if op == "fixedcmp":
            a, b = xs
            expected = int({"eq": a == b, "ne": a != b, "lt": a < b,
                            "le": a <= b, "gt": a > b, "ge": a >= b}[kind])
            body = (f"%r = systemc.cmp {kind} %0, %1 : {ts[0].mlir()}, "
                    f"{ts[1].mlir()}")
            return Case(ts, vs, Ty("i", 1), body, expected, op)
        if kind == "div" and xs[1] == 0:
            raise Undefined("quotient by zero")
        exact = {"add": lambda: xs[0] + xs[1], "sub": lambda: xs[0] - xs[1],
                 "mul": lambda: xs[0] * xs[1], "div": lambda: xs[0] / xs[1],
                 "neg": lambda: -xs[0],
                 "shl": lambda: xs[0] * (1 << vs[1]),
                 "shr": lambda: xs[0] / (1 << vs[1])}[kind]()
        result = random_fixed_type(rng)
        if kind == "div" and not is_short(exact):
            # SystemC divides to 64 significant bits only: the quotient must
            # not lie so near a bound of the result's rounding that those
            # bits decide.
            eps = abs(exact) / (1 << 60) + Fraction(1, 1 << 100)
            if to_fixed(exact - eps, result) != to_fixed(exact + eps, result):
                raise Undefined("quotient near a rounding bound")
        operands = "%0" if kind == "neg" else "%0, %1"
        body = (f"%r = systemc.{kind} {operands} : "
                f"({', '.join(t.mlir() for t in ts)}) -> {result.mlir()}")
        return Case(ts, vs, result, body, to_fixed(exact, result), op)
    if op == "fixedconvert":
        r = rng.random()
        if r < 0.5:
            source = random_fixed_type(rng)
            target = rng.choice([random_fixed_type(rng),
                                 random_int_type(rng, ["i", "int", "uint",
                                                       "bigint"]),
                                 Ty("f64")])
        else:
            source = random_int_type(rng) if r < 0.8 else Ty("f64")
            target = random_fixed_type(rng)
        v = random_value(rng, source)
        x = exact_value(source, v)
        if target.is_fixed():
            expected = to_fixed(x, target)
        elif target.kind == "f64":
            expected = float(x)
        elif target.kind == "i" and target.width in C_WIDTHS:
            # A C++ integer: the value with its fraction dropped, as
            # `to_int64()` or `to_uint64()` gives it.
            whole = int(x)
            if not -(1 << 63) <= whole < (1 << 63):
                raise Undefined("beyond int64")
            if target.sign == "u" and target.width == 64 and whole < 0:
                raise Undefined("negative to uint64")
            expected = wrap(whole, target)
        else:
            # A SystemC integer: the bits of the integer part.
            expected = wrap(x.numerator // x.denominator, target)
        body = (f"%r = systemc.fixed.convert %0 : ({source.mlir()}) -> "
                f"{target.mlir()}")
        return Case([source], [v], target, body, expected, op)
    if op == "fixedbits":
        t = random_fixed_type(rng)
        v = random_value(rng, t)
        bits = value_bits(t, v)
        hi = rng.randrange(t.width)
        lo = rng.randint(0, hi)
        if rng.random() < 0.5:
            body = f"%r = systemc.bit %0[{hi}] : {t.mlir()}"
            return Case([t], [v], Ty("i", 1), body,
                        int(bits[t.width - 1 - hi]), op)
        result = Ty("bv", hi - lo + 1)
        body = (f"%r = systemc.range %0[{hi}, {lo}] : {t.mlir()} -> "
                f"{result.mlir()}")
        return Case([t], [v], result, body, bits[t.width - 1 - hi:t.width - lo],
                    op)
    # Two integer operations, the first's result an operand of the second,
    # each with its type: the first written where the second uses it.
    first, second = rng.choice(["add", "sub", "mul", "and", "or", "xor"]), \
        rng.choice(["add", "sub", "mul", "div", "and", "or", "xor"])
    ts, vs, mid, value = gen_integer_binary(rng, first)
    ct = random_int_type(rng)
    cv = random_value(rng, ct)
    if rng.random() < 0.5:
        order = [mid, ct]
        operands = "%m, %2"
        inputs = [value, cv]
    else:
        order = [ct, mid]
        operands = "%2, %m"
        inputs = [cv, value]
    result = rng.choice([natural_int(second, order), random_int_type(rng)])
    expected = wrap(integer_op(second, order, inputs), result)
    body = (f"%m = systemc.{first} %0, %1 : ({ts[0].mlir()}, {ts[1].mlir()})"
            f" -> {mid.mlir()}\n"
            f"  %r = systemc.{second} {operands} : ({order[0].mlir()}, "
            f"{order[1].mlir()}) -> {result.mlir()}")
    return Case(ts + [ct], vs + [cv], result, body, expected, "chain")


def is_short(value):
    """Whether an exact quotient has at most 64 significant bits, as
    SystemC's division computes them."""
    if value == 0:
        return True
    d = value.denominator
    if d & (d - 1):
        return False
    n = abs(value.numerator)
    while n and n % 2 == 0:
        n //= 2
    return n.bit_length() <= 64


# ----------------------------------------------------------------------------
# Writing the cases
# ----------------------------------------------------------------------------

def constant(t, v):
    """A `systemc.constant` of type `t` holding `v`."""
    if t.kind == "logic" or t.kind == "lv":
        text = f'"{v}"'
    elif t.kind == "bv":
        text = str(int(v, 2))
    elif t.is_fixed():
        text = float_text(float(fixed_value(v, t)))
    elif t.kind == "f64":
        raise ValueError("no systemc.constant of f64")
    else:
        text = str(v)
    return f"systemc.constant {text} : {t.mlir()}"


def float_text(x):
    text = repr(float(x))
    if "e" in text and "." not in text.split("e")[0]:
        mantissa, exponent = text.split("e")
        text = f"{mantissa}.0e{exponent}"
    if "." not in text and "e" not in text:
        text += ".0"
    return text


def write_function(case, index, constants):
    """The function of `case`: arguments, or constants where `constants`
    says, for its operands."""
    args, lines = [], []
    for i, (t, v) in enumerate(zip(case.types, case.values)):
        if constants[i] and t.kind != "f64":
            lines.append(f"  %{i} = {constant(t, v)}")
        else:
            args.append(f"%{i}: {t.mlir()}")
    body = case.body.replace("\n", "\n")
    ret = "%v" if case.what in ("bitset", "rangeset") else "%r"
    return (f"systemc.cpp.func @case_{index}({', '.join(args)}) -> "
            f"{case.result.mlir()} {{\n" + "\n".join(lines) +
            ("\n" if lines else "") + f"  {body}\n"
            f"  systemc.cpp.return {ret} : {case.result.mlir()}\n}}\n")


def cpp_type(t):
    k = t.kind
    if k == "i":
        if t.is_bool():
            return "bool"
        if t.width in (8, 16, 32, 64):
            return f"{'u' if t.sign == 'u' else ''}int{t.width}_t"
        if t.width <= 64:
            return f"sc_dt::sc_{'u' if t.sign == 'u' else ''}int<{t.width}>"
        return f"sc_dt::sc_big{'u' if t.sign == 'u' else ''}int<{t.width}>"
    if k in ("int", "uint", "bigint", "biguint", "bv", "lv"):
        return f"sc_dt::sc_{k}<{t.width}>"
    if k == "logic":
        return "sc_dt::sc_logic"
    if k == "f64":
        return "double"
    q = f"sc_dt::SC_{t.q.upper()}"
    o = f"sc_dt::SC_{t.o.upper()}"
    return f"sc_dt::sc_{k}<{t.width}, {t.iwl}, {q}, {o}, {t.n}>"


def cpp_value(t, v):
    """A C++ expression of type `t` holding `v`."""
    ty = cpp_type(t)
    if t.kind == "i" and t.is_bool():
        return "true" if v else "false"
    if t.is_int():
        if t.width > 64 or t.kind in ("bigint", "biguint"):
            return f'{ty}("0x0{v & ((1 << t.width) - 1):x}")'
        literal = f"INT64_C({v})" if v >= -(1 << 63) + 1 and \
            v < (1 << 63) else f"UINT64_C({v})"
        if v == -(1 << 63):
            literal = "INT64_MIN"
        return f"{ty}({literal})"
    if t.is_vector():
        # SystemC reads `0X...` as a hexadecimal number.
        prefix = "0b0" if v.startswith("0X") else ""
        return f'{ty}("{prefix}{v}")'
    if t.kind == "logic":
        return f"sc_dt::SC_LOGIC_{v}"
    if t.kind == "f64":
        return float.hex(float(v))
    # Fixed point from the exact double of its bits.
    return f"{ty}({float.hex(float(fixed_value(v, t)))})"


TESTBENCH_PRELUDE = r"""
#include <cinttypes>
#include <iostream>
#include <type_traits>

// Each result in the form the test's model writes it.
template <typename T> void show(int index, const T &value) {
  std::cout << index << ' ';
  if constexpr (std::is_same_v<T, bool>)
    std::cout << (value ? 1 : 0);
  else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>)
    std::cout << static_cast<long long>(value);
  else if constexpr (std::is_integral_v<T>)
    std::cout << static_cast<unsigned long long>(value);
  else if constexpr (std::is_floating_point_v<T>)
    std::cout << std::hexfloat << value << std::defaultfloat;
  else if constexpr (std::is_base_of_v<sc_dt::sc_fxnum, T>)
    std::cout << sc_dt::sc_bv_base(value.range(value.wl() - 1, 0));
  else
    std::cout << value;
  std::cout << '\n';
}

int sc_main(int, char *[]) {
"""


def expected_text(case):
    t, e = case.result, case.expected
    if t.is_fixed():
        return bits_of(e, t.width)
    if t.kind == "f64":
        return e
    return str(e)


def matches(case, text):
    if case.result.kind == "f64":
        try:
            return float.fromhex(text) == case.expected
        except ValueError:
            return False
    return text == expected_text(case)


# ----------------------------------------------------------------------------
# Running
# ----------------------------------------------------------------------------

def build_and_run(args, name, header, testbench, compiler, extra=()):
    program = os.path.join(args.work, name)
    command = [compiler, "-std=c++17", "-O0", "-Wall", "-Wextra", "-Werror",
               f"-I{args.systemc_include}", "-include", header, testbench,
               *extra]
    if extra == ("-fsyntax-only",):
        result = run(command, timeout=COMPILE_TIMEOUT)
        return result, None
    result = run(command + ["-o", program, args.systemc_library, "-pthread"],
                 timeout=COMPILE_TIMEOUT)
    if result.returncode != 0:
        return result, None
    env = dict(os.environ, SYSTEMC_DISABLE_COPYRIGHT_MESSAGE="1")
    os.environ.update(env)
    return result, run([program], timeout=120)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--opt", required=True)
    parser.add_argument("--translate", required=True)
    parser.add_argument("--cxx", required=True)
    parser.add_argument("--clang")
    parser.add_argument("--systemc-include", required=True)
    parser.add_argument("--systemc-library", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--seed", type=int, default=31)
    parser.add_argument("--cases", type=int, default=2000)
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)

    rng = random.Random(args.seed)
    cases = []
    while len(cases) < args.cases:
        try:
            case = gen_case(rng, len(cases))
        except Undefined:
            continue
        # g++ warns of a comparison with a constant that the other
        # operand's type decides (-Wtype-limits), and clang of a bitwise
        # operation with a constant tested as a bool, as of the emitter's
        # other operations on constants: those are folded cases only.
        comparison = case.body.lstrip().startswith("%r = systemc.cmp") or (
            case.result.is_bool() and case.what in ("and", "or", "xor")) or \
            case.what == "chain" and case.types and "-> ui1" in case.body or \
            "-> i1\n" in case.body
        case.constant = [not comparison and rng.random() < 0.3
                         for _ in case.types]
        cases.append(case)

    ir = os.path.join(args.work, "cases.mlir")
    with open(ir, "w") as f:
        for i, case in enumerate(cases):
            f.write(write_function(case, i, case.constant))
    folded = os.path.join(args.work, "folded.mlir")
    result = run([args.opt, "--canonicalize", ir, "-o", folded])
    if result.returncode != 0:
        print(f"systemc-opt --canonicalize failed ({how_it_ended(result)}):\n"
              f"{result.stderr}")
        return 1

    # The folded file: every operand a constant, so that the folder
    # computes what it can.
    all_constants = os.path.join(args.work, "constants.mlir")
    with open(all_constants, "w") as f:
        for i, case in enumerate(cases):
            f.write(write_function(case, i, [True] * len(case.types)))
    result = run([args.opt, "--canonicalize", all_constants, "-o", folded])
    if result.returncode != 0:
        print(f"systemc-opt --canonicalize failed ({how_it_ended(result)}):\n"
              f"{result.stderr}")
        return 1

    # Every case of the integer, vector and logic operations with constant
    # operands folds to a constant, but those of computed bits and ranges
    # and of fixed point, which the folder leaves to SystemC.
    with open(folded) as f:
        functions = f.read().split("systemc.cpp.func @case_")[1:]
    unfolded = []
    for text, case in zip(functions, cases):
        foldable = case.what not in ("bitset", "rangeset") and \
            not any(t.is_fixed() for t in case.types + [case.result]) and \
            ": i32]" not in case.body and "i32, %" not in case.body
        lines = text.split("{", 1)[1].splitlines()
        body = [line for line in lines[:[l.strip() for l in lines].index("}")]
                if line.strip()]
        if foldable and any(" = constant " not in line and
                            not line.strip().startswith("systemc.cpp.return")
                            for line in body):
            unfolded.append(f"case {text.split('(')[0]} ({case.what}): "
                            f"{case.body}")
    if unfolded:
        print(f"{len(unfolded)} cases of constants did not fold:\n" +
              "\n".join(unfolded[:20]))
        return 1

    testbenches = {}
    for name, source, constants in (("emitted", ir, None),
                                    ("folded", folded, True)):
        header = os.path.join(args.work, f"{name}.h")
        result = run([args.translate, "--export-systemc", source, "-o",
                      header])
        if result.returncode != 0:
            print(f"emitting {source} failed ({how_it_ended(result)}):\n"
                  f"{result.stderr}")
            return 1
        tb = os.path.join(args.work, f"{name}-tb.cpp")
        with open(tb, "w") as f:
            f.write(TESTBENCH_PRELUDE)
            for i, case in enumerate(cases):
                values = [cpp_value(t, v) for t, v, c in
                          zip(case.types, case.values,
                              [True] * len(case.types) if constants
                              else case.constant)
                          if not c or t.kind == "f64"]
                f.write(f"  show({i}, case_{i}({', '.join(values)}));\n")
            f.write("  return 0;\n}\n")
        testbenches[name] = (header, tb)

    jobs = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=3) as pool:
        for name, (header, tb) in testbenches.items():
            jobs.append((name, pool.submit(build_and_run, args, name, header,
                                           tb, args.cxx)))
        if args.clang:
            header, tb = testbenches["emitted"]
            jobs.append(("clang", pool.submit(build_and_run, args, "clang",
                                              header, tb, args.clang,
                                              ("-fsyntax-only",))))
        failed = False
        for name, job in jobs:
            compiled, ran = job.result()
            if compiled.returncode != 0:
                errors = [line for line in compiled.stderr.splitlines()
                          if "error" in line]
                print(f"compiling the {name} cases failed "
                      f"({how_it_ended(compiled)}):\n" +
                      "\n".join(errors[:40]))
                failed = True
                continue
            if ran is None:
                continue
            if ran.returncode != 0:
                print(f"the {name} cases failed ({how_it_ended(ran)}):\n"
                      f"{ran.stderr[:5000]}")
                failed = True
                continue
            lines = ran.stdout.splitlines()
            got = {}
            for line in lines:
                index, _, text = line.partition(" ")
                got[int(index)] = text
            wrong = 0
            for i, case in enumerate(cases):
                text = got.get(i)
                if text is None or not matches(case, text):
                    wrong += 1
                    if wrong <= 30:
                        values = ", ".join(
                            f"{t.mlir()} {v}" for t, v in
                            zip(case.types, case.values))
                        print(f"{name} case {i} ({case.what}): {values}\n"
                              f"  {case.body}\n"
                              f"  expected {expected_text(case)}, got {text}")
            if wrong:
                print(f"{name}: {wrong} of {len(cases)} cases differ")
                failed = True
            else:
                print(f"{name}: {len(cases)} cases agree with the model")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
