#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and replays their corpora once.
# (The test command replays the corpora without clang, through the
# sanitized test build: the fuzz.* tests of ctest.)
# With "minimise", first merges each corpus down to the fewest inputs that
# keep its edge coverage (libFuzzer's merge mode without hit counters) and
# puts the result in its place.
set -euo pipefail
cd "$(dirname "$0")/.."
targets=$(ls fuzz/*_fuzz.cpp 2>/dev/null || true)
[ -n "$targets" ] || exit 0

CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DPLOTWR_FUZZ=ON -DPLOTWR_TESTS=OFF -DPLOTWR_EXAMPLES=OFF >/dev/null
cmake --build build/fuzz -j "$(nproc)" -- -l "$(nproc)"
# Crash, leak, timeout and slow-input files go here, never into the tree.
artifacts="build/fuzz/artifacts"
mkdir -p "$artifacts"
for src in $targets; do
  name=$(basename "$src" .cpp)
  corpus="fuzz/corpus/${name%_fuzz}"
  mkdir -p "$corpus"
  if [ "${1:-}" = minimise ]; then
    merged="build/fuzz/merged/${name%_fuzz}"
    rm -rf "$merged" && mkdir -p "$merged"
    "build/fuzz/fuzz/$name" -merge=1 -use_counters=0 -artifact_prefix="$artifacts/" "$merged" "$corpus" \
      >/dev/null 2>"build/fuzz/$name.merge.log" || { cat "build/fuzz/$name.merge.log"; exit 1; }
    rm -rf "$corpus" && cp -r "$merged" "$corpus"
  fi
  echo "fuzz replay: $name"
  "build/fuzz/fuzz/$name" -runs=0 -artifact_prefix="$artifacts/" "$corpus" >/dev/null 2>"build/fuzz/$name.log" || {
    cat "build/fuzz/$name.log"; exit 1; }
done
