# vexdraw in its window: two lines drawn, then the point between them moved with a Ctrl drag, a
# point inserted into the moved line with a Shift click and the last point deleted with a Ctrl
# right click; Ctrl+S saves the bank over the file F2 saved before the edits, without a prompt, and
# it holds exactly the points these leave; a screenshot shows the lines and the square on the
# inserted point.
source "$(dirname "$0")/lib.sh"

e2e_start_xvfb
e2e_start vexdraw
e2e_wait_window vexdraw

e2e_window_scale

# Drags with button B from logical X0 Y0 to X1 Y1 while the key MODIFIER is held: the key goes
# through the server as a real press, as a hand's would, to the window that has the focus.
held_drag() {
  local modifier="$1"; shift
  xdotool keydown "$modifier"; sleep 0.1
  e2e_drag "$@"
  xdotool keyup "$modifier"; sleep 0.1
}
# Clicks button B at logical X Y while the key MODIFIER is held.
held_click() {
  e2e_move_logical "$3" "$4"; sleep 0.1
  xdotool keydown "$1"; sleep 0.1
  e2e_click "$2"; sleep 0.2
  xdotool keyup "$1"; sleep 0.1
}

blue="0,0,170" white="255,255,255" black="0,0,0"
e2e_wait_logical_pixel started 480 30 "$blue"  # the first swatch: the screen is up

# Grid 3 snaps (296, 296) to P1 (304, 296) and (296, 200) to P2 (304, 200).
e2e_drag 1 230 240 296 296
e2e_drag 1 298 298 296 200
e2e_editor_save points.g80
cp "$E2E_TMP/points.g80" "$E2E_TMP/before.g80"
# P1 picked 5 pixels off and moved to (352, 344), which snaps to (360, 344).
held_drag ctrl 1 298 291 352 344
# Into the line from there to P2 at (326, 272), which snaps to (328, 272).
held_click shift 1 326 272
# P2 deleted.
held_click ctrl 3 300 200
e2e_move_logical 600 390; sleep 0.1
e2e_wait_logical_pixel edited 325 269 "$white"  # the square around the inserted point
e2e_expect_pixel "$E2E_TMP/edited.png" 304 250 "$black" "the line to P2 is gone"
e2e_expect_pixel "$E2E_TMP/edited.png" 344 308 "$blue" "the line from the insert to the moved P1"

e2e_key ctrl+s
for _ in $(seq 200); do cmp -s "$E2E_TMP/points.g80" "$E2E_TMP/before.g80" || break; sleep 0.05; done
{
  printf '3\r\n224\r\n232\r\n0\r\n360\r\n344\r\n1\r\n328\r\n272\r\n1\r\n'
  for _ in $(seq 77); do printf '1\r\n224\r\n232\r\n0\r\n'; done
} >"$E2E_TMP/expected.g80"
cmp -s "$E2E_TMP/expected.g80" "$E2E_TMP/points.g80" ||
  e2e_fail "the saved bank differs: $(diff "$E2E_TMP/expected.g80" "$E2E_TMP/points.g80" | head)"

xdotool keydown --window "$E2E_WID" F9
e2e_wait_exit
echo "a Ctrl drag moved, a Shift click inserted, a Ctrl right click deleted; Ctrl+S saved them"
