#!/usr/bin/env python3
"""Writes a random valid model in the `systemc` dialect, the same for the
same seed.

A model is a builtin module of top-level operations: helper C++ brought by
`emitc.verbatim`, hardware modules (`hw.module.extern`) that stand for
Verilator models, free functions (`systemc.cpp.func`, some with C linkage,
some only declared) and SystemC modules. A module has ports of the three
directions, signals, instances of earlier modules with every port bound,
data members, member functions registered as method or thread processes
with their sensitivity, a constructor and a destructor. Bodies convert
between value types, compute with EmitC operators, branch and loop, call
free functions, create, use and delete heap objects, reach members of
helper structs, and evaluate Verilator models. Names are drawn from a pool
of names that are hard to turn into C++ (keywords, names that the C and
SystemC headers and Verilator's declare, the emitter's own numbered names,
names with blanks and dots, names of the model's own classes and functions,
very long names).

Free functions named `gen_eval<N>` compute with values whose results the
generator works out itself, as C++ computes them on the IR's types when
every IR value is a local of its type; comments say what they return for a
few arguments (`// expect @gen_eval0(ui32 5, i1 1) = ui64 7`), for a check to
call them and compare.

Every value the model computes is used, so that a warning about an unused
local in the emitted C++ is the emitter's doing (unless the `unused` piece
asks for values left unused). What the IR leaves to the model's own C++
(helper types and functions) is defined by the model, under names that no
pool holds.

The model is made of pieces that can be left out (`--without PIECE,...`;
`--list-pieces` lists them): each is a kind of construct or a kind of name.

Pieces whose IR g++ warns about whoever writes it are left out unless
`--with` asks for them.

Usage: generate-models.py --seed N [--without PIECES] [--with PIECES]
                          [-o FILE]
"""

import argparse
import random
import re
import sys

#===------------------------------------------------------------------------===#
# Pieces
#===------------------------------------------------------------------------===#

# What a model may hold; each can be left out. Name kinds first.
PIECES = {
    # Kinds of names.
    "keywords": "C++ keywords and alternative tokens (class, delete, and)",
    "c-library": "names that <cstdint>, the C library and POSIX declare "
                 "(int8_t, uint32_t, time, abort, exit, index, basename, F_OK)",
    "systemc-names": "names sc_core::sc_module has or SystemC declares "
                     "(sensitive, wait, name, kind, sc_main, SC_METHOD)",
    "verilator-names": "names Verilator's headers declare (CData, VL_MT_SAFE, "
                       "Verilated) and the classes of the models (VCore)",
    "numbered": "the emitter's own numbered names (v0, v1, v1_1)",
    "blanks": "names with blanks, which SystemC rewrites in object names",
    "dots": "names with dots (a.b), which SystemC rewrites too",
    "own-name": "parameters and locals spelled in C++ like their function",
    "numbered-functions": "functions spelled in C++ like the emitter's "
                          "numbered locals (v0, v2)",
    "member-named-classes": "modules named like what their class uses of "
                            "sc_core::sc_module (sensitive, sensitive_pos)",
    "rewritten": "names that differ only by characters SystemC rewrites "
                 "(a b beside a_b), which the emitter rejects",
    "odd": "names that are no identifiers (1x, _Upper, a__b, q\"uote)",
    "long": "very long names",
    "symbol-names": "members and locals named like a module or function",
    # Kinds of constructs.
    "instances": "instances of earlier modules, every port bound",
    "processes": "member functions registered as method and thread processes",
    "convert": "systemc.convert between value types",
    "big-types": "SystemC types wider than 64 bits",
    "unsized": "the unsized SystemC types (sc_int_base, sc_bv_base, ...)",
    "floats": "f32 and f64 values",
    "odd-widths": "builtin integers of other widths than 1, 8, 16, 32 and 64 "
                  "(i7, i33, i100), as ports of Verilator models have them",
    "emitc-if": "emitc.if",
    "emitc-for": "emitc.for",
    "calls": "free functions called, some before their definition",
    "extern-c": "functions with C linkage",
    "heap": "systemc.cpp.new and systemc.cpp.delete",
    "members": "members of helper structs, by dot and arrow, and methods "
               "called through systemc.cpp.call_indirect",
    "verilated": "systemc.interop.verilated instances of hw.module.extern",
    "verbatim": "emitc.verbatim statements and emitc.call_opaque",
    "literals": "emitc.literal operands",
    "edge-constants": "the smallest and largest constants of each type "
                      "(INT64_MIN, UINT64_MAX, UINT32_MAX)",
    "shifts": "shifts by constant counts",
    "constant-expressions": "operators whose operands are all constants, "
                            "which g++ evaluates (and warns about when the "
                            "result does not fit its type)",
    "constant-compare": "comparisons with a constant (g++ warns about "
                        "those its type decides, such as unsigned < 0)",
    "gcc-parentheses": "operators nested as g++ asks parentheses for "
                       "(a + b << c, a & b | c, a < b == c, a && b || c)",
    "not-in-bitwise": "a logical negation as an operand of a bitwise "
                      "operator on bools (!(a & b) & c), which g++ asks "
                      "parentheses for",
    "bool-context": "integer operators in a conversion to bool "
                    "((bool) (a * b), c ? 5 : 7 as a bool)",
    "narrow-negation": "the complement or negation of an 8- or 16-bit "
                       "unsigned value inside another expression, where C++ "
                       "makes it a negative int (g++ warns about comparing "
                       "or shifting that)",
    "computed-bounds": "loop bounds computed right before their loop",
    "inout-on-in": "an instance's inout port bound to an input port of its "
                   "module (SystemC binds an sc_inout to no sc_in)",
    "questionable": "what g++ or clang++ warns about whoever writes it: a "
                    "value compared or combined with itself, a negative "
                    "value shifted left, a function that calls itself on "
                    "every path",
    "long-hw-ports": "hardware ports with names of 128 characters and more "
                     "(Verilator shortens those)",
    "verilator-reserved-ports": "hardware ports named like the words beyond "
                                "C++'s keywords that Verilator reserves "
                                "(sc_in, sensitive, vector, complex)",
    "macro-hw-ports": "hardware ports named like a macro of SystemC or the "
                      "C library (F_OK, SC_VERSION), which no C++ reaches",
    "module-typed": "values of module type in functions, and pointers to "
                    "modules, wherever the IR order puts the module",
    "unused": "values left unused (the emitter should say so without a "
              "warning)",
    "evaluated": "free functions whose results the generator computes "
                 "itself, for the check to run",
    "narrow-results": "8- and 16-bit results of operators in evaluated "
                      "functions, which C++ computes as ints",
    "large-ui32-constants": "ui32 constants above INT32_MAX in evaluated "
                            "functions, which are longs as plain literals",
}


# Pieces that make IR whose warnings are the model's, not the emitter's: left
# out unless asked for (`--with`).
DEFAULT_OFF = {"questionable"}


def list_pieces():
    return "\n".join(f"{name:24} {what}" +
                     (" (only with --with)" if name in DEFAULT_OFF else "")
                     for name, what in PIECES.items())


#===------------------------------------------------------------------------===#
# Names
#===------------------------------------------------------------------------===#

HARD_NAMES = {
    "keywords": ["class", "int", "delete", "new", "this", "operator",
                 "template", "typename", "auto", "register", "export",
                 "module", "import", "requires", "co_await", "char8_t",
                 "and", "xor", "not", "final", "override", "virtual",
                 "static_assert", "namespace", "default", "return", "bool",
                 "true", "nullptr", "std", "main", "sizeof", "union"],
    "c-library": ["int8_t", "uint32_t", "int64_t", "uint8_t", "size_t",
                  "ssize_t", "ptrdiff_t", "intptr_t", "time", "abort",
                  "exit", "index", "rindex", "basename", "printf", "strlen",
                  "memcpy", "malloc", "free", "errno", "stdout", "stderr",
                  "assert", "NULL", "EOF", "F_OK", "R_OK", "SIGINT",
                  "EXIT_FAILURE", "INT32_MAX", "UINT8_MAX", "read", "write",
                  "open", "close", "select", "signal", "raise", "rand",
                  "div", "abs", "sin", "y0", "j1", "gamma", "optarg",
                  "environ", "timezone", "daylight", "tzname", "clock",
                  "pthread_self", "sleep", "pause", "alarm", "link",
                  "remove", "rename", "system", "stat", "wait", "kill",
                  "random", "log", "exp", "round", "isnan", "isinf", "map",
                  "vector", "deque", "complex", "list", "iterator"],
    "systemc-names": ["sensitive", "wait", "name", "kind", "basename",
                      "next_trigger", "dont_initialize", "reset_signal_is",
                      "end_of_elaboration", "start_of_simulation",
                      "before_end_of_elaboration", "end_of_simulation",
                      "print", "dump", "trace", "get_parent_object",
                      "sc_module", "sc_object", "sc_core", "sc_dt",
                      "sc_main", "sc_time_stamp", "sc_start", "sc_stop",
                      "sc_time", "sc_signal", "sc_in", "sc_int", "sc_uint",
                      "sc_logic", "sc_bv", "SC_METHOD", "SC_THREAD",
                      "SC_CTHREAD", "SC_HAS_PROCESS", "SC_MODULE", "SC_CTOR",
                      "SC_ZERO_TIME", "SC_NS", "SC_LOGIC_0", "SC_VERSION",
                      "sc_module_name", "sc_time_stamp", "Log_1",
                      "sc_assert", "SC_REPORT_ERROR", "simcontext",
                      "positional_bind", "m_sensitive", "sc_inout",
                      "sc_out", "sc_clock", "sensitive_pos",
                      "sensitive_neg"],
    "verilator-names": ["CData", "SData", "IData", "QData", "EData",
                        "WData", "VlWide", "VL_MT_SAFE", "VL_IN8", "VL_OUT",
                        "VL_NOT_FINAL", "Verilated", "VerilatedContext",
                        "VerilatedModel", "vluint8_t", "VL_DEBUG_IF",
                        "VM_TRACE", "VL_ATTR_COLD"],
    "numbered": ["v0", "v1", "v2", "v3", "v10", "v1_1", "v0_1"],
    "blanks": ["a b", "my signal", "data out", "x  y"],
    "dots": ["a.b", "core.q", "x.y.z", "in.data"],
    "odd": ["1x", "2", "_Upper", "a__b", "__lead", "trail_", "q\"uote",
            "back\\slash", "a-b", "$dollar", "x$y", "tab\tin", "caf\u00e9",
            "_", "__", "_1"],
}

PLAIN_WORDS = ["a", "b", "c", "x", "y", "z", "clk", "rst", "data", "count",
               "sum", "acc", "tmp", "flag", "value", "out", "in", "addr",
               "ready", "valid", "state", "next", "step", "mask", "bus"]

# The operators that g++ asks parentheses around (-Wparentheses) where they
# are an operand of another without them: by the outer operator.
GCC_PARENTHESES = {
    "bitwise_or": {"bitwise_and", "bitwise_xor", "add", "sub", "cmp"},
    "bitwise_xor": {"bitwise_and", "add", "sub", "cmp"},
    "bitwise_and": {"add", "sub", "cmp"},
    "bitwise_left_shift": {"add", "sub"},
    "bitwise_right_shift": {"add", "sub"},
    "logical_or": {"logical_and"},
    "cmp": {"cmp"},
}

# An MLIR bare identifier, as a keyword (module names and port names of a
# module type must be one).
KEYWORD = re.compile(r"^[A-Za-z_][A-Za-z0-9_$.]*$")
IDENTIFIER = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
# Verilog escaped identifiers hold anything printable but blanks. Verilator's
# own header does not compile with a port named like one of its types or
# like a member of the model's class.
HW_PORT = re.compile(r"^[!-~]+$")
# The words beyond C++'s keywords for which Verilator 5.006 gives a port's
# member the prefix `__SYM__`, among the hard names.
VERILATOR_WORDS = {"sc_in", "sc_inout", "sc_out", "sc_signal", "sc_clock",
                   "sensitive", "sensitive_pos", "sensitive_neg", "map",
                   "vector", "deque",
                   "complex", "list", "iterator"}

# The macros among the hard names.
MACROS = {"NULL", "EOF", "F_OK", "R_OK", "SIGINT", "EXIT_FAILURE",
          "INT32_MAX", "UINT8_MAX", "errno", "stdout", "stderr", "assert",
          "SC_METHOD", "SC_THREAD", "SC_CTHREAD", "SC_HAS_PROCESS",
          "SC_MODULE", "SC_CTOR", "SC_VERSION", "SC_REPORT_ERROR",
          "sc_assert", "VL_MT_SAFE", "VL_IN8", "VL_OUT", "VL_NOT_FINAL",
          "VL_DEBUG_IF", "VL_ATTR_COLD", "VM_TRACE", "environ", "isnan",
          "isinf"}
NOT_HW_PORTS = set(HARD_NAMES["verilator-names"]) | {
    "eval", "eval_step", "eval_end_step", "final", "eventsPending",
    "nextTimeSlot", "name", "hierName", "modelName", "threads", "contextp",
    "rootp", "vlSymsp", "trace", "traceConfig", "prepareClone", "atClone",
    "TOP",
    # Verilator keeps these as they are, and its header does not compile;
    # it takes no output named `this`.
    "reinterpret_cast", "this"}


def long_names(rng):
    stem = rng.choice(["long", "x", "signal_name_"])
    base = (stem * 400)[:rng.choice([255, 256, 300, 1000, 4100])]
    return [base, base[:-1] + "q", base + " tail"]


class Names:
    """Hands out names: plain ones, and hard ones of the kinds the model
    holds, each unique where it must be."""

    def __init__(self, rng, pieces):
        self.rng = rng
        self.kinds = [k for k in HARD_NAMES if k in pieces]
        self.pieces = pieces
        self.counter = 0
        self.symbols = []  # names of top-level symbols, once planned

    def symbols_like(self, name):
        """The names of the pool that C++ may spell like `name`."""
        pool = [n for kind in HARD_NAMES.values() for n in kind]
        return {n for n in pool if cpp_spelling(n) == cpp_spelling(name)} | \
            {name, cpp_spelling(name)}

    def plain(self):
        self.counter += 1
        return f"{self.rng.choice(PLAIN_WORDS)}{self.counter}"

    def candidates(self, taken):
        kinds = list(self.kinds)
        if "long" in self.pieces:
            kinds.append("long")
        if "symbol-names" in self.pieces and self.symbols:
            kinds.append("symbol-names")
        if "rewritten" in self.pieces and taken:
            kinds.append("rewritten")
        if not kinds:
            return []
        kind = self.rng.choice(kinds)
        # A rewritten name is rejected where it clashes: now and then.
        if kind == "rewritten" and len(kinds) > 1 and self.rng.random() < 0.7:
            kind = self.rng.choice([k for k in kinds if k != "rewritten"])
        if kind == "long":
            return long_names(self.rng)
        if kind == "symbol-names":
            return list(self.symbols)
        if kind == "rewritten":
            # Another spelling of a name taken here, the same but for a blank,
            # a dot or an underscore.
            name = self.rng.choice(sorted(taken))
            out = []
            for a, b in ((" ", "_"), ("_", " "), (".", "_"), ("_", "."),
                         (" ", "."), (".", " ")):
                if a in name:
                    out.append(name.replace(a, b, 1))
            return out
        return HARD_NAMES[kind]

    def pick(self, taken, need="any", hard=0.5, avoid=frozenset()):
        """A name in neither `taken` (which it joins) nor `avoid` that
        satisfies `need`: "any", "keyword" (an MLIR bare identifier),
        "identifier" (a C one), "hw-module" (one that Verilator takes as a
        module's name) or "hw-port" (a Verilog name that Verilator's header
        takes as a port's). Hard names come with probability `hard`."""
        name = None
        if self.rng.random() < hard:
            options = [n for n in self.candidates(taken)
                       if n not in taken and n not in avoid and fits(n, need)
                       and (need != "hw-port" or len(n) < 128 or
                            "long-hw-ports" in self.pieces)
                       and (need != "hw-module" or len(n) < 128)
                       and (need != "hw-port" or n not in VERILATOR_WORDS or
                            "verilator-reserved-ports" in self.pieces)
                       and (need != "hw-port" or n not in MACROS or
                            "macro-hw-ports" in self.pieces)]
            if options:
                name = self.rng.choice(options)
        while name is None or name in taken or name in avoid:
            name = self.plain()
        taken.add(name)
        return name


def cpp_spelling(name):
    """About how C++ spells an IR name that is no identifier: `_` for what
    an identifier cannot hold, no double underscores, a letter first."""
    spelled = re.sub(r"[^A-Za-z0-9_]", "_", name)
    while "__" in spelled:
        spelled = spelled.replace("__", "_", 1)
    if not spelled or spelled[0].isdigit() or \
            (len(spelled) > 1 and spelled[0] == "_" and spelled[1].isupper()):
        spelled = "v" + spelled
    return spelled


NUMBERED = re.compile(r"^v\d+(_\d+)?$")


def fits(name, need):
    if not name:
        return False
    if need == "keyword":
        return bool(KEYWORD.match(name))
    if need == "identifier":
        return bool(IDENTIFIER.match(name))
    if need == "hw-port":
        return bool(HW_PORT.match(name)) and name not in NOT_HW_PORTS
    if need == "hw-module":
        return bool(IDENTIFIER.match(name))
    return True


def quote(text):
    """An MLIR string literal."""
    out = []
    for c in text:
        if c in '"\\':
            out.append("\\" + c)
        elif " " <= c <= "~":
            out.append(c)
        else:
            out.append("".join(f"\\{b:02X}" for b in c.encode("utf-8")))
    return '"' + "".join(out) + '"'


def symbol(name):
    return "@" + (name if KEYWORD.match(name) else quote(name))


def port_key(name):
    """A port name in a port list (hw.module.extern, interop.verilated)."""
    return name if IDENTIFIER.match(name) else quote(name)


#===------------------------------------------------------------------------===#
# Types
#===------------------------------------------------------------------------===#

INT = re.compile(r"^(s|u)?i(\d+)$")


def int_width(t):
    m = INT.match(t)
    return int(m.group(2)) if m else None


def is_int(t):
    return INT.match(t) is not None


def is_unsigned(t):
    return t.startswith("ui") or t == "index"


def is_float(t):
    return t in ("f32", "f64")


def is_c(t):
    """A type EmitC's operators take."""
    return int_width(t) in (1, 8, 16, 32, 64) or t == "index" or is_float(t)


def is_sc(t):
    return t.startswith("!systemc.") and not t.startswith(
        ("!systemc.in<", "!systemc.out<", "!systemc.inout<",
         "!systemc.signal<", "!systemc.module<"))


def convertible(t):
    return is_int(t) or is_sc(t)


def sc_width(t):
    m = re.match(r"^!systemc\.\w+<(\d+)>$", t)
    if m:
        return int(m.group(1))
    if t == "!systemc.logic":
        return 1
    return int_width(t)


def ptr(t):
    return f"!emitc.ptr<{t}>"


def bits_of(t):
    return 64 if t == "index" else int_width(t)


class Types:
    """The types the model uses, as far as its pieces allow."""

    def __init__(self, rng, pieces):
        self.rng = rng
        self.pieces = pieces
        self.c_ints = ["i1", "i8", "i16", "i32", "i64", "ui8", "ui16",
                       "ui32", "ui64", "si8", "si16", "si32", "si64"]

    def c(self, allow_float=True):
        options = self.c_ints + ["index"]
        if allow_float and "floats" in self.pieces:
            options += ["f32", "f64"]
        return self.rng.choice(options)

    def c_int(self):
        return self.rng.choice(self.c_ints)

    def sc(self):
        rng = self.rng
        big = "big-types" in self.pieces
        kind = rng.choice(["int", "uint", "bigint", "biguint", "bv", "lv",
                           "logic", "unsized"])
        if kind == "logic":
            return "!systemc.logic"
        if kind == "unsized":
            if "unsized" not in self.pieces:
                return self.sc()
            return "!systemc." + rng.choice(["int_base", "uint_base",
                                             "signed", "unsigned", "bv_base",
                                             "lv_base"])
        if kind in ("int", "uint"):
            width = rng.choice([1, 4, 8, 12, 16, 31, 32, 33, 48, 63, 64])
        else:
            width = rng.choice([1, 3, 8, 16, 32, 64] +
                               ([65, 100, 128, 200, 512] if big else []))
        return f"!systemc.{kind}<{width}>"

    def carried(self):
        """A type a port or signal carries."""
        return self.sc() if self.rng.random() < 0.5 else self.c()

    def convertible(self):
        return self.sc() if self.rng.random() < 0.6 else self.c_int()


#===------------------------------------------------------------------------===#
# Values and bodies
#===------------------------------------------------------------------------===#

class Value:
    """An SSA value a body may use."""

    def __init__(self, name, type, storage=False, readable=True,
                 writable=False, channel=None, constant=None, const=None,
                 key=None, op=None):
        self.name = name
        self.op = op  # the operator that computed it, if one did
        # Values with the same key are the same C++ expression once folded.
        self.key = key or name
        self.type = type  # for ports and signals, the carried type
        # A variable or member: it can be assigned.
        self.storage = storage
        # Ports and signals: whether they can be read and written.
        self.readable = readable
        self.writable = writable
        self.channel = channel  # the type of a port or signal
        self.constant = constant  # the value of an integer constant
        # Computed from constants alone, so that g++ may evaluate it.
        self.const = constant is not None if const is None else const


class Body:
    """A block being written: its lines, the values visible in it and the
    values it defined that still wait for a use. Nested bodies share the
    way names are chosen (`namer`) and where unused values go (`sink`)."""

    def __init__(self, gen, indent, sink, namer, in_module, parent=None):
        self.gen = gen
        self.indent = indent
        self.sink = sink
        self.namer = namer
        # In a module's member, where Verilator models can be evaluated.
        self.in_module = in_module
        self.depth = parent.depth + 1 if parent else 0
        self.values = list(parent.values) if parent else []
        self.lines = []
        self.pending = []

    def emit(self, text):
        self.lines.append("  " * self.indent + text)

    def define(self, value, track=True):
        """Makes `value` visible; a tracked value must be used before the
        body is closed."""
        self.values.append(value)
        if track:
            self.pending.append(value)
            self.gen.unused.add(value.name)
        return value

    def use(self, value):
        self.gen.unused.discard(value.name)
        return value.name

    def of_type(self, t):
        return [v for v in self.values if v.type == t and v.readable and
                not v.channel]

    def nested(self):
        return Body(self.gen, self.indent + 1, self.sink, self.namer,
                    self.in_module, self)

    def close(self):
        """Hands the values nobody used to the sink."""
        for value in self.pending:
            if value.name not in self.gen.unused:
                continue
            if self.gen.chance(0.3, "unused"):
                continue
            self.sink(self, value)


def function_type_text(t):
    """A type as a function result: a function type in parentheses."""
    return f"({t})" if t.startswith("(") else t


#===------------------------------------------------------------------------===#
# The generator
#===------------------------------------------------------------------------===#

#===------------------------------------------------------------------------===#
# Functions whose results the generator knows
#===------------------------------------------------------------------------===#

# The types evaluated functions compute with: C++ defines what every
# operator gives on them (signed 32- and 64-bit arithmetic may overflow).
EVAL_TYPES = ["ui32", "ui64", "i1"]
NARROW_TYPES = ["ui8", "ui16", "i8", "i16"]


def wrap(t, x):
    """`x` converted to type `t`, as C++ converts (modulo for the narrow
    signed types too, as g++ does)."""
    if t == "i1":
        return int(x != 0)
    bits = int_width(t)
    x &= (1 << bits) - 1
    if not t.startswith("u") and x >> (bits - 1):
        x -= 1 << bits
    return x


def trunc_div(a, b):
    q = abs(a) // abs(b)
    return q if (a < 0) == (b < 0) else -q


class EvalValue:
    def __init__(self, name, type, values, const=False, key=None):
        self.name = name
        self.type = type
        self.values = values  # one per argument vector
        self.const = const
        self.key = key or name


class Evaluated:
    """Writes free functions whose results the generator computes itself,
    for a few argument vectors, as C++ computes them on the IR's types when
    every value is a local of its type; the model says what it expects in
    comments (`// expect @f(1, 2) = 3`), for the check to run. The
    functions compute with operators, constants, conditionals, casts,
    variables assigned in between (a value computed before an assignment
    keeps what it read) and loops."""

    VECTORS = 4

    def __init__(self, gen):
        self.gen = gen
        self.rng = gen.rng
        self.types = list(EVAL_TYPES)
        if "narrow-results" in gen.pieces:
            self.types += NARROW_TYPES

    def chance(self, p, piece=None):
        return self.gen.chance(p, piece)

    def constant_value(self, t):
        if t == "i1":
            return self.rng.choice([0, 1])
        bits = int_width(t)
        unsigned = t.startswith("u")
        low, high = (0, 2 ** bits - 1) if unsigned else \
            (-2 ** (bits - 1), 2 ** (bits - 1) - 1)
        if self.chance(0.3, "edge-constants"):
            value = self.rng.choice([low, high, low + 1, high - 1])
            # A ui32 above INT32_MAX is a long as a plain literal.
            if t == "ui32" and value > 2 ** 31 - 1 and \
                    "large-ui32-constants" not in self.gen.pieces:
                value = 2 ** 31 - 1
            return value
        # Without edge constants, numbers an int holds with its sign.
        value = self.rng.choice([0, 1, 2, 3, 5, 7, 100, 255, 1000, 65535,
                                 100000, -1, -3, -100])
        return min(max(value, low), min(high, 2 ** 31 - 1))

    def constant(self, body, t, value=None):
        value = self.constant_value(t) if value is None else value
        name = self.gen.fresh()
        attr = ("true" if value else "false") if t == "i1" else \
            f"{value} : {t}"
        body.emit(f'{name} = "emitc.constant"() <{{value = {attr}}}> : '
                  f"() -> {t}")
        return EvalValue(name, t, [value] * self.VECTORS, const=True,
                         key=f"{t} {value}")

    def operand(self, body, t, depth, parent, other=None):
        """A value of type `t` for operator `parent`: an argument, a
        variable, a constant or an expression; no constant where `other` is
        one (unless the model computes with constants alone), nor `other`
        itself. What is made and not taken is taken back."""
        mark = (len(body.lines), len(body.evalues))
        v = self.expr(body, t, depth, parent)
        alone = other is not None and other.const and v.const and \
            "constant-expressions" not in self.gen.pieces
        if alone or (other is not None and v.key == other.key):
            del body.lines[mark[0]:]
            del body.evalues[mark[1]:]
            v = self.pick(body, t, other)
        return v

    def variable_operand(self, body, t, depth, parent, other=None):
        """As `operand`, but no constant."""
        mark = (len(body.lines), len(body.evalues))
        v = self.operand(body, t, depth, parent, other)
        if v.const:
            del body.lines[mark[0]:]
            del body.evalues[mark[1]:]
            v = self.pick(body, t, other)
        return v

    def pick(self, body, t, other=None):
        """An argument or variable of type `t` other than `other`, a new
        variable if there is none."""
        options = [v for v in body.evalues if v.type == t and not v.const and
                   (other is None or v.key != other.key)]
        if options:
            return self.rng.choice(options)
        return self.variable(body, t)

    def variable(self, body, t, value=None):
        init = self.constant(body, t, value)
        name = self.gen.fresh()
        body.emit(f"{name} = systemc.cpp.variable "
                  f"{quote(self.gen.names.plain())} {init.name} : {t}")
        var = EvalValue(name, t, list(init.values))
        var.variable = True
        body.evalues.append(var)
        return var

    def expr(self, body, t, depth, parent=None):
        """A value of type `t`, computed by up to `depth` levels of
        operators, to be an operand of `parent` (see Generator.allowed)."""
        rng = self.rng
        if depth <= 0 or rng.random() < 0.3:
            if rng.random() < 0.4:
                return self.constant(body, t)
            return self.pick(body, t)
        depth -= 1
        name = self.gen.fresh()
        if t == "i1":
            ops = ["cmp", "cmp", "logical_and", "logical_or", "logical_not",
                   "conditional", "cast"]
        else:
            ops = ["add", "sub", "mul", "div", "rem", "bitwise_and",
                   "bitwise_or", "bitwise_xor", "bitwise_right_shift",
                   "unary_minus", "unary_plus", "bitwise_not", "conditional",
                   "cast"]
            if t.startswith("u"):
                ops.append("bitwise_left_shift")
        ops = [op for op in ops if self.gen.allowed(parent, op, t)]
        if not ops:
            return self.pick(body, t)
        kind = rng.choice(ops)
        if kind in ("logical_and", "logical_or", "logical_not"):
            op, kind = kind, "logical"
        elif kind in ("unary_minus", "unary_plus", "bitwise_not"):
            op, kind = kind, "unary"
        elif kind not in ("cmp", "conditional", "cast"):
            op, kind = kind, "binary"
        if kind == "cast":
            source_type = rng.choice(self.types)
            a = self.variable_operand(body, source_type, depth,
                                      "to-bool" if t == "i1" else "cast")
            body.emit(f"{name} = emitc.cast {a.name} : {source_type} to {t}")
            return EvalValue(name, t, [wrap(t, x) for x in a.values],
                             key=f"cast {t} {a.key}")
        if kind == "conditional":
            c = self.operand(body, "i1", depth, None) \
                if "constant-expressions" in self.gen.pieces else \
                self.variable_operand(body, "i1", depth, None)
            a = self.operand(body, t, depth, None)
            b = self.operand(body, t, depth, None, a)
            body.emit(f"{name} = emitc.conditional {c.name}, {a.name}, "
                      f"{b.name} : {t}")
            return EvalValue(name, t, [x if p else y for p, x, y in
                                       zip(c.values, a.values, b.values)],
                             key=f"? {c.key} {a.key} {b.key}")
        if kind == "cmp":
            ot = rng.choice([x for x in self.types if x != "i1"])
            if "constant-compare" in self.gen.pieces:
                a = self.operand(body, ot, depth, "cmp")
                b = self.operand(body, ot, depth, "cmp", a)
            else:
                a = self.variable_operand(body, ot, depth, "cmp")
                b = self.variable_operand(body, ot, depth, "cmp", a)
            pred, fn = rng.choice([
                ("eq", lambda x, y: x == y), ("ne", lambda x, y: x != y),
                ("lt", lambda x, y: x < y), ("le", lambda x, y: x <= y),
                ("gt", lambda x, y: x > y), ("ge", lambda x, y: x >= y)])
            body.emit(f"{name} = emitc.cmp {pred}, {a.name}, {b.name} : "
                      f"({ot}, {ot}) -> i1")
            return EvalValue(name, t, [int(fn(x, y)) for x, y in
                                       zip(a.values, b.values)],
                             key=f"{pred} {a.key} {b.key}")
        if kind == "logical":
            if op == "logical_not":
                a = self.variable_operand(body, "i1", depth, op)
                body.emit(f"{name} = emitc.logical_not {a.name} : i1")
                return EvalValue(name, t, [int(not x) for x in a.values],
                                 key=f"! {a.key}")
            a = self.operand(body, "i1", depth, op)
            b = self.operand(body, "i1", depth, op, a)
            fn = (lambda x, y: x and y) if op == "logical_and" else \
                (lambda x, y: x or y)
            body.emit(f"{name} = emitc.{op} {a.name}, {b.name} : i1, i1")
            return EvalValue(name, t, [int(bool(fn(x, y))) for x, y in
                                       zip(a.values, b.values)],
                             key=f"{op} {a.key} {b.key}")
        if kind == "unary":
            a = self.operand(body, t, depth, op) \
                if "constant-expressions" in self.gen.pieces else \
                self.variable_operand(body, t, depth, op)
            fn = {"unary_minus": lambda x: -x, "unary_plus": lambda x: x,
                  "bitwise_not": lambda x: ~x}[op]
            body.emit(f"{name} = emitc.{op} {a.name} : ({t}) -> {t}")
            return EvalValue(name, t, [wrap(t, fn(x)) for x in a.values],
                             key=f"{op} {a.key}")
        if op.endswith("shift"):
            a = self.operand(body, t, depth, op) \
                if "constant-expressions" in self.gen.pieces else \
                self.variable_operand(body, t, depth, op)
            b = self.constant(body, t, rng.randrange(int_width(t)))
        elif op in ("div", "rem"):
            a = self.operand(body, t, depth, op)
            b = self.operand(body, t, depth, "bitwise_or", a)
        else:
            a = self.operand(body, t, depth, op)
            b = self.operand(body, t, depth, op, a)
        if op in ("div", "rem"):
            # A divisor with its lowest bit set is no zero.
            one = self.constant(body, t, 1)
            d = self.gen.fresh()
            body.emit(f"{d} = emitc.bitwise_or {b.name}, {one.name} : "
                      f"({t}, {t}) -> {t}")
            b = EvalValue(d, t, [wrap(t, x | 1) for x in b.values],
                          key=f"| {b.key} 1")
        fn = {"add": lambda x, y: x + y, "sub": lambda x, y: x - y,
              "mul": lambda x, y: x * y, "div": trunc_div,
              "rem": lambda x, y: x - trunc_div(x, y) * y,
              "bitwise_and": lambda x, y: x & y,
              "bitwise_or": lambda x, y: x | y,
              "bitwise_xor": lambda x, y: x ^ y,
              "bitwise_left_shift": lambda x, y: x << y,
              "bitwise_right_shift": lambda x, y: x >> y}[op]
        body.emit(f"{name} = emitc.{op} {a.name}, {b.name} : ({t}, {t}) -> "
                  f"{t}")
        return EvalValue(name, t, [wrap(t, fn(x, y)) for x, y in
                                   zip(a.values, b.values)],
                         key=f"{op} {a.key} {b.key}")

    def assign(self, body):
        """Assigns a new value to a variable: what read it before keeps the
        old value."""
        variables = [v for v in body.evalues if getattr(v, "variable", False)]
        if not variables:
            return
        var = self.rng.choice(variables)
        value = self.operand(body, var.type, 3, None, var)
        body.emit(f"systemc.cpp.assign {var.name} = {value.name} : "
                  f"{var.type}")
        var.values = list(value.values)

    def loop(self, body):
        """Adds to a variable in a loop whose bound is fixed when the loop
        starts; the body may change what the bound was computed from only
        where the model may compute bounds."""
        t = self.rng.choice(["ui32", "ui16"] if "ui16" in self.types
                            else ["ui32"])
        acc = self.variable(body, "ui32")
        lower = self.constant(body, t, self.rng.choice([0, 1]))
        step = self.constant(body, t, self.rng.choice([1, 2]))
        counter = self.variable(body, t, self.rng.randrange(12))
        upper = counter
        if self.chance(0.5, "computed-bounds"):
            zero = self.constant(body, t, 0)
            name = self.gen.fresh()
            body.emit(f"{name} = emitc.add {counter.name}, {zero.name} : "
                      f"({t}, {t}) -> {t}")
            upper = EvalValue(name, t, list(counter.values))
        bounds = list(upper.values)
        iv = self.gen.fresh()
        body.emit(f"emitc.for {iv} = {lower.name} to {upper.name} step "
                  f"{step.name} : {t} {{")
        inner = body.indent
        body.indent += 1
        one = self.constant(body, "ui32", 1)
        ivv = self.gen.fresh()
        body.emit(f"{ivv} = emitc.cast {iv} : {t} to ui32")
        s = self.gen.fresh()
        body.emit(f"{s} = emitc.add {acc.name}, {ivv} : (ui32, ui32) -> ui32")
        s2 = self.gen.fresh()
        body.emit(f"{s2} = emitc.add {s}, {one.name} : (ui32, ui32) -> ui32")
        body.emit(f"systemc.cpp.assign {acc.name} = {s2} : ui32")
        changes = "computed-bounds" in self.gen.pieces and \
            self.rng.random() < 0.5
        if changes:
            c1 = self.constant(body, t, 1)
            d = self.gen.fresh()
            body.emit(f"{d} = emitc.add {counter.name}, {c1.name} : "
                      f"({t}, {t}) -> {t}")
            body.emit(f"systemc.cpp.assign {counter.name} = {d} : {t}")
        body.indent = inner
        body.emit("}")
        for k in range(self.VECTORS):
            for i in range(lower.values[k], bounds[k], step.values[k]):
                acc.values[k] = wrap("ui32", acc.values[k] + i + 1)
                if changes:
                    counter.values[k] = wrap(t, counter.values[k] + 1)

    def function(self, index):
        """The text of one function and the comments that say what it
        returns."""
        rng = self.rng
        name = f"gen_eval{index}"
        arg_types = [rng.choice(self.types) for _ in range(rng.randint(1, 4))]
        body = Body(self.gen, 1, None, self.gen.names.plain, in_module=False)
        body.evalues = []
        args = []
        for t in arg_types:
            ssa = self.gen.fresh()
            values = [self.constant_value(t) for _ in range(self.VECTORS)]
            body.evalues.append(EvalValue(ssa, t, values))
            args.append(f"{ssa}: {t}")
        arguments = [list(v.values) for v in body.evalues]
        body.evalues = list(body.evalues)
        statements = []
        for _ in range(rng.randint(1, 4)):
            kind = rng.choice(["variable", "assign", "assign", "compute"] +
                              (["loop"] if "emitc-for" in self.gen.pieces
                               else []))
            if kind == "variable":
                self.variable(body, rng.choice(self.types))
            elif kind == "assign":
                self.assign(body)
            elif kind == "loop":
                self.loop(body)
            else:
                statements.append(self.expr(body, rng.choice(self.types), 3))
        result_type = rng.choice([t for t in self.types if t != "i1"])
        # Everything counts: what was computed before, the variables and the
        # arguments, each once.
        counted = {}
        for v in statements + [v for v in body.evalues if not v.const]:
            counted.setdefault(v.key, v)
        result = self.expr(body, result_type, 3,
                           "bitwise_xor" if counted else None)
        for v in counted.values():
            cast = self.gen.fresh()
            body.emit(f"{cast} = emitc.cast {v.name} : {v.type} to "
                      f"{result_type}")
            mixed = self.gen.fresh()
            body.emit(f"{mixed} = emitc.bitwise_xor {result.name}, {cast} : "
                      f"({result_type}, {result_type}) -> {result_type}")
            result = EvalValue(mixed, result_type, [
                wrap(result_type, r ^ wrap(result_type, x))
                for r, x in zip(result.values, v.values)])
        body.emit(f"systemc.cpp.return {result.name} : {result_type}")
        names = ", ".join(quote(f"arg{i}") for i in range(len(arg_types)))
        lines = [f"systemc.cpp.func @{name}({', '.join(args)}) -> "
                 f"{result_type} attributes {{argNames = [{names}]}} {{"]
        lines += body.lines + ["}"]
        expects = []
        for k in range(self.VECTORS):
            call = ", ".join(f"{t} {a[k]}" for t, a in zip(arg_types,
                                                            arguments))
            expects.append(f"// expect @{name}({call}) = {result_type} "
                           f"{result.values[k]}")
        return expects + lines


class Plan:
    """What the generator decided about a module or function before writing
    any body, so that bodies can use what comes later in the IR."""


class Generator:
    def __init__(self, seed, pieces):
        self.rng = random.Random(seed)
        self.pieces = pieces
        self.names = Names(self.rng, pieces)
        self.types = Types(self.rng, pieces)
        self.ssa = 0
        self.unused = set()
        self.symbols = set()
        self.helpers = []  # helper structs: (C++ name, {member: type})
        self.helper_funcs = []  # helper functions: (C++ name, type)
        self.verbatims = []
        self.externs = []  # (name, inputs [(name, type)], outputs)
        self.funcs = []
        self.current_func = None  # the free function being written
        self.modules = []
        self.sinks = {}  # type -> the name of a function that takes it
        self.sink_decls = []

    def fresh(self):
        self.ssa += 1
        return f"%v{self.ssa}"

    def chance(self, p, piece=None):
        return (piece is None or piece in self.pieces) and \
            self.rng.random() < p

    #===--- Constants and expressions ------------------------------------===#

    def constant(self, body, t, value=None):
        rng = self.rng
        name = self.fresh()
        if is_int(t) and int_width(t) == 1:
            value = rng.choice([0, 1]) if value is None else value
            attr = ("true" if value else "false") if t == "i1" else \
                f"{value} : {t}"
            body.emit(f'{name} = "emitc.constant"() <{{value = {attr}}}> : '
                      f"() -> {t}")
            return body.define(Value(name, t, constant=value,
                                     key=f"{t} {value}"))
        if is_float(t):
            texts = ["0.0", "1.5", "-2.25", "3.0e-05", "0.1", "100.0"]
            if "edge-constants" in self.pieces:
                texts += ["-0.0", "65504.0", "1.0e+30", "1.0e+10"]
            text = rng.choice(texts)
            body.emit(f'{name} = "emitc.constant"() <{{value = {text} : {t}}}>'
                      f" : () -> {t}")
            return body.define(Value(name, t, const=True, key=f"{t} {text}"))
        # An index attribute holds a signed 64-bit number.
        bits = bits_of(t)
        low, high = ((0, 2 ** bits - 1) if t.startswith("ui") else
                     (-2 ** (bits - 1), 2 ** (bits - 1) - 1))
        if value is None:
            if self.chance(0.3, "edge-constants"):
                value = rng.choice([low, high, low + 1, high - 1, 2 ** 31 - 1,
                                    2 ** 31, 2 ** 32 - 1, -2 ** 31])
            else:
                value = rng.choice([0, 1, 2, 3, 5, 7, 10, 42, 100, -1, -3])
            value = min(max(value, low), high)
        # A literal is the model's own C++: a number that an int holds.
        if 0 <= value < 2 ** 31 and self.chance(0.1, "literals"):
            body.emit(f'{name} = emitc.literal "{value}" : {t}')
        else:
            body.emit(f'{name} = "emitc.constant"() <{{value = {value} : {t}}}>'
                      f" : () -> {t}")
        return body.define(Value(name, t, constant=value, key=f"{t} {value}"))

    def convertible_to(self, source, target):
        """Whether the emitter has a form for the conversion: an unsized
        SystemC integer takes at most 64 bits."""
        if target in ("!systemc.int_base", "!systemc.uint_base"):
            width = sc_width(source)
            return width is not None and width <= 64
        return True

    @staticmethod
    def conversion_op(source, t):
        """The operator a conversion is written with, as far as g++ cares: a
        logic vector is true when its bits or-reduce to a logic 1."""
        return "cmp" if t == "i1" and source.startswith("!systemc.lv") \
            else None

    def convert(self, body, source, t):
        name = self.fresh()
        body.emit(f"{name} = systemc.convert {body.use(source)} : "
                  f"({source.type}) -> {t}")
        return body.define(Value(name, t, const=source.const,
                                 op=self.conversion_op(source.type, t),
                                 key=f"convert {t} {source.key}"))

    def conversion_sources(self, body, t):
        """The values that convert to `t`: a conversion to a bool or logic
        value takes its source in a bool context."""
        parent = "to-bool" if t in ("i1", "!systemc.logic") else "convert"
        return [v for v in body.values
                if v.readable and not v.channel and convertible(v.type) and
                v.type != t and self.convertible_to(v.type, t) and
                self.allowed(parent, v.op, v.type)]

    def leaf(self, body, t, parent=None):
        """An existing value of type `t` (one that waits for a use first), a
        conversion, a read or a new constant."""
        existing = [v for v in body.of_type(t) if self.allowed(parent, v.op, t)]
        if existing and self.rng.random() < 0.7:
            waiting = [v for v in existing if v.name in self.unused]
            return self.rng.choice(waiting or existing)
        if self.rng.random() < 0.15:
            read = self.read_channel(body)
            if read and read.type == t:
                return read
            if read and is_int(t) and convertible(read.type) and \
                    "convert" in self.pieces and \
                    self.allowed(parent, self.conversion_op(read.type, t), t):
                return self.convert(body, read, t)
        if "convert" in self.pieces and convertible(t) and \
                self.rng.random() < 0.3:
            sources = [v for v in self.conversion_sources(body, t) if
                       self.allowed(parent, self.conversion_op(v.type, t), t)]
            if sources:
                return self.convert(body, self.rng.choice(sources), t)
        return self.constant(body, t)

    def variable_leaf(self, body, t, other=None, parent=None):
        """A value of type `t` that is no constant (nor `other`), for
        operator `parent`: an existing one, or a variable."""
        existing = [v for v in body.of_type(t) if not v.const and
                    (other is None or v.key != other.key) and
                    self.allowed(parent, v.op, t)]
        if existing and self.rng.random() < 0.8:
            return self.rng.choice(existing)
        name = self.fresh()
        init = self.constant(body, t)
        body.emit(f"{name} = systemc.cpp.variable {quote(body.namer())} "
                  f"{body.use(init)} : {t}")
        return body.define(Value(name, t, storage=True))

    def read_channel(self, body):
        """A read of a port or signal, or None."""
        channels = [v for v in body.values if v.channel and v.readable]
        if not channels:
            return None
        channel = self.rng.choice(channels)
        name = self.fresh()
        body.emit(f"{name} = systemc.signal.read {channel.name} : "
                  f"{channel.channel}")
        return body.define(Value(name, channel.type,
                                 key=f"read {channel.name}"))

    def value_of(self, body, t, depth=2):
        """A value of type `t`: computed for a C type, converted for a
        SystemC type or another integer, a variable for any other."""
        if is_c(t):
            return self.expr(body, t, depth)
        existing = body.of_type(t)
        if is_sc(t) or is_int(t):
            if existing and self.rng.random() < 0.4:
                return self.rng.choice(existing)
            if self.rng.random() < 0.3:
                read = self.read_channel(body)
                if read and read.type == t:
                    return read
                if read and convertible(read.type) and \
                        self.convertible_to(read.type, t):
                    return self.convert(body, read, t)
            sources = self.conversion_sources(body, t)
            if sources and self.rng.random() < 0.5:
                return self.convert(body, self.rng.choice(sources), t)
            source = self.expr(body, self.types.c_int(), depth,
                               "to-bool" if t in ("i1", "!systemc.logic")
                               else "convert")
            return self.convert(body, source, t)
        if existing:
            return self.rng.choice(existing)
        # A pointer or an object of a helper type: a variable, value-
        # initialised.
        name = self.fresh()
        body.emit(f"{name} = systemc.cpp.variable {quote(body.namer())} : {t}")
        return body.define(Value(name, t, storage=True))

    def allowed(self, parent, op, t):
        """Whether a value of operator `op` and type `t` may fold into
        operator `parent` as the model's pieces allow: g++ warns about some
        nestings that need no parentheses."""
        if parent is None or op is None:
            return True
        if "gcc-parentheses" not in self.pieces and \
                op in GCC_PARENTHESES.get(parent, ()):
            return False
        if "not-in-bitwise" not in self.pieces and op == "logical_not" and \
                parent in ("bitwise_and", "bitwise_or", "bitwise_xor"):
            return False
        if "bool-context" not in self.pieces and parent == "to-bool" and \
                op in ("mul", "bitwise_left_shift", "conditional",
                       "bitwise_not", "unary_minus", "unary_plus"):
            return False
        if "narrow-negation" not in self.pieces and \
                parent not in ("cast", "convert") and \
                op in ("bitwise_not", "unary_minus") and t in ("ui8", "ui16"):
            return False
        return True

    def operands(self, body, t, depth, count, types=None, parent=None):
        """Operands for operator `parent`: of `types` (or all of `t`), not
        all constants unless the model may compute with constants alone, and
        not one value twice unless the model may be questionable."""
        types = types or [t] * count
        values = [self.expr(body, ty, depth, parent) for ty in types]
        if "constant-expressions" not in self.pieces:
            # Not all constants, and no zero that decides a product.
            if all(v.const for v in values):
                i = self.rng.randrange(count)
                values[i] = self.variable_leaf(
                    body, types[i], values[1 - i] if count == 2 else None,
                    parent)
            if parent in ("mul", "bitwise_and"):
                values = [self.variable_leaf(body, ty, None, parent)
                          if v.constant == 0 else v
                          for v, ty in zip(values, types)]
        if count == 2 and values[0].key == values[1].key and \
                "questionable" not in self.pieces:
            values[1] = self.variable_leaf(body, types[1], values[0], parent)
        return values

    def unary(self, body, mnemonic, a, t):
        name = self.fresh()
        if mnemonic == "logical_not":
            body.emit(f"{name} = emitc.logical_not {body.use(a)} : {t}")
        else:
            body.emit(f"{name} = emitc.{mnemonic} {body.use(a)} : "
                      f"({a.type}) -> {t}")
        return body.define(Value(name, t, const=a.const, op=mnemonic,
                                 key=f"{mnemonic} {t} {a.key}"))

    def binary(self, body, mnemonic, a, b, t):
        name = self.fresh()
        if mnemonic in ("logical_and", "logical_or"):
            body.emit(f"{name} = emitc.{mnemonic} {body.use(a)}, "
                      f"{body.use(b)} : {a.type}, {b.type}")
        else:
            body.emit(f"{name} = emitc.{mnemonic} {body.use(a)}, "
                      f"{body.use(b)} : ({a.type}, {b.type}) -> {t}")
        return body.define(Value(name, t, const=a.const and b.const,
                                 op=mnemonic,
                                 key=f"{mnemonic} {t} ({a.key}) ({b.key})"))

    def expr(self, body, t, depth, parent=None):
        """A value of C type `t`, computed by up to `depth` levels of
        operators, to be an operand of `parent` (an operator, "to-bool" for a
        conversion to bool, "for" for a loop's bound)."""
        rng = self.rng
        if depth <= 0 or rng.random() < 0.25:
            return self.leaf(body, t, parent)
        depth -= 1
        if t == "i1":
            ops = ["cmp", "cmp", "logical_and", "logical_or", "logical_not",
                   "bitwise_and", "bitwise_or", "bitwise_xor"]
        else:
            ops = ["add", "sub", "mul", "div", "unary_minus", "unary_plus"]
            if not is_float(t):
                ops += ["rem", "bitwise_and", "bitwise_or", "bitwise_xor",
                        "bitwise_not"]
                if "shifts" in self.pieces:
                    ops += ["bitwise_right_shift"]
                    # Shifting a negative value left is undefined.
                    if is_unsigned(t) or "questionable" in self.pieces:
                        ops += ["bitwise_left_shift"]
        ops += ["conditional"] * (len(ops) // 4) + ["cast"] * (len(ops) // 4)
        ops = [op for op in ops if self.allowed(parent, op, t)]
        if not ops:
            return self.leaf(body, t, parent)
        op = rng.choice(ops)

        if op == "conditional":
            c = self.expr(body, "i1", depth)
            # A constant condition decides the value, which g++ then sees.
            if c.const and "constant-expressions" not in self.pieces:
                c = self.variable_leaf(body, "i1")
            a, b = self.operands(body, t, depth, 2)
            name = self.fresh()
            body.emit(f"{name} = emitc.conditional {body.use(c)}, "
                      f"{body.use(a)}, {body.use(b)} : {t}")
            return body.define(Value(
                name, t, const=c.const and a.const and b.const, op=op,
                key=f"? ({c.key}) ({a.key}) ({b.key})"))
        if op == "cast":
            source_type = self.types.c()
            source = self.expr(body, source_type, depth,
                               "to-bool" if t == "i1" else "cast")
            # A floating constant out of the range of an integer type is
            # undefined there.
            if is_float(source_type) and not is_float(t) and source.const \
                    and "questionable" not in self.pieces:
                source = self.variable_leaf(body, source_type, None,
                                            "to-bool" if t == "i1" else "cast")
            name = self.fresh()
            body.emit(f"{name} = emitc.cast {body.use(source)} : "
                      f"{source_type} to {t}")
            return body.define(Value(name, t, const=source.const, op=op,
                                     key=f"cast {t} {source.key}"))
        if op == "cmp":
            operand = self.types.c()
            a, b = self.operands(body, t, depth, 2, [operand, operand], op)
            if (a.const or b.const) and "constant-compare" not in self.pieces:
                if a.const:
                    a = self.variable_leaf(body, operand, b)
                if b.const:
                    b = self.variable_leaf(body, operand, a)
            predicate = rng.choice(["eq", "ne", "lt", "le", "gt", "ge"])
            name = self.fresh()
            body.emit(f"{name} = emitc.cmp {predicate}, {body.use(a)}, "
                      f"{body.use(b)} : ({operand}, {operand}) -> i1")
            return body.define(Value(name, "i1", op=op,
                                     key=f"{predicate} ({a.key}) ({b.key})"))
        if op in ("logical_not", "unary_minus", "unary_plus", "bitwise_not"):
            return self.unary(body, op, *self.operands(body, t, depth, 1,
                                                       parent=op), t)
        if op in ("div", "rem"):
            # Dividing by zero is the model's fault, not the emitter's: an
            # integer divisor has its lowest bit set.
            a = self.expr(body, t, depth, op)
            if is_float(t):
                b = self.variable_leaf(body, t, a)
            else:
                b = self.expr(body, t, depth, "bitwise_or")
                if b.key == a.key and "questionable" not in self.pieces:
                    b = self.variable_leaf(body, t, a)
                b = self.binary(body, "bitwise_or", b,
                                self.constant(body, t, 1), t)
            return self.binary(body, op, a, b, t)
        if op.endswith("shift"):
            # A constant count below the width.
            a = self.operands(body, t, depth, 1, parent=op)[0]
            count = self.constant(body, t, self.rng.randrange(bits_of(t)))
            return self.binary(body, op, a, count, t)
        return self.binary(body, op, *self.operands(body, t, depth, 2,
                                                    parent=op), t)

    #===--- Statements -----------------------------------------------------===#

    def statements(self, body, count):
        for _ in range(count):
            self.statement(body)

    def statement(self, body):
        options = ["compute", "compute", "variable", "assign", "write",
                   "write", "write"]
        if body.depth < 2:
            if "emitc-if" in self.pieces:
                options.append("if")
            if "emitc-for" in self.pieces:
                options.append("for")
        if "calls" in self.pieces and self.funcs:
            options += ["call", "call"]
        if "heap" in self.pieces:
            options.append("heap")
        if "members" in self.pieces and self.helpers:
            options += ["member", "member"]
        if "verbatim" in self.pieces:
            options.append("verbatim")
        if "verilated" in self.pieces and self.externs and body.in_module:
            options += ["verilated", "verilated"]
        getattr(self, "stmt_" + self.rng.choice(options))(body)

    def stmt_compute(self, body):
        self.expr(body, self.types.c(), self.rng.randint(1, 4))

    def stmt_variable(self, body):
        t = self.types.c() if self.rng.random() < 0.6 else self.types.sc()
        name = self.fresh()
        irname = quote(body.namer())
        if self.rng.random() < 0.7:
            init = self.value_of(body, t)
            body.emit(f"{name} = systemc.cpp.variable {irname} "
                      f"{body.use(init)} : {t}")
        else:
            body.emit(f"{name} = systemc.cpp.variable {irname} : {t}")
        body.define(Value(name, t, storage=True))

    def stmt_assign(self, body):
        targets = [v for v in body.values if v.storage]
        if not targets:
            return self.stmt_variable(body)
        target = self.rng.choice(targets)
        source = self.value_of(body, target.type)
        body.emit(f"systemc.cpp.assign {target.name} = {body.use(source)} : "
                  f"{target.type}")

    def stmt_write(self, body):
        channels = [v for v in body.values if v.writable]
        if not channels:
            return self.stmt_compute(body)
        channel = self.rng.choice(channels)
        source = self.value_of(body, channel.type)
        body.emit(f"systemc.signal.write {channel.name}, {body.use(source)} : "
                  f"{channel.channel}")

    def region(self, body, count, define=()):
        inner = body.nested()
        for value in define:
            inner.define(value)
        self.statements(inner, count)
        inner.close()
        body.lines += inner.lines

    def stmt_if(self, body):
        cond = self.expr(body, "i1", 2)
        body.emit(f"emitc.if {body.use(cond)} {{")
        self.region(body, self.rng.randint(1, 3))
        if self.rng.random() < 0.5:
            body.emit("} else {")
            self.region(body, self.rng.randint(1, 2))
        body.emit("}")

    def stmt_for(self, body):
        t = self.rng.choice(["index", "i32", "ui16", "i64"])
        lower = self.constant(body, t, self.rng.choice([0, 1]))
        if self.chance(0.5, "computed-bounds"):
            upper = self.expr(body, t, 1, "for")
            # A constant bound compares with a constant.
            if upper.const and "constant-compare" not in self.pieces:
                upper = self.variable_leaf(body, t, None, "for")
        elif self.rng.random() < 0.5:
            upper = self.variable_leaf(body, t)
        else:
            upper = self.constant(body, t, self.rng.choice([1, 3, 8]))
        step = self.constant(body, t, self.rng.choice([1, 2]))
        iv = self.fresh()
        suffix = "" if t == "index" else f" : {t}"
        body.emit(f"emitc.for {iv} = {body.use(lower)} to {body.use(upper)} "
                  f"step {body.use(step)}{suffix} {{")
        self.region(body, self.rng.randint(1, 3), [Value(iv, t)])
        body.emit("}")

    def stmt_call(self, body):
        func = self.rng.choice(self.funcs)
        # A function that calls itself on every path is what clang++ warns
        # about, whoever writes it.
        if func is self.current_func and "questionable" not in self.pieces:
            return
        args = [self.value_of(body, t, depth=1) for t in func.arg_types]
        operands = ", ".join(body.use(a) for a in args)
        types = ", ".join(func.arg_types)
        callee = symbol(func.name)
        if not func.result:
            body.emit(f"systemc.cpp.call {callee}({operands}) : ({types}) "
                      f"-> ()")
            return
        name = self.fresh()
        body.emit(f"{name} = systemc.cpp.call {callee}({operands}) : "
                  f"({types}) -> {func.result}")
        # A result nobody uses is no local.
        body.define(Value(name, func.result), track=False)

    def stmt_heap(self, body):
        t = self.rng.choice(["i32", "ui8", "i64", "f64" if "floats" in
                             self.pieces else "i16", "!systemc.uint<8>",
                             "!systemc.bv<8>"])
        name = self.fresh()
        if self.rng.random() < 0.6:
            init = self.value_of(body, t, depth=1)
            body.emit(f"{name} = systemc.cpp.new({body.use(init)}) : "
                      f"({t}) -> {ptr(t)}")
        else:
            body.emit(f"{name} = systemc.cpp.new() : () -> {ptr(t)}")
        pointer = body.define(Value(name, ptr(t)))
        if self.rng.random() < 0.7:
            body.emit(f"systemc.cpp.delete {body.use(pointer)} : {ptr(t)}")

    def stmt_member(self, body):
        helper, fields = self.rng.choice(self.helpers)
        opaque = f'!emitc.opaque<"{helper}">'
        objects = [v for v in body.values if v.type in (opaque, ptr(opaque))]
        obj = self.rng.choice(objects) if objects and \
            self.rng.random() < 0.8 else \
            self.value_of(body, self.rng.choice([opaque, ptr(opaque)]))
        kind = "arrow" if obj.type.startswith("!emitc.ptr") else "dot"
        member = self.rng.choice(sorted(fields))
        t = fields[member]
        name = self.fresh()
        body.emit(f"{name} = systemc.cpp.member_access {body.use(obj)} {kind} "
                  f"{quote(member)} : ({obj.type}) -> "
                  f"{function_type_text(t)}")
        if t.startswith("("):
            # A method, called through its access.
            call = self.fresh()
            body.emit(f"{call} = systemc.cpp.call_indirect {name}() : {t}")
            body.define(Value(call, t.split("->")[1].strip()), track=False)
            return
        # The member itself: it can be assigned, and read after.
        body.define(Value(name, t, storage=True, key=f"{obj.key}.{member}"))
        if self.rng.random() < 0.6:
            source = self.value_of(body, t, depth=2)
            body.emit(f"systemc.cpp.assign {name} = {body.use(source)} : {t}")

    def stmt_verbatim(self, body):
        if self.helper_funcs and self.rng.random() < 0.5:
            callee, t = self.rng.choice(self.helper_funcs)
            a, b = self.value_of(body, t, 1), self.value_of(body, t, 1)
            name = self.fresh()
            body.emit(f'{name} = emitc.call_opaque "{callee}"({body.use(a)}, '
                      f"{body.use(b)}) : ({t}, {t}) -> {t}")
            body.define(Value(name, t))
            return
        values = [v for v in body.values if v.readable and not v.channel and
                  is_c(v.type)]
        if values:
            v = self.rng.choice(values)
            body.emit(f'emitc.verbatim "(void){{}};" args {body.use(v)} : '
                      f"{v.type}")
        else:
            body.emit('emitc.verbatim "// the model\'s own C++"')

    def stmt_verilated(self, body):
        hw_name, inputs, outputs = self.rng.choice(self.externs)
        args = [self.value_of(body, t, depth=1) for _, t in inputs]
        ins = ", ".join(f"{port_key(n)}: {body.use(a)}: {t}"
                        for (n, t), a in zip(inputs, args))
        outs = ", ".join(f"{port_key(n)}: {t}" for n, t in outputs)
        name = self.fresh()
        results = {0: "", 1: f"{name} = "}.get(len(outputs),
                                               f"{name}:{len(outputs)} = ")
        instance = self.names.pick(set(), hard=0.5)
        body.emit(f"{results}systemc.interop.verilated {quote(instance)} "
                  f"{symbol(hw_name)} ({ins}) -> ({outs})")
        for i, (_, t) in enumerate(outputs):
            ref = name if len(outputs) == 1 else f"{name}#{i}"
            body.define(Value(ref, t))

    #===--- Sinks of unused values -----------------------------------------===#

    def sink_to_call(self, body, value):
        """In a free function: a call of a declared function."""
        t = value.type
        if t not in self.sinks:
            self.sinks[t] = f"gen_sink{len(self.sinks)}"
            self.sink_decls.append(
                f"systemc.cpp.func private @{self.sinks[t]}({t})")
        body.emit(f"systemc.cpp.call @{self.sinks[t]}({body.use(value)}) : "
                  f"({t}) -> ()")

    #===--- Planning the top level -----------------------------------------===#

    def plan(self):
        rng = self.rng
        if "members" in self.pieces:
            for i in range(rng.randint(1, 2)):
                helper = f"GenHelper{i}"
                fields = {"x": "i32", "flag": "i1", "wide": "ui64",
                          "small": "!systemc.uint<8>", "get": "() -> i32"}
                self.helpers.append((helper, fields))
                self.verbatims.append(
                    f"struct {helper} {{ int32_t x = 0; bool flag = false; "
                    f"uint64_t wide = 0; sc_dt::sc_uint<8> small; "
                    f"int32_t get() {{ return x; }} }};")
        if "verbatim" in self.pieces:
            for t, ctype in (("i32", "int32_t"), ("ui64", "uint64_t")):
                helper = f"gen_helper_{t}"
                self.helper_funcs.append((helper, t))
                self.verbatims.append(
                    f"inline {ctype} {helper}({ctype} a, {ctype} b) "
                    f"{{ return a ^ b; }}")
        if "verilated" in self.pieces:
            for _ in range(rng.randint(1, 2)):
                self.externs.append(self.plan_extern())
        for _ in range(rng.randint(1, 4)):
            self.modules.append(self.plan_module())
        for _ in range(rng.randint(1, 4) if "calls" in self.pieces else 0):
            self.funcs.append(self.plan_func())
        self.names.symbols = sorted(self.symbols)

    def plan_extern(self):
        # A Verilator model's class is `V` and the module's name, which must
        # be a C++ identifier; its port names are Verilog names.
        name = self.names.pick(self.symbols, need="hw-module", hard=0.3)
        # Verilator takes no port named like its module.
        ports = {name}
        def port():
            width = self.rng.choice([1, 8, 16, 32, 64])
            if self.chance(0.05, "odd-widths"):
                width = self.rng.choice([2, 7, 9, 17, 33, 63, 65, 100, 128])
            return (self.names.pick(ports, need="hw-port"), f"i{width}")

        inputs = [port() for _ in range(self.rng.randint(0, 3))]
        outputs = [port() for _ in range(self.rng.randint(1, 3))]
        return (name, inputs, outputs)

    def plan_module(self):
        rng = self.rng
        module = Plan()
        # Module types name their module and ports by MLIR keywords.
        module.instantiable = rng.random() < 0.7
        need = "keyword" if module.instantiable else "any"
        module.name = self.names.pick(
            self.symbols, need=need,
            avoid=frozenset() if "member-named-classes" in self.pieces
            else frozenset({"sensitive", "sensitive_pos", "sensitive_neg"}))
        module.scope = set()
        module.ports = []
        for _ in range(rng.randint(0, 5)):
            direction = rng.choice(["in", "out", "inout"])
            name = self.names.pick(module.scope, need=need)
            module.ports.append((direction, name, self.types.carried()))
        ports = ", ".join(f"{n}: !systemc.{d}<{t}>"
                          for d, n, t in module.ports)
        module.type = f"!systemc.module<{module.name}({ports})>"
        return module

    def plan_func(self):
        rng = self.rng
        func = Plan()
        func.extern_c = self.chance(0.3, "extern-c")
        # A function with C linkage keeps its name, which must then be a C
        # identifier that nothing takes, or the emitter says no.
        numbered = set() if "numbered-functions" in self.pieces else {
            n for kind in HARD_NAMES.values() for n in kind
            if NUMBERED.match(cpp_spelling(n))}
        func.name = self.names.pick(
            self.symbols, need="identifier" if func.extern_c else "any",
            hard=0.2 if func.extern_c else 0.5, avoid=numbered)
        func.defined = rng.random() < 0.7
        func.arg_types = [self.types.c() if rng.random() < 0.6
                          else self.types.sc()
                          for _ in range(rng.randint(0, 3))]
        targets = [m for m in self.modules if m.instantiable]
        if targets and self.chance(0.3, "module-typed"):
            func.arg_types.append(ptr(rng.choice(targets).type))
        func.result = self.types.c() if rng.random() < 0.6 else None
        # Names in the function's scope may hide the function itself, unless
        # the model leaves that out: then they are spelled unlike it.
        names = set()
        own = set()
        if "own-name" not in self.pieces:
            own = {n for n in self.names.symbols_like(func.name)}
        func.avoid = own
        func.arg_names = [self.names.pick(names, avoid=own)
                          for _ in func.arg_types]
        func.scope = names
        return func

    #===--- Writing the top level ------------------------------------------===#

    def gen_func(self, func):
        head = "systemc.cpp.func " + ("externC " if func.extern_c else "")
        result = f" -> {func.result}" if func.result else ""
        if not func.defined:
            return [f"{head}private {symbol(func.name)}"
                    f"({', '.join(func.arg_types)}){result}"]
        self.current_func = func
        # Arguments and every declaration of the body share one scope.
        body = Body(self, 1, self.sink_to_call,
                    lambda: self.names.pick(func.scope, avoid=func.avoid),
                    in_module=False)
        args = []
        for t in func.arg_types:
            name = self.fresh()
            args.append(f"{name}: {t}")
            # A parameter is no variable: nothing assigns it.
            body.define(Value(name, t))
        self.statements(body, self.rng.randint(1, 6))
        returned = None
        if func.result:
            returned = self.value_of(body, func.result, 3)
            body.use(returned)
        body.close()
        self.current_func = None
        if returned:
            body.emit(f"systemc.cpp.return {returned.name} : {func.result}")
        else:
            body.emit("systemc.cpp.return")
        names = ", ".join(quote(n) for n in func.arg_names)
        return [f"{head}{symbol(func.name)}({', '.join(args)}){result} "
                f"attributes {{argNames = [{names}]}} {{"] + body.lines + ["}"]

    def gen_module(self, module, index):
        rng = self.rng
        scope = module.scope  # ports and what the body declares directly
        nested = set()  # what the members declare inside, in any member
        members = []  # the lines of the body's declarations
        values = []

        def module_name():
            return self.names.pick(scope, avoid=nested)

        def member_namer():
            # Inside a member, names are the member's own: they may repeat
            # names of other members, but not the module's.
            taken = set()

            def pick():
                name = self.names.pick(taken, avoid=scope)
                nested.add(name)
                return name
            return pick

        ports = []
        for direction, name, t in module.ports:
            ssa = self.fresh()
            channel = f"!systemc.{direction}<{t}>"
            ports.append(f"{ssa}: {channel}")
            values.append(Value(ssa, t, readable=direction != "out",
                                writable=direction != "in", channel=channel))

        def signal(t=None):
            t = t or self.types.carried()
            name = self.fresh()
            named = " named" if rng.random() < 0.2 else ""
            channel = f"!systemc.signal<{t}>"
            members.append(f"{name} = systemc.signal {quote(module_name())}"
                           f"{named} : {channel}")
            value = Value(name, t, writable=True, channel=channel)
            values.append(value)
            return value

        for _ in range(rng.randint(0, 3)):
            signal()

        # Instances of earlier modules, every port bound to a port or signal
        # of its type whose direction fits, or to a new signal.
        bindings = []
        targets = [m for m in self.modules[:index] if m.instantiable]
        count = rng.randint(0, 2) if targets and "instances" in self.pieces \
            else 0
        for _ in range(count):
            target = rng.choice(targets)
            instance = self.fresh()
            members.append(f"{instance} = systemc.instance.decl "
                           f"{quote(module_name())} {symbol(target.name)} : "
                           f"{target.type}")
            for direction, port, t in target.ports:
                fitting = [v for v in values if v.channel and v.type == t and
                           not (direction == "in" and
                                v.channel.startswith("!systemc.out<")) and
                           not (direction in ("out", "inout") and
                                v.channel.startswith("!systemc.in<") and
                                (direction == "out" or
                                 "inout-on-in" not in self.pieces))]
                channel = rng.choice(fitting) if fitting and \
                    rng.random() < 0.6 else signal(t)
                bindings.append(
                    f"systemc.instance.bind_port {instance}[{quote(port)}] "
                    f"to {channel.name} : {target.type}, {channel.channel}")

        # Data members: variables, a pointer to a helper object, a pointer to
        # a module.
        for _ in range(rng.randint(0, 2)):
            t = self.types.c() if rng.random() < 0.6 else self.types.sc()
            name = self.fresh()
            members.append(f"{name} = systemc.cpp.variable "
                           f"{quote(module_name())} : {t}")
            values.append(Value(name, t, storage=True))
        pointers = []
        if self.helpers and self.chance(0.6, "members"):
            helper, _ = rng.choice(self.helpers)
            t = ptr(f'!emitc.opaque<"{helper}">')
            name = self.fresh()
            members.append(f"{name} = systemc.cpp.variable "
                           f"{quote(module_name())} : {t}")
            values.append(Value(name, t, storage=True))
            pointers.append((name, t))
        others = [m for m in self.modules if m.instantiable and m is not module]
        if others and self.chance(0.3, "module-typed"):
            name = self.fresh()
            members.append(f"{name} = systemc.cpp.variable "
                           f"{quote(module_name())} : "
                           f"{ptr(rng.choice(others).type)}")

        # Unused values of the members go to data members, one per type.
        sinks = {}

        def sink(body, value):
            t = value.type
            if t not in sinks:
                sinks[t] = self.fresh()
                members.append(f"{sinks[t]} = systemc.cpp.variable "
                               f"{quote(module_name())} : {t}")
            body.emit(f"systemc.cpp.assign {sinks[t]} = {body.use(value)} : "
                      f"{t}")

        def member_body():
            body = Body(self, 2, sink, member_namer(), in_module=True)
            body.values = list(values)
            return body

        funcs = []
        for _ in range(rng.randint(0, 3)):
            name = self.fresh()
            irname = module_name()
            body = member_body()
            self.statements(body, rng.randint(1, 5))
            body.close()
            funcs.append((name, irname, body.lines))

        # The constructor: bindings, processes and their sensitivity, the
        # helper objects.
        ctor = member_body()
        for line in bindings:
            ctor.emit(line)
        for pointer, t in pointers:
            created = self.fresh()
            ctor.emit(f"{created} = systemc.cpp.new() : () -> {t}")
            ctor.emit(f"systemc.cpp.assign {pointer} = {created} : {t}")
        if "processes" in self.pieces:
            channels = [v for v in values if v.channel and v.readable]
            for name, _, _ in funcs:
                if rng.random() < 0.2:
                    continue
                ctor.emit(f"systemc.{rng.choice(['method', 'thread'])} {name}")
                chosen = rng.sample(channels,
                                    min(len(channels), rng.randint(0, 3)))
                if chosen:
                    ctor.emit("systemc.sensitive " +
                              ", ".join(v.name for v in chosen) + " : " +
                              ", ".join(v.channel for v in chosen))
        if rng.random() < 0.4:
            self.statements(ctor, rng.randint(1, 2))
        ctor.close()

        destructor = None
        if pointers or rng.random() < 0.3:
            destructor = member_body()
            for pointer, t in pointers:
                destructor.emit(f"systemc.cpp.delete {pointer} : {t}")
            if rng.random() < 0.5:
                self.statements(destructor, 1)
            destructor.close()

        blocks = [["  " + line] for line in members]
        for name, irname, lines in funcs:
            blocks.append([f"  {name} = systemc.func {quote(irname)} {{"] +
                          lines + ["  }"])
        # The constructor may stand anywhere among the members.
        blocks.insert(rng.randint(0, len(blocks)),
                      ["  systemc.ctor {"] + ctor.lines + ["  }"])
        if destructor:
            blocks.append(["  systemc.cpp.destructor {"] + destructor.lines +
                          ["  }"])
        body = [line for block in blocks for line in block]
        port_names = ", ".join(quote(n) for _, n, _ in module.ports)
        return [f"systemc.module {symbol(module.name)} ({', '.join(ports)}) "
                f"attributes {{portNames = [{port_names}]}} {{"] + body + ["}"]

    def generate(self):
        self.plan()
        blocks = [self.gen_func(func) for func in self.funcs]
        if "evaluated" in self.pieces:
            evaluated = Evaluated(self)
            blocks += [evaluated.function(i)
                       for i in range(self.rng.randint(1, 3))]
        blocks += [self.gen_module(module, index)
                   for index, module in enumerate(self.modules)]
        # Classes and functions may come in any order; the helpers' C++ comes
        # first, as the model's own C++ must.
        self.rng.shuffle(blocks)
        out = [f"emitc.verbatim {quote(text)}" for text in self.verbatims]
        for name, inputs, outputs in self.externs:
            ports = [f"in {port_key(n)}: {t}" for n, t in inputs] + \
                    [f"out {port_key(n)}: {t}" for n, t in outputs]
            out.append(f"hw.module.extern {symbol(name)}({', '.join(ports)})")
        out += self.sink_decls
        for block in blocks:
            out += block
        return "\n".join(out) + "\n"


def generate(seed, without=(), with_=()):
    """The text of the model of `seed`, without the pieces `without` and
    with those left out by default that `with_` names."""
    pieces = (set(PIECES) - DEFAULT_OFF - set(without)) | set(with_)
    return Generator(seed, pieces).generate()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=0)
    parser.add_argument("--without", default="",
                        help="comma-separated pieces to leave out")
    parser.add_argument("--with", dest="with_", default="",
                        help="comma-separated pieces to add that are left "
                             "out by default")
    parser.add_argument("--list-pieces", action="store_true")
    parser.add_argument("-o", "--output", default="-")
    args = parser.parse_args()
    if args.list_pieces:
        print(list_pieces())
        return 0
    without = [p for p in args.without.split(",") if p]
    with_ = [p for p in args.with_.split(",") if p]
    unknown = [p for p in without + with_ if p not in PIECES]
    if unknown:
        sys.exit(f"error: unknown pieces {', '.join(unknown)}; "
                 f"--list-pieces lists them")
    text = generate(args.seed, without, with_)
    if args.output == "-":
        sys.stdout.write(text)
    else:
        with open(args.output, "w", encoding="utf-8") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
