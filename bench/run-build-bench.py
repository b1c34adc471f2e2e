#!/usr/bin/env python3
"""From IR to a linked simulator: the one header against split output.

For the benchmark workload (generate-workload.py --flavour systemc, its
helper widths made C++ widths as run-bench.py's emission benchmark has them,
its Verilator models stubbed by headers of their ports) at each --size:

  single     emit one header; g++ -O2 compiles it in one translation unit
             (with -fkeep-inline-functions, so that every function is
             compiled, as in the split build) and links the simulator;
             systemc-alone is the same for a file that includes <systemc>
             alone, which the single figure holds once (SystemC's own
             inline functions);
  split      emit split output (--split-output); make -jN builds its files
             (the emitted .mk fragment) and links the same simulator, on
             all the machine's cores and on two (taskset);
  rebuild    an edit to the body of one module, emitted again into the same
             directory: make rebuilds what changed (the files recompiled are
             counted; the header must not be rewritten);
  ccache     the split build from scratch through ccache, once to fill the
             cache and once from it.

Each figure is the wall time of one run; "memory" is the peak resident set
of the largest compiler process. Emission is part of each build's time and
shown on its own. Nothing is asserted: this measures.

  run-build-bench.py --build build --work /tmp/build-bench --size 20000 \
      --size 100000
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
CXXFLAGS = ["-std=c++17", "-O2"]
# The widths C++ has, as the emission benchmark makes them.
CPP_WIDTHS = [(re.compile(r"\bi4\b"), "i8"), (re.compile(r"\bi128\b"), "i64")]
EXTERN = re.compile(r"^hw\.module\.extern @(\w+)\((.*)\)\s*$")
PORT = re.compile(r"(?:in|out|inout) (\w+): i(\d+)")
ENTRY_POINT = "int sc_main(int, char *[]) { return 0; }\n"
# The heap object the workload's modules hold, which its IR names opaquely;
# every file is compiled with it first.
PRELUDE = ("#pragma once\n#include <cstdint>\n"
           "struct Stats {\n  int64_t ticks = 0;\n"
           "  void reset() { ticks = 0; }\n};\n")


def measured(cmd, **kwargs):
    """Wall time and peak memory of the largest process of `cmd`, run in a
    child of its own so that earlier runs do not count."""
    probe = [sys.executable, "-c",
             "import resource, subprocess, sys, time\n"
             "t = time.monotonic()\n"
             "r = subprocess.run(sys.argv[1:])\n"
             "t = time.monotonic() - t\n"
             "m = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss\n"
             "print(f'MEASURED {t} {m * 1024}', file=sys.stderr)\n"
             "sys.exit(r.returncode)\n"] + cmd
    cores = kwargs.pop("cores", None)
    if cores:
        probe = ["taskset", "-c", cores] + probe
    proc = subprocess.run(probe, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, text=True, **kwargs)
    if proc.returncode:
        sys.exit(f"failed ({proc.returncode}): {' '.join(cmd)}\n"
                 f"{proc.stdout}{proc.stderr}")
    m = re.search(r"MEASURED (\S+) (\d+)", proc.stderr)
    return float(m.group(1)), int(m.group(2)), proc.stdout


def write_stubs(design, directory):
    """A header per Verilator model of `design`: the model's ports as
    Verilator types them, and members that do nothing."""
    os.makedirs(directory, exist_ok=True)
    for line in open(design):
        m = EXTERN.match(line)
        if not m:
            continue
        name, ports = m.groups()
        members = []
        for port, width in PORT.findall(ports):
            width = int(width)
            ctype = ("uint8_t" if width <= 8 else "uint16_t" if width <= 16
                     else "uint32_t" if width <= 32 else "uint64_t")
            members.append(f"  {ctype} {port}{{}};\n")
        with open(os.path.join(directory, f"V{name}.h"), "w") as f:
            f.write("#pragma once\n#include <cstdint>\n"
                    f"struct V{name} {{\n"
                    f"  explicit V{name}(const char *) {{}}\n"
                    + "".join(members) +
                    "  void eval() {}\n  void final() {}\n};\n")


def edit_one_module(design, edited):
    """`design` with a statement more in the body of the first process of
    the module in its middle."""
    lines = open(design).read().split("\n")
    modules = [i for i, l in enumerate(lines)
               if l.startswith("systemc.module @")]
    start = modules[len(modules) // 2]
    for i in range(start, len(lines)):
        if re.match(r"\s*%\w+ = systemc\.func \{$", lines[i]):
            lines.insert(i + 1, '    emitc.verbatim "// edited"')
            break
    open(edited, "w").write("\n".join(lines))
    return lines[start].split()[1]


MAKEFILE = """CXX ?= g++
CPPFLAGS := -I stubs -include stubs/prelude.h
CXXFLAGS := {flags}
include out/model.mk
sim: $(model_OBJECTS) main.o
\t$(CXX) -o $@ $^ -lsystemc -pthread
main.o: out/model.h
"""


def show(size, label, figures):
    emit, build, memory, count = figures
    total = emit + build
    print(f"| {size:,} | {label} | {emit:.2f} | {build:.1f} | "
          f"{total:.1f} | {100 * emit / total:.1f}% | "
          f"{memory / 2**20:.0f} | {count} |", flush=True)


class Figures(dict):
    """The figures of one size, shown as they come."""

    def __init__(self, size):
        super().__init__()
        self.size = size

    def __setitem__(self, label, figures):
        super().__setitem__(label, figures)
        show(self.size, label, figures)


def bench_size(args, size):
    work = os.path.join(args.work, str(size))
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    translate = os.path.abspath(
        os.path.join(args.build, "bin", "systemc-translate"))
    raw = os.path.join(work, "raw.mlir")
    subprocess.run([sys.executable, os.path.join(HERE, "generate-workload.py"),
                    "--flavour", "systemc", "--size", str(size), "--seed",
                    "1", "-o", raw], check=True, stderr=subprocess.DEVNULL)
    text = open(raw).read()
    for pattern, replacement in CPP_WIDTHS:
        text = pattern.sub(replacement, text)
    design = os.path.join(work, "design.mlir")
    open(design, "w").write(text)
    write_stubs(design, os.path.join(work, "stubs"))
    with open(os.path.join(work, "stubs", "prelude.h"), "w") as f:
        f.write(PRELUDE)
    figures = Figures(size)

    # One header, one translation unit.
    if "single" in args.builds:
        single(work, translate, design, figures)
    split_builds(args, work, translate, design, figures)
    return figures


def single(work, translate, design, figures):
    emit, _, _ = measured([translate, "--export-systemc", design, "-o",
                           os.path.join(work, "model.h")])
    with open(os.path.join(work, "single.cpp"), "w") as f:
        f.write('#include "model.h"\n' + ENTRY_POINT)
    compile_, memory, _ = measured(
        ["g++"] + CXXFLAGS + ["-fkeep-inline-functions", "-I", "stubs",
                              "-include", "stubs/prelude.h", "single.cpp", "-o", "single", "-lsystemc",
                              "-pthread"], cwd=work)
    lines = sum(1 for _ in open(os.path.join(work, "model.h")))
    figures["single"] = (emit, compile_, memory, lines)
    # What SystemC's headers alone cost so compiled, which the single
    # header's figure holds once.
    with open(os.path.join(work, "empty.cpp"), "w") as f:
        f.write("#include <systemc>\n" + ENTRY_POINT)
    compile_, memory, _ = measured(
        ["g++"] + CXXFLAGS + ["-fkeep-inline-functions", "-include",
                              "stubs/prelude.h", "empty.cpp", "-o", "empty",
                              "-lsystemc", "-pthread"], cwd=work)
    figures["systemc-alone"] = (0.0, compile_, memory, 0)


def split_builds(args, work, translate, design, figures):
    # Split output, with make on the cores given.
    split = [translate, "--export-systemc", design, "--split-output", "out",
             "--split-name", "model", "--split-file-size",
             str(args.file_size)]
    with open(os.path.join(work, "main.cpp"), "w") as f:
        f.write('#include "out/model.h"\n' + ENTRY_POINT)
    with open(os.path.join(work, "Makefile"), "w") as f:
        f.write(MAKEFILE.format(flags=" ".join(CXXFLAGS)))

    def clean():
        shutil.rmtree(os.path.join(work, "out"), ignore_errors=True)
        for name in ("main.o", "sim"):
            if os.path.exists(os.path.join(work, name)):
                os.remove(os.path.join(work, name))

    for label, cores, jobs in (("split", None, os.cpu_count()),
                               ("split-2", "0,1", 2)):
        if label not in args.builds:
            continue
        clean()
        emit, _, _ = measured(split, cwd=work)
        build, memory, _ = measured(["make", f"-j{jobs}", "sim"], cwd=work,
                                    cores=cores)
        files = [l for l in open(os.path.join(work, "out", "model.files"))
                 if l.strip().endswith(".cpp")]
        figures[label] = (emit, build, memory, len(files))

        # One module edited: emitted into the same directory, rebuilt.
        header = os.path.join(work, "out", "model.h")
        before = os.path.getmtime(header)
        edited = os.path.join(work, "edited.mlir")
        module = edit_one_module(design, edited)
        again = [edited if a == design else a for a in split]
        emit, _, _ = measured(again, cwd=work)
        if os.path.getmtime(header) != before:
            sys.exit(f"editing the body of {module} rewrote the header")
        build, memory, output = measured(["make", f"-j{jobs}", "sim"],
                                         cwd=work, cores=cores)
        recompiled = sum(1 for l in output.splitlines() if " -c " in l)
        figures[label + "-rebuild"] = (emit, build, memory, recompiled)
        shutil.copy(design, edited)

    # Through ccache: from scratch into an empty cache, then again from it.
    if "ccache" in args.builds and shutil.which("ccache"):
        env = dict(os.environ, CCACHE_DIR=os.path.join(work, "ccache"),
                   CXX="ccache g++")
        for label in ("ccache-cold", "ccache-warm"):
            clean()
            emit, _, _ = measured(split, cwd=work)
            build, memory, _ = measured(
                ["make", f"-j{os.cpu_count()}", "sim"], cwd=work, env=env)
            _, _, stats = measured(["ccache", "--print-stats"], env=env)
            hits = re.search(r"direct_cache_hit\t(\d+)", stats)
            figures[label] = (emit, build, memory,
                              int(hits.group(1)) if hits else 0)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--size", type=int, action="append", required=True)
    parser.add_argument("--file-size", type=int, default=64 * 1024)
    parser.add_argument("--builds", default="single,split,split-2,ccache",
                        help="which of single, split, split-2 and ccache "
                        "to run (all by default)")
    args = parser.parse_args()
    args.builds = args.builds.split(",")
    load = os.getloadavg()
    print(f"{os.cpu_count()} cores; load before: "
          f"{load[0]:.1f} {load[1]:.1f} {load[2]:.1f}")
    print("| operations | build | emit (s) | build (s) | total (s) | "
          "emission | peak compiler memory (MB) | lines / files / "
          "recompiled / ccache hits |")
    print("|---:|---|---:|---:|---:|---:|---:|---:|")
    for size in args.size:
        bench_size(args, size)
    load = os.getloadavg()
    print(f"load after: {load[0]:.1f} {load[1]:.1f} {load[2]:.1f}")


if __name__ == "__main__":
    main()
