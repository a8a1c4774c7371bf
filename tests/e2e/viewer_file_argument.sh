#!/usr/bin/env bash
# vexview in a window under Xvfb, started with a ROM binary named on the command line (a path
# longer than a typed reply may be): the first screen already shows the file's shape, three
# records up, right and down in colour 14 from the axes' crossing (220,230), and the window title
# names the file.
source "$VEX_SOURCE/tests/e2e/lib.sh"

mkdir -p "$E2E_TMP/roms_of_the_g80_board"
printf '\x75\x29\xff\x03\x75\x29\xff\x00\xf5\x29\x00\x02' \
    >"$E2E_TMP/roms_of_the_g80_board/shape.bin"

e2e_start_xvfb
e2e_start vexview roms_of_the_g80_board/shape.bin
e2e_wait_window vexview
e2e_window_scale
shot="$E2E_TMP/shot.png"
yellow="255,255,85"

e2e_move 1279 1023  # the pointer out of the way
for _ in $(seq 40); do
  e2e_screenshot "$shot"
  [ "$(e2e_pixel "$shot" $(e2e_at 240 190))" = "$yellow" ] && break
  sleep 0.25
done
for point in "220 210" "240 190" "260 210"; do
  e2e_expect_pixel "$shot" $(e2e_at $point) "$yellow" "shape pixel at $point"
done
e2e_expect_pixel "$shot" $(e2e_at 221 210) "0,0,0" "inside the shape"
title=$(xdotool getwindowname "$E2E_WID")
[ "$title" = "vexview - roms_of_the_g80_board/shape.bin - addr 0x0000 (0) - zoom 1.00" ] ||
  e2e_fail "window title: $title"

e2e_key F9 2>/dev/null || true  # the window may be gone before the key release is sent
e2e_wait_exit
[ "$E2E_STATUS" = 1 ] || e2e_fail "exit status $E2E_STATUS after F9"
grep -q -- "-0.382037, -40.998220, 117, 6.273867" "$E2E_OUT" || e2e_fail "no trace line"
echo "ok"
