#!/usr/bin/env python3
"""Writes the names that the headers an emitted header includes take:

  lib/support/ReservedMacros.inc   the macros of <systemc> and the C and C++
                                   libraries it includes, taken in every
                                   scope, like keywords
  lib/support/ReservedNames.inc    what those headers declare at file scope,
                                   taken there (a member or local may share
                                   such a name)
  lib/support/VerilatorMacros.inc  the macros a Verilator model's header
                                   (verilated.h) adds
  lib/support/VerilatorNames.inc   the file-scope names it adds
  lib/support/ModelMacros.inc      the object-like macros that a Verilator
                                   model's header sees after <systemc>, so
                                   that its members of those names are the
                                   macros' text

Names that begin with an underscore are left out (the implementation's
anyway), and so are the macros that expand to their own name (glibc's
`#define stdin stdin`): such a name means what it would mean without the
macro. The file-scope declarations are read from Clang's AST of a file that
includes the headers: the declarations at the top of the translation unit
and in `extern "C"`/`extern "C++"` blocks there, with the enumerators of
their unscoped enumerations; the macros from `g++ -dM -E`.

  scripts/generate-reserved-names.py            # rewrites the five files
"""

import json
import os
import subprocess
import sys
import textwrap

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
KINDS = {"FunctionDecl", "VarDecl", "TypedefDecl", "TypeAliasDecl",
         "CXXRecordDecl", "RecordDecl", "EnumDecl", "NamespaceDecl",
         "FunctionTemplateDecl", "ClassTemplateDecl", "VarTemplateDecl",
         "TypeAliasTemplateDecl", "UsingDecl", "NamespaceAliasDecl"}


def file_scope_names(source, flags):
    """The names declared at file scope by what `source` includes."""
    dump = subprocess.run(
        ["clang++", "-std=c++17", "-fsyntax-only", "-x", "c++", "-",
         "-Xclang", "-ast-dump=json"] + flags,
        input=source, capture_output=True, text=True, check=True,
        timeout=600).stdout
    unit = json.loads(dump)
    names = set()

    def visit(decls):
        for decl in decls:
            kind = decl.get("kind")
            if kind == "LinkageSpecDecl":
                visit(decl.get("inner", []))
                continue
            if kind not in KINDS or decl.get("isImplicit"):
                continue
            name = decl.get("name", "")
            if kind == "UsingDecl":
                name = name.split("::")[-1]
            if name:
                names.add(name)
            if kind == "EnumDecl" and not decl.get("scopedEnumTag"):
                for constant in decl.get("inner", []):
                    if constant.get("kind") == "EnumConstantDecl":
                        names.add(constant["name"])

    visit(unit.get("inner", []))
    return names


def macros(source, flags, object_like_only=False):
    """The macros that `source` defines, but those that expand to their own
    name."""
    out = subprocess.run(["g++", "-std=c++17", "-x", "c++", "-dM", "-E", "-"]
                         + flags, input=source, capture_output=True,
                         text=True, check=True, timeout=600).stdout
    names = set()
    for line in out.splitlines():
        if not line.startswith("#define "):
            continue
        words = line.split()
        name = words[1]
        if words[2:] == [name]:
            continue
        if not (object_like_only and "(" in name):
            names.add(name.split("(")[0])
    return names


def public(names):
    return sorted(n for n in names if not n.startswith("_"))


def write(name, comment, names):
    """Writes `names` to lib/support/`name` after `comment` (one paragraph,
    which every table ends the same way) and how they were made."""
    comment += (" (names that begin with an underscore are reserved "
                "anyway). Made with:")
    with open(os.path.join(ROOT, "lib", "support", name), "w") as f:
        for line in textwrap.wrap(comment, 72):
            f.write(f"// {line}\n")
        f.write("//   scripts/generate-reserved-names.py\n")
        for entry in names:
            f.write(f'"{entry}",\n')


def main():
    root = subprocess.run(["verilator", "--getenv", "VERILATOR_ROOT"],
                          capture_output=True, text=True, check=True,
                          timeout=60).stdout.strip()
    verilator = ["-I", os.path.join(root, "include"),
                 "-I", os.path.join(root, "include", "vltstd")]
    systemc = "#include <systemc>\n"
    # As the emitted header has it before a model's header.
    model = (systemc + "using sc_core::sc_time_stamp;\n"
             "#include \"verilated.h\"\n")

    base_macros = macros(systemc, [])
    base = file_scope_names(systemc, [])
    added_macros = macros(model, verilator) - base_macros
    added = file_scope_names(model, verilator) - base - base_macros \
        - added_macros
    but_own = "but those that expand to their own name"
    tables = [
        ("ReservedMacros.inc", "Names that no C++ identifier in the emitted "
         "header may take: the object-like and function-like macros that "
         "<systemc> and the C and C++ libraries it includes define with g++ "
         f"12 on Debian 12, {but_own}", base_macros),
        ("ReservedNames.inc", "Names that no class, function or global of the "
         "emitted header may take: what <systemc> and the C and C++ "
         "libraries it includes declare at file scope with g++ 12 and "
         "Clang's parser on Debian 12", base),
        ("VerilatorMacros.inc", "Names that no C++ identifier in an emitted "
         "header that includes a Verilator model may take: the macros that "
         f"Verilator 5's verilated.h adds to those of <systemc>, {but_own}",
         added_macros),
        ("VerilatorNames.inc", "Names that no class, function or global of an "
         "emitted header that includes a Verilator model may take: the "
         "file-scope names that Verilator 5's verilated.h adds to those of "
         "<systemc>", added),
        ("ModelMacros.inc", "The object-like macros that a Verilator 5 "
         "model's header sees in an emitted header, where a port member of "
         "such a name is the macro's text in every C++ after them: those of "
         "<systemc> and the C and C++ libraries it includes, and of "
         f"verilated.h, {but_own}",
         macros(model, verilator, object_like_only=True)),
    ]
    for name, comment, names in tables:
        write(name, comment, public(names))


if __name__ == "__main__":
    sys.exit(main())
