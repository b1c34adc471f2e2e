#!/usr/bin/env bash
# Builds the project's own code with AddressSanitizer and
# UndefinedBehaviorSanitizer in ./build-san (MLIR's libraries stay as
# installed) and runs the test suite there, as scripts/test.sh does. A
# sanitizer report aborts the program that made it, so it fails its test;
# exits non-zero on any failure.
set -euo pipefail
SYSTEMC_BUILD="${SYSTEMC_SAN_BUILD:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build-san}"
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

ensure_packages "${SYSTEMC_PACKAGES[@]}"
build_project -DSYSTEMC_ENABLE_SANITIZERS=ON
run_tests
