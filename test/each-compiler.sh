#!/usr/bin/env bash
# Runs each compiler of the list $1 (separated by ';') with the other
# arguments, and fails, saying which compiler complained, when any fails:
# `each-compiler.sh 'g++;clang++-22' -fsyntax-only ...`.
set -u
IFS=';' read -ra compilers <<<"$1"
shift
status=0
for compiler in "${compilers[@]}"; do
  if ! "$compiler" "$@"; then
    echo "each-compiler.sh: $compiler failed" >&2
    status=1
  fi
done
exit $status
