#!/usr/bin/env bash
# vexdraw and vexdraw16 under Xvfb with a bank that vexrip made of the example font's image, its
# map beside it: the title gives shape 0's room in the image, a line point drawn with the mouse
# makes the shape outgrow it and the title says so at once; 't' shows the table over the screen
# and Esc closes it; F4 goes to shape 1 and its room.
source "$VEX_SOURCE/tests/e2e/lib.sh"

cp "$VEX_SOURCE/examples/vexfont.bin" "$E2E_TMP/font.bin"
(cd "$E2E_TMP" && "$VEX_BIN/vexrip" font.bin font.g80 >vexrip.txt) ||
  e2e_fail "vexrip refused the example image"
[ -f "$E2E_TMP/font.map" ] || e2e_fail "vexrip wrote no font.map beside font.g80"

e2e_start_xvfb
settings="grid 3 - turn 0 - moves off"
for program in vexdraw vexdraw16; do
  e2e_start "$program" font.g80
  e2e_wait_window "$program"
  e2e_window_scale
  e2e_wait_title "$program - font.g80 - shape 0 - 11 of 11 records - $settings"
  e2e_drag 1 230 240 300 232
  e2e_move_logical 600 390
  e2e_wait_title "$program - font.g80* - shape 0 - 12 of 11 records, outgrows its room - $settings"
  before=$(e2e_settled "${program}_before")
  e2e_key t
  table=$(e2e_settled "${program}_table")
  [ "$table" != "$before" ] || e2e_fail "$program: 't' showed nothing"
  e2e_key Escape
  after=$(e2e_settled "${program}_after")
  [ "$after" = "$before" ] || e2e_fail "$program: the screen after the table differs from before 't'"
  e2e_key F4
  e2e_wait_title "$program - font.g80* - shape 1 - 5 of 5 records - $settings"
  e2e_key_last F9
  e2e_wait_exit
  [ "$E2E_STATUS" = 1 ] || e2e_fail "$program: exit status $E2E_STATUS after F9"
done
echo "ok"
