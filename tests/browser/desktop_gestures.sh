#!/usr/bin/env bash
# The desktop half of the web pages' test: the desktop build of vexdraw and vexview under Xvfb,
# driven with xdotool through the gestures that web_pages.mjs makes on the pages, leaving in
# OUTPUT what the test compares: first.png (vexdraw's first screen), drawn.png (after the drags),
# shape.bin (e) and bank.g80 (F2), view.png (vexview after loading the example ROM by typed
# name), each screen at scale 1. Usage: desktop_gestures.sh OUTPUT, with VEX_BIN and VEX_SOURCE.
source "$VEX_SOURCE/tests/e2e/lib.sh"
output="$1"

e2e_start_xvfb
# The pointer away from where the window opens, so that no pointer motion reaches the program
# (the page's programs get none either until the mouse moves over them).
xdotool mousemove 0 0

# The window's picture at scale 1 in FILE, once it has settled.
settled_shot() {
  e2e_settled window >/dev/null
  e2e_logical_picture "$E2E_TMP/window.png" "$1"
}
# The drags are e2e_drag's, the same as web_pages.mjs makes on the pages.

e2e_start vexdraw
e2e_wait_window vexdraw
e2e_window_scale
settled_shot "$output/first.png"
e2e_drag 1 230 240 300 232
e2e_drag 1 300 240 300 150
e2e_drag 3 300 150 200 150
e2e_move_logical 600 390; sleep 0.1
settled_shot "$output/drawn.png"
e2e_key e
e2e_type shape.bin
e2e_key Return
e2e_wait_file shape.bin
e2e_key x
e2e_key F2
e2e_type bank.g80
e2e_key Return
e2e_wait_file bank.g80
e2e_key x
xdotool keydown --window "$E2E_WID" F9
e2e_wait_exit
cp "$E2E_TMP/shape.bin" "$E2E_TMP/bank.g80" "$output/"

xdotool mousemove 0 0
cp "$VEX_SOURCE/examples/vexfont.bin" "$E2E_TMP/"
e2e_start vexview
e2e_wait_window vexview
settled_shot "$E2E_TMP/view_start.png"
e2e_key F1
sleep 0.3
e2e_type vexfont.bin
e2e_key Return
settled_shot "$output/view.png"
xdotool keydown --window "$E2E_WID" F9
e2e_wait_exit
