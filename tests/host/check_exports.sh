#!/usr/bin/env bash
# The shared library exports plain C names only: no C++ (mangled) symbols.
set -euo pipefail
lib="$1"
mangled=$(nm -D --defined-only "$lib" | awk '{print $3}' | grep '^_Z' || true)
if [ -n "$mangled" ]; then
  echo "C++ symbols exported from $lib:"; echo "$mangled" | head -50
  echo "0 passed, 1 failed"; exit 1
fi
exported=$(nm -D --defined-only "$lib" | awk '{print $3}')
for name in ZOzava_getVersion ZOzava_getDescription ZOzava_getCopyright \
            ZOzava_putBootLog ZOzava_getBootLog ZOzava_setFontSearchPath \
            ZOzava_getCache ZOzava_deRefCache ZOzava_listCache \
            ZOzava_chartTime ZOzava_chartTime2 ZOzava_getChartYMD; do
  grep -qx "$name" <<<"$exported" || { echo "missing export $name"; exit 1; }
done
echo "1 passed, 0 failed"
