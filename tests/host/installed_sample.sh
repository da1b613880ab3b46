#!/usr/bin/env bash
# Installs the library from a build folder into a fresh prefix, as a user
# without root would, and uses the installed copy only: the versioned
# library and its links, C programs built through pkg-config (the version
# sample and the README's quick start, whose pictures are decoded and
# parsed), and, when the build has the PHP module, the PHP quick start
# through the module installed beside the library.
# usage: installed_sample.sh BUILD_DIR EXAMPLES_DIR PHP_MODULE(yes|no) MAJOR
set -euo pipefail
build="$1"; examples="$2"; php_module="$3"; major="$4"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
fail() { echo "$*"; echo "$passed passed, 1 failed"; exit 1; }

cmake --install "$build" --prefix "$work/prefix" >/dev/null
pc=$(find "$work/prefix" -name plotwr.pc)
[ -n "$pc" ] || fail "no plotwr.pc installed"
export PKG_CONFIG_PATH="$(dirname "$pc")"
libdir=$(realpath "$(pkg-config --variable=libdir plotwr)")

# The SONAME carries the major version; the links lead to one file.
soname=$(readelf -d "$libdir/libplotwr.so" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
[ "$soname" = "libplotwr.so.$major" ] || fail "SONAME is '$soname', not libplotwr.so.$major"
[ -L "$libdir/libplotwr.so" ] && [ -L "$libdir/$soname" ] || fail "libplotwr.so and $soname are not links"
[ "$(realpath "$libdir/libplotwr.so")" = "$(realpath "$libdir/$soname")" ] || fail "the links lead to different files"
passed=$((passed + 1))

build_c() {
  cc -std=c99 -Wall -Wextra -Werror "$1" $(pkg-config --cflags --libs plotwr) -o "$2"
}

# The version sample names the library it loaded in its boot log.
build_c "$examples/hello.c" "$work/hello"
out=$(cd "$work" && LD_LIBRARY_PATH="$libdir" ./hello)
echo "$out"
loaded=$(sed -n 's/.*> Plotwright at \(.*\) started$/\1/p' <<<"$out" | head -1)
[ "$(realpath "$loaded")" = "$(realpath "$libdir/$soname")" ] || fail "loaded $loaded, not the installed copy"
needed=$(readelf -d "$work/hello" | sed -n 's/.*(NEEDED).*\[\(libplotwr[^]]*\)\]/\1/p')
[ "$needed" = "$soname" ] || fail "the program needs '$needed', not $soname"
passed=$((passed + 1))

# A chart's PNG must decode to its size and its SVG must parse and hold
# drawn shapes (vector output, not one embedded picture).
check_pictures() {
  /usr/bin/python3 - "$1.png" "$1.svg" <<'EOF'
import sys
import xml.etree.ElementTree as ET
from PIL import Image
png, svg = sys.argv[1], sys.argv[2]
with Image.open(png) as im:
    im.load()
    assert im.size == (560, 340), im.size
    assert len(set(im.convert("RGB").getdata())) > 10, "a blank picture"
shapes = [e for e in ET.parse(svg).iter() if e.tag.rsplit("}", 1)[-1] in ("path", "polyline", "polygon", "line", "text")]
assert len(shapes) > 20, "only %d drawn shapes in the SVG" % len(shapes)
EOF
}

mkdir "$work/c"
build_c "$examples/quick_start.c" "$work/quick_start"
(cd "$work/c" && LD_LIBRARY_PATH="$libdir" ../quick_start) || fail "the quick start failed"
check_pictures "$work/c/quick_start" || fail "the quick start's pictures are wrong"
passed=$((passed + 1))

if [ "$php_module" = yes ]; then
  module="$libdir/phpplotwr.so"
  [ -f "$module" ] || fail "no phpplotwr.so installed beside the library"
  mkdir "$work/php"
  # No LD_LIBRARY_PATH: the module finds the library beside itself.
  (cd "$work/php" && php8.2 -n -d extension="$module" "$examples/quick_start.php") || fail "the PHP quick start failed"
  check_pictures "$work/php/quick_start_php" || fail "the PHP quick start's pictures are wrong"
  # The same calls through the script bridge make the same files.
  cmp -s "$work/c/quick_start.png" "$work/php/quick_start_php.png" || fail "PHP and C draw different PNGs"
  cmp -s "$work/c/quick_start.svg" "$work/php/quick_start_php.svg" || fail "PHP and C write different SVGs"
  passed=$((passed + 1))
fi
echo "$passed passed, 0 failed"
