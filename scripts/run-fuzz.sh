#!/usr/bin/env bash
# run-fuzz.sh TARGET CORPUS SECONDS [MAX_LEN [TIMEOUT]]: fuzz from a scratch copy of the committed
# seed corpus, so the run never changes the committed files. An input that runs longer than
# TIMEOUT seconds (libFuzzer's default, 1200, without it) is a finding like a crash. Any finding
# makes libFuzzer exit non-zero, and so this script; the input that caused it is kept as crash-*,
# leak-*, timeout-* or oom-* in the folder the script was started from.
# For a longer run: scripts/run-fuzz.sh build/sanitize/test_bin/fuzz_X path/to/corpus 600
set -euo pipefail
target="$(realpath "$1")" corpus="$2" seconds="$3" max_len="${4:-70000}" timeout="${5:-1200}"
started_in="$(pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$corpus"/. "$work"/ 2>/dev/null || true
cd "$work"
set +e
"$target" -max_total_time="$seconds" -print_final_stats=1 -max_len="$max_len" -rss_limit_mb=2048 \
  -timeout="$timeout" \
  -artifact_prefix="$started_in/" . 2>&1 |
  grep -E 'stat::number_of_executed_units|stat::new_units_added|ERROR|SUMMARY|==[0-9]+==|written to'
status="${PIPESTATUS[0]}"
set -e
exit "$status"
