#!/usr/bin/env bash
# The tests that run parts of themselves as the user nobody, run from a clone inside a folder of
# mode 700 that nobody cannot enter (root's home on Debian, any mktemp -d folder): a copy of the
# source as it is now, with the built test programs ($VEX_AS_NOBODY, the programs' paths) in its
# build folder, each started from there. Each must find what nobody runs or reads in a
# temporary folder of its own, and pass.
set -euo pipefail
tmp=$(mktemp -d "${TMPDIR:-/tmp}/vex-private.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
chmod 700 "$tmp"
clone="$tmp/clone"
mkdir "$clone"
(cd "$VEX_SOURCE" && git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do
    [ -f "$file" ] && cp --parents -- "$file" "$clone/"
  done)
bin="$clone/build/test/test_bin"
mkdir -p "$bin"
read -r -a programs <<<"$VEX_AS_NOBODY"
for program in "${programs[@]}"; do cp -- "$program" "$bin/"; done

failed=()
run() {  # run NAME COMMAND...: from the clone's build folder, as CTest starts its tests
  if (cd "$clone/build/test" && "${@:2}") >"$tmp/log" 2>&1; then
    echo "ok   $1"
  else
    echo "FAIL $1 from $clone:"
    tail -20 "$tmp/log"
    failed+=("$1")
  fi
}
run web_server node "$clone/web/serve_test.mjs"
for program in "${programs[@]}"; do
  run "${program##*/}" "$bin/${program##*/}"
done
[ ${#failed[@]} -eq 0 ] || { echo "${#failed[@]} failed from a folder of mode 700"; exit 1; }
