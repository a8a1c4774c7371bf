#!/usr/bin/env bash
# scripts/build-once.sh with a stand-in build that counts its runs: two builds started at once
# build once and both find the result; the same key again builds nothing; a new key builds again
# from an empty folder; a failed build leaves no key, so the next one starts over.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
tmp=$(mktemp -d "${TMPDIR:-/tmp}/vex-build-once.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
failures=0
check() {  # check WHAT COMMAND...
  local what="$1"
  shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}

prefix="$tmp/lib"
# The stand-in build: slow enough that two started together overlap, and it fails on request.
cat >"$tmp/build.sh" <<'EOF'
#!/usr/bin/env bash
set -euo pipefail
echo run >>"$COUNT"
[ -z "$(ls -A "$1")" ] || { echo "the build found $1 not empty" >&2; exit 1; }
sleep 1
[ "${FAIL:-}" != yes ] || exit 1
echo "$2" >"$1/lib.a"
EOF
chmod +x "$tmp/build.sh"
export COUNT="$tmp/count"
runs() { [ -f "$COUNT" ] && wc -l <"$COUNT" || echo 0; }
build() {  # build KEY: the build with that key, its content the key too
  "$here/build-once.sh" "$prefix" "$1" "$tmp/build.sh" "$prefix" "$1"
}

build 'libxml2 1; flags a' & first=$!
build 'libxml2 1; flags a' & second=$!
status=0
wait "$first" || status=$?
wait "$second" || status=$?
check "two builds at once both succeed" [ "$status" = 0 ]
check "two builds at once build once ($(runs) runs)" [ "$(runs)" = 1 ]
check "the library is there" grep -qx 'libxml2 1; flags a' "$prefix/lib.a"

build 'libxml2 1; flags a'
check "the same key builds nothing ($(runs) runs)" [ "$(runs)" = 1 ]

build 'libxml2 1; flags b'
check "new flags build again ($(runs) runs)" [ "$(runs)" = 2 ]
check "the library is the new one" grep -qx 'libxml2 1; flags b' "$prefix/lib.a"

status=0
FAIL=yes build 'libxml2 2; flags b' 2>/dev/null || status=$?
check "a failed build fails" [ "$status" != 0 ]
build 'libxml2 2; flags b'
check "the build after a failed one builds ($(runs) runs)" [ "$(runs)" = 4 ]
check "and leaves the library" grep -qx 'libxml2 2; flags b' "$prefix/lib.a"

[ "$failures" = 0 ] || { echo "$failures failed"; exit 1; }
