# Shell helpers for the end-to-end tests: a private X server, a window program started from
# $VEX_BIN, xdotool input, screenshots and pixel reads, the program's exit status.
# Source it, call e2e_start_xvfb, then e2e_start PROGRAM and e2e_wait_window PROGRAM.
# Needs: Xvfb, xdotool, xwd (x11-apps), convert (ImageMagick).

set -euo pipefail

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/vex-e2e.XXXXXX")  # the test's own folder, removed at the end
E2E_XVFB_PID=""
E2E_PID=""   # the program under test
E2E_WID=""   # its window
E2E_STATUS="" # its exit status, once e2e_wait_exit saw it end
E2E_OUT="$E2E_TMP/stdout.txt"  # the program's standard output
E2E_ERR="$E2E_TMP/stderr.txt"  # the program's error stream

# Prints a message to the error stream and ends the test with failure.
e2e_fail() {
  echo "FAIL: $*" >&2
  if [ -s "$E2E_OUT" ]; then echo "--- program output:" >&2; cat "$E2E_OUT" >&2; fi
  if [ -s "$E2E_ERR" ]; then echo "--- program errors:" >&2; cat "$E2E_ERR" >&2; fi
  exit 1
}

# Ends the program (then, if it lingers, kills it), then the X server, and removes the test folder.
e2e_cleanup() {
  local i
  if [ -n "$E2E_PID" ]; then
    kill "$E2E_PID" 2>/dev/null || true
    for ((i = 0; i < 40; i++)); do kill -0 "$E2E_PID" 2>/dev/null || break; sleep 0.05; done
    kill -9 "$E2E_PID" 2>/dev/null || true
    wait "$E2E_PID" 2>/dev/null || true
  fi
  if [ -n "$E2E_XVFB_PID" ]; then
    kill "$E2E_XVFB_PID" 2>/dev/null || true
    wait "$E2E_XVFB_PID" 2>/dev/null || true
  fi
  if [ -n "${E2E_KEEP:-}" ]; then echo "kept $E2E_TMP" >&2; else rm -rf "$E2E_TMP"; fi
}
trap e2e_cleanup EXIT

# Starts Xvfb (1280x1024x24) on a display it picks itself, so that parallel tests never collide;
# exports DISPLAY.
e2e_start_xvfb() {
  local fifo="$E2E_TMP/displayfd"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >"$E2E_TMP/xvfb.log" 2>&1 &
  E2E_XVFB_PID=$!
  local display
  read -r -t 20 display <"$fifo" || e2e_fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
  export DISPLAY=":$display"
}

# Starts PROGRAM [ARGS...] from $VEX_BIN in the test folder, with the software renderer unless
# SDL_RENDER_DRIVER names another; output to E2E_OUT/E2E_ERR.
e2e_start() {
  local program="$1"; shift
  [ -x "$VEX_BIN/$program" ] || e2e_fail "no program $VEX_BIN/$program"
  local exe
  exe="$(cd "$VEX_BIN" && pwd)/$program"
  (cd "$E2E_TMP" && exec env SDL_RENDER_DRIVER="${SDL_RENDER_DRIVER:-software}" "$exe" "$@" \
      >"$E2E_OUT" 2>"$E2E_ERR" </dev/null) &
  E2E_PID=$!
}

# Waits (at most 20 s) for the window of program NAME to be mapped: titled NAME, or NAME and
# " - " and what the program adds to it; sets E2E_WID.
e2e_wait_window() {
  E2E_WID=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1( - .*)?\$" | head -n 1) ||
    e2e_fail "no window named $1"
  [ -n "$E2E_WID" ] || e2e_fail "no window named $1"
  # The window is given the keyboard focus before any key is sent: there is no window manager
  # to give it, and SDL takes typed text (not other keys) only in a focused window.
  xdotool windowfocus --sync "$E2E_WID"
}

# Waits (at most 10 s) until the window's title reads TITLE; fails with the title it has.
e2e_wait_title() {
  local want="$1" got="" i
  for ((i = 0; i < 200; i++)); do
    got=$(xdotool getwindowname "$E2E_WID" 2>/dev/null) || got=""
    [ "$got" = "$want" ] && return 0
    sleep 0.05
  done
  e2e_fail "the window title is '$got', expected '$want'"
}

# Whether FILE appears in the test folder within SECONDS (default 5).
e2e_file_appears() {
  local limit="${2:-5}" i
  for ((i = 0; i < limit * 20; i++)); do [ -e "$E2E_TMP/$1" ] && return 0; sleep 0.05; done
  return 1
}

# Waits (at most SECONDS, default 5) until FILE is in the test folder.
e2e_wait_file() {
  e2e_file_appears "$@" || e2e_fail "no file $1"
}

# The editor's F2: saves the bank as NAME, waits (at most 20 s) for the file and presses the key
# the editor then waits for.
e2e_editor_save() {
  local name="$1"
  e2e_key F2
  e2e_type "$name"
  e2e_key Return
  e2e_file_appears "$name" 20 ||
    e2e_fail "no file $name; the window title reads '$(xdotool getwindowname "$E2E_WID")'"
  e2e_key x
}

# Moves the pointer to window pixel X Y (window coordinates, not logical ones).
e2e_move() {
  xdotool mousemove --window "$E2E_WID" --sync "$1" "$2"
}

# The window's scale, window pixels per logical pixel (its width over 640), into E2E_SCALE.
e2e_window_scale() {
  local width
  width=$(xdotool getwindowgeometry --shell "$E2E_WID" | sed -n 's/^WIDTH=//p')
  E2E_SCALE=$((width / 640))
  [ "$E2E_SCALE" -ge 1 ] || e2e_fail "window width $width"
}

# Prints "X Y", the window pixel at the middle of logical pixel X Y (at E2E_SCALE): where to move
# the pointer, or which pixel of a window screenshot to read.
e2e_at() {
  echo $(($1 * E2E_SCALE + E2E_SCALE / 2)) $(($2 * E2E_SCALE + E2E_SCALE / 2))
}

# Moves the pointer to the middle of logical pixel X Y (at E2E_SCALE).
e2e_move_logical() {
  e2e_move $(e2e_at "$1" "$2")
}

# Drags with button B (1 left, 3 right) from logical X0 Y0 over the middle to X1 Y1 and releases
# there.
e2e_drag() {
  e2e_move_logical "$2" "$3"; sleep 0.1
  xdotool mousedown --window "$E2E_WID" "$1"; sleep 0.2
  e2e_move_logical $((($2 + $4) / 2)) $((($3 + $5) / 2)); sleep 0.2
  e2e_move_logical "$4" "$5"; sleep 0.3
  xdotool mouseup --window "$E2E_WID" "$1"; sleep 0.3
}

# Presses mouse button N (1 left, 2 middle, 3 right) where the pointer is, through the server
# (SDL takes no button events sent to a window directly).
e2e_press() {
  xdotool mousedown "$1"
}

# Releases mouse button N.
e2e_release() {
  xdotool mouseup "$1"
}

# Clicks button N, held for 0.1 s as a hand would, so that a program polling the buttons sees it.
e2e_click() {
  e2e_press "$1"
  sleep 0.1
  e2e_release "$1"
}

# Presses and releases the keys named (xdotool key names: F9, Return, a, at ...).
e2e_key() {
  xdotool key --window "$E2E_WID" "$@"
}

# Presses a KEY that ends the program: the window may be gone before the release is sent.
e2e_key_last() {
  xdotool key --window "$E2E_WID" "$1" 2>/dev/null || true
}

# Types TEXT as key presses into the window.
e2e_type() {
  xdotool type --window "$E2E_WID" --delay 20 "$1"
}

# Resizes the window to W x H window pixels and waits until the server has done it.
e2e_resize() {
  xdotool windowsize --sync "$E2E_WID" "$1" "$2"
}

# Writes a screenshot of the window to FILE.png (xwd reads an SDL window's real pixels).
e2e_screenshot() {
  xwd -id "$E2E_WID" -silent | convert xwd:- "$1"
}

# Writes the picture of PNG file IN at scale 1 to OUT: each logical pixel once, whatever the
# window's scale.
e2e_logical_picture() {
  convert "$1" -sample 640x480 "$2"
}

# Writes a screenshot of the window to NAME_window.png and its picture at scale 1 to NAME.png.
e2e_logical_screenshot() {
  e2e_screenshot "$1_window.png"
  e2e_logical_picture "$1_window.png" "$1.png"
}

# Takes the screenshot E2E_TMP/NAME (as e2e_logical_screenshot) until logical pixel X Y of its
# picture at scale 1 has colour "R,G,B" (at most 10 s).
e2e_wait_logical_pixel() {
  for _ in $(seq 50); do
    e2e_logical_screenshot "$E2E_TMP/$1"
    [ "$(e2e_pixel "$E2E_TMP/$1.png" "$2" "$3")" = "$4" ] && return 0
    sleep 0.2
  done
  e2e_fail "$1: pixel ($2,$3) never became $4"
}

# Prints a digest of the window's picture once it has stayed the same for two looks in a row
# (at most 10 s); the picture itself is kept as E2E_TMP/NAME.png.
e2e_settled() {
  local last="" now
  for _ in $(seq 40); do
    sleep 0.25
    e2e_screenshot "$E2E_TMP/$1.png"
    now=$(convert "$E2E_TMP/$1.png" -format '%#' info:)
    [ "$now" = "$last" ] && { echo "$now"; return 0; }
    last=$now
  done
  e2e_fail "$1: the window never settled"
}

# Prints the colour of pixel X Y of PNG FILE as "R,G,B" (0..255 each).
e2e_pixel() {
  local at="p{$2,$3}"
  convert "$1" -format "%[fx:round(255*$at.r)],%[fx:round(255*$at.g)],%[fx:round(255*$at.b)]" info:
}

# Fails unless pixel X Y of PNG FILE has colour "R,G,B"; WHAT names it in the message.
e2e_expect_pixel() {
  local file="$1" x="$2" y="$3" want="$4" what="$5" got
  got=$(e2e_pixel "$file" "$x" "$y")
  [ "$got" = "$want" ] || e2e_fail "$what: pixel ($x,$y) is $got, expected $want"
}

# Waits (at most SECONDS, default 10) until the program's output has a line matching the grep
# PATTERN.
e2e_wait_output() {
  e2e_output_shows "$@" || e2e_fail "no output line matching '$1'"
}

# Whether a line of the program's output matches PATTERN within SECONDS (default 10).
e2e_output_shows() {
  local pattern="$1" limit="${2:-10}" i
  for ((i = 0; i < limit * 20; i++)); do
    grep -q -- "$pattern" "$E2E_OUT" 2>/dev/null && return 0
    sleep 0.05
  done
  return 1
}

# Waits (at most SECONDS, default 10) for the program to end; sets E2E_STATUS to its exit status.
e2e_wait_exit() {
  local limit="${1:-10}" i
  for ((i = 0; i < limit * 20; i++)); do
    if ! kill -0 "$E2E_PID" 2>/dev/null; then
      E2E_STATUS=0
      wait "$E2E_PID" || E2E_STATUS=$?
      E2E_PID=""
      return 0
    fi
    sleep 0.05
  done
  e2e_fail "the program did not end within $limit s"
}
