#!/usr/bin/env python3
"""Emits random valid models as SystemC C++ and compiles what comes out.

For every seed, generate-models.py writes a model; `systemc-opt` must accept
it (the generator writes valid IR only), and `systemc-translate
--export-systemc` must either write a header that compiles on its own with
`g++ -std=c++17 -fsyntax-only -Wall -Wextra -Werror` against SystemC (and the
headers of the Verilator models it includes), and with clang++ too given
`--clangxx`, or fail with errors that each say where in the model they are.
Anything else is a finding:

  invalid-ir         the generator wrote IR that does not verify
  crash              the emitter crashed, or took longer than the time limit
  unlocated-error    the emitter failed with an error that says not where
  wrote-on-failure   the emitter failed but left a header
  does-not-compile   g++ (or clang++) rejects the header
  warning            g++ (or clang++) warns about the header
  no-model           Verilator rejects a hardware module of the model
  wrong-result       (with --run) a function of the model whose result the
                     generator knows returns another, or the program that
                     calls them does not build or run

Each finding is written to the findings directory, one directory per seed,
with the model, the header, what the tools said and how to reproduce it; the
script exits non-zero when there is any. Errors at a location (the emitter
saying that something has no C++ form) are counted, not findings.

With --run, the functions whose results the generator computed itself
(the model says what it expects in `// expect` comments) are called from a
program built against the header and the SystemC library, and must return
those results.

Seeds are a list of ranges (`--seeds 0-39,100`), or as many random seeds as
fit in a time budget (`--seconds 600`). `--without` leaves pieces of the
generator out (generate-models.py --list-pieces lists them). With
`--verilator` the models' headers are Verilator's own, made by verilating a
module with the hardware module's ports; without it, stand-ins that declare
the model's class (as check-emission.py writes them).

Usage: check-generated.py --translate BIN --opt BIN --cxx BIN
                          [--clangxx BIN] --systemc-include DIR --work DIR
                          [--seeds RANGES | --seconds S] [--without PIECES]
                          [--with PIECES]
                          [--verilator BIN] [--run] [--findings DIR]
                          [--jobs N] [-v]
"""

import argparse
import collections
import concurrent.futures
import importlib.util
import os
import random
import re
import shutil
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import emitted_headers as eh  # noqa: E402


def load_generator():
    spec = importlib.util.spec_from_file_location(
        "generate_models", os.path.join(HERE, "generate-models.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


GENERATOR = load_generator()


def parse_seeds(text):
    seeds = []
    for part in text.split(","):
        if "-" in part:
            first, last = part.split("-")
            seeds += range(int(first), int(last) + 1)
        elif part:
            seeds.append(int(part))
    return seeds


class Outcome:
    def __init__(self, seed):
        self.seed = seed
        self.kind = None  # the finding's kind, None for none
        self.signature = ""  # what tells one finding from another
        self.complaints = set()  # g++'s, each a warning's flag or an error
        self.emitted = False
        self.rejected = ""  # the first error of a located rejection
        self.details = {}  # file name -> text, for the findings directory


def signature_of(diagnostics):
    """The kinds of g++'s complaints, and the first error's text with the
    names in quotes taken out."""
    kinds = sorted({kind for kind, _ in diagnostics})
    first = next((text for kind, text in diagnostics if kind == "error"), "")
    first = re.sub(r"[‘'][^’']*[’']", "'…'", first)
    return ", ".join(kinds) + (f": {first}" if first else "")


EXPECT = re.compile(r"^// expect @(\w+)\((.*)\) = (\w+) (-?\d+)$", re.M)
C_TYPES = {"i1": "bool", "i8": "int8_t", "i16": "int16_t", "i32": "int32_t",
           "i64": "int64_t", "ui8": "uint8_t", "ui16": "uint16_t",
           "ui32": "uint32_t", "ui64": "uint64_t"}


def cpp_value(t, value):
    """A C++ expression of IR type `t` with `value`."""
    if t == "i1":
        return "true" if value else "false"
    text = f"{value}ULL" if value >= 0 else \
        f"({value + 1}LL - 1)"
    return f"static_cast<{C_TYPES[t]}>({text})"


def testbench(text, header):
    """A program that calls the functions the model says what they return
    of, and prints every result that is not that; None without any."""
    checks = []
    for name, arguments, t, value in EXPECT.findall(text):
        args = [a.split() for a in arguments.split(", ") if a]
        call = f"{name}({', '.join(cpp_value(ty, int(v)) for ty, v in args)})"
        shown = f"{name}({', '.join(v for _, v in args)})"
        checks.append(f'  check("{shown}", {call}, {cpp_value(t, int(value))});')
    if not checks:
        return None
    return (f'#include "{os.path.basename(header)}"\n'
            "#include <iostream>\n\n"
            "static int wrong = 0;\n"
            "template <typename T> void check(const char *call, T got, "
            "T want) {\n"
            "  if (got == want)\n    return;\n"
            "  std::cout << call << \" = \" << +got << \", not \" << +want "
            "<< \"\\n\";\n"
            "  ++wrong;\n}\n\n"
            "int sc_main(int, char **) {\n" + "\n".join(checks) +
            "\n  return wrong != 0;\n}\n")


def run_expectations(args, compiler, text, header, out):
    """Builds and runs the program that checks what the model's functions
    return; a finding's text, or None."""
    source = testbench(text, header)
    if source is None:
        return None
    stem = os.path.splitext(header)[0] + "-run"
    with open(stem + ".cpp", "w", encoding="utf-8") as f:
        f.write(source)
    out.details["run.cpp"] = source
    built = eh.run([args.cxx, "-std=c++17"] + compiler.flags(text, header) +
                   ["-I", os.path.dirname(header), stem + ".cpp", "-o", stem,
                    "-lsystemc", "-pthread"], timeout=300)
    if built.returncode != 0:
        out.details["run-build.txt"] = built.stderr
        return "the program does not build: " + eh.first_error(built.stderr)
    ran = eh.run([stem], timeout=60)
    out.details["run-output.txt"] = ran.stdout + ran.stderr
    if ran.returncode != 0:
        first = ran.stdout.splitlines()[0] if ran.stdout.strip() else \
            eh.how_it_ended(ran)
        return re.sub(r"-?\d+", "N", first)
    return None


def check(args, compiler, seed):
    out = Outcome(seed)
    stem = os.path.join(args.work, f"seed-{seed}")
    model = stem + ".mlir"
    header = stem + ".h"
    text = GENERATOR.generate(seed, args.without, args.with_)
    with open(model, "w", encoding="utf-8") as f:
        f.write(text)
    out.details["model.mlir"] = text
    for path in (header,):
        if os.path.exists(path):
            os.remove(path)

    def finding(kind, signature, **details):
        out.kind = kind
        out.signature = signature
        out.details.update(details)
        return out

    verified = eh.run([args.opt, model, "-o", os.devnull])
    if verified.returncode != 0:
        return finding("invalid-ir", eh.first_error(verified.stderr),
                       **{"systemc-opt.txt": verified.stderr})

    emitted = eh.run([args.translate, "--export-systemc", model, "-o",
                      header])
    out.details["systemc-translate.txt"] = emitted.stderr
    if eh.crashed(emitted) or emitted.timed_out:
        return finding("crash", eh.how_it_ended(emitted))
    if emitted.returncode != 0:
        unlocated = eh.unlocated_errors(emitted.stderr, model)
        if unlocated:
            return finding("unlocated-error", unlocated[0])
        if os.path.exists(header):
            return finding("wrote-on-failure", eh.first_error(emitted.stderr))
        out.rejected = eh.first_error(emitted.stderr)
        return out
    out.emitted = True
    with open(header, encoding="utf-8", errors="replace") as f:
        out.details["model.h"] = f.read()

    try:
        compiled, command = compiler.compile(text, header, warnings=True)
    except RuntimeError as e:
        return finding("no-model", str(e).splitlines()[-1],
                       **{"verilator.txt": str(e)})
    out.details["compile-command.txt"] = " ".join(command) + "\n"
    if compiled.returncode != 0 or compiled.timed_out:
        found = eh.diagnostics(compiled.stderr)
        out.complaints = {kind if kind != "error" else
                          re.sub(r"[‘'][^’']*[’']", "'…'", text)
                          for kind, text in found}
        kind = "warning" if found and all(k != "error" for k, _ in found) \
            else "does-not-compile"
        return finding(kind, signature_of(found) or
                       eh.how_it_ended(compiled),
                       **{"compiler.txt": compiled.stderr})
    if args.run:
        wrong = run_expectations(args, compiler, text, header, out)
        if wrong:
            return finding("wrong-result", wrong)
    return out


def write_finding(args, out):
    directory = os.path.join(args.findings, f"seed-{out.seed}")
    shutil.rmtree(directory, ignore_errors=True)
    os.makedirs(directory)
    for name, text in out.details.items():
        with open(os.path.join(directory, name), "w", encoding="utf-8") as f:
            f.write(text)
    without = ",".join(sorted(args.without))
    with_ = ",".join(sorted(args.with_))
    with open(os.path.join(directory, "README"), "w", encoding="utf-8") as f:
        f.write(f"{out.kind}: {out.signature}\n\n"
                f"The model: generate-models.py --seed {out.seed}" +
                (f" --without {without}" if without else "") +
                (f" --with {with_}" if with_ else "") + "\n"
                "Emit it:   systemc-translate --export-systemc model.mlir "
                "-o model.h\n"
                "Compile:   see compile-command.txt\n")
    return directory


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--translate", required=True)
    parser.add_argument("--opt", required=True)
    parser.add_argument("--cxx", required=True)
    parser.add_argument("--clangxx",
                        help="compile each header that g++ takes with this "
                             "clang++ too, with the same warnings")
    parser.add_argument("--systemc-include", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--seeds", default="0-19")
    parser.add_argument("--seconds", type=float,
                        help="random seeds until this many seconds passed")
    parser.add_argument("--without", default="",
                        help="comma-separated pieces of the generator to "
                             "leave out")
    parser.add_argument("--with", dest="with_", default="",
                        help="comma-separated pieces to add that the "
                             "generator leaves out by default")
    parser.add_argument("--verilator",
                        help="verilate the models' hardware modules with "
                             "this Verilator")
    parser.add_argument("--run", action="store_true",
                        help="run the functions whose results the model "
                             "knows")
    parser.add_argument("--findings",
                        help="where findings go (default: WORK/findings)")
    parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1))
    parser.add_argument("-v", "--verbose", action="store_true",
                        help="say what happened to every model")
    args = parser.parse_args()
    args.without = [p for p in args.without.split(",") if p]
    args.with_ = [p for p in args.with_.split(",") if p]
    unknown = [p for p in args.without + args.with_
               if p not in GENERATOR.PIECES]
    if unknown:
        parser.error(f"unknown pieces: {', '.join(unknown)}")
    args.findings = args.findings or os.path.join(args.work, "findings")

    start = time.monotonic()
    os.makedirs(args.work, exist_ok=True)
    compiler = eh.HeaderCompiler(args.cxx, args.systemc_include, args.work,
                                 args.verilator, args.clangxx)
    shutil.rmtree(args.findings, ignore_errors=True)
    models = os.path.join(args.work, "models")
    shutil.rmtree(models, ignore_errors=True)
    os.makedirs(models)
    args.work = models
    pch_time = time.monotonic() - start

    if args.seconds:
        deadline = start + args.seconds
        first = random.SystemRandom().randrange(2 ** 31)
        seeds = (first + i for i in range(2 ** 40))
    else:
        deadline = None
        seeds = iter(parse_seeds(args.seeds))

    outcomes = []
    lock = threading.Lock()

    def next_seed():
        with lock:
            if deadline and time.monotonic() > deadline:
                return None
            return next(seeds, None)

    def worker():
        done = []
        while (seed := next_seed()) is not None:
            done.append(check(args, compiler, seed))
        return done

    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for future in [pool.submit(worker) for _ in range(args.jobs)]:
            outcomes += future.result()
    outcomes.sort(key=lambda o: o.seed)

    findings = collections.defaultdict(list)
    rejections = collections.Counter()
    complaints = collections.Counter()
    for out in outcomes:
        if args.verbose:
            what = (f"{out.kind}: {out.signature}" if out.kind else
                    "emitted, compiles" if out.emitted else
                    f"rejected: {out.rejected}")
            print(f"seed {out.seed}: {what}")
        if out.kind:
            findings[(out.kind, out.signature)].append(out)
            complaints.update(out.complaints or {out.kind})
            write_finding(args, out)
        elif out.rejected:
            rejections[re.sub(r"'[^']*'|\"[^\"]*\"", "'…'", out.rejected)] += 1

    emitted = sum(o.emitted for o in outcomes)
    compiled = sum(o.emitted and not o.kind for o in outcomes)
    print(f"{len(outcomes)} models: {emitted} emitted, {compiled} of them "
          f"compile without warnings; {sum(rejections.values())} rejected "
          f"at a location; {sum(len(v) for v in findings.values())} findings")
    for message, count in rejections.most_common():
        print(f"  rejected {count}x: {message}")
    if complaints:
        print("findings by what g++ (or the check) says, in how many models:")
    for complaint, count in complaints.most_common():
        print(f"  {count}x: {complaint}")
    for (kind, signature), found in sorted(findings.items(),
                                           key=lambda i: -len(i[1])):
        seeds = ", ".join(str(o.seed) for o in found[:8])
        more = f" and {len(found) - 8} more" if len(found) > 8 else ""
        print(f"FINDING {kind} ({len(found)}x, seeds {seeds}{more}): "
              f"{signature}")
    if findings:
        print(f"findings are in {args.findings}")
    print(f"precompiled headers {pch_time:.1f} s, total "
          f"{time.monotonic() - start:.1f} s")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
