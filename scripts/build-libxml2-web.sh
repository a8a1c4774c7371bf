#!/usr/bin/env bash
# Builds libxml2 for the web pages (vexsvg's reader in the editor's page) with Debian's Emscripten,
# which has no libxml2 of its own, and installs it into PREFIX (include/, lib/libxml2.a). The
# source is Debian's own libxml2 source package at the version of the machine's libxml2-dev (the
# library the desktop build uses), with Debian's patches applied, fetched by apt-get source
# through the machine's own package sources (their deb-src twins, in a private apt state beside
# PREFIX, so the system's apt lists are left alone).
# Built once (scripts/build-once.sh): again only when that version, the compiler or this script
# (which holds the flags) changes; two builds that start at once build it once.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ $# -lt 1 ]; then
  echo "usage: build-libxml2-web.sh PREFIX" >&2
  exit 2
fi
prefix="$(realpath -m "$1")"
version="$(dpkg-query -W -f='${source:Version}' libxml2-dev)"
if [ "${2:-}" != --now ]; then
  key="libxml2 $version"$'\n'"$(emcc --version | head -n 1)"
  key+=$'\n'"$(sha256sum <"$here/build-libxml2-web.sh")"
  exec "$here/build-once.sh" "$prefix" "$key" "$here/build-libxml2-web.sh" "$prefix" --now
fi
# build-once.sh's call: the build itself, into the empty PREFIX.
work="$prefix-work"
rm -rf "$work"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/sources" \
  "$work/source"

# The deb-src twin of every package source the machine uses.
for list in /etc/apt/sources.list.d/*.sources; do
  [ -f "$list" ] && sed 's/^Types:.*/Types: deb-src/' "$list" >"$work/apt/sources/$(basename "$list")"
done
touch "$work/apt/sources.list"
if [ -f /etc/apt/sources.list ]; then
  sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >"$work/apt/sources.list"
fi
apt_options=(-o "Dir::Etc::SourceList=$work/apt/sources.list"
             -o "Dir::Etc::SourceParts=$work/apt/sources"
             -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache"
             -o "APT::Sandbox::User=$(id -un)")
echo "Fetching Debian's libxml2 source for the web build" >&2
apt-get "${apt_options[@]}" -qq update </dev/null >&2
# The version of the machine's libxml2-dev when the package sources still hold it, the newest
# otherwise (the machine's own package is older than its sources' then).
(cd "$work/source" &&
  { apt-get "${apt_options[@]}" -qq source "libxml2=$version" </dev/null >/dev/null 2>&1 ||
    { echo "libxml2 $version's source is gone from the package sources: building the newest" >&2
      apt-get "${apt_options[@]}" -qq source libxml2 </dev/null >/dev/null; }; })
source_dir="$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'libxml2-*' | head -n 1)"
[ -n "$source_dir" ] || { echo "libxml2's source was not unpacked" >&2; exit 1; }

# Only the parser and the tree: no threads (pthread.h is there but the programs are single-
# threaded), no network, no compression, no character sets beyond libxml2's own.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S "$source_dir" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DHAVE_PTHREAD_H= \
  -DLIBXML2_WITH_THREADS=OFF -DLIBXML2_WITH_ICONV=OFF -DLIBXML2_WITH_ICU=OFF \
  -DLIBXML2_WITH_LZMA=OFF -DLIBXML2_WITH_ZLIB=OFF -DLIBXML2_WITH_HTTP=OFF -DLIBXML2_WITH_FTP=OFF \
  -DLIBXML2_WITH_PYTHON=OFF -DLIBXML2_WITH_PROGRAMS=OFF -DLIBXML2_WITH_TESTS=OFF \
  -DLIBXML2_WITH_MODULES=OFF -DLIBXML2_WITH_CATALOG=OFF -DLIBXML2_WITH_LEGACY=OFF >/dev/null
env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL cmake --build "$work/build" -j"$(nproc)" >/dev/null
cmake --install "$work/build" >/dev/null
rm -rf "$work"
