#!/usr/bin/env bash
# The window programs' redirected standard output under Xvfb: a message printed before a key
# wait reaches a pipe while the program waits; a viewer whose reader goes away (after 100 bytes,
# or before the program starts) keeps its window working and ends by F9 with status 1.
source "$VEX_SOURCE/tests/e2e/lib.sh"

vexdraw="$(cd "$VEX_BIN" && pwd)/vexdraw"
vexview="$(cd "$VEX_BIN" && pwd)/vexview"

e2e_start_xvfb

# vexdraw writes into a pipe; the message of a failed load must be there while its key is awaited.
piped="$E2E_TMP/piped.txt"
(cd "$E2E_TMP" && exec env SDL_RENDER_DRIVER=software "$vexdraw" 2>"$E2E_ERR" </dev/null |
    cat >"$piped") &
E2E_PID=$!
e2e_wait_window vexdraw
sleep 0.5
e2e_key F1
sleep 0.5
e2e_type missing.g80
e2e_key Return
# Given 2 s: the flush before the wait makes it arrive at once.
for _ in $(seq 40); do
  grep -q "No file loaded!  (Error opening file.)  Hit any key." "$piped" && break
  sleep 0.05
done
grep -q "No file loaded!  (Error opening file.)  Hit any key." "$piped" ||
  e2e_fail "the message did not reach the pipe while the key was awaited: $(cat "$piped")"
e2e_key x
sleep 0.3
e2e_key_last F9
e2e_wait_exit
[ "$E2E_STATUS" = 1 ] || e2e_fail "vexdraw: exit status $E2E_STATUS after F9"

# Sees the viewer's window answer a key (the status block's address line changes), then quits.
still_works() {
  e2e_wait_window vexview
  local shot="$E2E_TMP/shot.png" before after
  sleep 0.5
  e2e_screenshot "$shot"
  before=$(convert "$shot" -crop 200x200+1000+0 +repage -format '%#' info:)
  for _ in 1 2 3; do e2e_key Up; sleep 0.3; done
  for _ in $(seq 40); do
    e2e_screenshot "$shot"
    after=$(convert "$shot" -crop 200x200+1000+0 +repage -format '%#' info:)
    [ "$after" != "$before" ] && break
    sleep 0.25
  done
  [ "$after" != "$before" ] || e2e_fail "$1: the window did not answer the Up key"
  e2e_key_last F9
  e2e_wait_exit
  [ "$E2E_STATUS" = 1 ] || e2e_fail "$1: exit status $E2E_STATUS after F9 (141: SIGPIPE)"
}

# The reader takes 100 bytes and goes; every redraw writes 5000 trace lines after that.
(cd "$E2E_TMP" && exec env SDL_RENDER_DRIVER=software "$vexview" 2>"$E2E_ERR" </dev/null |
    head -c 100 >/dev/null) &
E2E_PID=$!
still_works "reader gone after 100 bytes"

# The reader is gone before the program starts: a pipe whose read end is already closed.
fifo="$E2E_TMP/fifo"
mkfifo "$fifo"
exec 4<>"$fifo"  # a reader, so that opening the write end does not block
exec 5>"$fifo"
exec 4>&-
(cd "$E2E_TMP" && exec env SDL_RENDER_DRIVER=software "$vexview" 2>"$E2E_ERR" </dev/null \
    >&5 5>&-) &
E2E_PID=$!
exec 5>&-
still_works "reader gone at start"

echo "ok"
