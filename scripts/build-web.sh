#!/usr/bin/env bash
# Builds the web pages (web/CMakeLists.txt) with Debian's Emscripten into OUTPUT (default
# build/web; the CMake build goes beside it, in OUTPUT-cmake): index.html, a page per window
# program with its .js and .wasm, and the examples. libxml2 for the pages is the clone's one, in
# build/libxml2-web, which every web build of the clone shares (./run web's and ./test's).
# Debian's Emscripten ships its system libraries prebuilt in its cache (/usr/share/emscripten/
# cache, frozen: the compiler only reads it), so no user needs to write there and nothing is built
# into it on the first run.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
output="$(realpath -m "${1:-$here/build/web}")"
work="$output-cmake"  # the CMake build folder beside the output
# Two builds of one OUTPUT (two ./run web at once) take turns rather than share a build folder.
mkdir -p "$(dirname "$output")"
exec {lock}>"$output.lock"
flock "$lock"
# Debian's em++ finds its JavaScript modules (acorn and friends) through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
# libxml2 for the editor's reading of dropped drawings, built once for the clone.
libxml2="$here/build/libxml2-web"
"$here/scripts/build-libxml2-web.sh" "$libxml2"
emcmake cmake -S "$here" -B "$work" -DVEX_WEB=ON -DCMAKE_BUILD_TYPE=Release \
  -Dweb_output="$output" -DLIBXML2_INCLUDE_DIR="$libxml2/include/libxml2" \
  -DLIBXML2_LIBRARY="$libxml2/lib/libxml2.a" >/dev/null
# A build of its own, also when run from another make (the build of ./test), whose job server a
# custom command does not get.
env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL cmake --build "$work" -j"$(nproc)"
