#!/usr/bin/env python3
"""Emits every positive input of the lit suite as SystemC C++ and checks it.

Every `.mlir` file under the test tree whose RUN lines do not use
`-verify-diagnostics` and that is no expected failure (`XFAIL`, or a RUN line
that expects a tool to fail with `not`) is a positive input; a file run with
`-split-input-file` is split at its `// -----` lines. For every input,
`systemc-translate --export-systemc` must either

  * succeed, and the header it writes must compile on its own with
    `c++ -std=c++17 -fsyntax-only -Wall -Wextra -Werror` against SystemC
    (included from a file of its own), with g++ and, given `--clangxx`,
    with clang++ too, or
  * fail with a diagnostic that names the operation (`'dialect.op'`) or the
    type (`type ...`) it cannot emit, exit with a non-zero status and leave no
    output file.

A crash (death by a signal, an assertion, LLVM's crash report) is always a
failure.

Names the IR leaves undefined. Some inputs use opaque C++ that they never
define: a type `!emitc.opaque<"Stats">`, the callee of an
`emitc.call_opaque`, the text of an `emitc.literal`. Their headers cannot
compile as they stand, and that is no fault of the emitter. Such an input is
listed in UNDEFINED_NAMES below with the C++ that defines those names (what
the program that includes the header would bring) and the reason; the header
must then compile after `#include <systemc>` and that prelude. An input that
uses such names and is not listed fails, with g++'s errors to show which.
A blanket rule (declaring every opaque name found in the header, say
`struct Stats;`) would not do: an incomplete type fails at `new Stats()` and
`stats->ticks` too, and guessing a complete definition could hide a real
fault; and accepting any error that mentions an opaque name would accept the
errors that follow from it as well, a wrongly emitted statement among them.
A hand-written definition makes the names real, so every other error in the
header still counts.

Models of hardware modules. A header that evaluates the Verilator model of
a `hw.module.extern @M` includes `"VM.h"`, which Verilator writes. The check
writes a stand-in with what Verilator 5 gives the model's class: a
constructor from a name, one public member per port of the C integer
Verilator holds it in (CData, SData, IData, QData: 8, 16, 32 and 64 bits) or,
wider, of 32-bit words (VlWide<W>, which converts to a pointer to its first
word), named as Verilator names it, and `eval()` and `final()`; the emitted
code must compile against it. The co-simulation tests build against the
real thing.

Every tool gets a time limit; one that runs longer fails its input.

With --inputs the inputs are the `.mlir` files of a directory (what the
fuzz targets kept, say) rather than the lit suite's; with --verilator the
models' headers are Verilator's own rather than stand-ins.

Usage: check-emission.py --translate BIN --cxx BIN [--clangxx BIN]
                         --systemc-include DIR
                         (--tests DIR | --inputs DIR) --work DIR [--jobs N]
                         [--verilator BIN]
"""

import argparse
import concurrent.futures
import os
import re
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from emitted_headers import (HeaderCompiler, crashed, first_error,
                             how_it_ended, run)

# (path relative to the test tree, chunk index or None for every chunk of
# the file) -> (prelude that defines the names, reason).
UNDEFINED_NAMES = {
    ("ops/simulation.mlir", None): (
        "class VerilatedVcdC;\n"
        "struct VCore { void trace(VerilatedVcdC *, int, int = 0) {} };",
        "a Verilator model's class, traced through a pointer that the test "
        "declares as a member, as the lowering pass does"),
}

# Inputs that are the rest of a model whose first part is another file
# (relative to the project's root, the test tree's parent), which comes
# before them: (path relative to the test tree) -> (first part, reason).
REST_OF_MODEL = {
    "simulation/pipeline-tb.mlir": (
        "bench/cosim/pipe64.mlir",
        "the testbench of the benchmark's pipeline, which drives the "
        "benchmark's own wrapper"),
}

# (path, chunk index or None) -> (warning flags turned off, reason): inputs
# whose IR itself is what a compiler warns about, whoever writes it, or whose
# file-scope code MLIR's own emitter writes as it does.
WARNED_AS_WRITTEN = {
    ("export/taken-names.mlir", None):
        (["-Wno-infinite-recursion"],
         "@f calls itself on every path, as its IR says (clang++ warns)"),
    ("export/emitc/arrays.mlir", None):
        (["-Wno-missing-braces"],
         "MLIR's emitter writes the initialiser of a global array of two "
         "dimensions flat (clang++ warns)"),
    ("export/decided-comparisons.mlir", None):
        (["-Wno-tautological-bitwise-compare"],
         "a comparison in an emitc.expression that its constants decide "
         "stands, since a call computes its operand (clang++ warns)"),
    ("export/emitc/promotion.mlir", None):
        (["-Wno-parentheses", "-Wno-int-in-bool-context"],
         "MLIR's emitter writes `v1 + v2 >> 1` and a product of bools as "
         "they stand (g++ warns); in bodies ours are checked against them"),
}

SPLIT_MARKER = re.compile(r"^// -----\s*$", re.MULTILINE)
RUN_LINE = re.compile(r"^\s*//\s*RUN:(.*)$", re.MULTILINE)
# The emitter's diagnostics quote an operation ('systemc.foo'), or name a
# type: "type 'i4' ..." or a quoted dialect type ('!systemc.int_base').
NAMES_OP_OR_TYPE = re.compile(
    r"error: .*('[a-z_][\w$]*\.[\w$.]+'|\btype\b|'![a-z_]+\.)")


def positive_inputs(test_root):
    """Yields (relative path, chunk index, text) for every positive input."""
    for directory, subdirs, files in os.walk(test_root):
        subdirs.sort()
        for name in sorted(files):
            if not name.endswith(".mlir"):
                continue
            path = os.path.join(directory, name)
            with open(path, encoding="utf-8") as f:
                text = f.read()
            runs = " ".join(RUN_LINE.findall(text))
            if "-verify-diagnostics" in runs or \
                    re.search(r"//\s*XFAIL:", text):
                continue
            if re.search(r"(^|[|&;]\s*)not\s", runs.strip()):
                continue
            rel = os.path.relpath(path, test_root)
            if rel in REST_OF_MODEL:
                first = os.path.join(test_root, os.pardir,
                                     REST_OF_MODEL[rel][0])
                with open(first, encoding="utf-8") as f:
                    text = f.read() + text
            chunks = (SPLIT_MARKER.split(text)
                      if "split-input-file" in runs else [text])
            for index, chunk in enumerate(chunks):
                yield rel, index, chunk


def inputs_in(directory):
    """Yields (file name, 0, text) for every `.mlir` file in `directory`."""
    for name in sorted(os.listdir(directory)):
        if name.endswith(".mlir"):
            with open(os.path.join(directory, name), encoding="utf-8",
                      errors="replace") as f:
                yield name, 0, f.read()


def check(args, compiler, rel, index, chunk):
    """Returns (failure message or None, what happened)."""
    where = f"{rel}" + (f" (chunk {index})" if index else "")
    stem = re.sub(r"[^\w]", "_", rel) + f"_{index}"
    source = os.path.join(args.work, stem + ".mlir")
    header = os.path.join(args.work, stem + ".h")
    with open(source, "w", encoding="utf-8") as f:
        f.write(chunk)
    if os.path.exists(header):
        os.remove(header)
    result = run([args.translate, "--export-systemc", source, "-o", header])
    if crashed(result) or result.timed_out:
        return (f"{where}: the emitter crashed ({how_it_ended(result)}):\n"
                f"{result.stderr}", "crashed")
    if result.returncode != 0:
        if not NAMES_OP_OR_TYPE.search(result.stderr):
            return (f"{where}: the emitter failed without naming an "
                    f"operation or type:\n{result.stderr}", "rejected")
        if os.path.exists(header):
            return (f"{where}: the emitter failed but wrote {header}",
                    "rejected")
        return None, "rejected: " + first_error(result.stderr)

    prelude, _ = UNDEFINED_NAMES.get((rel, index),
                                     UNDEFINED_NAMES.get((rel, None), ("", "")))
    quiet, _ = WARNED_AS_WRITTEN.get((rel, index),
                                     WARNED_AS_WRITTEN.get((rel, None),
                                                           ([], "")))
    try:
        result, _ = compiler.compile(chunk, header, prelude, warnings=True,
                                     extra=quiet)
    except RuntimeError as e:
        return (f"{where}: Verilator rejects a hardware module: {e}",
                "emitted, no model")
    if result.returncode != 0:
        return (f"{where}: the emitted header {header} does not compile:\n"
                f"{result.stderr}", "emitted, does not compile")
    return None, "emitted, compiles" + (" after its prelude" if prelude else "")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--translate", required=True)
    parser.add_argument("--cxx", required=True)
    parser.add_argument("--clangxx",
                        help="compile each header that g++ takes with this "
                             "clang++ too, with the same warnings")
    parser.add_argument("--systemc-include", required=True)
    source = parser.add_mutually_exclusive_group(required=True)
    source.add_argument("--tests", help="the lit suite's test tree")
    source.add_argument("--inputs",
                        help="a directory of .mlir files to check instead")
    parser.add_argument("--work", required=True)
    parser.add_argument("--verilator",
                        help="verilate the hardware modules with this "
                             "Verilator instead of writing stand-ins")
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    parser.add_argument("-v", "--verbose", action="store_true",
                        help="say what happened to every input")
    args = parser.parse_args()

    start = time.monotonic()
    # The precompiled header stays from one run to the next; the inputs and
    # headers of the last run are replaced.
    compiler = HeaderCompiler(args.cxx, args.systemc_include, args.work,
                              args.verilator, args.clangxx)
    args.work = os.path.join(args.work, "inputs")
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    pch_time = time.monotonic() - start

    if args.inputs:
        inputs = list(inputs_in(args.inputs))
        failures = []
    else:
        inputs = list(positive_inputs(args.tests))
        listed = {key for rel, index, _ in inputs for key in
                  ((rel, index), (rel, None))}
        failures = [f"{table} lists {key}, which is no positive input"
                    for table, keys in (("UNDEFINED_NAMES", UNDEFINED_NAMES),
                                        ("WARNED_AS_WRITTEN",
                                         WARNED_AS_WRITTEN))
                    for key in keys if key not in listed]
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        results = list(pool.map(lambda i: check(args, compiler, *i), inputs))
    for (rel, index, _), (failure, outcome) in zip(inputs, results):
        if args.verbose:
            print(f"{rel}" + (f" (chunk {index})" if index else "") +
                  f": {outcome}")
        if failure:
            failures.append(failure)

    for failure in failures:
        print(f"FAIL: {failure}\n")
    print(f"{len(inputs)} inputs, {len(failures)} failures; precompiled "
          f"header {pch_time:.1f} s, total {time.monotonic() - start:.1f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
