#!/usr/bin/env bash
# Runs a Python check against the library. A sanitized library needs its
# runtimes loaded first, since the interpreter is not built with them.
set -euo pipefail
python="$1"; shift
# grep -q on a pipe can cut nm off; under pipefail that reads as "absent".
if nm -D "$2" 2>/dev/null | grep -c __asan_init >/dev/null; then
  export LD_PRELOAD="$(g++ -print-file-name=libasan.so) $(g++ -print-file-name=libubsan.so)"
  export ASAN_OPTIONS=detect_leaks=0
fi
exec "$python" "$@"
