#!/usr/bin/env python3
"""Writes large designs for the scale checks (scripts/scale.sh, test/scale).

  generate-scale.py wide N   a design of about N operations: leaf modules
                             with signals, a member function that reads,
                             converts, stores and writes each of them, a
                             constructor with processes, sensitivity and
                             port bindings, C++ helpers with calls, and a top
                             module that instantiates every leaf
  generate-scale.py deep D   a C++ function whose body nests D regions, each
                             level declaring a variable and entering the next
  generate-scale.py names N  a module of N members whose names are no C++
                             identifiers and all come out as `x_` (x.,
                             x!, x.., ...), so that each needs a suffix
  generate-scale.py models N a module that evaluates N Verilator models in
                             one member function
  generate-scale.py constants N
                             two C++ functions that each compute one
                             expression of N unsigned constants, a balanced
                             tree of sums and a chain of them
"""

import itertools
import sys

# Operations a leaf module holds besides those per signal (see leaf()), and
# those the top module holds per leaf (see top()).
LEAF_FIXED = 8
PER_SIGNAL = 7
TOP_PER_LEAF = 5


def leaf(out, index, signals):
    out.write(f"systemc.module @leaf{index} (%clk: !systemc.in<i1>, "
              f"%d: !systemc.in<i32>, %q: !systemc.out<i32>) {{\n")
    for s in range(signals):
        out.write(f"  %s{s} = systemc.signal : !systemc.signal<i32>\n")
    out.write("  %update = systemc.func {\n"
              "    %in = systemc.signal.read %d : !systemc.in<i32>\n")
    for s in range(signals):
        out.write(f"    %r{s} = systemc.signal.read %s{s} : !systemc.signal<i32>\n"
                  f"    %u{s} = systemc.convert %r{s} : (i32) -> !systemc.uint<32>\n"
                  f"    %b{s} = systemc.convert %u{s} : (!systemc.uint<32>) -> i32\n"
                  f"    %v{s} = systemc.cpp.variable %b{s} : i32\n"
                  f"    systemc.cpp.assign %v{s} = %in : i32\n"
                  f"    systemc.signal.write %s{s}, %b{s} : !systemc.signal<i32>\n")
    out.write("    systemc.signal.write %q, %in : !systemc.out<i32>\n"
              "  }\n"
              "  systemc.ctor {\n"
              "    systemc.method %update\n"
              "    systemc.sensitive %clk, %d : !systemc.in<i1>, !systemc.in<i32>\n"
              "  }\n"
              "  systemc.cpp.destructor {\n"
              "  }\n"
              "}\n")


def helpers(out):
    out.write("systemc.cpp.func private @helper(%x: i32) -> i32 {\n"
              "  systemc.cpp.return %x : i32\n"
              "}\n"
              "systemc.cpp.func @caller(%x: i32) -> i32 {\n"
              "  %y = systemc.cpp.call @helper(%x) : (i32) -> i32\n"
              "  systemc.cpp.return %y : i32\n"
              "}\n")


LEAF_TYPE = ("!systemc.module<leaf{i}(clk: !systemc.in<i1>, d: !systemc.in<i32>, "
             "q: !systemc.out<i32>)>")


def top(out, leaves):
    out.write("systemc.module @top (%clk: !systemc.in<i1>, %d: !systemc.in<i32>) {\n")
    for i in range(leaves):
        out.write(f"  %i{i} = systemc.instance.decl @leaf{i} : {LEAF_TYPE.format(i=i)}\n"
                  f"  %q{i} = systemc.signal : !systemc.signal<i32>\n")
    out.write("  systemc.ctor {\n")
    for i in range(leaves):
        t = LEAF_TYPE.format(i=i)
        out.write(f"    systemc.instance.bind_port %i{i}[\"clk\"] to %clk : {t}, !systemc.in<i1>\n"
                  f"    systemc.instance.bind_port %i{i}[\"d\"] to %d : {t}, !systemc.in<i32>\n"
                  f"    systemc.instance.bind_port %i{i}[\"q\"] to %q{i} : {t}, !systemc.signal<i32>\n")
    out.write("  }\n}\n")


def wide(out, operations):
    signals = 100
    per_leaf = LEAF_FIXED + PER_SIGNAL * signals + TOP_PER_LEAF
    leaves = max(1, -(-operations // per_leaf))
    for i in range(leaves):
        leaf(out, i, signals)
    helpers(out)
    top(out, leaves)


def deep(out, depth):
    out.write("systemc.cpp.func @deep() {\n")
    for level in range(depth):
        out.write(f"%v{level} = systemc.cpp.variable : i1\n"
                  f"emitc.if %v{level} {{\n")
    out.write("}\n" * depth)
    out.write("systemc.cpp.return\n}\n")


def names(out, count):
    out.write("systemc.module @names () {\n")
    index = 0
    for length in itertools.count(1):
        for tail in itertools.product("!#$%&*+,-./:;<=>?@^|~", repeat=length):
            if index == count:
                out.write("}\n")
                return
            out.write(f'  %n{index} = systemc.cpp.variable "x{"".join(tail)}" : i8\n')
            index += 1


def models(out, count):
    out.write("hw.module.extern @Core(in d: i8, out q: i8)\n"
              "systemc.module @models (%x: !systemc.in<i8>, %y: !systemc.out<i8>) {\n"
              "  %run = systemc.func {\n"
              "    %v = systemc.signal.read %x : !systemc.in<i8>\n")
    for i in range(count):
        out.write(f'    %m{i}.q = systemc.interop.verilated "m{i}" @Core '
                  f"(d: %v: i8) -> (q: i8)\n")
    out.write(f"    systemc.signal.write %y, %m{count - 1}.q : !systemc.out<i8>\n"
              "  }\n}\n")


def constants(out, count):
    def constant(name):
        out.write(f'  %{name} = "emitc.constant"() <{{value = 3 : ui32}}> '
                  ": () -> ui32\n")

    out.write("systemc.cpp.func @tree() -> ui32 {\n")
    level = []
    for i in range(count):
        constant(f"c{i}")
        level.append(f"%c{i}")
    sums = itertools.count()
    while len(level) > 1:
        pairs, level = level, []
        for a, b in zip(pairs[0::2], pairs[1::2]):
            n = next(sums)
            out.write(f"  %s{n} = emitc.add {a}, {b} : (ui32, ui32) -> ui32\n")
            level.append(f"%s{n}")
        if len(pairs) % 2:
            level.append(pairs[-1])
    out.write(f"  systemc.cpp.return {level[0]} : ui32\n}}\n")
    out.write("systemc.cpp.func @chain() -> ui32 {\n")
    constant("c0")
    last = "%c0"
    for i in range(1, count):
        constant(f"c{i}")
        out.write(f"  %s{i} = emitc.add {last}, %c{i} : (ui32, ui32) -> ui32\n")
        last = f"%s{i}"
    out.write(f"  systemc.cpp.return {last} : ui32\n}}\n")


def main():
    kinds = {"wide": wide, "deep": deep, "names": names, "models": models,
             "constants": constants}
    if len(sys.argv) != 3 or sys.argv[1] not in kinds:
        sys.exit(__doc__)
    kinds[sys.argv[1]](sys.stdout, int(sys.argv[2]))


if __name__ == "__main__":
    main()
