#!/usr/bin/env bash
# Runs every benchmark of bench/ on the programs in BIN_FOLDER and ends with a summary table of
# their figures and goals. It builds nothing: build the Release programs first, for example
#   cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release && cmake --build build/release -j8
#   bench/run_all.sh [BIN_FOLDER]   (default build/release/bin)
# The benchmark binaries (redraw_bench, beam_bench, bare_window) are taken from the bench_bin folder beside
# BIN_FOLDER. Needs Xvfb, xdotool, python3, xxd and od (vexsvg's benchmark installs rsvg-convert,
# xmllint and shapely through scripts/setup.sh bench). Takes about six minutes. A benchmark that
# fails is named at once and again under the summary, and the exit status is then 1; a goal
# missed shows as MISSED in the table.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/summary.sh"
bench_programs "${1:-}" vexdraw vexdraw16 vexview vexview10 vexhex vexlist vexprobe vexsheet \
  vexsvg vexrip vexpack
bench_bin="$(bench_binaries "$bin")"
for program in "$bench_bin"/{redraw_bench,beam_bench,bare_window}; do
  [ -x "$program" ] || { echo "missing $program (build the Release programs first)" >&2; exit 2; }
done

log="$(mktemp)"
trap 'rm -f "$log"' EXIT
run() { bench_run "$log" "$@"; }

echo "Machine: $(nproc) cores, $(lscpu | sed -n 's/^Model name: *//p' | head -n 1)," \
  "$(awk '/^MemTotal/ { printf "%.1f GiB RAM", $2 / 1048576 }' /proc/meminfo), $(uname -sr)"
run "$here/redraw.sh" "$bin"
run "$here/beam.sh" "$bin"
run "$here/idle_cpu.sh" "$bin"
run env SDL_RENDER_DRIVER=software "$here/input_latency.sh" "$bin"
run env SDL_RENDER_DRIVER=software "$here/startup_time.sh" "$bin"
run env -u SDL_RENDER_DRIVER "$here/startup_time.sh" "$bin"
run "$here/romtools_vs_standard.sh" "$bin"
run "$here/sheet_bounds.sh" "$bin"
run "$here/rip_round_trip.sh" "$bin"
run "$here/svg_vs_tools.sh" "$bin"
run "$here/run_overhead.sh"
# The web pages, when they are built (./run web --build).
if [ -f "$here/../build/web/vexdraw.wasm" ]; then
  run "$here/web_pages.sh" "$here/../build/web" "$bin"
else
  echo "=== web pages not measured: build them first with ./run web --build"
fi

bench_summary "$log"
