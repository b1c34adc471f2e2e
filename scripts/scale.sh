#!/usr/bin/env bash
# Times systemc-opt on large designs (bench/generate-scale.py): a wide one of
# about 10^5 and 10^6 operations, and a deep one nesting 1,000 to 10,000
# regions. For each it reads the design as text and as bytecode, verifies it
# and writes it as custom text, generic text and bytecode. The columns are
# MLIR's own timers: parse (with verification), output, and the rest (mostly
# destroying the IR). Time that grows with the square of the size shows as a
# ratio of about 100 between the rows of 10^5 and 10^6 operations.
#
# The emitter and the lowering of Verilator instances are timed on a module
# of many names that need a suffix and on one of many model instances.
#
#   SCALE_WIDE    sizes of the wide design (default "100000 1000000")
#   SCALE_DEEP    depths of the deep design (default "1000 3000 10000")
#   SCALE_NAMES   member counts of the names design (default "10000 100000")
#   SCALE_MODELS  instance counts of the models design (default "10000 100000")
#   SCALE_CONSTANTS  constants in each expression of the constants design
#                 (default "16384 131072")
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

SCALE_WIDE="${SCALE_WIDE:-100000 1000000}"
SCALE_DEEP="${SCALE_DEEP:-1000 3000 10000}"
SCALE_NAMES="${SCALE_NAMES:-10000 100000}"
SCALE_MODELS="${SCALE_MODELS:-10000 100000}"
SCALE_CONSTANTS="${SCALE_CONSTANTS:-16384 131072}"

ensure_packages "${SYSTEMC_PACKAGES[@]}"
build_project >/dev/null

opt="$SYSTEMC_BUILD/bin/systemc-opt"
translate="$SYSTEMC_BUILD/bin/systemc-translate"
work="$SYSTEMC_BUILD/scale"
mkdir -p "$work"

# Runs systemc-opt on $1 with the remaining options and prints the timers.
run() {
  local input=$1
  shift
  "$opt" "$input" "$@" -o /dev/null --mlir-timing 2>&1 \
    | awk '/Parser$/ { p = $1 } /Output$/ { o = $1 } /Rest$/ { r = $1 }
           /Total$/ { t = $1 }
           END { printf "%9.3f %9.3f %9.3f %9.3f\n", p, o, r, t }'
}

measure() {
  local kind=$1 size=$2
  local text="$work/$kind-$size.mlir" bytecode="$work/$kind-$size.mlirbc"
  python3 "$SYSTEMC_ROOT/bench/generate-scale.py" "$kind" "$size" >"$text"
  "$opt" "$text" -emit-bytecode -o "$bytecode"
  local ops
  ops=$("$opt" "$bytecode" -mlir-print-op-generic \
          | grep -oE '"[a-z]+\.[a-z_.]+"\(' | wc -l)
  printf '%-6s %8s %8s ops  %-22s' "$kind" "$size" "$ops" "text -> custom text"
  run "$text"
  printf '%-6s %8s %8s ops  %-22s' "$kind" "$size" "$ops" "text -> generic text"
  run "$text" -mlir-print-op-generic
  printf '%-6s %8s %8s ops  %-22s' "$kind" "$size" "$ops" "text -> bytecode"
  run "$text" -emit-bytecode
  printf '%-6s %8s %8s ops  %-22s' "$kind" "$size" "$ops" "bytecode -> custom text"
  run "$bytecode"
  rm -f "$text" "$bytecode"
}

printf '%-6s %8s %12s  %-22s%9s %9s %9s %9s\n' design size "" form \
  "parse s" "output s" "rest s" "total s"
for size in $SCALE_WIDE; do measure wide "$size"; done
for depth in $SCALE_DEEP; do measure deep "$depth"; done

# Wall-clock seconds of a command, which must succeed.
seconds() {
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null
  end=$(date +%s.%N)
  echo "$end - $start" | bc
}

# Times the emission of the generate-scale.py design `kind` of `count`, and
# with a third argument the lowering of its Verilator instances too.
emission() {
  local kind=$1 count=$2 file="$work/$1-$2.mlir"
  python3 "$SYSTEMC_ROOT/bench/generate-scale.py" "$kind" "$count" >"$file"
  printf '%-9s %8s  %-44s %9.3f\n' "$kind" "$count" \
    "emit (systemc-translate)" \
    "$(seconds "$translate" --export-systemc "$file" -o /dev/null)"
  if [ $# -gt 2 ]; then
    printf '%-9s %8s  %-44s %9.3f\n' "$kind" "$count" \
      "lower (systemc-opt --systemc-lower-interop)" \
      "$(seconds "$opt" --systemc-lower-interop "$file" -o /dev/null)"
  fi
  rm -f "$file"
}

echo
printf '%-9s %8s  %-44s %9s\n' design size run "total s"
for count in $SCALE_NAMES; do emission names "$count"; done
for count in $SCALE_CONSTANTS; do emission constants "$count"; done
for count in $SCALE_MODELS; do emission models "$count" lower; done
