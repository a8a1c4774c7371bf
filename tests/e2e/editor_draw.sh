# vexdraw in its window, driven with xdotool: two line points and a move point drawn with the
# mouse, their G-80 records written with e, the bank saved with F2, erased with F10 and loaded
# back with F1 to the same picture.
source "$(dirname "$0")/lib.sh"

e2e_start_xvfb
e2e_start vexdraw
e2e_wait_window vexdraw

e2e_window_scale

blue="0,0,170" white="255,255,255" grey="85,85,85"
e2e_wait_logical_pixel started 480 30 "$blue"  # the first swatch: the screen is up

# Grid 3: the gestures snap (300, 232) to (304, 232), (300, 150) to (304, 144), (200, 150) to
# (208, 144).
e2e_drag 1 230 240 300 232
e2e_drag 1 300 240 300 150
e2e_drag 3 300 150 200 150
e2e_move_logical 600 390; sleep 0.1
e2e_wait_logical_pixel drawn 206 142 "$white"
e2e_expect_pixel "$E2E_TMP/drawn.png" 260 232 "$blue" "first line"
e2e_expect_pixel "$E2E_TMP/drawn.png" 304 190 "$blue" "second line"
e2e_expect_pixel "$E2E_TMP/drawn.png" 206 142 "$white" "move marker"
e2e_expect_pixel "$E2E_TMP/drawn.png" 210 146 "$white" "move marker"
e2e_expect_pixel "$E2E_TMP/drawn.png" 252 144 "0,0,0" "no line along the move"

# Keys wait in the keyboard buffer, so the reply can be typed at once.
e2e_key e
e2e_type shape.bin
e2e_key Return
e2e_wait_file shape.bin
e2e_key x
expected="05 51 ff 00 05 59 ff 03 80 61 00 03"
got=$(od -An -tx1 -v "$E2E_TMP/shape.bin" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
[ "$got" = "$expected" ] || e2e_fail "shape.bin holds '$got', expected '$expected'"

e2e_editor_save bank.g80
head -c 34 "$E2E_TMP/bank.g80" | cmp -s - <(printf '4\r\n224\r\n232\r\n0\r\n304\r\n232\r\n1\r\n304\r\n') ||
  e2e_fail "bank.g80 does not start with shape 0's four points"

# Loads the bank, so that the file name line reads "File: bank.g80" in both pictures.
load_bank() {
  e2e_key F1
  e2e_type bank.g80
  e2e_key Return
}
e2e_key F10
e2e_wait_logical_pixel erased_once 260 232 "$grey"
load_bank
e2e_wait_logical_pixel before 260 232 "$blue"
sleep 0.5
e2e_logical_screenshot "$E2E_TMP/before"

e2e_key F10
e2e_wait_logical_pixel erased 260 232 "$grey"

load_bank
e2e_wait_logical_pixel after 260 232 "$blue"
sleep 0.5
e2e_logical_screenshot "$E2E_TMP/after"
differing=$(compare -metric AE "$E2E_TMP/before.png" "$E2E_TMP/after.png" null: 2>&1) || true
[ "$differing" = "0" ] || e2e_fail "$differing pixels differ between before F10 and after F1"

# Only the press: the program closes its window on it, so a release would find no window.
xdotool keydown --window "$E2E_WID" F9
e2e_wait_exit
[ "$E2E_STATUS" = 1 ] || e2e_fail "F9 ended with status $E2E_STATUS"
echo "drawn, exported, saved, erased and loaded back"
