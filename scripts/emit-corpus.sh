#!/usr/bin/env bash
# Emits every .mlir of test/, examples/ and bench/, and seeded benchmark
# designs, with the tools of a build, into one folder: a header (or the
# diagnostics) per input, chunk by chunk, and for inputs with Verilator
# instances also the header of the lowered IR. Two such folders, from two
# builds, compare with `diff -r`: a change that must not change the output
# shows none.
#
#   scripts/emit-corpus.sh build /tmp/before     # on the old build
#   scripts/emit-corpus.sh build /tmp/after      # on the new one
#   diff -r /tmp/before /tmp/after
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR OUT_DIR" >&2
  exit 2
fi
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "$1" && pwd)"
out="$2"
translate="$build/bin/systemc-translate"
opt="$build/bin/systemc-opt"
mkdir -p "$out"

# Writes what a command prints, both streams, and how it ended.
record() {
  local file="$1"
  shift
  mkdir -p "$(dirname "$file")"
  local status=0
  timeout 120 "$@" >"$file" 2>&1 || status=$?
  echo "// exit $status" >>"$file"
}

emit() {
  local input="$1" name="$2"
  record "$out/$name.h" "$translate" --export-systemc --split-input-file \
    "$input"
  if grep -q 'interop.verilated' "$input"; then
    record "$out/$name.lowered.h" sh -c \
      '"$1" --systemc-lower-interop --split-input-file --output-split-marker="// -----" "$3" |
         "$2" --export-systemc --split-input-file' \
      sh "$opt" "$translate" "$input"
  fi
}

cd "$root"
count=0
while IFS= read -r input; do
  emit "$input" "$input"
  count=$((count + 1))
done < <(find test examples bench -name '*.mlir' | sort)

# Benchmark designs, as the generator writes them for a size and a seed.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for flags in "--flavour systemc" "--flavour systemc --distinct-instances"; do
  name="workload-$(echo "$flags" | tr -d ' -')"
  # shellcheck disable=SC2086
  python3 bench/generate-workload.py $flags --size 20000 --seed 1 \
    -o "$work/$name.mlir"
  emit "$work/$name.mlir" "generated/$name"
  count=$((count + 1))
done
echo "emitted $count inputs into $out"
