#!/usr/bin/env bash
# Runs every benchmark of bench/ on the programs in BIN_FOLDER and ends with a summary table of
# their figures and goals. It builds nothing: build the Release programs first, for example
#   cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release && cmake --build build/release -j8
#   bench/run_all.sh [BIN_FOLDER]   (default build/release/bin)
# Needs Xvfb, xdotool, python3, xxd and od (vexsvg's benchmark installs rsvg-convert, xmllint and
# shapely through scripts/setup.sh bench). Takes about five minutes. The exit status is 1 when a
# benchmark could not run; a goal missed shows as MISSED in the table.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bin="$(cd "${1:-$here/../build/release/bin}" 2>/dev/null && pwd)" || {
  echo "no such folder: ${1:-$here/../build/release/bin} (build the Release programs first)" >&2
  exit 2
}
for program in vexdraw vexdraw16 vexview vexview10 vexhex vexlist vexprobe vexsheet vexsvg vexrip \
  vexpack redraw_bench bare_window; do
  [ -x "$bin/$program" ] || { echo "missing $bin/$program (build the Release programs first)" >&2; exit 2; }
done

log="$(mktemp)"
trap 'rm -f "$log"' EXIT
failed=0

# Runs one benchmark command, its output shown and kept for the summary.
run() {
  echo "=== $*"
  "$@" 2>&1 | tee -a "$log" | grep -v '^RESULT' || true
  [ "${PIPESTATUS[0]}" = 0 ] || { echo "*** $* failed"; failed=1; }
}

echo "Machine: $(nproc) cores, $(lscpu | sed -n 's/^Model name: *//p' | head -n 1)," \
  "$(awk '/^MemTotal/ { printf "%.1f GiB RAM", $2 / 1048576 }' /proc/meminfo), $(uname -sr)"
run "$here/redraw.sh" "$bin"
run "$here/idle_cpu.sh" "$bin"
run env SDL_RENDER_DRIVER=software "$here/input_latency.sh" "$bin"
run env SDL_RENDER_DRIVER=software "$here/startup_time.sh" "$bin"
run env -u SDL_RENDER_DRIVER "$here/startup_time.sh" "$bin"
run "$here/romtools_vs_standard.sh" "$bin"
run "$here/sheet_bounds.sh" "$bin"
run "$here/rip_round_trip.sh" "$bin"
run "$here/svg_vs_tools.sh" "$bin"
# The web pages, when they are built (./run web --build).
if [ -f "$here/../build/web/vexdraw.wasm" ]; then
  run "$here/web_pages.sh" "$here/../build/web" "$bin"
else
  echo "=== web pages not measured: build them first with ./run web --build"
fi

echo
echo "Summary"
grep '^RESULT' "$log" | cut -f2- | awk -F '\t' '
  { what[NR] = $1; figure[NR] = $2; goal[NR] = $3; verdict[NR] = $4
    if (length($1) > w1) w1 = length($1); if (length($2) > w2) w2 = length($2)
    if (length($3) > w3) w3 = length($3) }
  END { for (i = 1; i <= NR; i++)
          printf "%-" w1 "s  %-" w2 "s  %-" w3 "s  %s\n", what[i], figure[i], goal[i], verdict[i] }'
exit "$failed"
