#!/usr/bin/env bash
# The main job: build the project, run systemc-opt on the example model, emit
# it as SystemC C++, verilate the hardware module it instantiates, compile
# and link them with a testbench against SystemC and simulate them: the
# trace's odd and ones columns are the Verilator model's outputs. The
# waveform lands in build/example/counter.vcd.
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

echo "== verilator: the C++ model of the hardware module @Parity (examples/Parity.sv)"
verilator --cc "$SYSTEMC_ROOT/examples/Parity.sv" --top-module Parity \
  --Mdir "$work/obj_Parity" --build
make -s -C "$work/obj_Parity" -f VParity.mk verilated.o verilated_threads.o

echo "== systemc-translate --export-systemc (the emitted header, $work/counter.h)"
"$SYSTEMC_BUILD/bin/systemc-translate" --export-systemc "$example" \
  -o "$work/counter.h"
cat "$work/counter.h"

echo "== compile with the testbench (examples/counter-tb.cpp), link with the"
echo "   Verilator model and SystemC"
verilator_root="$(verilator --getenv VERILATOR_ROOT)"
g++ -std=c++17 -I "$work" -I "$work/obj_Parity" \
  -I "$verilator_root/include" -I "$verilator_root/include/vltstd" \
  "$SYSTEMC_ROOT/examples/counter-tb.cpp" \
  "$work/obj_Parity/VParity__ALL.a" \
  "$work/obj_Parity/verilated.o" "$work/obj_Parity/verilated_threads.o" \
  -lsystemc -pthread -o "$work/counter-sim"

echo "== simulate 300 ns"
(cd "$work" && SYSTEMC_DISABLE_COPYRIGHT_MESSAGE=1 ./counter-sim)
echo "== waveform of the top module's ports and signals: $work/counter.vcd"
echo "ok"
