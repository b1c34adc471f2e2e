#!/usr/bin/env bash
# Builds the project and runs the test suite, the tests labelled `slow` too
# with SYSTEMC_SLOW_TESTS=ON; exits non-zero on any failure.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

ensure_packages "${SYSTEMC_PACKAGES[@]}"
build_project
run_tests
