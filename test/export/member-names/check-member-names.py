#!/usr/bin/env python3
"""Tries every name of names.txt as a member of a module class and as a
local, and checks that each keeps its name wherever C++ allows it.

One model holds a module per kind of member, each with every name as such a
member: ports, signals, instances, member variables (of C++ and SystemC
types, so that a member named like a type hides one the class uses), and
member functions registered as processes (whose bodies call `time` and
`abs` at file scope, which members of those names hide); a module and a
free function each hold every name as a local. The model is emitted, and:

  * a member is renamed exactly where names.txt says it must be, and then
    the emitter warns at it, naming both spellings and the reason names.txt
    gives; a local is renamed for the same reasons (a free function's for
    all but sc_module's), without a word (a local is no interface);
  * the header compiles with g++ and clang++ (-Wall -Wextra -Werror), and so
    does a testbench that reaches every member by its C++ name: it binds
    each port, writes and reads each signal and variable, calls each member
    function, and finds each port, signal, instance and process under its
    IR name with sc_find_object; built with g++ and run, it reports what it
    found.

Usage: check-member-names.py --translate BIN --cxx BIN --clang BIN
                             --systemc-include DIR --systemc-library LIB
                             --names FILE --work DIR
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                ".."))
from emitted_headers import how_it_ended, run  # noqa: E402

# What the emitter's warning says for each reason of names.txt.
REASONS = {
    "keyword": "is a C++ keyword",
    "macro": "is a macro of the headers the code includes",
    "reserved": "is reserved for the C++ implementation",
    "sc_module": "is a member of sc_core::sc_module",
}

# The IR types of signals and variables, and their C++ types, in turn.
VALUE_TYPES = [("i8", "int8_t"), ("ui16", "uint16_t"), ("i32", "int32_t"),
               ("ui64", "uint64_t"), ("index", "size_t"), ("f64", "double"),
               ("!systemc.uint<12>", "sc_dt::sc_uint<12>")]

# The modules and functions of the model; no name of names.txt.
MODULES = {"port": "role_port", "signal": "role_signal",
           "instance": "role_instance", "variable": "role_variable",
           "function": "role_function", "local": "role_local"}
LEAF = "leaf_module"
FREE_LOCALS = "free_locals"

WARNING = re.compile(r"warning: '([\w.]+)'(?: port)? \"(.*?)\" is named "
                     r"'(\w+)' in C\+\+: (.*)$")
LOCAL = re.compile(r"\bint32_t (\w+) = 1 \+ (\d+);")


def read_names(path):
    """(name, reason or None) of each line of names.txt."""
    names = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            reason = words[1] if len(words) > 1 else None
            if reason is not None and reason not in REASONS:
                raise SystemExit(f"error: {path}: unknown reason '{reason}' "
                                 f"of '{words[0]}'")
            names.append((words[0], reason))
    if len({name for name, _ in names}) != len(names):
        raise SystemExit(f"error: {path} names a name twice")
    return names


def model(names):
    """The IR that holds every name in every role."""
    out = [f"systemc.module @{LEAF} () {{}}"]
    ports = ", ".join(f"%{name}: !systemc.in<i32>" for name, _ in names)
    out.append(f"systemc.module @{MODULES['port']} ({ports}) {{}}")

    # A module of one member per name, declared by `declare` from the IR
    # type of its turn.
    def members(role, declare):
        out.append(f"systemc.module @{MODULES[role]} () {{")
        for i, (name, _) in enumerate(names):
            ir_type = VALUE_TYPES[i % len(VALUE_TYPES)][0]
            out.append(f"  %{name} = {declare(ir_type)}")
        out.append("}")

    members("signal", lambda t: f"systemc.signal : !systemc.signal<{t}>")
    members("instance", lambda t: f"systemc.instance.decl @{LEAF} : "
                                  f"!systemc.module<{LEAF}()>")
    members("variable", lambda t: f"systemc.cpp.variable : {t}")

    # Every process reads the time and an absolute value at file scope.
    out.append(f"systemc.module @{MODULES['function']} () {{")
    for name, _ in names:
        out.append(f"""  %{name} = systemc.func {{
    %aux_null = emitc.literal "nullptr" : !emitc.ptr<!emitc.opaque<"time_t">>
    %aux_time = emitc.call_opaque "time"(%aux_null) : (!emitc.ptr<!emitc.opaque<"time_t">>) -> !emitc.opaque<"time_t">
    %aux_minus = "emitc.constant"() <{{value = -3 : i32}}> : () -> i32
    %aux_abs = emitc.call_opaque "abs"(%aux_minus) : (i32) -> i32
  }}""")
    out.append("  systemc.ctor {")
    for name, _ in names:
        out.append(f"    systemc.method %{name}")
    out.append("  }")
    out.append("}")

    def locals_body(indent):
        body = [f'{indent}%aux_zero = "emitc.constant"() <{{value = 0 : i32}}>'
                f' : () -> i32',
                f'{indent}%aux_one = "emitc.constant"() <{{value = 1 : i32}}>'
                f' : () -> i32',
                f'{indent}%aux_total = systemc.cpp.variable "local_total" '
                f'%aux_zero : i32']
        for i, (name, _) in enumerate(names):
            body += [
                f'{indent}%aux_c{i} = "emitc.constant"() <{{value = {i} : '
                f'i32}}> : () -> i32',
                f"{indent}%{name} = emitc.add %aux_one, %aux_c{i} : "
                f"(i32, i32) -> i32",
                f"{indent}%aux_sq{i} = emitc.mul %{name}, %{name} : "
                f"(i32, i32) -> i32",
                f"{indent}%aux_sum{i} = emitc.add %aux_total, %aux_sq{i} : "
                f"(i32, i32) -> i32",
                f"{indent}systemc.cpp.assign %aux_total = %aux_sum{i} : i32"]
        return body

    out.append(f"systemc.module @{MODULES['local']} "
               f"(%local_sum: !systemc.out<i32>) {{")
    out.append("  %run = systemc.func {")
    out += locals_body("    ")
    out.append("    systemc.signal.write %local_sum, %aux_total : "
               "!systemc.out<i32>")
    out.append("  }")
    out.append("  systemc.ctor {")
    out.append("    systemc.method %run")
    out.append("  }")
    out.append("}")

    out.append(f"systemc.cpp.func @{FREE_LOCALS}() -> i32 {{")
    out += locals_body("  ")
    out.append("  systemc.cpp.return %aux_total : i32")
    out.append("}")
    return "\n".join(out) + "\n"


def testbench(names, cxx_names):
    """A testbench that reaches every member by its C++ name and finds each
    SystemC object under its IR name."""
    count = len(names)
    total = sum((1 + i) * (1 + i) for i in range(count))
    out = ['#include "members.h"', "", "#include <cstdio>", "#include <string>",
           "", "namespace {", "int failures = 0;",
           "void check(bool ok, const char *what) {",
           "  if (!ok) {", '    std::printf("not found: %s\\n", what);',
           "    ++failures;", "  }", "}", "} // namespace", "",
           "int sc_main(int, char **) {"]

    def member(role, name):
        return cxx_names[role].get(name, name)

    port, signal, instance, variable, function, local = (
        MODULES[r] for r in ("port", "signal", "instance", "variable",
                             "function", "local"))
    out += [f'  {port} ports("ports");',
            f"  static sc_core::sc_signal<int32_t> wires[{count}];"]
    for i, (name, _) in enumerate(names):
        out.append(f"  ports.{member('port', name)}(wires[{i}]);")
    out += [f'  {signal} signals("signals");',
            f'  {instance} instances("instances");',
            f'  {variable} variables("variables");',
            f'  {function} functions("functions");',
            f'  {local} locals("locals");',
            "  sc_core::sc_signal<int32_t> local_sum;",
            "  locals.local_sum(local_sum);"]
    for i, (name, _) in enumerate(names):
        cxx_type = VALUE_TYPES[i % len(VALUE_TYPES)][1]
        out += [f"  signals.{member('signal', name)}.write({cxx_type}(1));",
                f"  variables.{member('variable', name)} = {cxx_type}(1);",
                f"  functions.{member('function', name)}();"]
    out.append("  sc_core::sc_start(1, sc_core::SC_NS);")
    for i, (name, _) in enumerate(names):
        cxx_type = VALUE_TYPES[i % len(VALUE_TYPES)][1]
        for role, module, path in (("port", "ports", "ports"),
                                   ("signal", "signals", "signals"),
                                   ("instance", "instances", "instances")):
            out.append(f'  check(sc_core::sc_find_object("{path}.{name}") == '
                       f"&{module}.{member(role, name)}, "
                       f'"{role} {name}");')
        out += [f"  check(signals.{member('signal', name)}.read() == "
                f'{cxx_type}(1), "signal value {name}");',
                f"  check(variables.{member('variable', name)} == "
                f'{cxx_type}(1), "variable value {name}");',
                f'  check(sc_core::sc_find_object("functions.{name}") != '
                f'nullptr, "process {name}");']
    out += [f'  check(local_sum.read() == {total}, "the locals\' sum");',
            f'  check({FREE_LOCALS}() == {total}, "the free locals\' sum");',
            f'  std::printf("%d names, %d not found\\n", {count}, failures);',
            "  return failures != 0;", "}"]
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser()
    for flag in ("--translate", "--cxx", "--clang", "--systemc-include",
                 "--systemc-library", "--names", "--work"):
        parser.add_argument(flag, required=True)
    args = parser.parse_args()

    if not os.path.isfile(args.clang):
        raise SystemExit(f"error: no clang++ ('{args.clang}'); install "
                         f"clang-22 and configure again")
    names = read_names(args.names)
    os.makedirs(args.work, exist_ok=True)
    source = os.path.join(args.work, "members.mlir")
    header = os.path.join(args.work, "members.h")
    with open(source, "w", encoding="utf-8") as f:
        f.write(model(names))
    result = run([args.translate, "--export-systemc", source, "-o", header])
    if result.returncode != 0:
        print(f"error: emitting {source} failed ({how_it_ended(result)}):\n"
              f"{result.stderr}")
        return 1

    # The renames, by role, as the warnings tell them.
    op_roles = {"systemc.module": "port", "systemc.signal": "signal",
                "systemc.instance.decl": "instance",
                "systemc.cpp.variable": "variable",
                "systemc.func": "function"}
    cxx_names = {role: {} for role in MODULES}
    told = {role: {} for role in MODULES}
    for line in result.stderr.splitlines():
        match = WARNING.search(line)
        if match:
            role = op_roles[match.group(1)]
            cxx_names[role][match.group(2)] = match.group(3)
            told[role][match.group(2)] = match.group(4)
    with open(header, encoding="utf-8") as f:
        text = f.read()
    local_scopes = {
        "local": text[text.index(f"class {MODULES['local']} "):
                      text.index(f"{FREE_LOCALS}()")],
        "free": text[text.index(f"{FREE_LOCALS}()"):]}
    for scope, part in local_scopes.items():
        found = {int(k): n for n, k in LOCAL.findall(part)}
        cxx_names[scope] = {name: found.get(i, "(none)")
                            for i, (name, _) in enumerate(names)
                            if found.get(i) != name}

    faults = []
    for name, reason in names:
        for role in ("port", "signal", "instance", "variable", "function"):
            renamed = name in cxx_names[role]
            if renamed and not reason:
                faults.append(f"{role} '{name}' is renamed "
                              f"'{cxx_names[role][name]}': "
                              f"{told[role][name]}")
            elif reason and not renamed:
                faults.append(f"{role} '{name}' keeps its name, which "
                              f"names.txt says is taken ({reason})")
            elif renamed and not told[role][name].endswith(REASONS[reason]):
                faults.append(f"{role} '{name}': the warning says "
                              f"'{told[role][name]}', not that it "
                              f"{REASONS[reason]}")
        for scope, taken in (("local", reason),
                             ("free", reason if reason != "sc_module"
                              else None)):
            renamed = name in cxx_names[scope]
            if renamed != bool(taken):
                faults.append(f"{scope} local '{name}' is "
                              f"{cxx_names[scope].get(name, name)}")
    if faults:
        print("\n".join(faults))
        return 1

    tb = os.path.join(args.work, "members-tb.cpp")
    with open(tb, "w", encoding="utf-8") as f:
        f.write(testbench(names, cxx_names))
    flags = ["-std=c++17", "-Wall", "-Wextra", "-Werror",
             f"-I{args.systemc_include}", f"-I{args.work}"]
    program = os.path.join(args.work, "members")
    for command in ([args.clang] + flags + ["-fsyntax-only", tb],
                    [args.cxx] + flags + [tb, "-o", program,
                                          args.systemc_library, "-pthread"]):
        result = run(command, timeout=300)
        if result.returncode != 0:
            print(f"error: {' '.join(command)} failed "
                  f"({how_it_ended(result)}):\n{result.stderr[:20000]}")
            return 1
    # SystemC prints its banner on standard error unless told not to.
    os.environ["SYSTEMC_DISABLE_COPYRIGHT_MESSAGE"] = "1"
    result = run([program], timeout=60, cwd=args.work)
    print(result.stdout, end="")
    if result.returncode != 0:
        print(f"error: {program} failed ({how_it_ended(result)}):\n"
              f"{result.stderr}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
