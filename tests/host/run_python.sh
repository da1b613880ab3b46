#!/usr/bin/env bash
# Runs a Python check against the library. A sanitized library needs its
# runtimes loaded first, since the interpreter is not built with them.
set -euo pipefail
python="$1"; shift
if nm -D "$2" 2>/dev/null | grep -q __asan_init; then
  export LD_PRELOAD="$(g++ -print-file-name=libasan.so) $(g++ -print-file-name=libubsan.so)"
  export ASAN_OPTIONS=detect_leaks=0
fi
exec "$python" "$@"
