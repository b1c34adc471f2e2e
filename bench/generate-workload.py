#!/usr/bin/env python3
"""Writes a benchmark design with exactly --size operations.

Two flavours hold the same C++ model:

  systemc  the SystemC dialect: modules with in/out/inout ports, signals,
           instances of earlier modules with every port bound in the
           constructor, member functions registered as method and thread
           processes with their sensitivity, signal reads and writes,
           conversions, variables, assignments, heap objects and member
           access, C++ helper functions and calls (direct and indirect), and
           instances of Verilator-generated models (hw.module.extern);
  peer     the same model as a user would write it with upstream dialects:
           an emitc.class per module with a field per port, signal, instance
           and member variable, an emitc.func per member function, the
           constructor and the destructor, and func/arith for the helpers.

Both are built module by module from one seeded description, so for a given
seed the peer is a prefix of the same design (its constructs take more
operations each, so fewer modules fit in the same size). Each flavour is
filled up to exactly --size operations, counting the builtin module, with
one-operation function declarations. The output is deterministic for a given
flavour, size and seed.

With --distinct-instances no module is instantiated twice, so every module
type that the design spells belongs to one instance only.

  generate-workload.py --flavour systemc --size 100000 --seed 1 -o design.mlir
"""

import argparse
import random
import sys

# Carried types of ports and signals: (SystemC text, C++ text, the builtin
# integer the member functions compute in). A SystemC value type is converted
# to and from that integer around the computation; a builtin one is used
# as it is.
BASE_TYPES = [
    ("i1", "bool", "i1"),
    ("i8", "uint8_t", "i8"),
    ("i32", "int32_t", "i32"),
    ("!systemc.uint<8>", "sc_dt::sc_uint<8>", "i8"),
    ("!systemc.int<16>", "sc_dt::sc_int<16>", "i16"),
    ("!systemc.bv<4>", "sc_dt::sc_bv<4>", "i4"),
    ("!systemc.lv<8>", "sc_dt::sc_lv<8>", "i8"),
    ("!systemc.logic", "sc_dt::sc_logic", "i1"),
    ("!systemc.biguint<128>", "sc_dt::sc_biguint<128>", "i128"),
]
BASE_WEIGHTS = [3, 2, 2, 3, 2, 1, 1, 1, 1]

HELPER_WIDTHS = ["i1", "i4", "i8", "i16", "i32", "i128"]

# Verilator models: (name, data width). Each has `in clk: i1, in d: iW,
# out q: iW`.
MODELS = [("Filter8", "i8"), ("Filter16", "i16"), ("Crc32", "i32"),
          ("Parity8", "i8")]

STATS = '!emitc.ptr<!emitc.opaque<"Stats">>'

SC_PORT = {"in": "!systemc.in", "out": "!systemc.out", "inout": "!systemc.inout"}
CXX_PORT = {"in": "sc_core::sc_in", "out": "sc_core::sc_out",
            "inout": "sc_core::sc_inout"}


class Port:
    def __init__(self, name, direction, base):
        self.name = name
        self.direction = direction  # "in", "out", "inout" or "signal"
        self.base = base            # index into BASE_TYPES

    def sc_type(self):
        kind = "!systemc.signal" if self.direction == "signal" else SC_PORT[self.direction]
        return f"{kind}<{BASE_TYPES[self.base][0]}>"

    def cxx_type(self):
        kind = ("sc_core::sc_signal" if self.direction == "signal"
                else CXX_PORT[self.direction])
        return f'!emitc.opaque<"{kind}<{BASE_TYPES[self.base][1]}>">'

    def readable(self):
        return self.direction != "out"

    def writable(self):
        return self.direction != "in"


class Process:
    def __init__(self, name, kind, src, dst, model, indirect, stats):
        self.name = name
        self.kind = kind          # "method" or "thread"
        self.src = src            # a readable Port
        self.dst = dst            # a writable Port
        self.model = model        # index into MODELS or None
        self.indirect = indirect  # calls Stats::reset through a pointer
        self.stats = stats        # counts ticks in the heap object


class Module:
    def __init__(self, index, rng, modules, distinct=False):
        self.name = f"m{index}"
        self.ports = [Port("clk", "in", 0), Port("rst", "in", 0)]
        for i in range(rng.randint(1, 4)):
            direction = rng.choice(["in", "in", "out", "out", "inout"])
            base = rng.choices(range(len(BASE_TYPES)), BASE_WEIGHTS)[0]
            self.ports.append(Port(f"{direction}{i}", direction, base))

        self.signals = []
        for i in range(rng.randint(1, 3)):
            base = rng.choices(range(len(BASE_TYPES)), BASE_WEIGHTS)[0]
            self.signals.append(Port(f"s{i}", "signal", base))

        # Instances of recent modules (designs are built bottom-up, and a
        # parent mostly instantiates its neighbours); each port that is not
        # the clock or reset is wired to a signal of its own.
        self.instances = []
        self.wires = []
        self.instantiated = False
        if modules:
            window = modules[-50:]
            for i in range(rng.choice([0, 1, 1, 2])):
                if distinct:
                    window = [c for c in window if not c.instantiated]
                    if not window:
                        break
                child = rng.choice(window)
                child.instantiated = True
                inst = f"u{i}"
                wires = {}
                for port in child.ports[2:]:
                    wire = Port(f"{inst}_{port.name}", "signal", port.base)
                    wires[port.name] = wire
                    self.wires.append(wire)
                self.instances.append((inst, child, wires))

        channels = self.ports + self.signals + self.wires
        self.processes = []
        for i in range(rng.randint(1, 3)):
            src = rng.choice([c for c in channels[2:] if c.readable()] or channels[:1])
            writable = [c for c in channels if c.writable() and c.base == src.base]
            if writable:
                dst = rng.choice(writable)
            else:
                dst = Port(f"p{i}_out", "signal", src.base)
                self.signals.append(dst)
                channels.append(dst)
            width = BASE_TYPES[src.base][2]
            models = [m for m, (_, w) in enumerate(MODELS) if w == width]
            model = rng.choice(models) if models and rng.random() < 0.4 else None
            self.processes.append(Process(
                f"p{i}", rng.choice(["method", "method", "thread"]), src, dst,
                model, rng.random() < 0.25, rng.random() < 0.5))

    def port_sig(self):
        return ", ".join(f"%{p.name}: {p.sc_type()}" for p in self.ports)

    def module_type(self):
        ports = ", ".join(f"{p.name}: {p.sc_type()}" for p in self.ports)
        return f"!systemc.module<{self.name}({ports})>"


class Writer:
    """Collects lines and counts the operations they hold."""

    def __init__(self):
        self.lines = []
        self.ops = 0

    def op(self, text, indent=0):
        self.lines.append("  " * indent + text)
        self.ops += 1

    def close(self, indent=0):
        self.lines.append("  " * indent + "}")


# ---------------------------------------------------------------------------
# SystemC flavour
# ---------------------------------------------------------------------------

def sc_preamble(w):
    for name, width in MODELS:
        w.op(f"hw.module.extern @{name}(in clk: i1, in d: {width}, out q: {width})")
    for width in HELPER_WIDTHS:
        w.op(f"systemc.cpp.func @next_{width}(%x: {width}) -> {width} {{")
        w.op(f"%v = systemc.cpp.variable %x : {width}", 1)
        w.op(f"systemc.cpp.return %v : {width}", 1)
        w.close()


def sc_process(w, m, p):
    sc, _, width = BASE_TYPES[p.src.base]
    w.op(f"%{p.name} = systemc.func {{", 1)
    n = p.name
    w.op(f"%{n}_a = systemc.signal.read %{p.src.name} : {p.src.sc_type()}", 2)
    value = f"%{n}_a"
    if sc != width:
        w.op(f"%{n}_w = systemc.convert {value} : ({sc}) -> {width}", 2)
        value = f"%{n}_w"
    if p.model is not None:
        model, _ = MODELS[p.model]
        w.op(f"%{n}_c = systemc.signal.read %clk : !systemc.in<i1>", 2)
        w.op(f'%{n}_m.q = systemc.interop.verilated "{n}_m" @{model} '
             f"(clk: %{n}_c: i1, d: {value}: {width}) -> (q: {width})", 2)
        value = f"%{n}_m.q"
    w.op(f"%{n}_n = systemc.cpp.call @next_{width}({value}) : ({width}) -> {width}", 2)
    value = f"%{n}_n"
    if sc != width:
        w.op(f"%{n}_b = systemc.convert {value} : ({width}) -> {sc}", 2)
        value = f"%{n}_b"
    w.op(f"systemc.signal.write %{p.dst.name}, {value} : {p.dst.sc_type()}", 2)
    if p.stats:
        w.op(f'%{n}_t = systemc.cpp.member_access %stats arrow "ticks" : ({STATS}) -> i64', 2)
        w.op(f"%{n}_v = systemc.cpp.variable %{n}_t : i64", 2)
        w.op(f"systemc.cpp.assign %{n}_t = %{n}_v : i64", 2)
    if p.indirect:
        w.op(f'%{n}_f = systemc.cpp.member_access %stats arrow "reset" : ({STATS}) -> (() -> ())', 2)
        w.op(f"systemc.cpp.call_indirect %{n}_f() : () -> ()", 2)
    w.close(1)


def sc_module(w, m):
    w.op(f"systemc.module @{m.name} ({m.port_sig()}) {{")
    for s in m.signals:
        w.op(f"%{s.name} = systemc.signal : {s.sc_type()}", 1)
    for inst, child, _ in m.instances:
        w.op(f"%{inst} = systemc.instance.decl @{child.name} : {child.module_type()}", 1)
    for s in m.wires:
        w.op(f"%{s.name} = systemc.signal : {s.sc_type()}", 1)
    w.op(f"%stats = systemc.cpp.variable : {STATS}", 1)
    for p in m.processes:
        sc_process(w, m, p)

    w.op("systemc.ctor {", 1)
    w.op(f"%obj = systemc.cpp.new() : () -> {STATS}", 2)
    w.op(f"systemc.cpp.assign %stats = %obj : {STATS}", 2)
    for inst, child, wires in m.instances:
        ty = child.module_type()
        for port in child.ports:
            channel = m.ports[0 if port.name == "clk" else 1] if port.name in ("clk", "rst") \
                else wires[port.name]
            w.op(f'systemc.instance.bind_port %{inst}["{port.name}"] to '
                 f"%{channel.name} : {ty}, {channel.sc_type()}", 2)
    for p in m.processes:
        w.op(f"systemc.{p.kind} %{p.name}", 2)
        if p.kind == "method":
            w.op(f"systemc.sensitive %clk, %{p.src.name} : !systemc.in<i1>, "
                 f"{p.src.sc_type()}", 2)
        else:
            w.op("systemc.sensitive %clk : !systemc.in<i1>", 2)
    w.close(1)
    w.op("systemc.cpp.destructor {", 1)
    w.op(f"systemc.cpp.delete %stats : {STATS}", 2)
    w.close(1)
    w.close()


def sc_filler(w, i):
    w.op(f"systemc.cpp.func private @fill{i}(i32)")


# ---------------------------------------------------------------------------
# Peer flavour: emitc, func and arith
# ---------------------------------------------------------------------------

def lv(t):
    return f"!emitc.lvalue<{t}>"


def peer_preamble(w):
    for name, width in MODELS:
        w.op(f"func.func private @{name}_eval({opaque(name)}, i1, {width}) -> {width}")
    for width in sorted(set(PEER_WIDTH.get(h, h) for h in HELPER_WIDTHS)):
        w.op(f"func.func @next_{width}(%x: {width}) -> {width} {{")
        w.op(f"%one = arith.constant 1 : {width}", 1)
        w.op(f"%v = arith.addi %x, %one : {width}", 1)
        w.op(f"return %v : {width}", 1)
        w.close()


def opaque(text):
    return f'!emitc.opaque<"{text}">'


# EmitC has no 4- or 128-bit integers; its C++ computes in the next width.
PEER_WIDTH = {"i4": "i8", "i128": "i64"}


def peer_process(w, m, p):
    sc, cxx, width = BASE_TYPES[p.src.base]
    width = PEER_WIDTH.get(width, width)
    # Builtin carried types are read and written as they are; SystemC value
    # types are cast to and from the integer that the C++ computes in.
    value_type = width if sc.startswith("i") else opaque(cxx)
    n = p.name
    w.op(f"emitc.func @{n}() {{", 1)
    src = p.src.cxx_type()
    w.op(f"%{n}_s = get_field @{p.src.name} : {src}", 2)
    w.op(f'%{n}_a = call_opaque "read"(%{n}_s) : ({src}) -> {value_type}', 2)
    value = f"%{n}_a"
    if value_type != width:
        w.op(f"%{n}_w = cast {value} : {value_type} to {width}", 2)
        value = f"%{n}_w"
    if p.model is not None:
        model, _ = MODELS[p.model]
        clk = m.ports[0].cxx_type()
        w.op(f"%{n}_k = get_field @clk : {clk}", 2)
        w.op(f'%{n}_c = call_opaque "read"(%{n}_k) : ({clk}) -> i1', 2)
        w.op(f"%{n}_o = get_field @{n}_m : {opaque(model)}", 2)
        w.op(f'%{n}_q = call_opaque "{model}_eval"(%{n}_o, %{n}_c, {value}) : '
             f"({opaque(model)}, i1, {width}) -> {width}", 2)
        value = f"%{n}_q"
    w.op(f'%{n}_n = call_opaque "next_{width}"({value}) : ({width}) -> {width}', 2)
    value = f"%{n}_n"
    if value_type != width:
        w.op(f"%{n}_b = cast {value} : {width} to {value_type}", 2)
        value = f"%{n}_b"
    dst = p.dst.cxx_type()
    w.op(f"%{n}_d = get_field @{p.dst.name} : {dst}", 2)
    w.op(f'call_opaque "write"(%{n}_d, {value}) : ({dst}, {value_type}) -> ()', 2)
    if p.stats or p.indirect:
        w.op(f"%{n}_p = get_field @stats : {STATS}", 2)
    if p.stats:
        w.op(f'%{n}_t = call_opaque "ticks"(%{n}_p) : ({STATS}) -> i64', 2)
        w.op(f'%{n}_v = "emitc.variable"() <{{value = #emitc.opaque<"">}}> : () -> {lv("i64")}', 2)
        w.op(f"assign %{n}_t : i64 to %{n}_v : {lv('i64')}", 2)
    if p.indirect:
        w.op(f'call_opaque "reset"(%{n}_p) : ({STATS}) -> ()', 2)
    w.op("return", 2)
    w.close(1)


def peer_module(w, m):
    w.op(f"emitc.class @{m.name} {{")
    for port in m.ports + m.signals:
        w.op(f"emitc.field @{port.name} : {port.cxx_type()}", 1)
    for inst, child, _ in m.instances:
        w.op(f"emitc.field @{inst} : {opaque(child.name)}", 1)
    for s in m.wires:
        w.op(f"emitc.field @{s.name} : {s.cxx_type()}", 1)
    for p in m.processes:
        if p.model is not None:
            w.op(f"emitc.field @{p.name}_m : {opaque(MODELS[p.model][0])}", 1)
    w.op(f'emitc.field @stats : {STATS} = #emitc.opaque<"new Stats()">', 1)
    for p in m.processes:
        peer_process(w, m, p)

    w.op("emitc.func @ctor() {", 1)
    for inst, child, wires in m.instances:
        obj = opaque(child.name)
        w.op(f"%{inst} = get_field @{inst} : {obj}", 2)
        for port in child.ports:
            channel = m.ports[0 if port.name == "clk" else 1] if port.name in ("clk", "rst") \
                else wires[port.name]
            ch = channel.cxx_type()
            w.op(f"%{inst}_{port.name}_c = get_field @{channel.name} : {ch}", 2)
            w.op(f'call_opaque "bind"(%{inst}, %{inst}_{port.name}_c) '
                 f'{{args = [0 : index, #emitc.opaque<"{port.name}">, 1 : index]}} : '
                 f"({obj}, {ch}) -> ()", 2)
    for p in m.processes:
        macro = "SC_METHOD" if p.kind == "method" else "SC_THREAD"
        w.op(f'verbatim "{macro}({p.name});"', 2)
        if p.kind == "method":
            w.op(f'verbatim "sensitive << clk << {p.src.name};"', 2)
        else:
            w.op('verbatim "sensitive << clk;"', 2)
    w.op("return", 2)
    w.close(1)
    w.op("emitc.func @dtor() {", 1)
    w.op(f"%stats = get_field @stats : {STATS}", 2)
    w.op(f'call_opaque "delete"(%stats) : ({STATS}) -> ()', 2)
    w.op("return", 2)
    w.close(1)
    w.close()


def peer_filler(w, i):
    w.op(f"func.func private @fill{i}(i32)")


# ---------------------------------------------------------------------------

FLAVOURS = {
    "systemc": (sc_preamble, sc_module, sc_filler),
    "peer": (peer_preamble, peer_module, peer_filler),
}


def generate(flavour, size, seed, distinct=False):
    preamble, emit_module, filler = FLAVOURS[flavour]
    w = Writer()
    w.lines.append(f"// {flavour} benchmark design: {size} operations, seed {seed}.")
    w.ops = 1  # the builtin module around everything
    preamble(w)
    if w.ops > size:
        sys.exit(f"error: size {size} is below the {w.ops} operations of the preamble")

    modules = []
    while True:
        m = Module(len(modules), random.Random(f"{seed}/{len(modules)}"), modules,
                   distinct)
        trial = Writer()
        emit_module(trial, m)
        if w.ops + trial.ops > size:
            break
        w.lines.extend(trial.lines)
        w.ops += trial.ops
        modules.append(m)
    fill = size - w.ops
    for i in range(fill):
        filler(w, i)
    return w, len(modules), fill


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--flavour", choices=sorted(FLAVOURS), required=True)
    parser.add_argument("--size", type=int, required=True,
                        help="number of operations, the builtin module included")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--distinct-instances", action="store_true",
                        help="instantiate every module at most once")
    parser.add_argument("-o", "--output", default="-")
    args = parser.parse_args()

    w, modules, fill = generate(args.flavour, args.size, args.seed,
                                args.distinct_instances)
    text = "\n".join(w.lines) + "\n"
    if args.output == "-":
        sys.stdout.write(text)
    else:
        with open(args.output, "w") as f:
            f.write(text)
    print(f"{args.flavour}: {w.ops} operations, {modules} modules, "
          f"{fill} filler declarations", file=sys.stderr)


if __name__ == "__main__":
    main()
