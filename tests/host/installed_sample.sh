#!/usr/bin/env bash
# Installs the library from a build folder into a fresh prefix and builds
# the C sample against the installed copy through pkg-config, as a C user
# would; the sample must run and load that copy.
set -euo pipefail
build="$1"; sample="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
pc=$(find "$work/prefix" -name plotwr.pc)
[ -n "$pc" ] || { echo "no plotwr.pc installed"; exit 1; }
export PKG_CONFIG_PATH="$(dirname "$pc")"
cc -std=c99 -Wall -Wextra -Werror "$sample" $(pkg-config --cflags --libs plotwr) -o "$work/sample"
libdir=$(realpath "$(pkg-config --variable=libdir plotwr)")
out=$(cd "$work" && LD_LIBRARY_PATH="$libdir" ./sample)
echo "$out"
loaded=$(sed -n 's/.*> Plotwright at \(.*\) started$/\1/p' <<<"$out" | head -1)
[ "$(realpath "$loaded")" = "$libdir/libplotwr.so" ] || { echo "loaded $loaded, not the installed copy"; exit 1; }
echo "1 passed, 0 failed"
