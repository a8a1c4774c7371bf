# vexdraw in its window: a hundred clicks (sixty points in shape 0, forty in shape 1), then a
# hundred Ctrl+Z give the empty bank again, saved with F2 and compared byte for byte; one more
# Ctrl+Z changes nothing and Ctrl+Y brings the first point back. The title is read on the way.
source "$(dirname "$0")/lib.sh"

e2e_start_xvfb
e2e_start vexdraw
e2e_wait_window vexdraw

e2e_window_scale

# Clicks at logical pixel X Y: a line point there. The button is held long enough for the
# program's poll to see it.
click_at() {
  e2e_move_logical "$1" "$2"
  e2e_press 1; sleep 0.1
  e2e_release 1; sleep 0.1
}
# The point count of shape S (0..77) in the saved bank FILE.
count_of() {
  local line=1 s
  for ((s = 0; s < $2; s++)); do
    line=$((line + 1 + 3 * $(sed -n "${line}p" "$E2E_TMP/$1" | tr -d '\r')))
  done
  sed -n "${line}p" "$E2E_TMP/$1" | tr -d '\r'
}
settings=" - grid 3 - turn 0 - moves off"

e2e_wait_title "vexdraw - shape 0$settings"
e2e_editor_save empty.g80
for ((k = 0; k < 100; k++)); do
  if [ "$k" = 60 ]; then
    e2e_key F4
    e2e_wait_title "vexdraw - empty.g80* - shape 1$settings"
  fi
  click_at $((20 + 6 * (k % 60))) $((100 + 40 * (k / 60)))
done
e2e_move 1200 1000
e2e_editor_save hundred.g80
[ "$(count_of hundred.g80 0)" = 61 ] || e2e_fail "shape 0 has $(count_of hundred.g80 0) points"
[ "$(count_of hundred.g80 1)" = 41 ] || e2e_fail "shape 1 has $(count_of hundred.g80 1) points"
e2e_wait_title "vexdraw - hundred.g80 - shape 1$settings"

# The keyboard buffer holds 32 keys: the undos go in with a pause between them.
xdotool key --window "$E2E_WID" --delay 40 --repeat 100 ctrl+z
# Shape 0 again once the undos reach its points; the star, since the bank saved had them.
e2e_wait_title "vexdraw - hundred.g80* - shape 0$settings"
e2e_editor_save undone.g80
cmp -s "$E2E_TMP/empty.g80" "$E2E_TMP/undone.g80" ||
  e2e_fail "a hundred undos did not give the empty bank again"

e2e_key ctrl+z  # nothing is left to undo
e2e_editor_save still.g80
cmp -s "$E2E_TMP/empty.g80" "$E2E_TMP/still.g80" || e2e_fail "an undo past the first step"
e2e_wait_title "vexdraw - still.g80 - shape 0$settings"

e2e_key ctrl+y
e2e_wait_title "vexdraw - still.g80* - shape 0$settings"
e2e_editor_save first.g80
[ "$(count_of first.g80 0)" = 2 ] || e2e_fail "redo gave shape 0 $(count_of first.g80 0) points"

xdotool keydown --window "$E2E_WID" F9
e2e_wait_exit
[ "$E2E_STATUS" = 1 ] || e2e_fail "F9 ended with status $E2E_STATUS"
echo "a hundred strokes and a hundred undos give the empty bank"
