#!/usr/bin/env bash
# '?' in the window of each of vexdraw and vexview under Xvfb: the key and mouse list appears
# over the screen (its frame in white, its headings in yellow), and the next key closes it
# without acting: F10 erases nothing in the editor, F9 does not quit the viewer; the window then
# shows exactly the picture it showed before '?'.
source "$VEX_SOURCE/tests/e2e/lib.sh"

cp "$VEX_SOURCE/examples/vexfont.g80" "$E2E_TMP/bank.g80"

# How many pixels are yellow (the list's headings) in picture NEW.png and not in OLD.png.
new_yellow() {
  local yellow="rgb(255,255,85)"
  convert \( "$E2E_TMP/$1.png" -fill black +opaque "$yellow" -fill white -opaque "$yellow" \) \
      \( "$E2E_TMP/$2.png" -fill black +opaque "$yellow" -fill white -opaque "$yellow" -negate \) \
      -compose Multiply -composite -format '%[fx:round(mean*w*h)]' info:
}

e2e_start_xvfb

for program in "vexdraw bank.g80" "vexview"; do
  name=${program%% *}
  # shellcheck disable=SC2086  # the program and its argument
  e2e_start $program
  e2e_wait_window "$name"
  e2e_move 1279 1023  # the pointer out of the way
  e2e_wait_output "button mouse"
  before=$(e2e_settled "${name}_before")
  e2e_key question
  list=$(e2e_settled "${name}_list")
  [ "$list" != "$before" ] || e2e_fail "$name: '?' showed nothing"
  [ "$(new_yellow "${name}_list" "${name}_before")" -gt 100 ] ||
    e2e_fail "$name: no yellow headings in the list"
  closing=F10
  [ "$name" = vexview ] && closing=F9
  e2e_key "$closing"
  after=$(e2e_settled "${name}_after")
  [ "$after" = "$before" ] || e2e_fail "$name: the screen after $closing differs from before '?'"
  kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "$name: $closing acted (the program ended)"
  e2e_key_last F9
  e2e_wait_exit
  [ "$E2E_STATUS" = 1 ] || e2e_fail "$name: exit status $E2E_STATUS after F9"
done
echo "ok"
