#!/usr/bin/env bash
# Builds the web pages (web/CMakeLists.txt) with Debian's Emscripten into OUTPUT (default
# build/web; the CMake build goes beside it, in OUTPUT-cmake): index.html, a page per window
# program with its .js and .wasm, and the examples.
# Emscripten's system libraries come prebuilt in its cache; a cache that cannot be written is
# copied once under build/ so that the compiler can add what it lacks.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
output="$(realpath -m "${1:-$here/build/web}")"
work="$output-cmake"  # the CMake build folder beside the output
# Debian's em++ finds its JavaScript modules (acorn and friends) through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
if [ -z "${EM_CACHE:-}" ] && [ ! -w /usr/share/emscripten/cache ]; then
  export EM_CACHE="$here/build/emscripten-cache"
  [ -d "$EM_CACHE" ] || cp -a /usr/share/emscripten/cache "$EM_CACHE"
fi
emcmake cmake -S "$here" -B "$work" -DVEX_WEB=ON -DCMAKE_BUILD_TYPE=Release \
  -Dweb_output="$output" >/dev/null
# Inside another make (the build of ./test), its job server shares out the jobs.
jobs=(-j"$(nproc)")
[ -z "${MAKEFLAGS:-}" ] || jobs=()
cmake --build "$work" "${jobs[@]}"
