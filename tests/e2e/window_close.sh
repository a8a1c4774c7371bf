#!/usr/bin/env bash
# vexdraw's window closed as a window manager closes it (a WM_DELETE_WINDOW message): with the
# bank unchanged the program quits at once; with a changed bank it asks "Save changes to NAME?
# (y/n/Esc)" and keeps running, Esc goes back to editing, n quits without saving, y saves to the
# bank's file and quits. Every end has exit status 1.
source "$VEX_SOURCE/tests/e2e/lib.sh"

cp "$VEX_SOURCE/examples/vexfont.g80" "$E2E_TMP/bank.g80"
original="$E2E_TMP/original.g80"
cp "$E2E_TMP/bank.g80" "$original"
question="Save changes to bank.g80? (y/n/Esc)"

close_window() { "$VEX_X_TOOLS/x_close_window" "$E2E_WID" || e2e_fail "no close request sent"; }
# Fails unless the program is still running after a moment.
expect_running() {
  sleep 0.5
  kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the program ended: $1"
}
expect_quit() {
  e2e_wait_exit
  [ "$E2E_STATUS" = 1 ] || e2e_fail "$1: exit status $E2E_STATUS, expected 1"
}
# Starts the editor on bank.g80 and changes it: F8 takes shape 0 back to its start point.
start_changed() {
  e2e_start vexdraw bank.g80
  e2e_wait_window vexdraw
  e2e_wait_output "button mouse"
  e2e_key F8
  sleep 0.3
}

e2e_start_xvfb

e2e_start vexdraw bank.g80
e2e_wait_window vexdraw
e2e_wait_output "button mouse"
close_window
expect_quit "close of an unchanged bank"
grep -q "Save changes" "$E2E_OUT" && e2e_fail "asked about an unchanged bank"

start_changed
close_window
e2e_wait_output "$question"
expect_running "after the question"
e2e_key Escape
expect_running "after Escape"
e2e_key F4  # editing goes on: the next shape
sleep 0.3
close_window
for _ in $(seq 100); do
  [ "$(grep -c -F -- "$question" "$E2E_OUT")" = 2 ] && break
  sleep 0.05
done
[ "$(grep -c -F -- "$question" "$E2E_OUT")" = 2 ] || e2e_fail "the second close did not ask"
e2e_key_last n
expect_quit "n"
cmp -s "$E2E_TMP/bank.g80" "$original" || e2e_fail "n changed bank.g80"

start_changed
close_window
e2e_wait_output "$question"
expect_running "after the question"
e2e_key_last y
expect_quit "y"
cmp -s "$E2E_TMP/bank.g80" "$original" && e2e_fail "y did not save bank.g80"
head -c 8 "$E2E_TMP/bank.g80" | cmp -s - <(printf '1\r\n224\r\n') ||
  e2e_fail "bank.g80 does not start with shape 0 at its start point alone"
echo "ok"
