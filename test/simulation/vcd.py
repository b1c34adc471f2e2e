"""A small reader of VCD waveforms, as SystemC's and Verilator's writers
write them: the time scale, the variables with their scopes and widths, and
every value change with its time, so that a test checks names, scopes and
changes rather than the text of a whole file.

    wave = vcd.read("counter.vcd")
    wave.scale                  # seconds per time unit: 1e-09 for 1 ns
    wave.var("SystemC.testbench.clk").changes
                                # [(0, 1), (5, 0), (10, 1), ...]: (time, value)
    wave.value_at("SystemC.testbench.clk", 7)   # 0
    wave.femtoseconds(5)        # 5000000

Values are integers; a bit vector holding x or z (which these tests do not
expect) is kept as its text.
"""

import re

UNITS = {"s": 1.0, "ms": 1e-3, "us": 1e-6, "ns": 1e-9, "ps": 1e-12,
         "fs": 1e-15}


class Var:
    def __init__(self, scope, name, width, code):
        self.scope = tuple(scope)
        self.name = name
        self.width = width
        self.code = code
        self.changes = []

    @property
    def path(self):
        return ".".join(self.scope + (self.name,))


class Waveform:
    def __init__(self):
        self.scale = None
        self.vars = {}
        self.by_code = {}

    def var(self, path):
        if path not in self.vars:
            raise KeyError("no variable %s; the waveform has %s"
                           % (path, ", ".join(sorted(self.vars))))
        return self.vars[path]

    def scopes(self):
        """Every scope that holds a variable, as dotted paths."""
        return {".".join(v.scope) for v in self.vars.values()}

    def value_at(self, path, time):
        """The value of `path` at `time` (after the changes at that time)."""
        value = None
        for at, v in self.var(path).changes:
            if at > time:
                break
            value = v
        return value

    def femtoseconds(self, time):
        """`time` in fs, a whole number: times of two files compare."""
        return round(time * self.scale / 1e-15)


def _value(text):
    try:
        return int(text, 2)
    except ValueError:
        return text


def read(path):
    with open(path) as f:
        tokens = f.read().split()
    wave = Waveform()
    scope = []
    time = 0
    i = 0

    def until_end(start):
        end = tokens.index("$end", start)
        return tokens[start:end], end + 1

    while i < len(tokens):
        token = tokens[i]
        if token == "$timescale":
            words, i = until_end(i + 1)
            match = re.fullmatch(r"(\d+)\s*([munpf]?s)", "".join(words))
            if not match:
                raise ValueError("%s: timescale %r" % (path, words))
            wave.scale = int(match.group(1)) * UNITS[match.group(2)]
        elif token == "$scope":
            words, i = until_end(i + 1)
            scope.append(words[1])
        elif token == "$upscope":
            _, i = until_end(i + 1)
            scope.pop()
        elif token == "$var":
            words, i = until_end(i + 1)
            # type width code name [range]
            var = Var(scope, words[3], int(words[1]), words[2])
            if var.path in wave.vars:
                raise ValueError("%s: %s declared twice" % (path, var.path))
            wave.vars[var.path] = var
            wave.by_code.setdefault(var.code, []).append(var)
        elif token.startswith("$"):
            # $date, $version, $comment, $enddefinitions, $dumpvars, $end:
            # what stands between a keyword and its $end is no value change,
            # except in $dumpvars, whose values are read below.
            if token in ("$dumpvars", "$end", "$dumpall", "$dumpon",
                         "$dumpoff"):
                i += 1
            else:
                _, i = until_end(i + 1)
        elif token.startswith("#"):
            time = int(token[1:])
            i += 1
        elif token[0] in "bBrR":
            value, code = token[1:], tokens[i + 1]
            for var in wave.by_code.get(code, []):
                var.changes.append((time, _value(value)))
            i += 2
        else:
            value, code = token[0], token[1:]
            for var in wave.by_code.get(code, []):
                var.changes.append((time, _value(value)))
            i += 1
    if wave.scale is None:
        raise ValueError("%s has no timescale" % path)
    return wave
