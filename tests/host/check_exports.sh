#!/usr/bin/env bash
# The shared library exports plain C names only (no C++ mangled symbols), and
# every function the public C headers declare is exported.
set -euo pipefail
lib="$1"
headers="$(dirname "$0")/../../include"
exported=$(nm -D --defined-only "$lib" | awk '{print $3}')
mangled=$(grep '^_Z' <<<"$exported" || true)
if [ -n "$mangled" ]; then
  echo "C++ symbols exported from $lib:"; head -50 <<<"$mangled"
  echo "0 passed, 1 failed"; exit 1
fi
declared=$(cat "$headers"/plotwr.h "$headers"/plotwr/*.h | grep -v '^ *#' | tr '\n' ' ' | tr ';' '\n' |
           grep -o 'PLOTWR_API[^(]*(' | sed -E 's/.*[^A-Za-z0-9_]([A-Za-z_][A-Za-z0-9_]*) *\($/\1/' | sort -u)
[ -n "$declared" ] || { echo "no declarations found under $headers"; exit 1; }
missing=$(comm -23 <(echo "$declared") <(sort -u <<<"$exported"))
if [ -n "$missing" ]; then
  echo "declared but not exported:"; echo "$missing"
  echo "0 passed, 1 failed"; exit 1
fi
echo "$(wc -l <<<"$declared") exports checked"
echo "1 passed, 0 failed"
