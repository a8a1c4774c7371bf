#!/usr/bin/env bash
# Runs the README's first-steps block as a new user would: pasted into a fresh shell at the root
# of a fresh clone (of the source as it is now, uncommitted edits included). The block must end
# with status 0, make what the README says it makes, and leave nothing that git does not ignore;
# so must the commands of examples/README.md, which write into scratch/ alone.
# Before it, ./run with an unknown name must refuse it without building.
set -euo pipefail

tmp=$(mktemp -d "${TMPDIR:-/tmp}/vex-readme.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; [ -f "$tmp/log" ] && tail -40 "$tmp/log" >&2; exit 1; }

clone="$tmp/clone"
git clone -q "$VEX_SOURCE" "$clone"
(cd "$VEX_SOURCE" && git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do
    [ -f "$file" ] && cp --parents -- "$file" "$clone/"
  done)
git -C "$clone" add -A
git -C "$clone" -c user.name=test -c user.email=test@localhost commit -qm "as the source is" \
  --allow-empty

# An unknown program name: the list of programs and status 2, before anything is built.
status=0
(cd "$clone" && ./run vexnope) > "$tmp/log" 2>&1 || status=$?
[ "$status" = 2 ] || fail "./run vexnope ended with status $status"
grep -q "^programs: vexdraw .* vexsheet" "$tmp/log" || fail "./run vexnope lists no programs"
[ ! -e "$clone/build" ] || fail "./run vexnope built something"

# The first fenced sh block after the "First steps" heading.
block=$(awk '/^## First steps/ { inside = 1 } inside && /^```sh/ { take = 1; next }
             take && /^```/ { exit } take { print }' "$clone/README.md")
[ -n "$block" ] || fail "README.md has no sh block under First steps"

(cd "$clone" && env -i HOME="$HOME" PATH="$PATH" bash -e -o pipefail -c "$block") \
  > "$tmp/log" 2>&1 || fail "the first steps ended with status $?"

cmp -s "$clone/scratch/font.g80" "$VEX_SOURCE/examples/vexfont.g80" ||
  fail "scratch/font.g80 is not the example bank"
cmp -s "$clone/scratch/font.bin" "$VEX_SOURCE/examples/vexfont.bin" ||
  fail "scratch/font.bin is not the example image"
grep -q "#define FONT_COUNT 43" "$clone/scratch/font.h" || fail "scratch/font.h is no table"
[ "$(head -c 4 "$clone/scratch/sheet.png" | od -An -tx1 | tr -d ' ')" = 89504e47 ] ||
  fail "scratch/sheet.png is not a PNG"
grep -q $'^G-80 Sprite Reader-- \tscratch/font.bin$' "$tmp/log" || fail "no dump of the image"
grep -q "^0x00: 75 41 FF 00 " "$tmp/log" || fail "the dump has no first line"
grep -q "^0x2C$" "$tmp/log" || fail "vexprobe listed no second shape"
grep -qx "vexsheet" "$tmp/log" || fail "build/release/bin is not listed"

# The commands of examples/README.md that write files (the console programs'; the window
# programs wait for the user), from the clone's root: they read examples/ and write scratch/.
examples=$(awk '/^    / && /run vex/ && !/run vex(draw|view|demo)/ { sub(/^    /, ""); print }' \
             "$clone/examples/README.md")
[ -n "$examples" ] || fail "examples/README.md has no commands"
(cd "$clone" && env -i HOME="$HOME" PATH="$PATH" bash -e -o pipefail -c "$examples") \
  > "$tmp/log" 2>&1 || fail "the examples' commands ended with status $?"
for made in mine.g80:vexfont.g80 vexfont.bin vexfont.inc vexfont.svg; do
  cmp -s "$clone/scratch/${made%%:*}" "$VEX_SOURCE/examples/${made##*:}" ||
    fail "scratch/${made%%:*} is not examples/${made##*:}"
done

# Nothing changed since, the examples' commands included (a file they wrote among the sources
# would be): ./run starts the program without a word of the build. A changed source
# file is built again before the program starts.
(cd "$clone" && ./run vexhex --version) > "$tmp/again" 2> "$tmp/again.err" ||
  fail "./run vexhex --version failed"
[ ! -s "$tmp/again.err" ] || fail "./run printed the build when nothing changed: $(head -3 "$tmp/again.err")"
grep -q "^vexhex " "$tmp/again" || fail "./run vexhex --version printed no version"
sleep 0.01
touch "$clone/romtools/vexhex.cpp"
(cd "$clone" && ./run vexhex --version) > "$tmp/again" 2> "$tmp/again.err" ||
  fail "./run vexhex --version failed after a change"
[ "$clone/build/release/bin/vexhex" -nt "$clone/romtools/vexhex.cpp" ] ||
  fail "./run did not build vexhex again after its source changed"

leftovers=$(git -C "$clone" status --porcelain)
[ -z "$leftovers" ] || fail "files that git does not ignore: $leftovers"
echo "the first steps ran in $clone"
