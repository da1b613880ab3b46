#!/usr/bin/env bash
# Sets up, then checks the tree in two builds made side by side:
#   build/test   AddressSanitizer and UndefinedBehaviorSanitizer: the whole
#                test suite, the host checks on the sanitized library and the
#                replay of every fuzz corpus;
#   build/plain  the library as users get it (Release, no sanitizers, which
#                hide exported symbols): the export and host checks, the
#                installed copy with the quick start built against it through
#                pkg-config, and the PHP module through php8.2.
# Warnings are errors in both.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=$(nproc)
# Share compiled objects between checkouts of the same tree.
export CCACHE_BASEDIR="$(pwd)"
mkdir -p build
# The unit tests run as a few processes per core rather than one per test.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLOTWR_SANITIZE=ON \
      -DPLOTWR_EXAMPLES=OFF -DPLOTWR_TESTS=ON -DBUILD_TESTING=ON -DPLOTWR_WERROR=ON \
      -DPLOTWR_TEST_SHARDS=$((4 * jobs)) >/dev/null
cmake -S . -B build/plain -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLOTWR_SANITIZE=OFF \
      -DPLOTWR_EXAMPLES=OFF -DPLOTWR_TESTS=ON -DBUILD_TESTING=ON -DPLOTWR_WERROR=ON >/dev/null

# The plain build is small: it runs beside the sanitized one and takes the
# cores that the sanitized build's links leave idle. -l: on a shared machine,
# start no new job while the load is above the cores.
cmake --build build/plain -j "$jobs" --target plotwr phpplotwr c_host_check null_object_calls load_unload_loop -- -l "$jobs" \
      >build/plain-build.log 2>&1 &
plain_build=$!
trap 'kill "$plain_build" 2>/dev/null || true' EXIT
cmake --build build/test -j "$jobs" -- -l "$jobs"
if ! wait "$plain_build"; then
  cat build/plain-build.log
  exit 1
fi
trap - EXIT

# The PHP checks need a module the engine can load, which a sanitized one is
# not: they run on the plain build below.
(
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  ctest --test-dir build/test --output-on-failure -j "$jobs" -E '^php\.'
)
ctest --test-dir build/plain --output-on-failure -j "$jobs" -R '^(host|php)\.'
