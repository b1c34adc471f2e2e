#!/usr/bin/env bash
# Builds the project and runs the whole test suite; exits non-zero on any
# failure.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

ensure_packages "${SYSTEMC_PACKAGES[@]}"
build_project
ctest --test-dir "$SYSTEMC_BUILD" --output-on-failure
