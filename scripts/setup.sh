#!/usr/bin/env bash
# Installs the Debian packages the build, tests, fonts and fuzzers need.
# Only what is missing is installed; safe to run again.
set -euo pipefail

packages=(
  cmake g++ make ninja-build ccache pkg-config python3
  libgtest-dev libbenchmark-dev
  zlib1g-dev libdeflate-dev libpng-dev libjpeg62-turbo-dev libfreetype-dev
  fonts-liberation2 fonts-dejavu-core
  unicode-data libfribidi-bin
  clang libclang-rt-14-dev
  locales
  python3-pil pngcheck python3-numpy python3-scipy python3-statsmodels netpbm giflib-tools
  libxml2-utils librsvg2-bin
  php8.2-cli php8.2-dev
  chromium
)
# Reference renderers for the side-by-side benchmarks (scripts/bench.sh
# passes "bench"); the library never links them.
if [ "${1:-}" = bench ]; then
  packages+=(libcairo2-dev libagg-dev libgif-dev gnuplot-nox)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "setup: installing ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
