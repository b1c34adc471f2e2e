#!/usr/bin/env python3
"""Co-simulation benchmark: the emitted SystemC wrapper of a Verilator model
against what a user would pick instead.

For each design (Reg.sv, a small registered design; Pipe64.sv, a pipeline of
64 stages of 32-bit adders; Mesh.sv, about 5,000 lines of Verilog that
generate-design.py writes) it builds four programs from one testbench
(tb.cpp):

  emitted  the design's IR (<design>.mlir: a method on the rising clock edge,
           `systemc.sensitive.pos`) emitted by systemc-translate, around
           Verilator's C++ model (`verilator --cc`);
  sc       Verilator's own SystemC model (`verilator --sc`), which evaluates
           on every change of the clock and of each input;
  hand     a hand-written SystemC wrapper of the same sensitivity as the
           emitted one (<design>-by-hand.h), around `verilator --cc`;
  clock    for comparison, the emitted wrapper of a method sensitive to the
           whole clock, as one was written before edge sensitivity: it runs
           on both edges and evaluates the model once each (the IR is
           written here, from the design's ports).

It checks that the four print the same trace, then measures instructions
per simulated cycle with callgrind (the difference between two run lengths,
so that start-up and elaboration cancel out) and the wall time of a longer
run (the median of repeated runs). Everything is compiled with -O2.

Usage: run-cosim-bench.py --build-dir BUILD [--work-dir DIR]
           [--designs reg,pipe64,mesh] [--check-cycles N]
           [--callgrind-cycles N1,N2] [--wall-cycles N] [--repeat R]
           [--smoke]
--smoke builds and compares the traces only, with a small Mesh, and measures
nothing (CTest runs it so that the benchmark keeps working).
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
OPT = "-O2"
# One bound on every step, so that a broken build or program fails the run
# rather than stalls it.
STEP_TIMEOUT = 1800

DESIGNS = {
    # name: (top module, inputs, outputs)
    "reg": ("Reg", 1, 1),
    "pipe64": ("Pipe64", 1, 1),
    "mesh": ("Mesh", 4, 4),
}


def run(cmd, cwd=None, capture=False):
    result = subprocess.run(cmd, cwd=cwd, timeout=STEP_TIMEOUT,
                            stdout=subprocess.PIPE if capture else
                            subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True)
    if result.returncode != 0:
        sys.exit(f"failed ({result.returncode}): {' '.join(cmd)}\n"
                 f"{result.stderr}")
    return result.stdout


def verilator_root():
    return run(["verilator", "--getenv", "VERILATOR_ROOT"],
               capture=True).strip()


def verilate(source, top, mode, directory):
    """Builds Verilator's model of `top` (mode "--cc" or "--sc") in
    `directory` with its runtime objects; returns (archive, objects)."""
    opt = [f"OPT_FAST={OPT}", f"OPT_SLOW={OPT}", f"OPT_GLOBAL={OPT}"]
    run(["verilator", mode, source, "--top-module", top, "--Mdir", directory,
         "--build", "-Wno-fatal", "-MAKEFLAGS", " ".join(opt)])
    run(["make", "-s", "-C", directory, "-f", f"V{top}.mk", "verilated.o",
         "verilated_threads.o"] + opt)
    return (os.path.join(directory, f"V{top}__ALL.a"),
            [os.path.join(directory, "verilated.o"),
             os.path.join(directory, "verilated_threads.o")])


def port_macros(inputs, outputs):
    ins = " ".join(f"X(d{i}, {i})" for i in range(inputs))
    outs = " ".join(f"X(q{i}, {i})" for i in range(outputs))
    return [f"-DINPUTS(X)={ins}", f"-DOUTPUTS(X)={outs}"]


def compile_program(output, header, dut, includes, model, inputs, outputs):
    archive, objects = model
    root = verilator_root()
    cmd = (["g++", "-std=c++17", OPT, f"-DDUT_HEADER=\"{header}\"",
            f"-DDUT={dut}"] + port_macros(inputs, outputs) +
           [f"-I{d}" for d in includes] +
           [f"-I{root}/include", f"-I{root}/include/vltstd",
            os.path.join(HERE, "tb.cpp"), archive] + objects +
           ["-lsystemc", "-pthread", "-o", output])
    run(cmd)


def whole_clock_ir(top, inputs, outputs):
    """The IR of a wrapper whose method runs on both clock edges and hands
    the clock's level to the model."""
    ins = [f"d{i}" for i in range(inputs)]
    outs = [f"q{i}" for i in range(outputs)]
    ports = ", ".join(["%clk: !systemc.in<i1>"] +
                      [f"%{p}: !systemc.in<ui32>" for p in ins] +
                      [f"%{p}: !systemc.out<ui32>" for p in outs])
    extern = ", ".join(["in clk: i1"] + [f"in {p}: ui32" for p in ins] +
                       [f"out {p}: ui32" for p in outs])
    reads = "".join(f"    %x{p} = systemc.signal.read %{p} : "
                    f"!systemc.in<ui32>\n" for p in ins)
    args = ", ".join(["clk: %c: i1"] + [f"{p}: %x{p}: ui32" for p in ins])
    results = ", ".join(f"%m.{p}" for p in outs)
    result_types = ", ".join(f"{p}: ui32" for p in outs)
    writes = "".join(f"    systemc.signal.write %{p}, %m.{p} : "
                     f"!systemc.out<ui32>\n" for p in outs)
    return (f"hw.module.extern @{top}({extern})\n"
            f"systemc.module @dut ({ports}) {{\n"
            "  %step = systemc.func {\n"
            "    %c = systemc.signal.read %clk : !systemc.in<i1>\n"
            f"{reads}"
            f"    {results} = systemc.interop.verilated \"m\" @{top} "
            f"({args}) -> ({result_types})\n"
            f"{writes}"
            "  }\n"
            "  systemc.ctor {\n"
            "    systemc.method %step\n"
            "    systemc.sensitive %clk : !systemc.in<i1>\n"
            "  }\n"
            "}\n")


def build_design(name, args, work):
    top, inputs, outputs = DESIGNS[name]
    directory = os.path.join(work, name)
    os.makedirs(directory, exist_ok=True)
    if name == "mesh":
        source = os.path.join(directory, "Mesh.sv")
        size = (["--kinds", "2", "--rows", "2", "--cols", "2"]
                if args.smoke else [])
        run([sys.executable, os.path.join(HERE, "generate-design.py"),
             "-o", source] + size)
    else:
        source = os.path.join(HERE, f"{top}.sv")
    cc = verilate(source, top, "--cc", os.path.join(directory, "obj-cc"))
    sc = verilate(source, top, "--sc", os.path.join(directory, "obj-sc"))

    emitted = os.path.join(directory, "emitted")
    os.makedirs(emitted, exist_ok=True)
    run([os.path.join(args.build_dir, "bin", "systemc-translate"),
         "--export-systemc", os.path.join(HERE, f"{name}.mlir"), "-o",
         os.path.join(emitted, f"{name}.h")])

    programs = {}
    programs["emitted"] = os.path.join(directory, "emitted.bin")
    compile_program(programs["emitted"], f"{name}.h", "dut",
                    [emitted, os.path.dirname(cc[0])], cc, inputs, outputs)
    programs["sc"] = os.path.join(directory, "sc.bin")
    compile_program(programs["sc"], f"V{top}.h", f"V{top}",
                    [os.path.dirname(sc[0])], sc, inputs, outputs)
    programs["hand"] = os.path.join(directory, "hand.bin")
    compile_program(programs["hand"], f"{name}-by-hand.h", "dut",
                    [HERE, os.path.dirname(cc[0])], cc, inputs, outputs)

    clock = os.path.join(directory, "clock")
    os.makedirs(clock, exist_ok=True)
    with open(os.path.join(clock, f"{name}.mlir"), "w", encoding="utf-8") as f:
        f.write(whole_clock_ir(top, inputs, outputs))
    run([os.path.join(args.build_dir, "bin", "systemc-translate"),
         "--export-systemc", os.path.join(clock, f"{name}.mlir"), "-o",
         os.path.join(clock, f"{name}.h")])
    programs["clock"] = os.path.join(directory, "clock.bin")
    compile_program(programs["clock"], f"{name}.h", "dut",
                    [clock, os.path.dirname(cc[0])], cc, inputs, outputs)
    return programs


ENV = dict(os.environ, SYSTEMC_DISABLE_COPYRIGHT_MESSAGE="1")


def trace(program, cycles):
    result = subprocess.run([program, str(cycles)], stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True, env=ENV,
                            timeout=STEP_TIMEOUT)
    if result.returncode != 0 or result.stderr:
        sys.exit(f"{program} failed ({result.returncode}):\n{result.stderr}")
    return result.stdout


def instructions(program, cycles, work):
    out = os.path.join(work, "callgrind.out")
    subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}",
                    program, str(cycles)], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, env=ENV, check=True,
                   timeout=STEP_TIMEOUT)
    with open(out, encoding="utf-8") as f:
        for line in f:
            if line.startswith("summary:") or line.startswith("totals:"):
                return int(line.split()[1])
    sys.exit(f"no instruction count in {out}")


def wall(program, cycles, repeat):
    times = []
    for _ in range(repeat):
        start = time.perf_counter()
        subprocess.run([program, str(cycles)], stdout=subprocess.DEVNULL,
                       env=ENV, check=True, timeout=STEP_TIMEOUT)
        times.append(time.perf_counter() - start)
    return statistics.median(times)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--work-dir")
    parser.add_argument("--designs", default="reg,pipe64,mesh")
    parser.add_argument("--check-cycles", type=int, default=20000)
    parser.add_argument("--callgrind-cycles", default="20000,120000")
    parser.add_argument("--wall-cycles", type=int, default=2000000)
    parser.add_argument("--repeat", type=int, default=5)
    parser.add_argument("--smoke", action="store_true")
    args = parser.parse_args()
    work = args.work_dir or os.path.join(args.build_dir, "bench-cosim")
    if os.path.isdir(work):
        shutil.rmtree(work)
    os.makedirs(work)

    rows = []
    for name in args.designs.split(","):
        programs = build_design(name, args, work)
        cycles = 200 if args.smoke else args.check_cycles
        traces = {kind: trace(p, cycles) for kind, p in programs.items()}
        for kind, text in traces.items():
            if text != traces["sc"]:
                sys.exit(f"{name}: the {kind} wrapper's trace differs from "
                         f"verilator --sc's:\n{text}\n---\n{traces['sc']}")
        print(f"{name}: the traces of the {len(traces)} programs agree over "
              f"{cycles} cycles", flush=True)
        if args.smoke:
            continue
        short, long = (int(n) for n in args.callgrind_cycles.split(","))
        per_cycle = {}
        for kind, program in programs.items():
            counts = [instructions(program, n, work) for n in (short, long)]
            per_cycle[kind] = (counts[1] - counts[0]) / (long - short)
        seconds = {kind: wall(p, args.wall_cycles, args.repeat)
                   for kind, p in programs.items()}
        rows.append((name, per_cycle, seconds))
        print(f"{name}: {per_cycle} {seconds}", flush=True)

    if not rows:
        return
    print()
    print("Instructions per simulated cycle (callgrind):")
    print()
    print("| design | emitted | `verilator --sc` | hand-written | "
          "emitted, whole clock | emitted / sc | emitted / hand |")
    print("|---|---:|---:|---:|---:|---:|---:|")
    for name, ipc, _ in rows:
        print(f"| {name} | {ipc['emitted']:.0f} | {ipc['sc']:.0f} | "
              f"{ipc['hand']:.0f} | {ipc['clock']:.0f} | "
              f"{ipc['emitted'] / ipc['sc']:.3f} | "
              f"{ipc['emitted'] / ipc['hand']:.3f} |")
    print()
    print(f"Wall seconds of {args.wall_cycles} cycles, median of "
          f"{args.repeat} runs:")
    print()
    print("| design | emitted | `verilator --sc` | hand-written | "
          "emitted, whole clock | emitted / sc | emitted / hand |")
    print("|---|---:|---:|---:|---:|---:|---:|")
    for name, _, sec in rows:
        print(f"| {name} | {sec['emitted']:.3f} | {sec['sc']:.3f} | "
              f"{sec['hand']:.3f} | {sec['clock']:.3f} | "
              f"{sec['emitted'] / sec['sc']:.2f} | "
              f"{sec['emitted'] / sec['hand']:.2f} |")


if __name__ == "__main__":
    main()
