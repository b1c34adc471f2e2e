#!/usr/bin/env bash
# The main job: build the project, run systemc-opt on the example
# (examples/counter.mlir, a whole simulation as IR: the model, its testbench,
# the entry point and the waveform), emit it as one C++ file, verilate the
# hardware module it instantiates with tracing, compile the two with no C++
# of ours against SystemC, and simulate: the trace's odd and ones columns are
# the Verilator model's outputs. The waveforms land in build/example/:
# counter.vcd (SystemC's ports and signals) and counter-verilated.vcd (the
# signals inside the Verilator model), on one time base.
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

echo "== verilator --trace: the C++ model of the hardware module @Parity"
echo "   (examples/Parity.sv), with the tracing of its signals"
verilator --cc --trace "$SYSTEMC_ROOT/examples/Parity.sv" --top-module Parity \
  --Mdir "$work/obj_Parity" --build
make -s -C "$work/obj_Parity" -f VParity.mk verilated.o verilated_threads.o \
  verilated_vcd_c.o

echo "== systemc-translate --export-systemc (the emitted program, $work/counter.cpp)"
"$SYSTEMC_BUILD/bin/systemc-translate" --export-systemc "$example" \
  -o "$work/counter.cpp"
cat "$work/counter.cpp"

echo "== compile what the emitter wrote, link it with the Verilator model and"
echo "   SystemC"
verilator_root="$(verilator --getenv VERILATOR_ROOT)"
g++ -std=c++17 -I "$work/obj_Parity" \
  -I "$verilator_root/include" -I "$verilator_root/include/vltstd" \
  "$work/counter.cpp" \
  "$work/obj_Parity/VParity__ALL.a" "$work/obj_Parity/verilated.o" \
  "$work/obj_Parity/verilated_threads.o" "$work/obj_Parity/verilated_vcd_c.o" \
  -lsystemc -pthread -o "$work/counter-sim"

echo "== simulate 300 ns"
rm -f "$work/counter.vcd" "$work/counter-verilated.vcd"
(cd "$work" && SYSTEMC_DISABLE_COPYRIGHT_MESSAGE=1 ./counter-sim)
echo "== waveforms on one time base: $work/counter.vcd (the ports and signals)"
echo "   and $work/counter-verilated.vcd (inside the Verilator model):"
echo "   gtkwave $work/counter.vcd $work/counter-verilated.vcd"
echo "ok"
