#!/usr/bin/env bash
# Runs redraw_bench (Google Benchmark, in process) under its own Xvfb, so that the SDL present is
# measured too: 5 repetitions, medians. The present is measured with the software renderer and
# with SDL's default one. Goals: the editor's redraw at grid 1 plus the frame conversion at most
# 0.5 ms; the viewer's redraw of the all-zero image at most 16 ms; the present is reported.
#   bench/redraw.sh [BIN_FOLDER]   (default build/release/bin; builds nothing; redraw_bench is
#   taken from the bench_bin folder beside BIN_FOLDER, or VEX_BENCH_BIN)
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
VEX_BIN="$(cd "${1:-$here/../build/release/bin}" && pwd)"
source "$here/../tests/e2e/lib.sh"
source "$here/summary.sh"
bench_bin="$(bench_binaries "$VEX_BIN")"
[ -x "$bench_bin/redraw_bench" ] || e2e_fail "no $bench_bin/redraw_bench (needs libbenchmark-dev)"
e2e_start_xvfb

# Runs the benchmarks matching FILTER with renderer RENDERER (empty: SDL's choice); JSON results
# to FILE.
run() {
  local renderer=(env -u SDL_RENDER_DRIVER)
  [ -z "$2" ] || renderer=(env SDL_RENDER_DRIVER="$2")
  "${renderer[@]}" "$bench_bin/redraw_bench" --benchmark_filter="$1" \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$3" --benchmark_out_format=json
}
run . software "$E2E_TMP/software.json"
run BM_SdlPresent "" "$E2E_TMP/default.json"

python3 - "$E2E_TMP/software.json" "$E2E_TMP/default.json" <<'PY'
import json, sys

# name in the benchmark output -> (what, goal in microseconds or None)
figures = {
    "BM_EditorRedrawAndCompose/points:0": ("editor redraw at grid 1 + conversion, empty shape", 500),
    "BM_EditorRedrawAndCompose/points:100": ("editor redraw at grid 1 + conversion, 100 points", 500),
    "BM_EditorRedraw/points:0": ("editor redraw at grid 1 alone, empty shape", None),
    "BM_FrameCompose": ("frame conversion alone (pointer, indices to ARGB)", None),
    "BM_ViewerRedrawAllZero": ("viewer redraw, all-zero image at 0 (5000 trace lines)", 16000),
}
presents = {"software": sys.argv[1], "default": sys.argv[2]}
scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}

def medians(path):
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    return {r["run_name"]: r for r in runs if r.get("aggregate_name") == "median"}

def us(run, key="real_time"):
    return run[key] * scale[run["time_unit"]]

def show(us_value):
    return "%.1f ms" % (us_value / 1000) if us_value >= 1000 else "%.0f us" % us_value

software = medians(sys.argv[1])
for name, (what, goal) in figures.items():
    t = us(software[name])
    goal_text, verdict = ("<= " + show(goal), "met" if t <= goal else "MISSED") if goal else ("-", "-")
    print("RESULT\t%s\t%s\t%s\t%s" % (what, show(t), goal_text, verdict))
for renderer, path in presents.items():
    run = medians(path)["BM_SdlPresent/real_time"]
    print("RESULT\tSDL present at scale 2 (%s renderer)\t%s wall, %s CPU\t-\t-"
          % (renderer, show(us(run)), show(us(run, "cpu_time"))))
PY
