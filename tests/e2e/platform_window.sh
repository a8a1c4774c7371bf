#!/usr/bin/env bash
# The window backend end to end: vexdemo under Xvfb opens its window at scale 2, takes typed text
# ("@" included), keys and clicks, reports pointer positions in logical pixels at scale 2, at
# scale 1 and from the letterbox bars (clamped); screenshots show the drawing with the pointer
# composed over it; F9, and closing, end the program with status 1.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

white=255,255,255
black=0,0,0
orange=255,129,0   # palette entry 1 after setrgbpalette(1, 63, 32, 0)
yellow=255,255,85  # index 14: entry 1 XOR 15
green=85,255,85    # index 10

# Moves to window pixel X Y, presses KEY and waits for the report "key CODE SCAN at COL,ROW".
move_and_report() {
  e2e_move "$1" "$2"
  e2e_key "$3"
  e2e_wait_output "^key $4 at $5\$"
}

# Screenshot at SCALE once pixel (X, Y) of the logical screen shows RGB (the picture settled).
shot_when() {
  local file="$E2E_TMP/$1.png" scale="$2" x="$3" y="$4" want="$5" i
  for ((i = 0; i < 50; i++)); do
    e2e_screenshot "$file"
    [ "$(e2e_pixel "$file" $((x * scale)) $((y * scale)))" = "$want" ] && return 0
    sleep 0.1
  done
  e2e_fail "screenshot $1: logical pixel ($x,$y) never became $want"
}

# Fails unless logical pixel (X, Y) of screenshot NAME, taken at SCALE, is RGB; WHAT names it.
expect_logical() {
  local file="$E2E_TMP/$1.png" scale="$2" x="$3" y="$4" want="$5" what="$6"
  e2e_expect_pixel "$file" $((x * scale)) $((y * scale)) "$want" "$what"
}

e2e_start_xvfb
e2e_start vexdemo
e2e_wait_window vexdemo
e2e_wait_output "^vexdemo: mouse with [0-9] buttons\.\$"
geometry=$(xdotool getwindowgeometry "$E2E_WID" | sed -n 's/.*Geometry: //p')
[ "$geometry" = 1280x960 ] || e2e_fail "window opened at $geometry, expected 1280x960 (scale 2)"

# On a busy machine the typed text (but not Return) of the first keys after start-up has been
# seen lost while SDL was still taking the keyboard focus. A blank line does not end the reply,
# so the name is then typed again.
e2e_wait_output "Your name? "
for attempt in 1 2 3; do
  e2e_type 'Ann@42'
  e2e_key Return
  e2e_output_shows "Hello, " 3 && break
done
e2e_wait_output "Hello, Ann@42\.\$"

# Scale 2: window pixel (401, 301) is logical (200, 150).
move_and_report 401 301 k "107 -1" "200,150"
shot_when scale2 2 200 145 "$white"             # the crosshair's upper arm over black
expect_logical scale2 2 200 150 "$black" "open centre of the crosshair"
expect_logical scale2 2 194 150 "$white" "left arm of the crosshair"
expect_logical scale2 2 400 120 "$orange" "bar recoloured by the palette change"
expect_logical scale2 2 400 100 "$yellow" "XOR line across the bar"
expect_logical scale2 2 400 200 "$green" "green line"

# The pointer over the orange bar inverts colour indices: 1 XOR 15 = 14.
move_and_report 841 261 Up "0 72" "420,130"
shot_when overbar 2 420 125 "$yellow"
expect_logical overbar 2 420 130 "$orange" "open centre over the bar"

# Scale 1 after a resize to 640x480.
e2e_resize 640 480
move_and_report 100 350 j "106 -1" "100,350"
shot_when scale1 1 100 344 "$white"
expect_logical scale1 1 100 350 "$black" "open centre at scale 1"
expect_logical scale1 1 400 120 "$orange" "bar at scale 1"
expect_logical scale1 1 200 145 "$black" "no pointer left where it was"

# 1280x1024 is scale 2 with 32-pixel bars above and below: positions there clamp to the screen.
e2e_resize 1280 1024
move_and_report 640 5 l "108 -1" "320,0"
move_and_report 641 1020 Delete "0 83" "320,479"
e2e_click 1
e2e_wait_output "^button 1 at 320,479\$"

e2e_key_last F9
e2e_wait_exit 10
[ "$E2E_STATUS" = 1 ] || e2e_fail "F9 ended vexdemo with status $E2E_STATUS, expected 1"

# Asked to close (SDL turns a termination request into the same quit event as the window's close
# button), the program ends as by its own quit.
e2e_start vexdemo
e2e_wait_window vexdemo
kill -TERM "$E2E_PID"
e2e_wait_exit 10
[ "$E2E_STATUS" = 1 ] || e2e_fail "closing ended vexdemo with status $E2E_STATUS, expected 1"
echo "platform_window: ok"
