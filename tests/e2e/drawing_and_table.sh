#!/usr/bin/env bash
# vexdraw under Xvfb: an SVG drawing dropped on its window through XDND, as a file manager drops
# it, becomes the current shape without a question (vexsvg's report on the console, a '*' in the
# title), and the bank saved with F2 is the bank `vexsvg` writes of the drawing. Then 't' shows
# the shape's records over the screen (88 records: Page Down shows another page), and 'h' closes
# the table without hiding or showing moves: the window shows the picture it showed before.
# vexview: 't' shows the records at the address and F9 closes the table without quitting; the
# drawing dropped on its window is refused, and the shape it shows stays.
source "$VEX_SOURCE/tests/e2e/lib.sh"

cp "$VEX_SOURCE/examples/ship.svg" "$E2E_TMP/ship.svg"
(cd "$E2E_TMP" && "$VEX_BIN/vexsvg" ship.svg expected.g80 >vexsvg.txt) ||
  e2e_fail "vexsvg refused the example drawing"

e2e_start_xvfb
e2e_start vexdraw
e2e_wait_window vexdraw
e2e_move 1279 1023  # the pointer out of the way
e2e_wait_output "button mouse"
sleep 0.3
"$VEX_X_TOOLS/x_drop_file" "$E2E_WID" "$E2E_TMP/ship.svg" || e2e_fail "the drop was not taken"
e2e_wait_output "$(head -n 1 "$E2E_TMP/vexsvg.txt")"
e2e_wait_title "vexdraw* - shape 0 - grid 3 - turn 0 - moves off"
grep -q "Save changes" "$E2E_OUT" && e2e_fail "the drop asked about unsaved work"

e2e_editor_save ship.g80
cmp -s "$E2E_TMP/ship.g80" "$E2E_TMP/expected.g80" ||
  e2e_fail "the saved bank is not the bank vexsvg writes of the drawing"
e2e_wait_title "vexdraw - ship.g80 - shape 0 - grid 3 - turn 0 - moves off"

before=$(e2e_settled before)
e2e_key t
table=$(e2e_settled table)
[ "$table" != "$before" ] || e2e_fail "'t' showed nothing"
e2e_key Next  # Page Down
second=$(e2e_settled second_page)
[ "$second" != "$table" ] || e2e_fail "Page Down did not show another page"
e2e_key h
after=$(e2e_settled after)
[ "$after" = "$before" ] || e2e_fail "the screen after the table differs from before 't'"
e2e_wait_title "vexdraw - ship.g80 - shape 0 - grid 3 - turn 0 - moves off"

e2e_key_last F9
e2e_wait_exit
[ "$E2E_STATUS" = 1 ] || e2e_fail "exit status $E2E_STATUS after F9"

cp "$VEX_SOURCE/examples/vexfont.bin" "$E2E_TMP/font.bin"
e2e_start vexview font.bin
e2e_wait_window vexview
e2e_move 1279 1023
e2e_wait_title "vexview - font.bin - addr 0x0000 (0) - zoom 1.00"
before=$(e2e_settled view_before)
e2e_key t
table=$(e2e_settled view_table)
[ "$table" != "$before" ] || e2e_fail "vexview: 't' showed nothing"
e2e_key F9
after=$(e2e_settled view_after)
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "vexview: F9 closing the table quit"
[ "$after" = "$before" ] || e2e_fail "vexview: the screen after the table differs from before 't'"
"$VEX_X_TOOLS/x_drop_file" "$E2E_WID" "$E2E_TMP/ship.svg" || e2e_fail "the drop was not taken"
e2e_wait_output "is an SVG drawing, not a ROM image"
e2e_key x
e2e_wait_title "vexview - font.bin - addr 0x0000 (0) - zoom 1.00"
e2e_key_last F9
e2e_wait_exit
[ "$E2E_STATUS" = 1 ] || e2e_fail "vexview: exit status $E2E_STATUS after F9"
echo "ok"
