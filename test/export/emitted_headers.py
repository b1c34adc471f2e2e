"""What the checks of emitted headers share: running the emitter and the
compiler with a time limit, a precompiled <systemc>, the headers of the
Verilator models a header includes, and telling a crash or an error without
a location from an error the emitter reports at the operation.

Used by check-emission.py (every positive lit input) and check-generated.py
(generated models).
"""

import base64
import hashlib
import os
import re
import shutil
import signal
import subprocess
import tempfile

# Bounds in seconds on each tool, far above what each takes (the emitter a
# few milliseconds per input, g++ a fraction of a second per header, a few
# seconds for a precompiled header), so that a hang fails its check instead
# of stalling the run.
TIMEOUT = 60
PCH_TIMEOUT = 120

CRASH_TEXT = ("Assertion", "PLEASE submit a bug report", "Stack dump",
              "LLVM ERROR", "UNREACHABLE", "AddressSanitizer",
              "runtime error:")


class Result:
    """What a tool did: its status (None when it was stopped for taking too
    long), standard output and standard error."""

    def __init__(self, returncode, stdout, stderr):
        self.returncode = returncode
        self.stdout = stdout
        self.stderr = stderr

    @property
    def timed_out(self):
        return self.returncode is None


def run(command, timeout=TIMEOUT, cwd=None):
    """Runs `command` with its output captured as text. It runs in a process
    group of its own, killed when it takes longer than `timeout` seconds, so
    that no compiler process (g++ starts cc1plus) stays behind."""
    with subprocess.Popen(command, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, text=True, errors="replace",
                          cwd=cwd, start_new_session=True) as proc:
        try:
            stdout, stderr = proc.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, signal.SIGKILL)
            stdout, stderr = proc.communicate()
            return Result(None, stdout, stderr +
                          f"\n(stopped after {timeout} s)\n")
    return Result(proc.returncode, stdout, stderr)


def crashed(result):
    return (result.returncode is not None and result.returncode < 0) or \
        any(t in result.stderr for t in CRASH_TEXT)


def how_it_ended(result):
    if result.timed_out:
        return "timed out"
    if result.returncode < 0:
        return f"signal {signal.Signals(-result.returncode).name}"
    return f"status {result.returncode}"


def first_error(stderr):
    for line in stderr.splitlines():
        if "error:" in line:
            return line.split("error:", 1)[1].strip()
    return ""


def unlocated_errors(stderr, source):
    """The error lines of the emitter's output that do not say where in
    `source` the error is (`source:line:col: error: ...`)."""
    located = re.compile(re.escape(source) + r":\d+:\d+: error: ")
    return [line for line in stderr.splitlines()
            if "error:" in line and not located.match(line)]


#===------------------------------------------------------------------------===#
# Precompiled headers
#===------------------------------------------------------------------------===#

def build_pch(cxx, systemc_include, directory, verilator_include=None):
    """Precompiles <systemc> into `directory`: a wrapper header named
    `systemc` that includes the real one, and its `.gch` next to it. With
    `-I directory` first, g++ takes the `.gch` for a header's own `#include
    <systemc>`; should it not fit, g++ reads the wrapper and so the real
    header, which is slower but as correct. With `verilator_include`, the
    wrapper also brings what every Verilator model's header includes, after
    the declaration the emitted header makes for them: for headers that
    include models. Returns the directory."""
    wrapper = os.path.join(directory, "systemc")
    gch = wrapper + ".gch"
    real = os.path.join(systemc_include, "systemc")
    if not os.path.exists(real):
        raise SystemExit(f"error: no SystemC header {real}; install "
                         f"libsystemc-dev")
    text = ("#ifndef CHECK_EMISSION_SYSTEMC\n"
            "#define CHECK_EMISSION_SYSTEMC\n"
            f'#include "{real}"\n')
    flags = []
    if verilator_include:
        text += ("using sc_core::sc_time_stamp;\n"
                 '#include "verilated.h"\n')
        flags = verilator_flags(verilator_include)
    text += "#endif\n"
    if os.path.exists(gch) and os.path.getmtime(gch) >= os.path.getmtime(real):
        with open(wrapper, encoding="utf-8") as f:
            if f.read() == text:
                return directory
    os.makedirs(directory, exist_ok=True)
    with open(wrapper, "w", encoding="utf-8") as f:
        f.write(text)
    result = run([cxx, "-std=c++17", "-x", "c++-header"] + flags +
                 [wrapper, "-o", gch + ".tmp"], timeout=PCH_TIMEOUT)
    if result.returncode != 0:
        raise SystemExit(f"error: precompiling <systemc> failed:\n"
                         f"{result.stderr}")
    os.replace(gch + ".tmp", gch)
    return directory


def verilator_flags(include):
    """What finds Verilator's headers; what they warn about is not ours."""
    return ["-isystem", include, "-isystem", os.path.join(include, "vltstd")]


#===------------------------------------------------------------------------===#
# Models of hardware modules
#===------------------------------------------------------------------------===#

HW_MODULE = re.compile(
    r'hw\.module\.extern\s+(?:\w+\s+)?@("(?:[^"\\]|\\.)*"|[\w$.]+)\s*\((.*?)\)'
    r'\s*$', re.S | re.M)
HW_PORT = re.compile(r'\s*(in|out)\s+("(?:[^"\\]|\\.)*"|[\w$.]+)\s*:(.*)', re.S)


def unquote(text):
    """The text of an MLIR string literal, or `text` when it is none."""
    if not text.startswith('"'):
        return text
    out = bytearray()
    i = 1
    while i < len(text) - 1:
        c = text[i]
        if c == "\\":
            nxt = text[i + 1]
            if nxt in '"\\':
                out += nxt.encode()
                i += 2
                continue
            if nxt == "n":
                out += b"\n"
                i += 2
                continue
            out.append(int(text[i + 1:i + 3], 16))
            i += 3
            continue
        out += c.encode()
        i += 1
    return out.decode("utf-8", errors="replace")


def hw_ports(text):
    """(direction, name, width) of each port in a hw.module.extern's list;
    the width is that of the integer under any type aliases."""
    parts, depth, start, quoted = [], 0, 0, False
    for i, c in enumerate(text):
        if c == '"' and (i == 0 or text[i - 1] != "\\"):
            quoted = not quoted
        if quoted:
            continue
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
            yield match.group(1), unquote(match.group(2)), int(widths[-1])


def hw_modules(source):
    """The hardware modules of the IR `source`: name -> ports."""
    return {unquote(name): list(hw_ports(ports))
            for name, ports in HW_MODULE.findall(source)}


# The words for which Verilator 5.006 gives a port member the prefix
# `__SYM__` (its warning SYMRSVDWORD), as the emitter has them: the list that
# scripts/generate-verilator-words.py asked of Verilator.
def _verilator_reserved():
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                        "..", "lib", "support", "VerilatorReservedWords.inc")
    with open(path) as f:
        return set(re.findall(r'^"(\w+)",$', f.read(), re.M))


VERILATOR_RESERVED = _verilator_reserved()


def verilator_member_name(port):
    """The member name Verilator 5 gives a port: what cannot stand in a C++
    identifier escaped, a reserved word prefixed, and a name of 128
    characters or more shortened with a hash of it."""
    name = verilator_escaped_name(port)
    if name in VERILATOR_RESERVED:
        return "__SYM__" + name
    if len(name) >= 128:
        digest = base64.b64encode(hashlib.sha256(name.encode()).digest())
        hashed = digest.decode()[:40].replace("+", "A").replace("/", "B")
        return name[:32] + "__Vhsh" + hashed
    return name


def verilator_escaped_name(port):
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
            out.append("".join("__0%02x" % b for b in c.encode("utf-8")))
        i += 1
    return "".join(out)


def included_models(header):
    with open(header, encoding="utf-8", errors="replace") as f:
        return set(re.findall(r'#include "V(\w+)\.h"', f.read()))


VLWIDE_STAND_IN = """#ifndef CHECK_EMISSION_VLWIDE
#define CHECK_EMISSION_VLWIDE
#include <cstddef>
template <std::size_t W> struct VlWide {
  uint32_t m_storage[W];
  operator uint32_t *() { return m_storage; }
  operator const uint32_t *() const { return m_storage; }
};
struct Verilated {
  static void commandArgs(int, char **) {}
  static void traceEverOn(bool) {}
};
class VerilatedVcdC;
#endif
"""

# What an emitted header that traces Verilator's models uses of Verilator's
# VCD writer, verilated_vcd_c.h.
VCD_STAND_IN = """#pragma once
#include <cstdint>
#include <string>
""" + VLWIDE_STAND_IN + """class VerilatedVcdC {
public:
  virtual ~VerilatedVcdC() = default;
  bool isOpen() const { return false; }
  virtual void open(const char *) {}
  virtual void close() {}
  void dump(uint64_t) {}
  void set_time_resolution(const std::string &) {}
};
"""


def write_stand_in(name, ports, directory):
    """A stand-in for Verilator's `V<name>.h`: what Verilator 5 gives the
    model's class (a constructor from a name, one public member per port of
    the C integer Verilator holds it in (CData, SData, IData, QData: 8, 16,
    32 and 64 bits) or, wider, of 32-bit words (VlWide<W>, which converts to
    a pointer to its first word), named as Verilator names it, `eval()`,
    `final()` and, as with `--trace`, `trace()`) without the rest of
    Verilator's headers."""
    members = []
    for _, port, width in ports:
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
                "  void eval() {}\n  void final() {}\n"
                "  void trace(VerilatedVcdC *, int, int = 0) {}\n};\n")


def escaped(name):
    """A Verilog escaped identifier: it ends at a blank."""
    return "\\" + name + " "


def verilog_module(name, ports):
    """A Verilog module with the ports of hardware module `name`, its
    outputs driven by constants."""
    decls, drives = [], []
    for direction, port, width in ports:
        vector = f"[{width - 1}:0] " if width > 1 else ""
        decls.append(f"  {'input' if direction == 'in' else 'output'} logic "
                     f"{vector}{escaped(port)}")
        if direction == "out":
            drives.append(f"  assign {escaped(port)} = '0;\n")
    return (f"module {escaped(name)}(\n" + ",\n".join(decls) + "\n);\n" +
            "".join(drives) + "endmodule\n")


def write_verilated(verilator, name, ports, cache):
    """Verilates a module with the ports of hardware module `name` (once per
    set of ports, kept in `cache`) and returns the directory that holds
    `V<name>.h`, or raises RuntimeError with Verilator's complaint."""
    source = verilog_module(name, ports)
    key = hashlib.sha1((verilator + " --trace\0" + name + "\0" +
                        source).encode())
    directory = os.path.join(cache, key.hexdigest()[:16])
    if os.path.exists(os.path.join(directory, f"V{name}.h")):
        return directory
    os.makedirs(cache, exist_ok=True)
    scratch = tempfile.mkdtemp(dir=cache)
    try:
        with open(os.path.join(scratch, "model.sv"), "w",
                  encoding="utf-8") as f:
            f.write(source)
        result = run([verilator, "--cc", "--trace", "model.sv",
                      "--top-module", name,
                      "--prefix", f"V{name}", "--Mdir", ".", "-Wno-fatal",
                      "-Wno-lint", "-Wno-style", "-Wno-SYMRSVDWORD"],
                     cwd=scratch)
        if result.returncode != 0:
            raise RuntimeError(f"verilator on\n{source}\n{result.stderr}")
        try:
            os.rename(scratch, directory)
        except OSError:
            # Another job made it first.
            shutil.rmtree(scratch, ignore_errors=True)
    except BaseException:
        shutil.rmtree(scratch, ignore_errors=True)
        raise
    return directory


def model_include_flags(source, header, directory, verilator=None,
                        cache=None):
    """Writes (or finds) the header of every Verilator model that `header`
    includes, made from the hardware modules of the IR `source`: verilated
    by `verilator` when given (kept in `cache`), stand-ins in `directory`
    otherwise. Returns the include flags that find them."""
    included = included_models(header)
    with open(header, encoding="utf-8", errors="replace") as f:
        traces = '#include "verilated_vcd_c.h"' in f.read()
    if traces and not verilator:
        os.makedirs(directory, exist_ok=True)
        with open(os.path.join(directory, "verilated_vcd_c.h"), "w",
                  encoding="utf-8") as f:
            f.write(VCD_STAND_IN)
    if not included:
        return ["-I", directory] if traces and not verilator else []
    modules = hw_modules(source)
    flags = []
    for name in sorted(included):
        ports = modules.get(name)
        if ports is None:
            continue
        if verilator:
            flags += ["-isystem",
                      write_verilated(verilator, name, ports, cache)]
        else:
            os.makedirs(directory, exist_ok=True)
            write_stand_in(name, ports, directory)
    if not verilator:
        flags += ["-I", directory]
    return flags


#===------------------------------------------------------------------------===#
# Compiling
#===------------------------------------------------------------------------===#

# g++ ends a warning made an error with `[-Werror=flag]`, clang with
# `[-Werror,-Wflag]`.
WARNING_FLAG = re.compile(r"\[(?:-Werror,)?-W(?:error=)?([\w+=-]+)\]$")


def compile_header(cxx, header, pch_dir, flags=(), prelude="", warnings=False,
                   cwd=None, extra=()):
    """Compiles `header` on its own, after `prelude`, through a source file
    that includes it (g++ warns about `#pragma once` in a main file), with
    the precompiled <systemc> of `pch_dir` where given. `warnings` asks for
    `-Wall -Wextra -Werror`."""
    source = os.path.splitext(header)[0] + ".cpp"
    with open(source, "w", encoding="utf-8") as f:
        if prelude:
            # The prelude may use SystemC's types and <cstdint>.
            f.write(f"#include <systemc>\n{prelude}\n")
        f.write(f'#include "{os.path.basename(header)}"\n')
    command = [cxx, "-std=c++17", "-fsyntax-only"]
    if pch_dir:
        command += ["-Winvalid-pch", "-I", pch_dir]
    command += list(flags)
    if warnings:
        command += ["-Wall", "-Wextra", "-Werror"]
    command += list(extra)
    return run(command + [source], cwd=cwd or os.path.dirname(header)), \
        command + [source]


def diagnostics(stderr):
    """The compiler's complaints: (kind, text) with kind the warning's flag
    for a warning made an error, "error" otherwise."""
    out = []
    for line in stderr.splitlines():
        match = re.search(r":\d+:\d+: (?:fatal )?error: (.*)$", line)
        if not match:
            continue
        text = match.group(1)
        flag = WARNING_FLAG.search(text)
        out.append((("-W" + flag.group(1)) if flag else "error", text))
    return out


class HeaderCompiler:
    """Compiles emitted headers against SystemC and the headers of the
    Verilator models they include: a precompiled <systemc> (one with
    Verilator's own headers for the headers that include models), and the
    models verilated with `verilator` when given (kept in `work`), stand-ins
    otherwise. With `clangxx`, a header that g++ takes is compiled by clang++
    too, whose warnings differ (it reads <systemc> itself: it takes no
    precompiled header of g++'s, and needs none to be quick)."""

    def __init__(self, cxx, systemc_include, work, verilator=None,
                 clangxx=None):
        self.cxx = cxx
        self.clangxx = clangxx
        self.verilator = verilator
        self.cache = os.path.join(work, "verilated")
        self.pch = build_pch(cxx, systemc_include, os.path.join(work, "pch"))
        self.pch_models = self.pch
        self.verilator_include = None
        if verilator:
            found = run([verilator, "--getenv", "VERILATOR_ROOT"])
            root = found.stdout.strip()
            if found.returncode != 0 or not root:
                raise SystemExit(f"error: {verilator} gives no VERILATOR_ROOT")
            self.verilator_include = os.path.join(root, "include")
            self.pch_models = build_pch(cxx, systemc_include,
                                        os.path.join(work, "pch-verilator"),
                                        self.verilator_include)

    def flags(self, source, header):
        """The flags that find the precompiled <systemc> and the models'
        headers for `header`, emitted from the IR text `source`; raises
        RuntimeError when Verilator rejects a hardware module of the IR."""
        stem = os.path.splitext(header)[0]
        flags = model_include_flags(source, header, stem + ".models",
                                    self.verilator, self.cache)
        if flags and self.verilator:
            return ["-I", self.pch_models] + flags + \
                verilator_flags(self.verilator_include)
        return ["-I", self.pch] + flags

    def compile(self, source, header, prelude="", warnings=False, extra=()):
        """Compiles `header`, emitted from the IR text `source`, with
        `extra` flags last. Returns the result and the command; raises
        RuntimeError when Verilator rejects a hardware module of the IR."""
        flags = self.flags(source, header)
        result, command = compile_header(self.cxx, header, flags[1],
                                         flags[2:], prelude, warnings,
                                         extra=extra)
        if result.returncode != 0 or not self.clangxx:
            return result, command
        # Without the wrapper of <systemc>, whose own include of the real
        # header would not be a system header's.
        return compile_header(self.clangxx, header, None, flags[2:], prelude,
                              warnings, extra=extra)
