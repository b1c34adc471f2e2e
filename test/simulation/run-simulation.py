#!/usr/bin/env python3
"""Runs a simulation written entirely as IR: emits the model (which holds
its `systemc.main`) as one C++ file, compiles that file alone, with no C++ of
ours beside it, against SystemC and the Verilator models it uses, runs it and
checks what it printed and the waveforms it wrote.

  --expected FILE     its standard output must be this text;
  --reference CPP     or the output of this program, written by hand,
                      compiled with --reference-flags and --reference-inputs
                      and run the same way, SystemC's informational reports
                      aside;
  --check PY          then check(work_dir) of this Python file runs (it reads
                      the waveforms with vcd.py and raises AssertionError).

Every compiler of --cxx compiles the emitted file with -Wall -Wextra -Werror
(the Verilator headers, which are not ours, as system headers); the first
one's program runs. Each step has a time limit, so a hang fails the test.

With --split, the model is emitted as split output (small files, so that
modules share some and others have their own) and its source files, each
with the same warnings, are built into the program.

With --lower, the model is first rewritten by `systemc-opt
--systemc-lower-interop`, and the rewritten IR is emitted.

Several --model files are one model, in that order (a testbench that
drives a model of another file, say); the program is named after the last.

Usage: run-simulation.py --translate BIN --model M.mlir [--model ...]
         --work DIR --cxx BIN [--cxx BIN...] [--flags "..."] [--inputs "..."]
         (--expected FILE | --reference CPP [--reference-flags "..."]
         [--reference-inputs "..."])
         [--check PY] [--args "..."] [--lower BIN] [--split]
"""

import argparse
import importlib.util
import os
import shlex
import subprocess
import sys

STEP_TIMEOUT = 120


def run(cmd, cwd=None, env=None):
    try:
        result = subprocess.run(cmd, cwd=cwd, env=env, timeout=STEP_TIMEOUT,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                text=True)
    except subprocess.TimeoutExpired:
        sys.exit("still running after %d s: %s" % (STEP_TIMEOUT,
                                                   shlex.join(cmd)))
    if result.returncode != 0:
        sys.exit("failed (%d): %s\n%s%s" % (result.returncode,
                                            shlex.join(cmd), result.stdout,
                                            result.stderr))
    return result


def simulate(program, work, args):
    env = dict(os.environ, SYSTEMC_DISABLE_COPYRIGHT_MESSAGE="1")
    result = run([program] + args, cwd=work, env=env)
    if result.stderr:
        sys.exit("%s wrote to standard error:\n%s" % (program, result.stderr))
    return result.stdout


def without_reports(output):
    """`output` without SystemC's informational reports, which a program
    written by hand may not cause (a trace file's time unit, the stop)."""
    lines = output.splitlines(keepends=True)
    kept = []
    for line in lines:
        if line.startswith("Info: "):
            # The report's blank line before it goes too.
            if kept and kept[-1] == "\n":
                kept.pop()
            continue
        kept.append(line)
    return "".join(kept)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--translate", required=True)
    parser.add_argument("--model", action="append", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--cxx", action="append", required=True)
    parser.add_argument("--flags", default="")
    parser.add_argument("--inputs", default="")
    parser.add_argument("--expected")
    parser.add_argument("--reference")
    parser.add_argument("--reference-flags", default="")
    parser.add_argument("--reference-inputs", default="")
    parser.add_argument("--check")
    parser.add_argument("--lower")
    parser.add_argument("--args", default="")
    parser.add_argument("--split", action="store_true")
    opts = parser.parse_args()

    os.makedirs(opts.work, exist_ok=True)
    name = os.path.splitext(os.path.basename(opts.model[-1]))[0]
    source = os.path.join(opts.work, name + ".cpp")
    program = os.path.join(opts.work, name)
    for stale in os.listdir(opts.work):
        if stale.endswith(".vcd"):
            os.remove(os.path.join(opts.work, stale))
    model = opts.model[0]
    if len(opts.model) > 1:
        model = os.path.join(opts.work, name + ".model.mlir")
        with open(model, "w") as out:
            for part in opts.model:
                with open(part) as f:
                    out.write(f.read())
    if opts.lower:
        lowered = os.path.join(opts.work, name + ".lowered.mlir")
        run([opts.lower, "--systemc-lower-interop", model, "-o", lowered])
        model = lowered
    if opts.split:
        split = os.path.join(opts.work, "split")
        run([opts.translate, "--export-systemc", model, "--split-output",
             split, "--split-name", name, "--split-file-size", "1024"])
        with open(os.path.join(split, name + ".files")) as f:
            sources = [os.path.join(split, line.strip()) for line in f
                       if line.strip().endswith(".cpp")]
    else:
        run([opts.translate, "--export-systemc", model, "-o", source])
        sources = [source]

    # Verilator's headers are not ours: their warnings are not the emitter's.
    flags = [("-isystem" if f == "-I" else f) for f in shlex.split(opts.flags)]
    inputs = shlex.split(opts.inputs)
    for index, cxx in enumerate(opts.cxx):
        out = program if index == 0 else program + "-" + os.path.basename(cxx)
        run([cxx, "-std=c++17", "-Wall", "-Wextra", "-Werror"] + flags +
            sources + inputs + ["-lsystemc", "-pthread", "-o", out])

    args = shlex.split(opts.args)
    output = simulate(program, opts.work, args)
    if opts.reference:
        reference = os.path.join(opts.work, name + "-by-hand")
        reference_flags = [("-isystem" if f == "-I" else f)
                           for f in shlex.split(opts.reference_flags)]
        run([opts.cxx[0], "-std=c++17"] + reference_flags +
            [opts.reference] + shlex.split(opts.reference_inputs) +
            ["-lsystemc", "-pthread", "-o", reference])
        hand_work = os.path.join(opts.work, "by-hand")
        os.makedirs(hand_work, exist_ok=True)
        expected = without_reports(simulate(reference, hand_work, args))
        output = without_reports(output)
        what = "the program written by hand (%s)" % opts.reference
    else:
        with open(opts.expected) as f:
            expected = f.read()
        what = opts.expected
    if output != expected:
        with open(program + ".out", "w") as f:
            f.write(output)
        diff = subprocess.run(["diff", "-u", "-", program + ".out"],
                              input=expected, text=True,
                              stdout=subprocess.PIPE, timeout=STEP_TIMEOUT)
        sys.exit("%s printed what %s does not:\n%s" % (program, what,
                                                       diff.stdout))

    if opts.check:
        sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
        spec = importlib.util.spec_from_file_location("check", opts.check)
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        try:
            module.check(opts.work)
        except AssertionError as error:
            sys.exit("%s: the waveform is wrong: %s" % (opts.check, error))


if __name__ == "__main__":
    main()
