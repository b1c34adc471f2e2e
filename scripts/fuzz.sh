#!/usr/bin/env bash
# Builds the two libFuzzer targets with Clang 22, AddressSanitizer and
# UndefinedBehaviorSanitizer in ./build-fuzz, seeds them from the lit inputs
# and the examples, and runs each for a bounded time. The fuzzers keep going
# after a finding; each finding is then run again and sorted: a crash, leak,
# timeout or broken round-trip invariant with our code on the stack is ours,
# one inside MLIR alone (its parser or bytecode reader on input our dialect
# never sees) is MLIR's. A sample of the fuzzed inputs that emit is kept, and
# what they emit is compiled against SystemC afterwards: a header that does
# not compile is ours too.
#
# The third target, "generated", emits random valid models of
# test/export/generate-models.py (random seeds, as many as the time allows)
# with the sanitized systemc-translate, compiles the headers with -Wall
# -Wextra -Werror and runs the functions whose results the generator knows:
# a crash, an error without a location, a header that does not compile, a
# warning or a wrong result is ours. Exits non-zero when any finding is ours.
#
#   FUZZ_SECONDS    fuzzing time per target in seconds (default 600)
#   FUZZ_TARGETS    targets to run (default "text bytecode generated")
#   FUZZ_JOBS       fuzzing processes per target (default 1)
#   FUZZ_BUILD      build directory (default ./build-fuzz)
#   FUZZ_COMPILE    fuzzed inputs that emit to compile at most (default 1000)
#   FUZZ_WITHOUT    pieces of the model generator to leave out (default none;
#                   generate-models.py --list-pieces lists them)
#
# The corpus grows across runs in build-fuzz/fuzz/<target>/corpus; findings
# and their reports are in build-fuzz/fuzz/<target>/artifacts, the emitted
# inputs that do not compile in build-fuzz/fuzz/emitted-check, and the
# generated models' findings in build-fuzz/fuzz/generated/findings.
# Reproduce one:  build-fuzz/bin/systemc-fuzz-<target> <artifact>
# or, for a generated model, as its README says.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

FUZZ_SECONDS="${FUZZ_SECONDS:-600}"
FUZZ_TARGETS="${FUZZ_TARGETS:-text bytecode generated}"
FUZZ_JOBS="${FUZZ_JOBS:-1}"
FUZZ_BUILD="${FUZZ_BUILD:-$SYSTEMC_ROOT/build-fuzz}"
FUZZ_COMPILE="${FUZZ_COMPILE:-1000}"
FUZZ_WITHOUT="${FUZZ_WITHOUT:-}"

ensure_packages "${SYSTEMC_PACKAGES[@]}" clang-22 libclang-rt-22-dev

echo "== building the fuzz targets in $FUZZ_BUILD"
cmake -G Ninja -S "$SYSTEMC_ROOT" -B "$FUZZ_BUILD" \
  -DCMAKE_C_COMPILER=clang-22 -DCMAKE_CXX_COMPILER=clang++-22 \
  -DSYSTEMC_ENABLE_SANITIZERS=ON -DSYSTEMC_BUILD_FUZZERS=ON >/dev/null
cmake --build "$FUZZ_BUILD" --target systemc-fuzz-text systemc-fuzz-bytecode \
  systemc-opt systemc-translate

work="$FUZZ_BUILD/fuzz"
opt="$FUZZ_BUILD/bin/systemc-opt"

# Seeds: every split of every lit input and example, as text, and as bytecode
# where it can be written (invalid IR too, when it has what the bytecode
# writer needs).
make_seeds() {
  local text="$work/text/seeds" bytecode="$work/bytecode/seeds"
  rm -rf "$text" "$bytecode"
  mkdir -p "$text" "$bytecode"
  local file n=0
  while IFS= read -r file; do
    n=$((n + 1))
    awk -v out="$text/seed-$n-" '
      /^\/\/ -----/ { part++; next }
      { print > (out part+0 ".mlir") }' "$file"
  done < <(find "$SYSTEMC_ROOT/test" "$SYSTEMC_ROOT/examples" -name '*.mlir' | sort)
  local seed
  for seed in "$text"/*.mlir; do
    local out="$bytecode/$(basename "$seed" .mlir).mlirbc"
    "$opt" --mlir-very-unsafe-disable-verifier-on-parsing -emit-bytecode \
      "$seed" -o "$out" >/dev/null 2>&1 || rm -f "$out"
  done 2>/dev/null # the writer aborts on IR without a required attribute
  echo "== seeds: $(ls "$text" | wc -l) text, $(ls "$bytecode" | wc -l) bytecode"
}
make_seeds

# The first frames of a report that are neither the sanitizers' nor
# libFuzzer's nor libc's: what tells one finding from another.
top_frames() {
  grep -E '^ *#[0-9]+ 0x[0-9a-f]+ in ' "$1" \
    | grep -vE ' in (fuzzer::|__sanitizer|__asan|__ubsan|__interceptor|__libc|__pthread|_start|main |abort|raise|malloc|calloc|realloc|free|mem(cpy|move|set)|operator new|llvm::report_fatal_error|llvm::report_bad_alloc_error|LLVMFuzzerTestOneInput|\(anonymous namespace\)::fail)' \
    | head -3 || true
}

# The function names of those frames, innermost first.
signature() {
  top_frames "$1" \
    | sed -E 's/^ *#[0-9]+ 0x[0-9a-f]+ in //; s/\(anonymous namespace\)/{anon}/g; s/\(.*//' \
    | awk 'NR > 1 { printf " < " } { printf "%s", $0 } END { print "" }'
}

# Where a finding is: "ours" for a broken invariant or a frame of ours among
# the first frames, "below-ours" when MLIR fails deeper down in a call from
# our code (say, its attribute reader called from our properties reader),
# "mlir" when no frame of ours is on the stack. The harness's own frames do
# not count.
ours_in() { grep -v 'trelm::fuzz::' | grep -q 'trelm::'; }
classify() {
  if grep -q 'broken invariant' "$1" || top_frames "$1" | ours_in; then
    echo ours
  elif grep -E '^ *#[0-9]+ 0x[0-9a-f]+ in ' "$1" | ours_in; then
    echo below-ours
  else
    echo mlir
  fi
}

# SystemC's headers, for compiling what the emitter writes.
systemc_include=$(grep -m1 '^SYSTEMC_INCLUDE_DIR:' "$FUZZ_BUILD/CMakeCache.txt" | cut -d= -f2)
verilator=()
if command -v verilator >/dev/null; then
  verilator=(--verilator "$(command -v verilator)")
fi

# The generated models: random seeds for the time budget.
run_generated() {
  local dir="$work/generated" without=()
  [ -n "$FUZZ_WITHOUT" ] && without=(--without "$FUZZ_WITHOUT")
  echo "== emitting generated models for ${FUZZ_SECONDS}s with $FUZZ_JOBS job(s)"
  local log="$dir.log"
  mkdir -p "$dir"
  local result=0
  python3 "$SYSTEMC_ROOT/test/export/check-generated.py" \
    --translate "$translate" --opt "$opt" --cxx g++ --clangxx clang++-22 \
    --systemc-include "$systemc_include" --work "$dir" \
    --seconds "$FUZZ_SECONDS" --jobs "$((FUZZ_JOBS < 4 ? FUZZ_JOBS : 4))" --run \
    "${verilator[@]}" \
    "${without[@]}" >"$log" 2>&1 || result=$?
  grep -E '^(FINDING|  rejected)' "$log" | sed -n '1,20s/^/  /p' || true
  summary+=("generated: $(grep -m1 ' models: ' "$log" || echo "no models: see $log")")
  [ $result -eq 0 ] || status=1
}

# What the fuzzed inputs that emit emit, compiled.
check_emitted() {
  local sample="$work/emitted-sample" kept
  kept=$(find "$work/emitted" -name '*.mlir' | wc -l)
  rm -rf "$sample"
  mkdir -p "$sample"
  find "$work/emitted" -name '*.mlir' | sort | sed -n "1,${FUZZ_COMPILE}p" \
    | xargs -r cp -t "$sample"
  echo "== compiling what $(ls "$sample" | wc -l) of the $kept fuzzed inputs kept emit"
  local log="$work/emitted-check.log"
  local result=0
  python3 "$SYSTEMC_ROOT/test/export/check-emission.py" \
    --translate "$translate" --cxx g++ --clangxx clang++-22 \
    --systemc-include "$systemc_include" \
    --inputs "$sample" --work "$work/emitted-check" \
    --jobs 4 "${verilator[@]}" \
    >"$log" 2>&1 || result=$?
  grep -E '^FAIL' "$log" | sed -n '1,20s/^/  /p' || true
  summary+=("emitted: $(tail -1 "$log")")
  [ $result -eq 0 ] || status=1
}

translate="$FUZZ_BUILD/bin/systemc-translate"
rm -rf "$work/emitted"
mkdir -p "$work/emitted"
export SYSTEMC_FUZZ_EMITTED="$work/emitted"

status=0
summary=()
for target in $FUZZ_TARGETS; do
  if [ "$target" = generated ]; then
    run_generated
    continue
  fi
  dir="$work/$target"
  bin="$FUZZ_BUILD/bin/systemc-fuzz-$target"
  mkdir -p "$dir/corpus" "$dir/artifacts"
  rm -f "$dir"/artifacts/*
  args=(-fork="$FUZZ_JOBS" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1
        -max_total_time="$FUZZ_SECONDS" -timeout=20 -rss_limit_mb=2048
        -malloc_limit_mb=1024 -max_len=16384
        -artifact_prefix="$dir/artifacts/")
  [ "$target" = text ] && args+=(-dict="$SYSTEMC_ROOT/fuzz/systemc.dict")
  echo "== fuzzing $target for ${FUZZ_SECONDS}s with $FUZZ_JOBS process(es)"
  log="$dir/fuzz.log"
  "$bin" "${args[@]}" "$dir/corpus" "$dir/seeds" >"$log" 2>&1 || true

  # The total executions are on the last progress line.
  runs=$(grep -o '^#[0-9]*' "$log" | tail -1 | tr -d '#' || true)
  corpus=$(find "$dir/corpus" -type f | wc -l)

  declare -A count=([ours]=0 [below-ours]=0 [mlir]=0 [flaky]=0) seen=()
  for artifact in "$dir"/artifacts/*; do
    [ -f "$artifact" ] || continue
    case "$artifact" in *.txt) continue ;; esac
    report="$artifact.txt"
    if "$bin" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
         "$artifact" >"$report" 2>&1; then
      count[flaky]=$((count[flaky] + 1))
      continue
    fi
    sig=$(signature "$report")
    kind=$(classify "$report")
    count[$kind]=$((count[$kind] + 1))
    key="$kind: ${sig:-$(grep -m1 -oE 'ERROR: [A-Za-z]+: [a-z -]+' "$report")}"
    if [ -z "${seen[$key]:-}" ]; then
      seen[$key]=1
      echo "  $key ($(basename "$artifact"))"
    fi
  done 2>/dev/null # bash would report each finding that aborts again
  summary+=("$target: ${runs:-0} executions, corpus $corpus inputs; findings: ${count[ours]} ours, ${count[below-ours]} inside MLIR below our code, ${count[mlir]} inside MLIR alone, ${count[flaky]} not reproducible")
  [ "${count[ours]}" -eq 0 ] || status=1
  unset count seen
done

unset SYSTEMC_FUZZ_EMITTED
case " $FUZZ_TARGETS " in *" text "*|*" bytecode "*) check_emitted ;; esac

echo "== fuzzing summary"
printf '%s\n' "${summary[@]}"
exit $status
