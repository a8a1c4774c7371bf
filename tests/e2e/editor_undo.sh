# vexdraw in its window: a bank named on the command line, a line drawn, F10, then Ctrl+Z and
# Ctrl+Y (and Ctrl+Shift+Z) step back and forth; every bank on the way is saved with F2 and
# compared byte for byte, and the window title is read after each step.
source "$(dirname "$0")/lib.sh"

cp "$VEX_SOURCE/examples/vexfont.g80" "$E2E_TMP/font.g80"
e2e_start_xvfb
e2e_start vexdraw font.g80
e2e_wait_window vexdraw

e2e_window_scale

# Draws a line point: a left drag from X0 Y0 to X1 Y1.
draw_line() {
  e2e_move_logical "$1" "$2"; sleep 0.1
  e2e_press 1; sleep 0.2
  e2e_move_logical "$3" "$4"; sleep 0.3
  e2e_release 1; sleep 0.3
}
# Fails unless the saved banks A and B are the same bytes; WHAT says why they should be.
same_bank() {
  cmp -s "$E2E_TMP/$1" "$E2E_TMP/$2" || e2e_fail "$1 and $2 differ: $3"
}

settings=" - shape 0 - grid 3 - turn 0 - moves off"
# The title names the bank's file: the one loaded, then the one saved last.
unchanged() { echo "vexdraw - $1$settings"; }
changed() { echo "vexdraw - $1*$settings"; }

e2e_wait_title "$(unchanged font.g80)"  # a file named at start-up is the start, not a change
e2e_editor_save start.g80
e2e_key ctrl+z  # nothing to undo: the bank stays as loaded
e2e_editor_save still.g80
same_bank start.g80 still.g80 "Ctrl+Z before any change"

e2e_move 1200 1000
draw_line 230 232 300 150
e2e_wait_title "$(changed still.g80)"
e2e_editor_save drawn.g80
e2e_wait_title "$(unchanged drawn.g80)"
cmp -s "$E2E_TMP/start.g80" "$E2E_TMP/drawn.g80" && e2e_fail "the line did not change the bank"

e2e_key F10
e2e_wait_title "$(changed drawn.g80)"
e2e_editor_save erased.g80
grep -c . "$E2E_TMP/erased.g80" | grep -qx 312 || e2e_fail "F10 did not leave 78 start points"

e2e_key ctrl+z
e2e_wait_title "$(changed erased.g80)"
e2e_editor_save undone.g80
same_bank drawn.g80 undone.g80 "Ctrl+Z after F10 brings every shape back"

e2e_key ctrl+y
e2e_wait_title "$(changed undone.g80)"
e2e_editor_save redone.g80
same_bank erased.g80 redone.g80 "Ctrl+Y erases again"

e2e_key ctrl+z ctrl+z
e2e_wait_title "$(changed redone.g80)"
e2e_editor_save first.g80
same_bank start.g80 first.g80 "two undos go back to the bank loaded at start-up"
e2e_wait_title "$(unchanged first.g80)"

e2e_key ctrl+shift+z
e2e_wait_title "$(changed first.g80)"
e2e_editor_save line_again.g80
same_bank drawn.g80 line_again.g80 "Ctrl+Shift+Z redoes the line"

# The settings of the title: the grid, the preview's turn and the move display.
e2e_key F6 Right h
e2e_wait_title "vexdraw - line_again.g80 - shape 0 - grid 4 - turn 10 - moves marked"
e2e_key a Left Left F5 F5
e2e_wait_title "vexdraw - line_again.g80 - shape 0 - grid 2 - turn -10 - moves as lines"

# Only the press: the program closes its window on it, so a release would find no window.
xdotool keydown --window "$E2E_WID" F9
e2e_wait_exit
[ "$E2E_STATUS" = 1 ] || e2e_fail "F9 ended with status $E2E_STATUS"
echo "undo and redo step over the line and F10, the saved banks and the titles agree"
