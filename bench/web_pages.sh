#!/usr/bin/env bash
# The web pages against their goals, in one run: the first frame, the idle CPU and vexdraw's
# key latency in headless Chromium (bench/web_pages.mjs), the desktop vexdraw's key latency
# under Xvfb measured just before in the same way (F5 and F6 in turn, COUNT presses 150 ms
# apart, VEX_LATENCY_LOG), their ratio, and each program's .wasm size.
#   bench/web_pages.sh [WEB_FOLDER] [BIN_FOLDER] [COUNT]
#   (defaults build/web, build/release/bin, 30; builds nothing: ./run web --build first)
# Goals: first frame within 1 s of page load; web key latency at most 2 times the desktop's
# (medians); idle CPU at most 2% of one core; each .wasm at most 1 MB. Installs what it needs when
# missing, as ./test does: Chromium and the rest (scripts/setup.sh test) and puppeteer-core
# (tests/browser/install.sh).
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/../scripts/setup.sh" test || exit 1
"$here/../tests/browser/install.sh" || exit 1
web="${1:-$here/../build/web}"
VEX_BIN="${2:-$here/../build/release/bin}"
count="${3:-30}"
source "$here/../tests/e2e/lib.sh"
source "$here/summary.sh"
for program in vexdraw vexdraw16 vexview vexview10; do
  [ -f "$web/$program.wasm" ] || e2e_fail "no $web/$program.wasm (./run web --build first)"
done

for program in vexdraw vexdraw16 vexview vexview10; do
  bytes=$(stat -c %s "$web/$program.wasm")
  echo "$program.wasm: $bytes bytes"
  bench_result "web $program.wasm size" "$bytes bytes" "<= 1000000 bytes" \
    "$([ "$bytes" -le 1000000 ] && echo met || echo MISSED)"
done

export VEX_LATENCY_LOG="$E2E_TMP/latency.txt"
e2e_start_xvfb
e2e_start vexdraw
e2e_wait_window vexdraw
sleep 1
: >"$VEX_LATENCY_LOG"
for ((i = 0; i < count; i++)); do
  if ((i % 2)); then e2e_key F6; else e2e_key F5; fi
  sleep 0.15
done
sleep 0.2
desktop=$(sed -n 's/^answer //p' "$VEX_LATENCY_LOG" | sort -n | awk '{ v[NR] = $1 }
  END { if (NR) printf "%.3f", v[int((NR + 1) / 2)] }')
e2e_key_last F9
e2e_wait_exit 10
[ -n "$desktop" ] || e2e_fail "the desktop vexdraw logged no presents"
echo "desktop vexdraw key median: $desktop ms"
bench_result "desktop input latency, vexdraw key median (software renderer)" "$desktop ms"

node "$here/web_pages.mjs" "$web" "$count" | tee "$E2E_TMP/web.txt"
[ "${PIPESTATUS[0]}" = 0 ] || e2e_fail "bench/web_pages.mjs failed"
web_median=$(sed -n 's/^web key median //p' "$E2E_TMP/web.txt")
ratio=$(awk -v w="$web_median" -v d="$desktop" 'BEGIN { printf "%.2f", w / d }')
echo "web key median over desktop key median: $ratio"
bench_result "latency ratio, web vexdraw key / desktop vexdraw key median" "$ratio" "<= 2" \
  "$(awk -v r="$ratio" 'BEGIN { print (r <= 2 ? "met" : "MISSED") }')"
