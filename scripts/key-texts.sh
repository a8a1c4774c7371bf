#!/usr/bin/env bash
# scripts/key-texts.sh BUILD: writes the window programs' key tables into README.md and
# web/index.html from their command tables, as BUILD/test_bin/vexdraw_key_texts and
# vexview_key_texts print them. Each table lies between a begin and an end marker line; what lies
# between is replaced and nothing else changes. The tests of the editor and the viewer fail when
# a table there differs from its command table, so that this is run after a change of a key.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ $# -ne 1 ]; then
  echo "usage: scripts/key-texts.sh BUILD   (a build folder with the key_texts printers built)" >&2
  exit 2
fi
bin="$1/test_bin"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# replace FILE BEGIN END TEXT_FILE: the lines strictly between the line BEGIN and the line END.
replace() {
  local file="$1" begin="$2" end="$3" text="$4"
  grep -qxF "$begin" "$file" || { echo "key-texts: $file has no line '$begin'" >&2; exit 1; }
  grep -qxF "$end" "$file" || { echo "key-texts: $file has no line '$end'" >&2; exit 1; }
  awk -v begin="$begin" -v end="$end" -v text="$text" '
    $0 == end { skipping = 0 }
    !skipping { print }
    $0 == begin { while ((getline line < text) > 0) print line; skipping = 1 }
  ' "$file" > "$work/out"
  cat "$work/out" > "$file"
}

for program in vexdraw vexview; do
  "$bin/${program}_key_texts" markdown > "$work/$program.md"
  "$bin/${program}_key_texts" html > "$work/$program.html"
  replace "$here/README.md" "<!-- $program keys: scripts/key-texts.sh writes them -->" \
    "<!-- end of $program keys -->" "$work/$program.md"
  replace "$here/web/index.html" "<!-- $program keys: scripts/key-texts.sh writes them -->" \
    "<!-- end of $program keys -->" "$work/$program.html"
done
