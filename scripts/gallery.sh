#!/usr/bin/env bash
# Sets up, builds the library and the sample programs, and renders the
# sample gallery into build/gallery/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

export CCACHE_BASEDIR="$(pwd)"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLOTWR_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc)"
mkdir -p build/gallery
cd build/gallery
for program in ../release/examples/*; do
  [ -x "$program" ] && [ -f "$program" ] || continue
  echo "== $(basename "$program")"
  "$program"
done
# PHP samples through the module built beside the library (-n: only ours).
for script in ../../examples/*.php; do
  [ -f "$script" ] || continue
  echo "== $(basename "$script")"
  php8.2 -n -d extension="$(cd ../release && pwd)/phpplotwr.so" "$script"
done
echo "gallery: $(pwd)"
