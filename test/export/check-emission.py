#!/usr/bin/env python3
"""Emits every positive input of the lit suite as SystemC C++ and checks it.

Every `.mlir` file under the test tree whose RUN lines do not use
`-verify-diagnostics` and that is no expected failure (`XFAIL`, or a RUN line
that expects a tool to fail with `not`) is a positive input; a file run with
`-split-input-file` is split at its `// -----` lines. For every input,
`systemc-translate --export-systemc` must either

  * succeed, and the header it writes must compile on its own with
    `c++ -std=c++17 -fsyntax-only -Wall -Wextra -Werror` against SystemC
    (included from a file of its own), or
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

Usage: check-emission.py --translate BIN --cxx BIN --systemc-include DIR
                         --tests DIR --work DIR [--jobs N]
"""

import argparse
import base64
import concurrent.futures
import hashlib
import os
import re
import shutil
import signal
import subprocess
import sys
import time

# (path relative to the test tree, chunk index or None for every chunk of
# the file) -> (prelude that defines the names, reason). Empty while every
# positive input either defines what it uses or is rejected before.
UNDEFINED_NAMES = {}

SPLIT_MARKER = re.compile(r"^// -----\s*$", re.MULTILINE)
RUN_LINE = re.compile(r"^\s*//\s*RUN:(.*)$", re.MULTILINE)
# The emitter's diagnostics quote an operation ('systemc.foo'), or name a
# type: "type 'i4' ..." or a quoted dialect type ('!systemc.int_base').
NAMES_OP_OR_TYPE = re.compile(
    r"error: .*('[a-z_][\w$]*\.[\w$.]+'|\btype\b|'![a-z_]+\.)")
CRASH_TEXT = ("Assertion", "PLEASE submit a bug report", "Stack dump",
              "LLVM ERROR", "UNREACHABLE", "AddressSanitizer",
              "runtime error:")
# Bounds in seconds on each subprocess, far above what each takes (the
# emitter a few milliseconds per input, g++ a fraction of a second per
# header, a few seconds for the precompiled header), so that a hang fails
# the check instead of stalling it.
TRANSLATE_TIMEOUT = 30
COMPILE_TIMEOUT = 60
PCH_TIMEOUT = 120


def run(cmd, timeout, **kwargs):
    """Runs `cmd` with its output captured as text; None when it was still
    running after `timeout` seconds. It runs in a process group of its own,
    which is killed then, so that no compiler process (g++ starts cc1plus)
    stays behind."""
    with subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          text=True, start_new_session=True, **kwargs) as proc:
        try:
            stdout, stderr = proc.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, signal.SIGKILL)
            proc.communicate()
            return None
    return subprocess.CompletedProcess(cmd, proc.returncode, stdout, stderr)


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
            run = " ".join(RUN_LINE.findall(text))
            if "-verify-diagnostics" in run or re.search(r"//\s*XFAIL:", text):
                continue
            if re.search(r"(^|[|&;]\s*)not\s", run.strip()):
                continue
            rel = os.path.relpath(path, test_root)
            chunks = (SPLIT_MARKER.split(text)
                      if "split-input-file" in run else [text])
            for index, chunk in enumerate(chunks):
                yield rel, index, chunk


def build_pch(cxx, systemc_include, work):
    """Precompiles <systemc> once into work/pch: a wrapper header named
    `systemc` that includes the real one, and its `.gch` next to it. With
    `-I work/pch` first, g++ takes the `.gch` for the header's own
    `#include <systemc>`; should it not fit, g++ reads the wrapper and so the
    real header, which is slower but as correct."""
    pch_dir = os.path.join(work, "pch")
    wrapper = os.path.join(pch_dir, "systemc")
    gch = wrapper + ".gch"
    real = os.path.join(systemc_include, "systemc")
    if not os.path.exists(real):
        sys.exit(f"error: no SystemC header {real}; install libsystemc-dev")
    if os.path.exists(gch) and os.path.getmtime(gch) >= os.path.getmtime(real):
        return pch_dir
    os.makedirs(pch_dir, exist_ok=True)
    with open(wrapper, "w", encoding="utf-8") as f:
        f.write("#ifndef CHECK_EMISSION_SYSTEMC\n"
                "#define CHECK_EMISSION_SYSTEMC\n"
                f'#include "{real}"\n'
                "#endif\n")
    result = run([cxx, "-std=c++17", "-x", "c++-header", wrapper,
                  "-o", gch + ".tmp"], PCH_TIMEOUT)
    if result is None:
        sys.exit(f"error: precompiling <systemc> was still running after "
                 f"{PCH_TIMEOUT} s")
    if result.returncode != 0:
        sys.exit(f"error: precompiling <systemc> failed:\n{result.stderr}")
    os.replace(gch + ".tmp", gch)
    return pch_dir


HW_MODULE = re.compile(r"hw\.module\.extern\s+(?:\w+\s+)?@(\w+)\s*\((.*?)\)",
                       re.S)
HW_PORT = re.compile(r'\s*(in|out)\s+("(?:[^"\\]|\\.)*"|[\w$.]+)\s*:(.*)', re.S)


def hw_ports(text):
    """(direction, name, width) of each port in a hw.module.extern's list;
    the width is that of the integer, of any signedness, under any type
    aliases."""
    parts, depth, start = [], 0, 0
    for i, c in enumerate(text):
        depth += c == "<"
        depth -= c == ">"
        if c == "," and depth == 0:
            parts.append(text[start:i])
            start = i + 1
    parts.append(text[start:])
    for part in parts:
        match = HW_PORT.match(part)
        widths = (re.findall(r"\b[su]?i(\d+)\b", match.group(3))
                  if match else [])
        if widths:
            yield match.group(1), match.group(2), int(widths[-1])


# The words for which Verilator 5.006 prefixes a port member with `__SYM__`.
VERILATOR_RESERVED = set("""
abort alignas alignof and and_eq asm auto bitand bitor bool break case catch
cdecl char char16_t char32_t class compl concept const const_cast constexpr
continue decltype default delete do double dynamic_cast else enum explicit
export extern false far float for friend goto if import inline int long module
mutable namespace near new noexcept not not_eq nullptr operator or or_eq
override pascal private protected public register requires restrict return
short signed sizeof static static_assert static_cast struct switch template
this thread_local throw true try typedef typeid typename uint16_t uint32_t
uint8_t union unsigned using virtual void volatile wchar_t while xor
xor_eq""".split())


def verilator_member_name(port):
    """The member name Verilator 5 gives a port."""
    name = verilator_escaped_name(port)
    if name in VERILATOR_RESERVED:
        return "__SYM__" + name
    if len(name) >= 128:
        digest = base64.b64encode(hashlib.sha256(name.encode()).digest())
        hashed = digest.decode()[:40].replace("+", "A").replace("/", "B")
        return name[:32] + "__Vhsh" + hashed
    return name


def verilator_escaped_name(port):
    """A port name with what cannot stand in a C++ identifier escaped, as
    Verilator 5 escapes it."""
    out = []
    i = 0
    while i < len(port):
        c = port[i]
        if c.isascii() and (c.isalpha() or (i > 0 and c.isdigit())):
            out.append(c)
        elif c == "_":
            out.append(c)
            if i + 1 < len(port) and port[i + 1] == "_":
                out.append("__05F")
                i += 1
        else:
            out.append("__0%02x" % ord(c))
        i += 1
    return "".join(out)


VLWIDE_STAND_IN = """#ifndef CHECK_EMISSION_VLWIDE
#define CHECK_EMISSION_VLWIDE
#include <cstddef>
template <std::size_t W> struct VlWide {
  uint32_t m_storage[W];
  operator uint32_t *() { return m_storage; }
  operator const uint32_t *() const { return m_storage; }
};
#endif
"""


def write_model_stand_ins(chunk, header, directory):
    """Writes VM.h for every model the header includes; returns whether it
    includes any."""
    with open(header, encoding="utf-8") as f:
        included = set(re.findall(r'#include "V(\w+)\.h"', f.read()))
    if not included:
        return False
    os.makedirs(directory, exist_ok=True)
    for name, ports in HW_MODULE.findall(chunk):
        if name not in included:
            continue
        members = []
        for _, port, width in hw_ports(ports):
            port = port.strip('"')
            ctype = ("uint8_t" if width <= 8 else "uint16_t" if width <= 16
                     else "uint32_t" if width <= 32 else "uint64_t"
                     if width <= 64 else f"VlWide<{(width + 31) // 32}>")
            members.append(f"  {ctype} {verilator_member_name(port)}{{}};\n")
        with open(os.path.join(directory, f"V{name}.h"), "w",
                  encoding="utf-8") as f:
            f.write(f"#pragma once\n#include <cstdint>\n{VLWIDE_STAND_IN}"
                    f"class V{name} {{\npublic:\n"
                    f"  explicit V{name}(const char * = \"TOP\") {{}}\n"
                    + "".join(members) +
                    "  void eval() {}\n  void final() {}\n};\n")
    return True


def first_error(stderr):
    for line in stderr.splitlines():
        if "error:" in line:
            return line.split("error:", 1)[1].strip()
    return ""


def crashed(result):
    return result.returncode < 0 or any(t in result.stderr for t in CRASH_TEXT)


def check(args, pch_dir, rel, index, chunk):
    """Returns (failure message or None, what happened)."""
    where = f"{rel}" + (f" (chunk {index})" if index else "")
    stem = re.sub(r"[^\w]", "_", rel) + f"_{index}"
    source = os.path.join(args.work, stem + ".mlir")
    header = os.path.join(args.work, stem + ".h")
    with open(source, "w", encoding="utf-8") as f:
        f.write(chunk)
    if os.path.exists(header):
        os.remove(header)
    result = run([args.translate, "--export-systemc", source, "-o", header],
                 TRANSLATE_TIMEOUT)
    if result is None:
        return (f"{where}: the emitter was still running after "
                f"{TRANSLATE_TIMEOUT} s", "timed out")
    if crashed(result):
        how = (f"signal {signal.Signals(-result.returncode).name}"
               if result.returncode < 0 else f"status {result.returncode}")
        return (f"{where}: the emitter crashed ({how}):\n{result.stderr}",
                "crashed")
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
    # The header is included from a file of its own, as a user includes it.
    compiled = os.path.join(args.work, stem + ".cpp")
    with open(compiled, "w", encoding="utf-8") as f:
        if prelude:
            # The prelude may use SystemC's types and <cstdint>.
            f.write(f"#include <systemc>\n{prelude}\n")
        f.write(f'#include "{stem}.h"\n')
    models = os.path.join(args.work, stem + ".models")
    include_models = (["-I", models]
                      if write_model_stand_ins(chunk, header, models) else [])
    result = run(
        [args.cxx, "-std=c++17", "-fsyntax-only", "-Winvalid-pch",
         "-Wall", "-Wextra", "-Werror", "-I", pch_dir] + include_models +
        ["-x", "c++", compiled],
        COMPILE_TIMEOUT, cwd=args.work)
    if result is None:
        return (f"{where}: compiling the emitted header {header} was still "
                f"running after {COMPILE_TIMEOUT} s", "timed out")
    if result.returncode != 0:
        errors = "\n".join(line for line in result.stderr.splitlines()
                           if "#pragma once in main file" not in line)
        return (f"{where}: the emitted header {header} does not compile:\n"
                f"{errors}", "emitted, does not compile")
    return None, "emitted, compiles" + (" after its prelude" if prelude else "")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--translate", required=True)
    parser.add_argument("--cxx", required=True)
    parser.add_argument("--systemc-include", required=True)
    parser.add_argument("--tests", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    parser.add_argument("-v", "--verbose", action="store_true",
                        help="say what happened to every input")
    args = parser.parse_args()

    start = time.monotonic()
    # The precompiled header stays from one run to the next; the inputs and
    # headers of the last run are replaced.
    pch_dir = build_pch(args.cxx, args.systemc_include, args.work)
    args.work = os.path.join(args.work, "inputs")
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    pch_time = time.monotonic() - start

    inputs = list(positive_inputs(args.tests))
    listed = {key for rel, index, _ in inputs for key in
              ((rel, index), (rel, None))}
    failures = [f"UNDEFINED_NAMES lists {key}, which is no positive input"
                for key in UNDEFINED_NAMES if key not in listed]
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        results = list(pool.map(lambda i: check(args, pch_dir, *i), inputs))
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
