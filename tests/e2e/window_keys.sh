#!/usr/bin/env bash
# vexdraw's keys in a window under Xvfb: F6 with Shift, Ctrl or Alt changes nothing (plain F6
# shows the finer grid); keypad Delete with NumLock off removes the shape's start point, as
# Delete does; with the bank as it started again (F8), Alt+F4 closes the window through the
# program's quit, with exit status 1 (a close with a changed bank asks: window_close.sh).
source "$VEX_SOURCE/tests/e2e/lib.sh"

e2e_start_xvfb
e2e_start vexdraw
e2e_wait_window vexdraw

start=$(e2e_settled shot)
for chord in shift+F6 ctrl+F6 alt+F6; do
  e2e_key "$chord"
  [ "$(e2e_settled shot)" = "$start" ] || e2e_fail "$chord changed the screen"
done
e2e_key F6
finer=$(e2e_settled shot)
[ "$finer" != "$start" ] || e2e_fail "plain F6 did not change the grid"

e2e_key KP_Delete
[ "$(e2e_settled shot)" != "$finer" ] || e2e_fail "keypad Delete with NumLock off did not delete"

e2e_key F8  # the shape back to its start point: nothing is unsaved, so the close asks nothing
e2e_key_last alt+F4
e2e_wait_exit
[ "$E2E_STATUS" = 1 ] || e2e_fail "Alt+F4 ended with status $E2E_STATUS, expected 1"
echo "ok"
