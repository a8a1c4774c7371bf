#!/usr/bin/env bash
# vexview under Xvfb and a file dropped on its window through XDND, as a file manager drops it:
# the window shows the file's first shape (three records, up, right and down in colour 14 from
# the axes' crossing), the very picture that naming the file on the command line gives, and the
# title names the file. The picture of a start with the file also equals that of F1 with the
# same file between the rows of console text (F1's dialogue prints more of them) and the file
# name line.
source "$VEX_SOURCE/tests/e2e/lib.sh"

printf '\x75\x29\xff\x03\x75\x29\xff\x00\xf5\x29\x00\x02' >"$E2E_TMP/shape.bin"
yellow="255,255,85"

# Takes screenshot NAME (at logical size) once logical pixel (240, 190) of the shape is yellow
# and the picture has stayed the same for two looks in a row.
settled_shape() {
  local last="" now
  for _ in $(seq 40); do
    sleep 0.25
    e2e_logical_screenshot "$E2E_TMP/$1"
    [ "$(e2e_pixel "$E2E_TMP/$1.png" 240 190)" = "$yellow" ] || continue
    now=$(convert "$E2E_TMP/$1.png" -format '%#' info:)
    [ "$now" = "$last" ] && return 0
    last=$now
  done
  e2e_fail "$1: the shape never settled on the screen"
}
quit() {
  e2e_key_last F9
  e2e_wait_exit
  [ "$E2E_STATUS" = 1 ] || e2e_fail "exit status $E2E_STATUS after F9"
}
same() {
  local differing
  differing=$(compare -metric AE "$1" "$2" null: 2>&1) || true
  [ "$differing" = "0" ] || e2e_fail "$3: $differing pixels differ"
}

e2e_start_xvfb

e2e_start vexview "$E2E_TMP/shape.bin"  # a drop names the file by its whole path
e2e_wait_window vexview
e2e_move 1279 1023  # the pointer out of the way
settled_shape started
quit

e2e_start vexview
e2e_wait_window vexview
e2e_move 1279 1023
e2e_wait_output "button mouse"
sleep 0.3
"$VEX_X_TOOLS/x_drop_file" "$E2E_WID" "$E2E_TMP/shape.bin" || e2e_fail "the drop was not taken"
settled_shape dropped
same "$E2E_TMP/started.png" "$E2E_TMP/dropped.png" "start with the file and its drop"
title=$(xdotool getwindowname "$E2E_WID")
[ "$title" = "vexview - $E2E_TMP/shape.bin - addr 0x0000 (0) - zoom 1.00" ] ||
  e2e_fail "window title after the drop: $title"
quit

e2e_start vexview
e2e_wait_window vexview
e2e_move 1279 1023
e2e_wait_output "button mouse"
e2e_key F1
sleep 0.3
e2e_type shape.bin
e2e_key Return
settled_shape by_key
# Below the console's rows and above the file name line at the foot (the typed name is shorter).
below_text() { convert "$1" -crop 640x360+0+96 +repage "$2"; }
below_text "$E2E_TMP/started.png" "$E2E_TMP/started_below.png"
below_text "$E2E_TMP/by_key.png" "$E2E_TMP/by_key_below.png"
same "$E2E_TMP/started_below.png" "$E2E_TMP/by_key_below.png" "start with the file and F1"
quit
echo "ok"
