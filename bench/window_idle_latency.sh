#!/usr/bin/env bash
# Measures the window program at rest and under pointer motion, under Xvfb: the CPU use of
# vexdemo's idle busy loop over 5 seconds, and the event-to-present latency (VEX_LATENCY_LOG)
# of pointer moves spaced 30 ms apart and of moves sent back to back.
# Usage: bench/window_idle_latency.sh [FOLDER_OF_PROGRAMS]   (default: build/release/bin)
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
VEX_BIN="${1:-$here/../build/release/bin}"
source "$here/../tests/e2e/lib.sh"
export VEX_LATENCY_LOG="$E2E_TMP/latency.txt"

# CPU seconds (user + system) the program has used so far, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$E2E_PID/stat"; }

# Prints count, mean and maximum of the latency figures logged since the last call.
latency_summary() {
  awk '{ n++; s += $1; if ($1 > m) m = $1 }
       END { printf "%d presents, mean %.2f ms, max %.2f ms\n", n, s / n, m }' "$VEX_LATENCY_LOG"
  : >"$VEX_LATENCY_LOG"
}

e2e_start_xvfb
e2e_start vexdemo
e2e_wait_window vexdemo
e2e_type Ann
e2e_key Return
e2e_wait_output "Hello, Ann\.\$"
sleep 1
: >"$VEX_LATENCY_LOG"

before=$(cpu_ticks)
sleep 5
after=$(cpu_ticks)
percent=$(awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" \
  'BEGIN { printf "%.2f", 100 * t / hz / 5 }')
echo "idle busy loop: $percent% of one core"

for i in $(seq 1 100); do
  e2e_move $((300 + i * 4)) $((200 + i * 3))
  sleep 0.03
done
sleep 0.2
echo "spaced moves: $(latency_summary)"

for i in $(seq 1 100); do e2e_move $((700 - i * 4)) $((500 - i * 3)); done
sleep 0.2
echo "back-to-back moves: $(latency_summary)"

e2e_key_last F9
e2e_wait_exit 10
