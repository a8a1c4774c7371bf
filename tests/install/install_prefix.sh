#!/usr/bin/env bash
# Installs the build in $VEX_BUILD into a temporary prefix and checks what landed there: every
# program in bin answering --version with its name and $VEX_VERSION, a manual page for each that
# man formats without a warning and whose examples name the prefix, the bash completion of each console program, and the example
# files as they are in the source's examples/.
set -euo pipefail

prefix=$(mktemp -d "${TMPDIR:-/tmp}/vex-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$VEX_BUILD" --prefix "$prefix" > /dev/null

window="vexdraw vexdraw16 vexview vexview10"
console="vexprobe vexlist vexhex vexmap vexpack vexrip vexfont vexsheet vexsvg"
for program in $window $console; do
  [ -x "$prefix/bin/$program" ] || fail "$program is not installed in bin"
  version=$("$prefix/bin/$program" --version) || fail "$program --version failed"
  [ "$version" = "$program $VEX_VERSION" ] || fail "$program --version says '$version'"

  page="$prefix/share/man/man1/$program.1"
  [ -f "$page" ] || fail "no manual page for $program"
  warnings=$(MANWIDTH=80 man -l --warnings "$page" 2>&1 > "$prefix/page.txt") ||
    fail "man -l $page failed: $warnings"
  [ -z "$warnings" ] || fail "man warns on $program.1: $warnings"
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES "EXIT STATUS" EXAMPLES; do
    grep -q "^$section" "$prefix/page.txt" || fail "$program.1 has no $section section"
  done
  grep -Eq "^ +$program +- " "$prefix/page.txt" || fail "$program.1 does not name $program"
  grep -q "vex $VEX_VERSION" "$prefix/page.txt" || fail "$program.1 does not carry the version"
done
# The pages' examples name the example files where this install put them, as text that can be
# pasted into a shell.
for program in $window vexhex vexlist vexpack vexfont vexsheet; do
  LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$prefix/share/man/man1/$program.1" > "$prefix/page.txt"
  grep -qF "$prefix/share/vex" "$prefix/page.txt" ||
    fail "$program.1 does not name $prefix/share/vex"
done
! grep -l "/usr/share/vex" "$prefix"/share/man/man1/*.1 || fail "pages still name /usr/share/vex"
for program in $window; do
  grep -q "^KEYS" <(MANWIDTH=80 man -l "$prefix/share/man/man1/$program.1") ||
    fail "$program.1 lists no keys"
done

# The completion, loaded as bash-completion would load it, completes options and file names.
for program in $console; do
  [ -f "$prefix/share/bash-completion/completions/$program" ] || fail "no completion for $program"
done
touch "$prefix/bank.g80"
completions=$(cd "$prefix" && bash -c '
  source share/bash-completion/completions/vexpack
  complete_words() { COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMPREPLY=()
                     _vex_complete "$1"; echo "${COMPREPLY[*]}"; }
  complete_words vexpack --b
  complete_words vexpack --dr
  complete_words vexpack --out
  complete_words vexpack ban
  complete_words vexhex --ver
  complete_words vexprobe ban
  complete_words vexrip --a')
expected=$(printf '%s\n' --base --dry-run --out-map bank.g80 --version "" --at)
[ "$completions" = "$expected" ] || fail "completions were: $completions"

for file in vexfont.chr vexfont.g80 vexfont.bin; do
  cmp -s "$prefix/share/vex/$file" "$VEX_SOURCE/examples/$file" || fail "share/vex/$file differs"
done
echo "installed and checked in $prefix"
