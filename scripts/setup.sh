#!/usr/bin/env bash
# Installs what the project needs from Debian's packages (when missing),
# then configures and builds it in ./build. Sourced by the other scripts.
set -euo pipefail

SYSTEMC_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SYSTEMC_BUILD="${SYSTEMC_BUILD:-$SYSTEMC_ROOT/build}"

SYSTEMC_PACKAGES=(
  cmake ninja-build g++ make python3 python3-psutil
  llvm-22-dev llvm-22-tools libmlir-22-dev mlir-22-tools
  libgtest-dev libgmock-dev libbenchmark-dev
  libsystemc-dev libsystemc-doc verilator clang-22
  ccache
)

# Installs the given Debian packages that are not installed yet.
ensure_packages() {
  local missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" \
      || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  if [ "$(id -u)" -ne 0 ]; then
    echo "error: these Debian packages are missing: ${missing[*]}" >&2
    echo "install them as root:  apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing Debian packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures and builds the project in $SYSTEMC_BUILD (extra CMake flags may
# be given as arguments). With SYSTEMC_WERROR=ON in the environment, warnings
# in our code are errors (CI builds so).
build_project() {
  cmake -G Ninja -S "$SYSTEMC_ROOT" -B "$SYSTEMC_BUILD" \
    -DSYSTEMC_WERROR="${SYSTEMC_WERROR:-OFF}" "$@" >/dev/null
  cmake --build "$SYSTEMC_BUILD"
}

# Runs the suite built in $SYSTEMC_BUILD. The tests labelled `slow` (the
# smoke run of the co-simulation benchmark, which keeps the benchmark
# working and takes most of the suite's time) run only with
# SYSTEMC_SLOW_TESTS=ON in the environment, as CI sets it.
run_tests() {
  local options=(--test-dir "$SYSTEMC_BUILD" --output-on-failure)
  if [ "${SYSTEMC_SLOW_TESTS:-OFF}" != ON ]; then
    options+=(--label-exclude slow)
  fi
  ctest "${options[@]}"
}
