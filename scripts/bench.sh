#!/usr/bin/env bash
# Builds and runs the benchmarks (not part of CI).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh bench
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLOTWR_BENCH=ON -DPLOTWR_TESTS=OFF -DPLOTWR_EXAMPLES=OFF >/dev/null
cmake --build build/bench -j "$(nproc)"
for b in build/bench/bench/*_bench; do "$b" "$@"; done
