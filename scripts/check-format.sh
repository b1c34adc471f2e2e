#!/usr/bin/env bash
# Checks that the C and C++ the project owns (*.h, *.c and *.cpp under
# include/, lib/, tools/, unittests/, bench/, fuzz/ and test/) is laid out as
# clang-format lays it out with the project's .clang-format (LLVM style).
# Names each file that is not and exits non-zero; `clang-format -i FILE`
# formats one.
# Generated files live in the build trees and are not looked at.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

ensure_packages clang-format

cd "$SYSTEMC_ROOT"
mapfile -t files < <(
  find include lib tools unittests bench fuzz test \
    -name 'build*' -prune -o -type f \
    \( -name '*.h' -o -name '*.c' -o -name '*.cpp' \) -print \
    | sort)

echo "== clang-format --dry-run -Werror ($(clang-format --version)) on ${#files[@]} files"
unformatted=()
for file in "${files[@]}"; do
  clang-format --dry-run -Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done

if [ ${#unformatted[@]} -ne 0 ]; then
  echo "error: ${#unformatted[@]} files are not formatted (clang-format -i FILE):" >&2
  for file in "${unformatted[@]}"; do
    echo "  $file" >&2
    clang-format "$file" | diff -u --label "$file" --label "$file (formatted)" "$file" - >&2 || true
  done
  exit 1
fi
echo "ok"
