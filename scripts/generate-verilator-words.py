#!/usr/bin/env python3
"""Writes the words for which Verilator gives the C++ member of a port the
prefix `__SYM__` (its warning SYMRSVDWORD):

  lib/support/VerilatorReservedWords.inc

The words are asked of Verilator itself: every identifier among the strings
of its binary, and every tail of one (the linker keeps `or_eq` as the end of
`xor_eq`), is made the name of an input port of one module, the module is
verilated, and the words are those whose members in the model's header
carry the prefix. Names that Verilator takes for no port (the classes of its
`std` package, `mailbox` among them) are left out, and with them the ports
of no model.

  scripts/generate-verilator-words.py
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def candidates(binary):
    strings = subprocess.run(["strings", "-n", "2", binary],
                             capture_output=True, text=True, check=True,
                             timeout=600).stdout
    names = set()
    for word in set(re.findall(r"[A-Za-z_][A-Za-z0-9_]*", strings)):
        for i in range(len(word) - 1):
            if re.match(r"[A-Za-z_]", word[i]):
                names.add(word[i:])
    return sorted(names)


def reserved(names, work):
    """The names among `names` whose port members Verilator prefixes."""
    left_out = set()
    while True:
        ports = [n for n in names if n not in left_out]
        source = os.path.join(work, "words.v")
        with open(source, "w") as f:
            f.write("module words(\n")
            f.write(",\n".join(f"input \\{n} " for n in ports))
            f.write(");\nendmodule\n")
        run = subprocess.run(
            ["verilator", "--cc", source, "--top-module", "words",
             "-Wno-fatal", "-Wno-lint", "-Wno-style",
             "--Mdir", os.path.join(work, "obj")],
            capture_output=True, text=True, timeout=1200)
        if run.returncode == 0:
            break
        # A port on line N is ports[N - 2]; leave out what Verilator rejects.
        lines = [int(m) for m in re.findall(r"%Error: [^:]*words\.v:(\d+):",
                                            run.stderr)]
        if not lines:
            sys.exit(run.stderr)
        left_out.update(ports[n - 2] for n in lines)
    with open(os.path.join(work, "obj", "Vwords.h")) as f:
        return sorted(set(re.findall(r"\b__SYM__(\w+)", f.read())))


def main():
    version = subprocess.run(["verilator", "--version"], capture_output=True,
                             text=True, check=True, timeout=60).stdout.strip()
    binary = shutil.which("verilator_bin")
    work = tempfile.mkdtemp()
    try:
        words = reserved(candidates(binary), work)
    finally:
        shutil.rmtree(work)
    path = os.path.join(ROOT, "lib", "support", "VerilatorReservedWords.inc")
    with open(path, "w") as f:
        for line in ["The words for which " + version.split(" rev")[0],
                     "gives the C++ member of a port the prefix `__SYM__`. "
                     "Made with:",
                     "  scripts/generate-verilator-words.py"]:
            f.write(f"// {line}\n")
        for word in words:
            f.write(f'"{word}",\n')


if __name__ == "__main__":
    sys.exit(main())
