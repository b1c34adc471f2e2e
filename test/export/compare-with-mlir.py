#!/usr/bin/env python3
"""Runs the project's EmitC inputs through MLIR's C++ emitter and ours.

Every case under `--cases` (a `.mlir` file of EmitC and func operations at
file scope, written for this check) that `mlir-translate --mlir-to-cpp`
accepts, as it stands or with `--declare-variables-at-top` (the only form
MLIR has for a function of several blocks), is checked in two forms:

  * as written: its functions stand at file scope, where
    `systemc-translate` hands them to MLIR's emitter;
  * in bodies: every function that nothing calls and that has one block and
    at most one result becomes a `systemc.cpp.func`, whose body our own
    rules write (`emitc.return` becomes `systemc.cpp.return`).

For each form `systemc-translate --export-systemc` must accept the case, and
its header must compile wherever MLIR's output compiles, without warnings
(`-Wall -Wextra`) wherever MLIR's has none; with `--clangxx`, the same holds
for clang++ (its warnings against those it gives MLIR's output). A case may
say how to run it:

  // DEFINE: C++ at file scope of the test program, after the header
  // DRIVER: C++ statements of the program's main function; print(x)
  //         writes a number on a line
  // EXPECT: a line the program must print
  // REFUSED: FORM: text of the error with which systemc-translate refuses
  //          the case in FORM (file-scope or bodies)

The program is built from MLIR's output and from each of ours; each of ours
must print what EXPECT lines say where there are any (and build, even where
MLIR's does not), and otherwise, where MLIR's builds, what it prints. A
form that ours refuses must be one where MLIR's output is at fault: it does
not compile, or it prints other than what EXPECT lines say.
MLIR's output gets the standard headers its code needs; ours is the header
as written, which includes <systemc>.

Every program this script starts is stopped after a bound on its time, so
that a hang fails the check rather than stalls it.

Usage: compare-with-mlir.py --translate BIN --mlir-translate BIN --cxx BIN
           [--clangxx BIN] --systemc-include DIR --systemc-library FILE
           --cases DIR --work DIR [--jobs N] [-v]
"""

import argparse
import concurrent.futures
import os
import re
import shutil
import signal
import subprocess
import sys
import time

# Bounds in seconds, far above what each step takes (the emitters a few
# milliseconds, g++ a few seconds for a program that includes <systemc>).
TRANSLATE_TIMEOUT = 30
COMPILE_TIMEOUT = 120
RUN_TIMEOUT = 30

# What MLIR's output leaves to the file that includes it.
MLIR_PRELUDE = """#include <cstddef>
#include <cstdint>
#include <sys/types.h>
#include <tuple>
"""

PRINT_HELPER = """#include <cstdio>
#include <type_traits>
template <typename T> void print(T value) {
  if constexpr (std::is_floating_point_v<T>)
    std::printf("%.17g\\n", static_cast<double>(value));
  else if constexpr (std::is_signed_v<T>)
    std::printf("%lld\\n", static_cast<long long>(value));
  else
    std::printf("%llu\\n", static_cast<unsigned long long>(value));
}
"""

DIRECTIVE = re.compile(r"^// (DEFINE|DRIVER|EXPECT|REFUSED): ?(.*)$",
                       re.MULTILINE)
FUNCTION = re.compile(r"^(emitc\.func|func\.func)\s+(?:private\s+)?@(\w+)\(")
CALLEE = re.compile(r"\b(?:emitc\.call|func\.call|emitc\.declare_func)\s+@(\w+)")


def run(cmd, timeout, **kwargs):
    """Runs `cmd` with its output captured as text; None when it was still
    running after `timeout` seconds. It runs in a process group of its own,
    which is killed then, so that nothing it started stays behind."""
    with subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          text=True, start_new_session=True,
                          **kwargs) as proc:
        try:
            stdout, stderr = proc.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, signal.SIGKILL)
            proc.communicate()
            return None
    return subprocess.CompletedProcess(cmd, proc.returncode, stdout, stderr)


class StepFailed(Exception):
    pass


def step(cmd, timeout, what, **kwargs):
    """Runs one step; raises StepFailed when it hangs or crashes."""
    result = run(cmd, timeout, **kwargs)
    if result is None:
        raise StepFailed(f"{what} was still running after {timeout} s")
    if result.returncode < 0:
        raise StepFailed(f"{what} died of signal "
                         f"{signal.Signals(-result.returncode).name}:\n"
                         f"{result.stderr}")
    return result


def in_bodies(text):
    """The case with the body of every function that nothing calls, of one
    block and at most one result, in a systemc.cpp.func; None when no
    function moves."""
    called = set(CALLEE.findall(text))
    lines = text.split("\n")
    out, moved, i = [], False, 0
    while i < len(lines):
        line = lines[i]
        match = FUNCTION.match(line)
        if not match or not line.rstrip().endswith("{"):
            out.append(line)
            i += 1
            continue
        end = lines.index("}", i)
        body = lines[i + 1:end]
        results = line.split("->")[1] if "->" in line else ""
        if (match.group(2) in called or any(b.lstrip().startswith("^")
                                            for b in body)
                or "," in results):
            out.extend(lines[i:end + 1])
            i = end + 1
            continue
        head = re.sub(r"\s+attributes\s+\{[^}]*\}", "", line)
        head = re.sub(r"^(emitc\.func|func\.func)\s+(?:private\s+)?",
                      "systemc.cpp.func ", head)
        out.append(head)
        for b in body:
            b = re.sub(r"\b(emitc\.return|func\.return)\b", "systemc.cpp.return",
                       b)
            out.append(re.sub(r"^(\s*)return\b", r"\1systemc.cpp.return", b))
        out.append("}")
        moved = True
        i = end + 1
    return "\n".join(out) if moved else None


def build_pch(args):
    """Precompiles <systemc> once: a wrapper header named `systemc` that
    includes the real one, with its `.gch` beside it; `-I` the wrapper's
    directory makes g++ take it for `#include <systemc>`."""
    pch_dir = os.path.join(args.work, "pch")
    wrapper = os.path.join(pch_dir, "systemc")
    gch = wrapper + ".gch"
    real = os.path.join(args.systemc_include, "systemc")
    if not os.path.exists(real):
        sys.exit(f"error: no SystemC header {real}; install libsystemc-dev")
    if os.path.exists(gch) and os.path.getmtime(gch) >= os.path.getmtime(real):
        return pch_dir
    os.makedirs(pch_dir, exist_ok=True)
    with open(wrapper, "w", encoding="utf-8") as f:
        f.write("#ifndef COMPARE_WITH_MLIR_SYSTEMC\n"
                "#define COMPARE_WITH_MLIR_SYSTEMC\n"
                f'#include "{real}"\n'
                "#endif\n")
    try:
        result = step([args.cxx, "-std=c++17", "-x", "c++-header", wrapper,
                       "-o", gch + ".tmp"], COMPILE_TIMEOUT,
                      "precompiling <systemc>")
    except StepFailed as e:
        sys.exit(f"error: {e}")
    if result.returncode != 0:
        sys.exit(f"error: precompiling <systemc> failed:\n{result.stderr}")
    os.replace(gch + ".tmp", gch)
    return pch_dir


def first_lines(text, count=15):
    lines = text.splitlines()
    return "\n".join(lines[:count]) + ("\n..." if len(lines) > count else "")


class Case:
    def __init__(self, args, pch_dir, name, text):
        self.args, self.pch_dir, self.name, self.text = (args, pch_dir, name,
                                                         text)
        self.directives = DIRECTIVE.findall(text)
        self.defines = "\n".join(t for k, t in self.directives if k == "DEFINE")
        self.driver = "\n  ".join(t for k, t in self.directives
                                  if k == "DRIVER")
        self.expected = [t for k, t in self.directives if k == "EXPECT"]
        self.refused = dict(t.split(": ", 1) for k, t in self.directives
                            if k == "REFUSED")
        self.dir = os.path.join(args.work, "cases", name)
        os.makedirs(self.dir)
        self.outcomes = []
        self.mlir_warns = False
        self.mlir_clang_warns = False

    def path(self, name):
        return os.path.join(self.dir, name)

    def build(self, source, executable, systemc):
        """Compiles `source` (to a program when the case has a driver, for
        its syntax otherwise); returns the compiler's result."""
        cmd = [self.args.cxx, "-std=c++17", "-Wall", "-Wextra",
               "-Winvalid-pch"]
        if systemc:
            cmd += ["-I", self.pch_dir, "-I", self.args.systemc_include]
        if self.driver:
            cmd += [source, "-o", executable]
            if systemc:
                cmd += [self.args.systemc_library, "-pthread"]
        else:
            cmd += ["-fsyntax-only", source]
        return step(cmd, COMPILE_TIMEOUT, f"compiling {source}", cwd=self.dir)

    def check_syntax(self, source, systemc):
        """Compiles `source` for its syntax alone with clang++; returns its
        result."""
        cmd = [self.args.clangxx, "-std=c++17", "-fsyntax-only", "-Wall",
               "-Wextra"]
        if systemc:
            cmd += ["-I", self.args.systemc_include]
        return step(cmd + [source], COMPILE_TIMEOUT,
                    f"compiling {source} with clang++", cwd=self.dir)

    def program(self, header, main):
        return (f"{header}\n{PRINT_HELPER}\n{self.defines}\n"
                f"int {main} {{\n  {self.driver}\n  return 0;\n}}\n")

    def execute(self, executable):
        env = dict(os.environ, SYSTEMC_DISABLE_COPYRIGHT_MESSAGE="1")
        result = step([executable], RUN_TIMEOUT, f"running {executable}",
                      env=env, cwd=self.dir)
        if result.returncode != 0:
            raise StepFailed(f"{executable} exited with status "
                             f"{result.returncode}:\n{result.stderr}")
        return result.stdout

    def mlir(self):
        """MLIR's output, and the program's output built from it (None when
        it does not build); None for both when MLIR refuses the case."""
        source = self.path("case.mlir")
        with open(source, "w", encoding="utf-8") as f:
            f.write(self.text)
        for extra in ([], ["--declare-variables-at-top"]):
            result = step([self.args.mlir_translate, "--mlir-to-cpp", source]
                          + extra, TRANSLATE_TIMEOUT, "mlir-translate")
            if result.returncode == 0:
                break
        else:
            return None, None
        program = self.path("mlir.cpp")
        with open(program, "w", encoding="utf-8") as f:
            f.write(self.program(MLIR_PRELUDE + result.stdout, "main()"))
        built = self.build(program, self.path("mlir"), systemc=False)
        if built.returncode != 0:
            self.outcomes.append("MLIR's output does not compile")
            return result.stdout, None
        self.mlir_warns = "warning:" in built.stderr
        if self.args.clangxx:
            self.mlir_clang_warns = "warning:" in self.check_syntax(
                program, systemc=False).stderr
        return result.stdout, (self.execute(self.path("mlir"))
                               if self.driver else "")

    def ours(self, form, text, mlir_output):
        source = self.path(f"{form}.mlir")
        header = self.path(f"{form}.h")
        with open(source, "w", encoding="utf-8") as f:
            f.write(text)
        result = step([self.args.translate, "--export-systemc", source, "-o",
                       header], TRANSLATE_TIMEOUT, "systemc-translate")
        if form in self.refused:
            return self.check_refusal(form, result, mlir_output)
        if result.returncode != 0:
            return (f"{self.name} ({form}): MLIR's emitter accepts it, "
                    f"systemc-translate does not:\n{result.stderr}")
        program = self.path(f"{form}.cpp")
        with open(program, "w", encoding="utf-8") as f:
            f.write(self.program(f'#include "{form}.h"',
                                 "sc_main(int, char **)"))
        built = self.build(program, self.path(form), systemc=True)
        must_build = mlir_output is not None or self.expected
        if built.returncode != 0:
            if not must_build:
                self.outcomes.append(f"{form}: neither compiles")
                return None
            return (f"{self.name} ({form}): {header} does not compile, "
                    f"where MLIR's output does:\n{first_lines(built.stderr)}")
        if "warning:" in built.stderr and mlir_output is not None and \
                not self.mlir_warns:
            return (f"{self.name} ({form}): {header} compiles with warnings, "
                    f"where MLIR's output compiles without:\n"
                    f"{first_lines(built.stderr)}")
        if self.args.clangxx and mlir_output is not None:
            checked = self.check_syntax(program, systemc=True)
            if checked.returncode != 0 or ("warning:" in checked.stderr and
                                           not self.mlir_clang_warns):
                return (f"{self.name} ({form}): {header} does not compile "
                        f"without warnings with clang++, where MLIR's output "
                        f"does:\n{first_lines(checked.stderr)}")
        if not self.driver:
            self.outcomes.append(f"{form}: compiles")
            return None
        output = self.execute(self.path(form))
        # What EXPECT says is the measure where it is given: MLIR's output
        # may be the one at fault.
        if self.expected:
            if output.splitlines() != self.expected:
                return (f"{self.name} ({form}): prints\n{output}where EXPECT "
                        f"says\n" + "\n".join(self.expected))
            self.outcomes.append(f"{form}: runs as expected")
            return None
        if mlir_output is not None and output != mlir_output:
            return (f"{self.name} ({form}): prints\n{output}where MLIR's "
                    f"output prints\n{mlir_output}")
        self.outcomes.append(f"{form}: runs as MLIR's")
        return None

    def check_refusal(self, form, result, mlir_output):
        """A refusal must say what REFUSED says, where MLIR's output is at
        fault."""
        if result.returncode == 0:
            return (f"{self.name} ({form}): systemc-translate accepts what "
                    f"REFUSED says it refuses")
        if self.refused[form] not in result.stderr:
            return (f"{self.name} ({form}): systemc-translate refuses it "
                    f"otherwise than REFUSED says:\n{result.stderr}")
        if mlir_output is not None and (
                not self.expected or mlir_output.splitlines() == self.expected):
            return (f"{self.name} ({form}): refused, where MLIR's output "
                    f"compiles and prints what is expected")
        self.outcomes.append(f"{form}: refused where MLIR's output is wrong")
        return None

    def check(self):
        """Returns the failures of the case (none when MLIR refuses it)."""
        try:
            text, mlir_output = self.mlir()
            if text is None:
                self.outcomes.append("MLIR's emitter refuses it: skipped")
                return []
            failures = []
            forms = [("file-scope", self.text)]
            bodies = in_bodies(self.text)
            if bodies is not None:
                forms.append(("bodies", bodies))
            for form, source in forms:
                failure = self.ours(form, source, mlir_output)
                if failure:
                    failures.append(failure)
            return failures
        except StepFailed as e:
            return [f"{self.name}: {e}"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    for option in ("--translate", "--mlir-translate", "--cxx",
                   "--systemc-include", "--systemc-library", "--cases",
                   "--work"):
        parser.add_argument(option, required=True)
    parser.add_argument("--clangxx", help="check the headers with this "
                                          "clang++ too")
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    parser.add_argument("-v", "--verbose", action="store_true",
                        help="say what happened to every case")
    args = parser.parse_args()

    start = time.monotonic()
    os.makedirs(args.work, exist_ok=True)
    pch_dir = build_pch(args)
    shutil.rmtree(os.path.join(args.work, "cases"), ignore_errors=True)

    cases = []
    for name in sorted(os.listdir(args.cases)):
        if name.endswith(".mlir"):
            with open(os.path.join(args.cases, name), encoding="utf-8") as f:
                cases.append(Case(args, pch_dir, name[:-len(".mlir")],
                                  f.read()))
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        results = list(pool.map(Case.check, cases))

    failures = [f for r in results for f in r]
    for case in cases:
        if args.verbose:
            print(f"{case.name}: " + "; ".join(case.outcomes))
    for failure in failures:
        print(f"FAIL: {failure}\n")
    accepted = sum(1 for c in cases
                   if "MLIR's emitter refuses it: skipped" not in c.outcomes)
    print(f"{len(cases)} cases, {accepted} that MLIR's emitter accepts, "
          f"{len(failures)} failures; {time.monotonic() - start:.1f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
