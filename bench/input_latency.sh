#!/usr/bin/env bash
# Event-to-present latency of the window backend (VEX_LATENCY_LOG: from taking in the event to the
# end of the first present that shows the program's answer), under Xvfb, for input that changes
# the screen:
#   vexdraw  key     F5 and F6 in turn (grid down, grid up: a full redraw each)
#   vexdraw  button  left clicks on a colour swatch (the colour line changes)
#   vexdraw  motion  pointer moves 30 ms apart over the drawing box (the crosshair follows)
#   vexdraw, vexdraw16  press after a move
#                    left presses in the drawing box 10 ms after a pointer move (the rubber band
#                    and the length gauge)
#   vexview  key     Up and Down in turn (a full redraw of the all-zero image: 5000 trace lines);
#                    its median over the vexdraw key's is the latency ratio, goal at most 1.5,
#                    and its worst is under one 60 Hz frame
#   vexview  button  left clicks in the drawing frame (the position readout), at rest and 10 ms
#                    after a pointer move
# Every press, at rest or after a move, has the goal: worst under one 60 Hz frame (16.7 ms).
# Events are COUNT apart by 150 ms (default 30 each); prints count, median, mean and worst.
#   bench/input_latency.sh [BIN_FOLDER] [COUNT]   (default build/release/bin; builds nothing)
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
VEX_BIN="${1:-$here/../build/release/bin}"
count="${2:-30}"
source "$here/../tests/e2e/lib.sh"
source "$here/summary.sh"
export VEX_LATENCY_LOG="$E2E_TMP/latency.txt"
renderer="${SDL_RENDER_DRIVER:-software}"

# Reports the figures logged since the last call for input of KIND (pointer: motions; answer:
# keys and presses) as WHAT, then empties the log. Keeps the median and the worst in MEDIAN and
# WORST. With a third argument, judges the worst against one 60 Hz frame.
report() {
  local figures verdict
  figures=$({ sed -n "s/^$2 \([0-9.]*\)$/\1/p" "$VEX_LATENCY_LOG" || true; } | sort -n | awk '
    { v[NR] = $1; s += $1 }
    END { if (NR == 0) { print "no presents"; exit }
          printf "%d presents, median %.2f ms, mean %.2f ms, worst %.2f ms\n",
                 NR, v[int((NR + 1) / 2)], s / NR, v[NR] }')
  echo "$1: $figures"
  MEDIAN=$(echo "$figures" | sed -n 's/.*median \([0-9.]*\) ms.*/\1/p')
  WORST=$(echo "$figures" | sed -n 's/.*worst \([0-9.]*\) ms.*/\1/p')
  if [ $# -lt 3 ]; then
    bench_result "input latency, $1 ($renderer renderer)" "$figures"
  else
    verdict=$(awk -v w="${WORST:-1e9}" 'BEGIN { print (w < 1000 / 60 ? "met" : "MISSED") }')
    bench_result "input latency, $1 ($renderer renderer)" "$figures" "worst < 16.7 ms" "$verdict"
  fi
  : >"$VEX_LATENCY_LOG"
}

# Starts PROGRAM and leaves it at rest with its first screen shown.
start_at_rest() {
  e2e_start "$1"
  e2e_wait_window "$1"
  sleep 1
}

# Ends the program with F9.
quit() {
  e2e_key_last F9
  e2e_wait_exit 10
  : >"$VEX_LATENCY_LOG"
}

# Alternates the two keys COUNT times.
keys() {
  local i
  for ((i = 0; i < count; i++)); do
    if ((i % 2)); then e2e_key "$2"; else e2e_key "$1"; fi
    sleep 0.15
  done
  sleep 0.2
}

# Left presses in turn at window pixels X1 Y1 and X2 Y2, each 10 ms after the move there (one
# xdotool command, so that nothing comes between), COUNT times.
moved_presses() {
  local i x y
  for ((i = 0; i < count; i++)); do
    if ((i % 2)); then x=$3 y=$4; else x=$1 y=$2; fi
    xdotool mousemove --window "$E2E_WID" "$x" "$y" sleep 0.01 mousedown 1 sleep 0.1 mouseup 1
    sleep 0.15
  done
  sleep 0.2
}

# Left clicks at window pixel X Y, COUNT times.
clicks() {
  local i
  e2e_move "$1" "$2"
  sleep 0.2
  : >"$VEX_LATENCY_LOG"
  for ((i = 0; i < count; i++)); do
    e2e_click 1
    sleep 0.15
  done
  sleep 0.2
}

e2e_start_xvfb
: >"$VEX_LATENCY_LOG"

start_at_rest vexdraw
: >"$VEX_LATENCY_LOG"
keys F5 F6
report "vexdraw key" answer
editor_key_median=$MEDIAN
clicks 960 $((2 * 130))  # the swatch of colour 6 (logical 480, 130)
report "vexdraw button" answer judged
for ((i = 0; i < count; i++)); do
  e2e_move $((200 + i * 8)) $((200 + i * 6))
  sleep 0.03
done
sleep 0.2
report "vexdraw motion" pointer
# In the drawing box, logical (200, 200) and (212, 206): each press draws a point.
moved_presses 400 400 424 412
report "vexdraw press after a move" answer judged
quit

start_at_rest vexdraw16
: >"$VEX_LATENCY_LOG"
moved_presses 400 400 424 412
report "vexdraw16 press after a move" answer judged
quit

start_at_rest vexview
e2e_move 600 600  # the pointer inside the drawing frame, logical (300, 300)
sleep 0.2
: >"$VEX_LATENCY_LOG"
keys Up Down
report "vexview key" answer
# The viewer's key (a redraw of 5000 records and their trace lines) against the editor's key (a
# full redraw), in the same run so that the machine's load counts alike.
if [ -n "$MEDIAN" ] && [ -n "$editor_key_median" ]; then
  ratio=$(awk -v v="$MEDIAN" -v e="$editor_key_median" 'BEGIN { printf "%.2f", v / e }')
  verdict=$(awk -v r="$ratio" 'BEGIN { print (r <= 1.5 ? "met" : "MISSED") }')
  echo "vexview key median over vexdraw key median: $ratio"
  bench_result "latency ratio, vexview key / vexdraw key median ($renderer renderer)" "$ratio" \
    "<= 1.5" "$verdict"
  verdict=$(awk -v w="$WORST" 'BEGIN { print (w < 1000 / 60 ? "met" : "MISSED") }')
  bench_result "latency, vexview key worst ($renderer renderer)" "$WORST ms" "< 16.7 ms" \
    "$verdict"
fi
clicks 600 600
report "vexview button" answer judged
moved_presses 600 600 640 620
report "vexview button after a move" answer judged
quit
