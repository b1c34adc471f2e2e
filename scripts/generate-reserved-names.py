#!/usr/bin/env python3
"""Writes the names that the headers an emitted header includes declare at
file scope, which the emitter treats as taken, like keywords:

  lib/dialect/ReservedNames.inc   what <systemc> and the C and C++ libraries
                                  it includes declare at file scope
  lib/dialect/VerilatorNames.inc  what a Verilator model's header adds
                                  (verilated.h): its macros and file-scope
                                  names
  lib/dialect/ModelMacros.inc     the object-like macros that a Verilator
                                  model's header sees after <systemc>, so
                                  that its members of those names are the
                                  macros' text

Names that begin with an underscore are left out (the implementation's
anyway). The file-scope declarations are read from Clang's AST of a file
that includes the headers: the declarations at the top of the translation
unit and in `extern "C"`/`extern "C++"` blocks there, with the enumerators of
their unscoped enumerations; the macros from `g++ -dM -E`.

  scripts/generate-reserved-names.py            # rewrites the three files
"""

import json
import os
import subprocess
import sys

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
    out = subprocess.run(["g++", "-std=c++17", "-x", "c++", "-dM", "-E", "-"]
                         + flags, input=source, capture_output=True,
                         text=True, check=True, timeout=600).stdout
    names = set()
    for line in out.splitlines():
        if line.startswith("#define "):
            name = line.split()[1]
            if not (object_like_only and "(" in name):
                names.add(name.split("(")[0])
    return names


def public(names):
    return sorted(n for n in names if not n.startswith("_"))


def write(path, comment, names):
    with open(path, "w") as f:
        for line in comment:
            f.write(f"// {line}\n" if line else "//\n")
        for name in names:
            f.write(f'"{name}",\n')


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

    base = file_scope_names(systemc, [])
    write(os.path.join(ROOT, "lib", "dialect", "ReservedNames.inc"),
          ["Names that a C++ identifier in the emitted header must not take:",
           "what <systemc> and the C and C++ libraries it includes declare at",
           "file scope with g++ 12 and Clang's parser on Debian 12 (names that",
           "begin with an underscore are reserved anyway). Made with:",
           "  scripts/generate-reserved-names.py"], public(base))

    added = (file_scope_names(model, verilator) | macros(model, verilator)) \
        - base - macros(systemc, [])
    write(os.path.join(ROOT, "lib", "dialect", "VerilatorNames.inc"),
          ["Names that a C++ identifier in an emitted header that includes a",
           "Verilator model must not take: the macros and file-scope names",
           "that Verilator 5's verilated.h adds to those of <systemc> (names",
           "that begin with an underscore are reserved anyway). Made with:",
           "  scripts/generate-reserved-names.py"], public(added))

    write(os.path.join(ROOT, "lib", "dialect", "ModelMacros.inc"),
          ["The object-like macros that a Verilator 5 model's header sees",
           "in an emitted header: those of <systemc> and the C and C++",
           "libraries it includes, and of verilated.h (names that begin with",
           "an underscore are reserved anyway). A port member of such a name",
           "is the macro's text in every C++ after them. Made with:",
           "  scripts/generate-reserved-names.py"],
          public(macros(model, verilator, object_like_only=True)))


if __name__ == "__main__":
    sys.exit(main())
