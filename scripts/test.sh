#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs the whole test suite; then builds the library once more as users get
# it (no sanitizers, which hide exported symbols) and runs the host checks
# on that build: exports, C and Python hosts, the installed copy. Last it
# replays the fuzz corpora.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=$(nproc)
# Share compiled objects between checkouts of the same tree.
export CCACHE_BASEDIR="$(pwd)"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLOTWR_SANITIZE=ON \
      -DPLOTWR_EXAMPLES=OFF -DPLOTWR_TESTS=ON >/dev/null
# -l: on a shared machine, start no new job while the load is above the cores.
cmake --build build/test -j "$jobs" -- -l "$jobs"
(
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  ctest --test-dir build/test --output-on-failure -j "$jobs"
)

# The release build the gallery uses (-O3 warns where -O2 does not),
# without sanitizers; only the library and the host programs are built.
cmake -S . -B build/plain -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLOTWR_EXAMPLES=OFF -DPLOTWR_TESTS=ON >/dev/null
cmake --build build/plain -j "$jobs" --target plotwr c_host_check load_unload_loop -- -l "$jobs"
ctest --test-dir build/plain --output-on-failure -j "$jobs" -R '^host\.'

bash scripts/fuzz-replay.sh
