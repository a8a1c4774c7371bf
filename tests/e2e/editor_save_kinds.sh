# vexdraw in its window: e given the name of the loaded bank asks before it writes the shape's
# ROM bytes over it; n leaves the bank's file as it was, y replaces it, after which the title
# shows the bank unsaved and without a file. Ctrl+S then asks for a name as F2 does, and once the
# bank has one saves to it without a prompt. The saved files are compared byte for byte.
source "$(dirname "$0")/lib.sh"

cp "$VEX_SOURCE/examples/vexfont.g80" "$E2E_TMP/font.g80"
original="$E2E_TMP/original.g80"
cp "$E2E_TMP/font.g80" "$original"
question="font.g80 is the loaded bank: replace it with the shape's ROM bytes? (y/n)"
settings=" - shape 0 - grid 3 - turn 0 - moves off"

# Waits until FILE has changed from its bytes in the copy SNAPSHOT.
wait_changed() {
  local i
  for ((i = 0; i < 200; i++)); do
    cmp -s "$E2E_TMP/$1" "$2" || return 0
    sleep 0.05
  done
  e2e_fail "$1 was not saved"
}

e2e_start_xvfb
e2e_start vexdraw font.g80
e2e_wait_window vexdraw
e2e_window_scale
e2e_wait_title "vexdraw - font.g80$settings"

e2e_key e
e2e_type font.g80
e2e_key Return
e2e_wait_output "$question"
e2e_key n
sleep 0.5
cmp -s "$E2E_TMP/font.g80" "$original" || e2e_fail "n changed font.g80"
e2e_wait_title "vexdraw - font.g80$settings"

e2e_key e
e2e_type font.g80
e2e_key Return
for ((i = 0; i < 200; i++)); do
  [ "$(grep -c -F -- "$question" "$E2E_OUT")" = 2 ] && break
  sleep 0.05
done
[ "$(grep -c -F -- "$question" "$E2E_OUT")" = 2 ] || e2e_fail "the second e did not ask"
e2e_key y
wait_changed font.g80 "$original"
e2e_key x
points=$(head -n 1 "$original" | tr -d '\r')
size=$(stat -c %s "$E2E_TMP/font.g80")
[ "$size" = $((4 * (points - 1))) ] || e2e_fail "font.g80 holds $size bytes, not shape 0's records"
e2e_wait_title "vexdraw*$settings"

# Ctrl+S: no file of its own now, so the name is asked for as F2 asks.
e2e_key ctrl+s
e2e_type kept.g80
e2e_key Return
for ((i = 0; i < 200; i++)); do [ -e "$E2E_TMP/kept.g80" ] && break; sleep 0.05; done
e2e_key x
e2e_wait_title "vexdraw - kept.g80$settings"
# The example bank holds fewer than 78 shapes: the saved bank begins with it, line for line.
tr -d '\r' < "$original" > "$E2E_TMP/original.lf"
tr -d '\r' < "$E2E_TMP/kept.g80" > "$E2E_TMP/kept.lf"
cmp -s -n "$(stat -c %s "$E2E_TMP/original.lf")" "$E2E_TMP/original.lf" "$E2E_TMP/kept.lf" ||
  e2e_fail "kept.g80 is not the bank loaded at start-up"

# A line drawn, then Ctrl+S: saved to kept.g80 at once, with no prompt and no key awaited.
cp "$E2E_TMP/kept.g80" "$E2E_TMP/before.g80"
e2e_move_logical 230 232; sleep 0.1
e2e_press 1; sleep 0.2
e2e_move_logical 300 150; sleep 0.3
e2e_release 1; sleep 0.3
e2e_wait_title "vexdraw - kept.g80*$settings"
e2e_key ctrl+s
wait_changed kept.g80 "$E2E_TMP/before.g80"
e2e_wait_title "vexdraw - kept.g80$settings"
e2e_wait_output "kept.g80 has been saved.$"
e2e_key F4  # the next key is a key again
e2e_wait_title "vexdraw - kept.g80 - shape 1 - grid 3 - turn 0 - moves off"
grep -q "Enter the filename to save.*kept.g80.*Enter the filename" "$E2E_OUT" &&
  e2e_fail "the second Ctrl+S asked for a name"

xdotool keydown --window "$E2E_WID" F9
e2e_wait_exit
[ "$E2E_STATUS" = 1 ] || e2e_fail "F9 ended with status $E2E_STATUS"
echo "e over the loaded bank asked first, and Ctrl+S saved where the title said"
