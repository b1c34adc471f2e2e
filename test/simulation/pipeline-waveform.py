"""The waveforms of the pipeline's co-simulation (pipeline-tb.mlir), closed
after `systemc.stop` ended the run: the testbench's clock, signals and member
variable in pipeline.vcd; the Verilator model's ports and signals in
pipeline-verilated.vcd; the model's output and the signal it drives equal
at every time, on one time base.
"""

import os

import vcd


def check(work):
    systemc = vcd.read(os.path.join(work, "pipeline.vcd"))
    assert systemc.scale == 1e-12, systemc.scale
    bench = "SystemC.bench"
    for path, width in [("clk", 1), ("d0", 32), ("q0", 32), ("hash", 64)]:
        assert systemc.var(bench + "." + path).width == width, path
    clock = systemc.var(bench + ".clk").changes
    assert clock == [(5000 * i, (i + 1) % 2) for i in range(len(clock))]
    # The run stopped at 1995 ns: every time step before it is in the file
    # (SystemC writes a time step's changes when the next one begins, so the
    # falling edge of the last one is not).
    assert clock[-1] == (1990000, 1), clock[-1]
    # The member variable: a new hash at every rising edge, 200 of them.
    hashes = systemc.var(bench + ".hash").changes
    assert [t for t, _ in hashes] == [10000 * i for i in range(200)], \
        hashes[:3]

    verilated = vcd.read(os.path.join(work, "pipeline-verilated.vcd"))
    assert verilated.scale == 1e-12, verilated.scale
    for path, width in [("m.clk", 1), ("m.d0", 32), ("m.q0", 32),
                        ("m.Pipe64.clk", 1), ("m.Pipe64.d0", 32),
                        ("m.Pipe64.q0", 32)]:
        assert verilated.var(path).width == width, path
    model = verilated.var("m.Pipe64.q0").changes
    assert len(model) > 100, model[:3]
    # What the model puts out is what the signal carries, at the same times.
    times = sorted({verilated.femtoseconds(t) for t, _ in model} |
                   {systemc.femtoseconds(t)
                    for t, _ in systemc.var(bench + ".q0").changes})
    for fs in times:
        ours = systemc.value_at(bench + ".q0", fs // 1000)
        theirs = verilated.value_at("m.Pipe64.q0", fs // 1000)
        assert ours == theirs, "at %d fs: q0 is %r, the model's %r" % (
            fs, ours, theirs)
