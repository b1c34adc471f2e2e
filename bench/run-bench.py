#!/usr/bin/env python3
"""Measures the SystemC dialect against an upstream peer and an unregistered
floor, at several design sizes, through systemc-opt and its -mlir-timing
report. Prints one Markdown table.

For each size it generates (see generate-workload.py), in the work directory:
  systemc  the SystemC design, as systemc-opt prints it;
  peer     a design of as many operations in emitc, func and arith;
  floor    the SystemC design in generic form with the systemc, hw and emitc
           prefixes renamed to dialects that are not registered, read with
           -allow-unregistered-dialect: no dialect code runs on it at all;
  distinct a SystemC design in which no module is instantiated twice, so no
           two instances spell the same module type.
Each is also written as bytecode. Every flavour then goes through the same
systemc-opt runs, each repeated and the fastest taken:

  text parse + verify   Parser of `in.mlir -o /dev/null` (the parser verifies)
  print                 Output of the same run
  bytecode write        Output of `in.mlir -emit-bytecode -o /dev/null`
  bytecode read+verify  Parser of `in.mlirbc -o /dev/null`
  -canonicalize, -cse   the pass of `in.mlir -<pass> -verify-each=0`

Times are wall-clock nanoseconds per operation. Peak memory is the peak
resident set of the run (from wait4) less that of a run on an empty module,
in bytes per operation. The per-module columns divide the same totals by the
number of modules (systemc.module, emitc.class) that the design holds: the
SystemC design and the peer hold the same C++ model module by module.

Verification alone is timed in process by systemc-bench (Google Benchmark,
built when it is installed): `mlir::verify` on the design read once, with
MLIR's threading disabled and with its thread pool, and the latter under
`taskset` on two cores (--threads).

Emission as C++ (a second table) compares the SystemC emitter with MLIR's
own C++ emitter on the same C++ model: the SystemC design with the widths
its helpers compute in made C++ widths (i4 as i8, i128 as i64, as the peer
already has them), and the peer with its arith operations as the emitc ones
MLIR's emitter takes. In process (systemc-bench, the design read once):
`exportVerifiedSystemC`, the emitter of systemc-translate, against
`emitc::translateToCpp`, the emitter of `mlir-translate --mlir-to-cpp`;
neither verifies, their parsers did; and `exportSystemC`, the library entry,
which verifies first. Whole tools: `systemc-translate --export-systemc` and
`mlir-translate --mlir-to-cpp`, each reading, verifying and emitting.

Designs are generated once into the work directory; delete it to have them
written again. Every program the harness starts is stopped, and the run
fails, when it is still running after --timeout seconds.

  run-bench.py --build-dir build                  # 10^4, 10^5, 10^6
  run-bench.py --build-dir build --sizes 2000 --repeat 1 --smoke
  run-bench.py --build-dir build --threads        # verification threads
"""

import argparse
import json
import os
import re
import signal
import subprocess
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
GENERATOR = os.path.join(HERE, "generate-workload.py")
FLAVOURS = ["systemc", "peer", "floor", "distinct"]
# The operation that stands for one module of the C++ model, in generic form.
MODULE_OP = {"systemc": '"systemc.module"(', "peer": '"emitc.class"(',
             "floor": '"floor_sc.module"(', "distinct": '"systemc.module"('}

# The renaming that turns the SystemC design into the floor.
FLOOR_RENAMES = [('"systemc.', '"floor_sc.'), ("!systemc.", "!floor_sc."),
                 ('"hw.', '"floor_hw.'), ("!hw.", "!floor_hw."),
                 ("!emitc.", "!floor_emitc."), ("#emitc.", "#floor_emitc.")]

OP_LINE = re.compile(r'^\s*(%[^=]+= )?"[A-Za-z_][\w.$]*"\(')
TIMING_ROW = re.compile(r"^\s*([\d.]+) \(\s*[\d.]+%\)\s+(.+?)\s*$")

# The bound in seconds on each program the harness starts (--timeout).
TIMEOUT = 900


class Deadline:
    """Kills a child that is still running after TIMEOUT seconds, for the
    children that are waited for by hand (os.wait4, a stream read to its
    end); leaving the block raises subprocess.TimeoutExpired then. The child
    runs in a session of its own (start_new_session), and its whole process
    group is killed: a process it started could hold the pipe open."""

    def __init__(self, proc, cmd):
        self.cmd = cmd
        self.expired = False
        self.timer = threading.Timer(TIMEOUT, self.expire, [proc])
        self.timer.daemon = True

    def expire(self, proc):
        self.expired = True
        try:
            os.killpg(proc.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass

    def __enter__(self):
        self.timer.start()
        return self

    def __exit__(self, *exc):
        self.timer.cancel()
        if self.expired:
            raise subprocess.TimeoutExpired(self.cmd, TIMEOUT)


class Tool:
    def __init__(self, build_dir, wrapper=()):
        self.opt = os.path.join(build_dir, "bin", "systemc-opt")
        if not os.access(self.opt, os.X_OK):
            sys.exit(f"error: no systemc-opt in {build_dir}/bin")
        self.wrapper = list(wrapper)

    def run(self, args, flavour, stdout=subprocess.DEVNULL):
        """Runs systemc-opt; returns (timing rows in seconds, peak RSS in
        bytes). Fails loudly when the tool does."""
        cmd = self.wrapper + [self.opt] + list(args)
        if flavour == "floor":
            cmd.append("-allow-unregistered-dialect")
        proc = subprocess.Popen(cmd, stdout=stdout, stderr=subprocess.PIPE,
                                start_new_session=True)
        with Deadline(proc, cmd):
            stderr = proc.stderr.read().decode(errors="replace")
            _, status, usage = os.wait4(proc.pid, 0)
        proc.returncode = os.waitstatus_to_exitcode(status)
        if proc.returncode != 0:
            sys.exit(f"error: {' '.join(cmd)} failed ({proc.returncode}):\n{stderr}")
        rows = {}
        for line in stderr.splitlines():
            m = TIMING_ROW.match(line)
            if m:
                rows[m.group(2)] = rows.get(m.group(2), 0.0) + float(m.group(1))
        return rows, usage.ru_maxrss * 1024


# The SystemC design's helper widths as C++ has them, and the peer's arith as
# emitc: the designs the two C++ emitters take.
EMIT_REWRITES = {
    "systemc": [(re.compile(r"\bi4\b"), "i8"), (re.compile(r"\bi128\b"), "i64")],
    "peer": [(re.compile(r"arith\.constant (-?\d+) : (i\d+)"),
              r'"emitc.constant"() <{value = \1 : \2}> : () -> \2'),
             (re.compile(r"arith\.constant (true|false)\b"),
              r'"emitc.constant"() <{value = \1}> : () -> i1'),
             (re.compile(r"arith\.addi (%\w+), (%\w+) : (i\d+)"),
              r"emitc.add \1, \2 : (\3, \3) -> \3")],
}


def stale(path, *inputs):
    if not os.path.exists(path):
        return True
    return any(os.path.getmtime(i) > os.path.getmtime(path) for i in inputs)


def generic_lines(tool, path, flavour):
    """The design in generic form, line by line. Streamed: the harness stays
    small, since a child's peak resident set starts from its parent's."""
    cmd = [tool.opt, path, "-mlir-print-op-generic"]
    if flavour == "floor":
        cmd.append("-allow-unregistered-dialect")
    with subprocess.Popen(cmd, stdout=subprocess.PIPE, text=True,
                          start_new_session=True) as proc, \
            Deadline(proc, cmd):
        yield from proc.stdout
        proc.wait()
    if proc.returncode != 0:
        sys.exit(f"error: {' '.join(cmd)} failed")


def count_ops(tool, path, flavour):
    """The number of operations and of modules in the design."""
    ops = modules = 0
    for line in generic_lines(tool, path, flavour):
        if OP_LINE.match(line):
            ops += 1
            modules += MODULE_OP[flavour] in line
    return ops, modules


def prepare(tool, work, size, seed):
    """Writes the designs of one size; returns {flavour: (text, bytecode,
    operation count, module count)}."""
    os.makedirs(work, exist_ok=True)
    designs = {}
    for flavour in FLAVOURS:
        base = os.path.join(work, f"{flavour}-{size}-s{seed}")
        text, bc = base + ".mlir", base + ".mlirbc"
        # The floor is made from the SystemC design of the same size.
        inputs = [GENERATOR] + ([designs["systemc"][0]] if flavour == "floor" else [])
        if stale(text, *inputs) or not os.path.exists(bc):
            raw = base + ".raw.mlir"
            if flavour == "floor":
                with open(raw, "w") as f:
                    for line in generic_lines(tool, designs["systemc"][0], "systemc"):
                        for old, new in FLOOR_RENAMES:
                            line = line.replace(old, new)
                        f.write(line)
            else:
                extra = ["--distinct-instances"] if flavour == "distinct" else []
                subprocess.run([sys.executable, GENERATOR, "--flavour",
                                "systemc" if flavour == "distinct" else flavour,
                                "--size", str(size), "--seed", str(seed), "-o", raw]
                               + extra, check=True, stderr=subprocess.DEVNULL,
                               timeout=TIMEOUT)
            # Measure the text that the printer writes, so that parsing and
            # printing handle the same form.
            tool.run([raw, "-o", text], flavour)
            tool.run([text, "-emit-bytecode", "-o", bc], flavour)
            os.remove(raw)
        ops, modules = count_ops(tool, text, flavour)
        if ops != size:
            sys.exit(f"error: {text} holds {ops} operations, not {size}")
        designs[flavour] = (text, bc, ops, modules)
    return designs


# (key in the results of `measure`, label)
TIME_ROWS = [
    ("parse", "text parse + verify"),
    ("print", "print"),
    ("bcwrite", "bytecode write"),
    ("bcread", "bytecode read + verify"),
    ("canon", "-canonicalize"),
    ("cse", "-cse"),
]
MEM_ROWS = [
    ("m_text", "peak memory: text parse, verify, print"),
    ("m_bcwrite", "peak memory: + bytecode write"),
    ("m_bcread", "peak memory: bytecode read, verify, print"),
    ("m_canon", "peak memory: -canonicalize"),
    ("m_cse", "peak memory: -cse"),
]
TIMING = ["-mlir-timing", "-mlir-timing-display=list"]


def measure(tool, flavour, text, bc, repeat, baseline):
    best = {}

    def keep(key, value):
        best[key] = min(best.get(key, value), value)

    null = ["-o", os.devnull]
    for _ in range(repeat):
        rows, rss = tool.run([text] + null + TIMING, flavour)
        keep("parse", rows["Parser"])
        keep("print", rows["Output"])
        keep("m_text", rss - baseline["text"])
        rows, rss = tool.run([text, "-emit-bytecode"] + null + TIMING, flavour)
        keep("bcwrite", rows["Output"])
        keep("m_bcwrite", rss - baseline["text"])
        rows, rss = tool.run([bc] + null + TIMING, flavour)
        keep("bcread", rows["Parser"])
        keep("m_bcread", rss - baseline["bytecode"])
        rows, rss = tool.run([text, "-canonicalize", "-verify-each=0"] + null + TIMING,
                             flavour)
        keep("canon", rows["Canonicalizer"])
        keep("m_canon", rss - baseline["text"])
        rows, rss = tool.run([text, "-cse", "-verify-each=0"] + null + TIMING, flavour)
        keep("cse", rows["CSE"])
        keep("m_cse", rss - baseline["text"])
    return best


def empty_baseline(tool, work):
    os.makedirs(work, exist_ok=True)
    text = os.path.join(work, "empty.mlir")
    bc = os.path.join(work, "empty.mlirbc")
    with open(text, "w") as f:
        f.write("module {}\n")
    tool.run([text, "-emit-bytecode", "-o", bc], "systemc")
    base = {}
    for key, path in (("text", text), ("bytecode", bc)):
        base[key] = min(tool.run([path, "-o", os.devnull], "floor")[1] for _ in range(3))
    return base


def fmt(value):
    if value >= 100:
        return f"{value:.0f}"
    if value >= 10:
        return f"{value:.1f}"
    return f"{value:.2f}"


def size_label(size):
    exp = len(str(size)) - 1
    return f"10^{exp}" if size == 10 ** exp else str(size)


VERIFY_ROWS = [
    ("v_serial", "verify alone, serial"),
    ("v_threaded", "verify alone, threads"),
]


def table(results, sizes, with_verify):
    """results[size][flavour] = best dict; returns Markdown lines."""
    time_rows = TIME_ROWS + (VERIFY_ROWS if with_verify else [])
    grow = (10 ** 5 in sizes and 10 ** 6 in sizes)
    head = ["", "ops", "SystemC", "peer", "floor", "distinct", "SystemC/peer",
            "SystemC/floor", "per module: SystemC", "per module: peer",
            "per module: SystemC/peer"]
    if grow:
        head.append("growth 10^5→10^6 (SystemC, peer, floor)")
    lines = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
    for rows, unit, scale, module_unit, module_scale in (
            (time_rows, "ns/op", 1e9, "µs", 1e6), (MEM_ROWS, "B/op", 1.0, "KB", 1e-3)):
        for key, label in rows:
            for size in sizes:
                r = results[size]
                per_op = {f: r[f][key] * scale / size for f in FLAVOURS}
                per_module = {f: r[f][key] * module_scale / r[f]["modules"]
                              for f in ("systemc", "peer")}
                cells = [f"{label} ({unit})", size_label(size)]
                cells += [fmt(per_op[f]) for f in FLAVOURS]
                cells += [fmt(per_op["systemc"] / per_op[o]) if per_op[o] > 0 else "-"
                          for o in ("peer", "floor")]
                cells += [f"{fmt(per_module[f])} {module_unit}" for f in ("systemc", "peer")]
                cells.append(fmt(per_module["systemc"] / per_module["peer"])
                             if per_module["peer"] > 0 else "-")
                if grow:
                    if size == 10 ** 6:
                        g = []
                        for f in ("systemc", "peer", "floor"):
                            small = results[10 ** 5][f][key]
                            g.append(fmt(results[10 ** 6][f][key] / small) if small > 0 else "-")
                        cells.append(", ".join(g))
                    else:
                        cells.append("")
                lines.append("| " + " | ".join(cells) + " |")
    return lines


def prepare_emission(designs, work, size, seed):
    """Writes the designs of one size that the C++ emitters take; returns
    {flavour: (text, operation count, module count)}."""
    emit = {}
    for flavour, rewrites in EMIT_REWRITES.items():
        source, _, ops, modules = designs[flavour]
        path = os.path.join(work, f"emit-{flavour}-{size}-s{seed}.mlir")
        if stale(path, source, __file__):
            with open(source) as f, open(path, "w") as out:
                for line in f:
                    for pattern, replacement in rewrites:
                        line = pattern.sub(replacement, line)
                    out.write(line)
        emit[flavour] = (path, ops, modules)
    return emit


def emit_in_process(bench, paths, repeat, min_time):
    """Runs the emission benchmarks of systemc-bench; returns {(kind, path):
    seconds per emission}, kind "emit" or "export"."""
    best = {}
    for (kind, path, _), seconds in run_in_process(
            bench, "BM_(Emit|ExportSystemC)/", paths, repeat, min_time).items():
        best[("emit" if kind == "BM_Emit" else "export", path)] = seconds
    return best


def time_tool(cmd, repeat):
    """The fastest wall-clock time of `cmd`, in seconds."""
    best = None
    for _ in range(repeat):
        start = time.perf_counter()
        subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL,
                       timeout=TIMEOUT)
        elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
    return best


def mlir_translate(build_dir):
    """MLIR's translate driver, from the LLVM installation MLIR came from."""
    cache = os.path.join(build_dir, "CMakeCache.txt")
    with open(cache) as f:
        for line in f:
            if line.startswith("LLVM_DIR:"):
                # LLVM_DIR is <prefix>/lib/cmake/llvm.
                prefix = line.split("=", 1)[1].strip()
                for _ in range(3):
                    prefix = os.path.dirname(prefix)
                path = os.path.join(prefix, "bin", "mlir-translate")
                if os.access(path, os.X_OK):
                    return path
    sys.exit("error: no mlir-translate next to the LLVM that MLIR came from "
             "(Debian's mlir-22-tools)")


EMIT_ROWS = [
    ("emit", "emit, in process (emitters only)"),
    ("export", "exportSystemC: verify + emit, in process"),
    ("tool", "translate tool: read, verify, emit"),
]


def measure_emission(build_dir, bench, emit, repeat, smoke, baseline_dir=None):
    """{kind: {flavour: seconds}} for one size. With a baseline build, its
    SystemC emitter is measured on the same design too, as "before"."""
    paths = [emit[f][0] for f in ("systemc", "peer")]
    min_time = "0.01" if smoke else "0.5"
    result = {"emit": {}, "export": {}, "tool": {}}
    baseline_bench = bench_tool(baseline_dir) if baseline_dir else None
    # Each figure is the fastest of `repeat` rounds, and every round runs
    # the emitters one after the other, so that a slow spell of the machine
    # falls on all of them alike.
    for _ in range(repeat):
        in_process = emit_in_process(bench, paths, 1, min_time)
        for flavour, path in zip(("systemc", "peer"), paths):
            keep(result["emit"], flavour, in_process[("emit", path)])
            if ("export", path) in in_process:
                keep(result["export"], flavour, in_process[("export", path)])
        if baseline_bench:
            before = emit_in_process(baseline_bench, paths[:1], 1, min_time)
            keep(result["emit"], "before", before[("emit", paths[0])])
            keep(result["export"], "before", before[("export", paths[0])])
        translate = os.path.join(build_dir, "bin", "systemc-translate")
        keep(result["tool"], "systemc", time_tool(
            [translate, "--export-systemc", paths[0], "-o", os.devnull], 1))
        keep(result["tool"], "peer", time_tool(
            [mlir_translate(build_dir), "--mlir-to-cpp", paths[1], "-o",
             os.devnull], 1))
        if baseline_dir:
            keep(result["tool"], "before", time_tool(
                [os.path.join(baseline_dir, "bin", "systemc-translate"),
                 "--export-systemc", paths[0], "-o", os.devnull], 1))
    return result


def keep(figures, key, seconds):
    """Keeps the fastest of the figures given for `key`."""
    figures[key] = min(figures.get(key, seconds), seconds)


def emission_table(results, emits, sizes):
    """Markdown lines of the emission table."""
    if any("before" in results[size]["emit"] for size in sizes):
        return emission_table_before_after(results, emits, sizes)
    grow = (10 ** 5 in sizes and 10 ** 6 in sizes)
    head = ["", "ops", "SystemC", "peer (MLIR's emitter)", "SystemC/peer",
            "per module: SystemC", "per module: peer", "per module: SystemC/peer"]
    if grow:
        head.append("growth 10^5→10^6 (SystemC, peer)")
    lines = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
    for key, label in EMIT_ROWS:
        for size in sizes:
            r = results[size][key]
            ops = {f: emits[size][f][1] for f in ("systemc", "peer")}
            modules = {f: emits[size][f][2] for f in ("systemc", "peer")}
            cells = [f"{label} (ns/op)", size_label(size)]
            if "peer" not in r:
                # Only the SystemC emitter has a verifying entry.
                per_op = r["systemc"] * 1e9 / ops["systemc"]
                per_module = r["systemc"] * 1e6 / modules["systemc"]
                cells += [fmt(per_op), "-", "-", f"{fmt(per_module)} µs", "-", "-"]
            else:
                per_op = {f: r[f] * 1e9 / ops[f] for f in r}
                per_module = {f: r[f] * 1e6 / modules[f] for f in r}
                cells += [fmt(per_op["systemc"]), fmt(per_op["peer"]),
                          fmt(per_op["systemc"] / per_op["peer"]),
                          f"{fmt(per_module['systemc'])} µs",
                          f"{fmt(per_module['peer'])} µs",
                          fmt(per_module["systemc"] / per_module["peer"])]
            if grow:
                if size == 10 ** 6:
                    cells.append(", ".join(
                        fmt(results[10 ** 6][key][f] / results[10 ** 5][key][f])
                        for f in ("systemc", "peer") if f in r))
                else:
                    cells.append("")
            lines.append("| " + " | ".join(cells) + " |")
    return lines


def emission_table_before_after(results, emits, sizes):
    """Markdown lines of the emission table with a baseline's SystemC emitter
    ("before") beside the current one ("after")."""
    grow = (10 ** 5 in sizes and 10 ** 6 in sizes)
    head = ["", "ops", "SystemC before", "SystemC after", "peer (MLIR's emitter)",
            "before/peer", "after/peer", "per module: before",
            "per module: after", "per module: peer",
            "per module: before/peer", "per module: after/peer"]
    if grow:
        head.append("growth 10^5→10^6 (before, after, peer)")
    lines = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
    for key, label in EMIT_ROWS:
        for size in sizes:
            r = results[size][key]
            ops = emits[size]["systemc"][1]
            modules = emits[size]["systemc"][2]
            peer_ops = emits[size]["peer"][1]
            peer_modules = emits[size]["peer"][2]
            cells = [f"{label} (ns/op)", size_label(size)]

            def per_op(f):
                n = peer_ops if f == "peer" else ops
                return r[f] * 1e9 / n if f in r else None

            def per_module(f):
                n = peer_modules if f == "peer" else modules
                return r[f] * 1e6 / n if f in r else None

            def show(value, unit=""):
                return "-" if value is None else fmt(value) + unit

            def ratio(a, b):
                return "-" if a is None or b is None else fmt(a / b)
            cells += [show(per_op(f)) for f in ("before", "systemc", "peer")]
            cells += [ratio(per_op("before"), per_op("peer")),
                      ratio(per_op("systemc"), per_op("peer"))]
            cells += [show(per_module(f), " µs")
                      for f in ("before", "systemc", "peer")]
            cells += [ratio(per_module("before"), per_module("peer")),
                      ratio(per_module("systemc"), per_module("peer"))]
            if grow:
                if size == 10 ** 6:
                    cells.append(", ".join(
                        fmt(results[10 ** 6][key][f] / results[10 ** 5][key][f])
                        for f in ("before", "systemc", "peer") if f in r))
                else:
                    cells.append("")
            lines.append("| " + " | ".join(cells) + " |")
    return lines


def bench_tool(build_dir):
    path = os.path.join(build_dir, "bin", "systemc-bench")
    return path if os.access(path, os.X_OK) else None


def run_in_process(bench, pattern, paths, repeat, min_time, wrapper=()):
    """Runs the benchmarks of systemc-bench that `pattern` selects on
    `paths`; returns {(benchmark, path, mode or None): seconds}, the fastest
    repetition of each."""
    cmd = list(wrapper) + [bench, f"--benchmark_filter={pattern}",
                           "--benchmark_format=json",
                           f"--benchmark_min_time={min_time}",
                           f"--benchmark_repetitions={repeat}"] + list(paths)
    proc = subprocess.run(cmd, capture_output=True, text=True, timeout=TIMEOUT)
    if proc.returncode != 0:
        sys.exit(f"error: {' '.join(cmd)} failed:\n{proc.stderr}")
    best = {}
    by_name = {os.path.basename(p): p for p in paths}
    for b in json.loads(proc.stdout)["benchmarks"]:
        if b.get("error_occurred"):
            sys.exit(f"error: {b['name']}: {b.get('error_message')}")
        if b.get("run_type") != "iteration":
            continue
        parts = b["run_name"].split("/")
        mode = parts[2] if len(parts) > 2 and parts[2] in ("serial", "threaded") else None
        seconds = b["real_time"] * {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b["time_unit"]]
        key = (parts[0], by_name[parts[1]], mode)
        best[key] = min(best.get(key, seconds), seconds)
    return best


def verify_in_process(bench, paths, repeat, wrapper=(), min_time="0.5"):
    """Runs the verification benchmarks of systemc-bench on `paths`; returns
    {(path, "serial" | "threaded"): seconds per verification}, the fastest
    repetition."""
    return {(path, mode): seconds for (_, path, mode), seconds in
            run_in_process(bench, "BM_Verify", paths, repeat, min_time,
                           wrapper).items()}


def threads_study(build_dir, work, size, seed, repeat):
    """Verification time of the three designs without threads, and with
    threads on two cores and on all of them."""
    bench = bench_tool(build_dir)
    if not bench:
        sys.exit("error: the threading study needs systemc-bench (Google Benchmark)")
    cores = sorted(os.sched_getaffinity(0))
    two = ",".join(str(c) for c in cores[:2])
    designs = prepare(Tool(build_dir), work, size, seed)
    paths = [designs[f][1] for f in ("systemc", "peer", "floor")]
    everywhere = verify_in_process(bench, paths, repeat)
    on_two = verify_in_process(bench, paths, repeat, ["taskset", "-c", two])
    lines = [f"| verification of {size_label(size)} ops, ms | " + " | ".join(
        ["SystemC", "peer", "floor"]) + " |", "|---|---|---|---|"]
    rows = [("-mlir-disable-threading (serial)", everywhere, "serial"),
            ("threads, 2 cores", on_two, "threaded"),
            (f"threads, all {len(cores)} cores", everywhere, "threaded")]
    for label, results, mode in rows:
        cells = [label]
        for path in paths:
            t = results[(path, mode)]
            serial = everywhere[(path, "serial")]
            speedup = "" if mode == "serial" else f" ({serial / t:.1f}x)"
            cells.append(f"{t * 1e3:.0f}{speedup}")
        lines.append("| " + " | ".join(cells) + " |")
    return lines


def main():
    global TIMEOUT
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--work-dir", help="where designs go (default BUILD/bench)")
    parser.add_argument("--sizes", default="10000,100000,1000000")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--repeat", type=int, default=5,
                        help="runs per measurement; the fastest counts")
    parser.add_argument("--threads", action="store_true",
                        help="only the verification threading study, at the largest size")
    parser.add_argument("--json", help="also write the raw figures to this file")
    parser.add_argument("--smoke", action="store_true",
                        help="check that every run works; the figures mean nothing")
    parser.add_argument("--emission-only", action="store_true",
                        help="only the emission table")
    parser.add_argument("--baseline-build-dir",
                        help="a build of an earlier version whose SystemC emitter "
                             "the emission table shows beside this one's")
    parser.add_argument("--timeout", type=float, default=TIMEOUT,
                        help="seconds each program may run (default %(default)s)")
    args = parser.parse_args()
    TIMEOUT = args.timeout

    build_dir = os.path.abspath(args.build_dir)
    work = os.path.abspath(args.work_dir or os.path.join(build_dir, "bench"))
    sizes = [int(float(s)) for s in args.sizes.split(",")]

    if args.threads:
        print("\n".join(threads_study(build_dir, work, max(sizes), args.seed, args.repeat)))
        return

    tool = Tool(build_dir)
    bench = bench_tool(build_dir)
    baseline = empty_baseline(tool, work)
    results = {}
    emission, emits = {}, {}
    started = time.time()
    for size in sizes:
        designs = prepare(tool, work, size, args.seed)
        if bench:
            emits[size] = prepare_emission(designs, work, size, args.seed)
            emission[size] = measure_emission(
                build_dir, bench, emits[size], args.repeat, args.smoke,
                os.path.abspath(args.baseline_build_dir)
                if args.baseline_build_dir else None)
        results[size] = {}
        if args.emission_only:
            print(f"  measured {size_label(size)} ({time.time() - started:.0f} s)",
                  file=sys.stderr)
            continue
        for flavour in FLAVOURS:
            text, bc, _, modules = designs[flavour]
            results[size][flavour] = measure(tool, flavour, text, bc, args.repeat, baseline)
            results[size][flavour]["modules"] = modules
        if bench:
            paths = [designs[f][1] for f in FLAVOURS]
            verified = verify_in_process(bench, paths, args.repeat,
                                         min_time="0.01" if args.smoke else "0.5")
            for flavour, path in zip(FLAVOURS, paths):
                for mode in ("serial", "threaded"):
                    results[size][flavour]["v_" + mode] = verified[(path, mode)]
        print(f"  measured {size_label(size)} ({time.time() - started:.0f} s)",
              file=sys.stderr)
    if not args.emission_only:
        print("\n".join(table(results, sizes, bool(bench))))
    if bench:
        print("\nEmission as C++:\n")
        print("\n".join(emission_table(emission, emits, sizes)))
    if args.json:
        for size in emission:
            results[size]["emission"] = emission[size]
        with open(args.json, "w") as f:
            json.dump(results, f, indent=1)
    if args.smoke and bench:
        subprocess.run([bench, "--benchmark_filter=BM_SymbolVerification/instances:100/",
                        "--benchmark_min_time=0.01"], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=TIMEOUT)
    if args.smoke:
        print("smoke run: every flavour generated, counted and measured", file=sys.stderr)


if __name__ == "__main__":
    try:
        main()
    except subprocess.TimeoutExpired as expired:
        cmd = expired.cmd if isinstance(expired.cmd, str) else " ".join(expired.cmd)
        sys.exit(f"error: {cmd} was still running after {TIMEOUT:g} s")
