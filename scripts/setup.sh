#!/usr/bin/env bash
# Installs the Debian packages the build (with "web", the web build; with "test", the test suite;
# with "bench", the tools vexsvg's benchmark measures it beside) needs, only when one is missing.
# Runs as root or through sudo; never asks a question.
set -euo pipefail

packages=(cmake g++ make pkg-config libsdl2-dev libx11-dev libpng-dev libxml2-dev libgtest-dev
          libgmock-dev libbenchmark-dev)
# "web": what the web build needs (./run web: Emscripten, and dpkg-dev to unpack the libxml2
# source that scripts/build-libxml2-web.sh builds for the pages); "test": that and what the test
# suite needs.
if [ "${1:-}" = test ] || [ "${1:-}" = web ]; then
  packages+=(emscripten dpkg-dev)
fi
if [ "${1:-}" = test ]; then
  packages+=(xvfb xdotool x11-apps imagemagick clang libclang-rt-14-dev clang-format-14 man-db
             chromium)
fi

# Only the benchmark uses these: a renderer, a parse-only XML run and a geometry library.
if [ "${1:-}" = bench ]; then
  packages+=(librsvg2-bin libxml2-utils python3-shapely)
fi

missing=()
# One query for all of them (a query per package costs a tenth of a second on every ./run).
installed=$'\n'$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)$'\n'
for p in "${packages[@]}"; do
  [[ "$installed" == *$'\n'"$p install ok installed"$'\n'* ]] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo -n)
echo "Installing missing packages: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq </dev/null >&2
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null >&2
