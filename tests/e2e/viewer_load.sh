#!/usr/bin/env bash
# vexview in a window under Xvfb: F1, a file name typed in the window and Return load a ROM binary
# of three records (up, right, down, 41 units each, colour bits of yellow, as the editor's export
# writes them); an arrow key redraws it from address 0. The screenshot shows the shape in colour
# 14 from the axes' crossing (220,230), and the redirected standard output holds the trace lines.
source "$VEX_SOURCE/tests/e2e/lib.sh"

printf '\x75\x29\xff\x03\x75\x29\xff\x00\xf5\x29\x00\x02' >"$E2E_TMP/shape.bin"

e2e_start_xvfb
e2e_start vexview
e2e_wait_window vexview
e2e_window_scale
shot="$E2E_TMP/shot.png"
# Takes screenshots until logical pixel (x, y) has colour R,G,B, or with "!" first any other
# colour (at most 10 s).
wait_pixel() {
  local got
  for _ in $(seq 40); do
    e2e_screenshot "$shot"
    got=$(e2e_pixel "$shot" $(e2e_at "$1" "$2"))
    if [ "${3#!}" = "$3" ]; then [ "$got" = "$3" ] && return 0; else [ "$got" != "${3#!}" ] && return 0; fi
    sleep 0.25
  done
  e2e_fail "pixel ($1,$2) never became $3"
}
yellow="255,255,85"

wait_pixel 220 100 "!0,0,0"  # the vertical axis: the first screen is up
e2e_key F1
sleep 0.5
e2e_type shape.bin
e2e_key Return
wait_pixel 220 210 "$yellow"  # the load redraws at the old address, 0
e2e_key Down
sleep 0.5
e2e_move 1279 1023  # the pointer out of the way
sleep 0.5
e2e_screenshot "$shot"

for point in "220 230" "220 210" "220 190" "240 190" "260 190" "260 210" "260 230"; do
  e2e_expect_pixel "$shot" $(e2e_at $point) "$yellow" "shape pixel at $point"
done
e2e_expect_pixel "$shot" $(e2e_at 221 210) "0,0,0" "inside the shape"
[ "$(e2e_pixel "$shot" $(e2e_at 220 150))" != "0,0,0" ] || e2e_fail "no axis above the shape"

e2e_key F9 2>/dev/null || true  # the window may be gone before the key release is sent
e2e_wait_exit
[ "$E2E_STATUS" = 1 ] || e2e_fail "exit status $E2E_STATUS after F9"

# Each walk writes its three lines; the first may follow the load prompt on the same line.
for line in "-0.382037, -40.998220, 117, 6.273867" "40.999016, -0.284092, 117, 1.563867" \
    "0.065299, 40.999948, 245, 3.140000"; do
  [ "$(grep -c -- "$line\$" "$E2E_OUT")" = 2 ] || e2e_fail "trace line $line"
done

echo "ok"
