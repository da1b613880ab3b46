#!/usr/bin/env bash
# Sets up, builds the library and the sample programs, and renders the
# sample gallery into build/gallery/, with an index page (index.html) that
# shows every picture under its chart type beside its source file.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

export CCACHE_BASEDIR="$(pwd)"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLOTWR_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc)"
mkdir -p build/gallery
cd build/gallery
manifest=$(mktemp)
stamp=$(mktemp)
trap 'rm -f "$manifest" "$stamp"' EXIT

# Records the pictures a sample wrote (files newer than the stamp) against
# its source file.
record() {
  find . -maxdepth 1 -type f -name '*.png' -newer "$stamp" -printf '%f\n' | sort |
    while read -r picture; do printf '%s\t%s\n' "$1" "$picture"; done >>"$manifest"
}

for program in ../release/examples/*; do
  [ -x "$program" ] && [ -f "$program" ] || continue
  name=$(basename "$program")
  source=""
  for candidate in "examples/$name.c" "examples/$name.cpp"; do
    [ -f "../../$candidate" ] && source="$candidate"
  done
  echo "== $name"
  touch "$stamp"
  sleep 0.01
  "$program"
  [ -n "$source" ] && record "$source"
done
# PHP samples through the module built beside the library (-n: only ours).
for script in ../../examples/*.php; do
  [ -f "$script" ] || continue
  echo "== $(basename "$script")"
  touch "$stamp"
  sleep 0.01
  php8.2 -n -d extension="$(cd ../release && pwd)/phpplotwr.so" "$script"
  record "examples/$(basename "$script")"
done
python3 ../../scripts/gallery_index.py ../.. "$manifest" .
echo "gallery: $(pwd)/index.html"
