#!/usr/bin/env bash
# CPU use of vexdraw and vexview at rest: each is started in a real window under its own Xvfb
# (the helpers of tests/e2e/lib.sh), left 1 s to finish its start-up, then its own CPU time
# (utime + stime of /proc/PID/stat) is read before and after 10 s at rest. Goal: at most 1% of
# one core.
#   bench/idle_cpu.sh [BIN_FOLDER]   (default build/release/bin; builds nothing)
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
VEX_BIN="${1:-$here/../build/release/bin}"
source "$here/../tests/e2e/lib.sh"
source "$here/summary.sh"
seconds=10
goal=1.0

# CPU time (user + system) the program has used so far, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$E2E_PID/stat"; }

e2e_start_xvfb
for program in vexdraw vexview; do
  e2e_start "$program"
  e2e_wait_window "$program"
  sleep 1
  before=$(cpu_ticks)
  sleep "$seconds"
  after=$(cpu_ticks)
  percent=$(awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
    'BEGIN { printf "%.2f", 100 * t / hz / s }')
  echo "$program at rest: $percent% of one core ($((after - before)) ticks in $seconds s)"
  verdict=$(awk -v p="$percent" -v g="$goal" 'BEGIN { print (p <= g) ? "met" : "MISSED" }')
  bench_result "idle CPU, $program" "$percent% of one core" "<= $goal%" "$verdict"
  e2e_key_last F9
  e2e_wait_exit 10
done
