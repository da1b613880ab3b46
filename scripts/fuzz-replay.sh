#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and replays their corpora once.
set -euo pipefail
cd "$(dirname "$0")/.."
targets=$(ls fuzz/*_fuzz.cpp 2>/dev/null || true)
[ -n "$targets" ] || exit 0

CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DPLOTWR_FUZZ=ON -DPLOTWR_TESTS=OFF -DPLOTWR_EXAMPLES=OFF >/dev/null
cmake --build build/fuzz -j "$(nproc)" -- -l "$(nproc)"
for src in $targets; do
  name=$(basename "$src" .cpp)
  corpus="fuzz/corpus/${name%_fuzz}"
  mkdir -p "$corpus"
  echo "fuzz replay: $name"
  "build/fuzz/fuzz/$name" -runs=0 "$corpus" >/dev/null 2>"build/fuzz/$name.log" || {
    cat "build/fuzz/$name.log"; exit 1; }
done
