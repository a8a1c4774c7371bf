# vexdraw and vexdraw16 start in their window and show the screen of the reference images:
# drawing box with grid and axes, swatches, legend, status lines, title with the version line,
# and the crosshair pointer where the driver starts it.
source "$(dirname "$0")/lib.sh"

e2e_start_xvfb
for program in vexdraw vexdraw16; do
  e2e_start "$program"
  e2e_wait_window "$program"
  for _ in $(seq 50); do  # until the screen is up: the first swatch is blue
    e2e_logical_screenshot "$E2E_TMP/${program}_logical"
    [ "$(e2e_pixel "$E2E_TMP/${program}_logical.png" 480 30)" = "0,0,170" ] && break
    sleep 0.2
  done
  differing=$(compare -metric AE "$E2E_TMP/${program}_logical.png" \
      "$VEX_SOURCE/editor/testdata/${program}_start.png" null: 2>&1) || true
  [ "$differing" = "0" ] || e2e_fail "$program: $differing pixels differ from its reference image"
  # Only the press: the program closes its window on it, so a release would find no window.
  xdotool keydown --window "$E2E_WID" F9
  e2e_wait_exit
  [ "$E2E_STATUS" = 1 ] || e2e_fail "$program: F9 ended with status $E2E_STATUS, expected 1"
done
echo "vexdraw and vexdraw16 start as their reference images show"
