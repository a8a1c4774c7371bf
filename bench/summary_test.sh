#!/usr/bin/env bash
# The benchmark runner of bench/summary.sh: a part that fails is named and fails the summary,
# whatever it printed (nothing, only RESULT lines, or text), and its RESULT lines still reach
# the table; parts that succeed leave the summary's status 0.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/summary.sh"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs the parts given as shell snippets through bench_run and bench_summary, in a shell of their
# own; the output in $tmp/out, the summary's status in STATUS.
run_parts() {
  : >"$tmp/log"
  (
    for part in "$@"; do bench_run "$tmp/log" bash -c "$part"; done
    bench_summary "$tmp/log"
  ) >"$tmp/out" 2>&1
  STATUS=$?
}

result_line='printf "RESULT\tspeed\t2 ms\t<= 3 ms\tmet\n"'

run_parts "$result_line" 'echo working'
[ "$STATUS" = 0 ] || fail "parts that succeed: summary status $STATUS"
grep -q '^speed  2 ms  <= 3 ms  met$' "$tmp/out" || fail "the table lacks the figure"
grep -q FAILED "$tmp/out" && fail "a FAILED line without a failure"

for failing in 'exit 3' "$result_line; exit 3" 'echo half done; exit 3'; do
  run_parts "$result_line" "$failing"
  [ "$STATUS" = 1 ] || fail "'$failing': summary status $STATUS"
  grep -qF "*** FAILED (status 3): bash -c $failing" "$tmp/out" || fail "'$failing' is not named"
  [ "$(grep -cxF "  bash -c $failing" "$tmp/out")" = 1 ] || fail "'$failing' is not listed"
  grep -q '^speed' "$tmp/out" || fail "'$failing': the table lost the other figures"
  grep -q $'^RESULT\t' "$tmp/out" && fail "'$failing': RESULT lines shown raw"
done
echo "ok"
