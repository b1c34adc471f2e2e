#!/usr/bin/env bash
# The main job: build the project, run systemc-opt on the example model, emit
# it as SystemC C++, compile it with a testbench against SystemC and simulate
# it. The waveform lands in build/example/counter.vcd.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

ensure_packages "${SYSTEMC_PACKAGES[@]}"
build_project

example="$SYSTEMC_ROOT/examples/counter.mlir"
work="$SYSTEMC_BUILD/example"
mkdir -p "$work"

echo "== systemc-opt $example (parse, verify, canonicalize, print)"
"$SYSTEMC_BUILD/bin/systemc-opt" --canonicalize "$example"
echo "== round trip through bytecode"
"$SYSTEMC_BUILD/bin/systemc-opt" --emit-bytecode "$example" \
  | "$SYSTEMC_BUILD/bin/systemc-opt" >/dev/null

# The Verilator model of the parity checker is not simulated yet: the top
# module's check is left out of the simulated model.
grep -v -e 'systemc.interop.verilated' -e 'systemc.signal.write %odd, %parity' \
  "$example" > "$work/counter.mlir"

echo "== systemc-translate --export-systemc (the emitted header, $work/counter.h)"
"$SYSTEMC_BUILD/bin/systemc-translate" --export-systemc "$work/counter.mlir" \
  -o "$work/counter.h"
cat "$work/counter.h"

echo "== compile with the testbench (examples/counter-tb.cpp) against SystemC"
g++ -std=c++17 -I "$work" "$SYSTEMC_ROOT/examples/counter-tb.cpp" \
  -lsystemc -o "$work/counter-sim"

echo "== simulate 300 ns"
(cd "$work" && SYSTEMC_DISABLE_COPYRIGHT_MESSAGE=1 ./counter-sim)
echo "== waveform of the top module's ports and signals: $work/counter.vcd"
echo "ok"
