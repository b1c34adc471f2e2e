"""The waveforms of examples/counter.mlir: SystemC's channels in counter.vcd
under their object names, scoped by the module hierarchy; the signals inside
the Verilator model of @Parity in counter-verilated.vcd; and both on one
time base, so that the model's input changes when the counter's value does.
"""

import os

import vcd


def check(work):
    systemc = vcd.read(os.path.join(work, "counter.vcd"))
    assert systemc.scale == 1e-9, "SystemC's file is in ns: %r" % systemc.scale
    top = "SystemC.testbench.top"
    counter = top + ".counter"
    for path, width in [("SystemC.testbench.clk", 1),
                        ("SystemC.testbench.rst", 1), (top + ".odd", 1),
                        (top + ".ones", 4), (counter + ".clk", 1),
                        (counter + ".rst", 1), (counter + ".value", 8),
                        (counter + ".count", 8)]:
        assert systemc.var(path).width == width, path
    assert systemc.scopes() == {"SystemC.testbench", top, counter}, \
        systemc.scopes()

    # A clock of 10 ns, high first; the run ends at 300 ns.
    clock = [(5 * i, (i + 1) % 2) for i in range(60)]
    assert systemc.var("SystemC.testbench.clk").changes == clock, \
        systemc.var("SystemC.testbench.clk").changes[:6]
    # The port sees what the clock does.
    assert systemc.var(counter + ".clk").changes == clock
    # Reset for the first two cycles.
    assert systemc.var("SystemC.testbench.rst").changes == [(0, 1), (20, 0)]
    # The count goes up on each rising edge once reset is low.
    count = [(0, 0)] + [(20 + 10 * k, k + 1) for k in range(28)]
    assert systemc.var(counter + ".count").changes == count, \
        systemc.var(counter + ".count").changes[:4]
    assert systemc.var(counter + ".value").changes == count
    # The Verilator model's outputs, as the top module writes them.
    ones = [(t, bin(v).count("1")) for t, v in count]
    ones = [c for i, c in enumerate(ones) if i == 0 or c[1] != ones[i - 1][1]]
    assert systemc.var(top + ".ones").changes == ones

    verilated = vcd.read(os.path.join(work, "counter-verilated.vcd"))
    assert verilated.scale == 1e-12, \
        "Verilator's file is in the kernel's resolution: %r" % verilated.scale
    for path, width in [("parity.data", 12), ("parity.odd", 1),
                        ("parity.ones", 4), ("parity.Parity.data", 12),
                        ("parity.Parity.odd", 1), ("parity.Parity.ones", 4)]:
        assert verilated.var(path).width == width, path
    # One time base: the model's input changes at the very times the
    # counter's value does, to the same values, and its outputs with it.
    data = [(verilated.femtoseconds(t), v)
            for t, v in verilated.var("parity.Parity.data").changes]
    assert data == [(systemc.femtoseconds(t), v) for t, v in count], data[:4]
    for t, v in verilated.var("parity.Parity.data").changes:
        assert verilated.value_at("parity.Parity.ones", t) == \
            bin(v).count("1"), t
        assert verilated.value_at("parity.Parity.odd", t) == \
            bin(v).count("1") % 2, t
