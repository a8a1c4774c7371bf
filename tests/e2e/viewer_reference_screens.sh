#!/usr/bin/env bash
# vexview and vexview10 in a window under Xvfb, with a three-record shape loaded: each window's
# picture, pointer included, is exactly the reference screenshot in viewer/testdata (1280x960, the
# window at scale 2). vexview loads it with F1 in a folder of twenty files, so that the trace lines
# land on the row where the reference shows them, and holds the left button for the mouse readout;
# vexview10 starts with the file and writes no trace.
source "$VEX_SOURCE/tests/e2e/lib.sh"

printf '\x75\x29\xff\x03\x75\x29\xff\x00\xf5\x29\x00\x02' >"$E2E_TMP/shape.bin"
for k in $(seq 19); do : >"$E2E_TMP/other$k.bin"; done
shot="$E2E_TMP/shot.png"

# Fails unless the window shows reference PROGRAM.png within 10 s; keeps the difference image.
expect_reference() {
  local reference="$VEX_SOURCE/viewer/testdata/$1.png" differing=""
  for _ in $(seq 40); do
    e2e_screenshot "$shot"
    differing=$(compare -metric AE "$shot" "$reference" "$E2E_TMP/$1-difference.png" 2>&1) &&
      return 0
    sleep 0.25
  done
  cp "$shot" "$E2E_TMP/$1-shot.png"
  e2e_fail "$1: $differing pixels differ from $reference (see $E2E_TMP/$1-*.png)"
}

quit() {
  e2e_key F9 2>/dev/null || true  # the window may be gone before the key release is sent
  e2e_wait_exit
  [ "$E2E_STATUS" = 1 ] || e2e_fail "$1: exit status $E2E_STATUS after F9"
}

e2e_start_xvfb

e2e_start vexview
e2e_wait_window vexview
e2e_move 700 300  # logical (350, 150)
e2e_key F1
e2e_type shape.bin
e2e_key Return
e2e_wait_title "vexview - shape.bin - addr 0x0000 (0) - zoom 1.00"
e2e_press 1
sleep 0.3
e2e_release 1
expect_reference vexview
quit vexview

e2e_start vexview10 shape.bin
e2e_wait_window vexview10
e2e_move 700 300
expect_reference vexview10
quit vexview10
echo "ok"
