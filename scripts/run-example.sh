#!/usr/bin/env bash
# The main job: build the project and run systemc-opt on the example model.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

ensure_packages "${SYSTEMC_PACKAGES[@]}"
build_project

example="$SYSTEMC_ROOT/examples/counter.mlir"
echo "== systemc-opt $example (parse, verify, canonicalize, print)"
"$SYSTEMC_BUILD/bin/systemc-opt" --canonicalize "$example"
echo "== round trip through bytecode"
"$SYSTEMC_BUILD/bin/systemc-opt" --emit-bytecode "$example" \
  | "$SYSTEMC_BUILD/bin/systemc-opt" >/dev/null
echo "ok"
