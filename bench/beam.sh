#!/usr/bin/env bash
# Runs beam_bench (Google Benchmark, in process, pinned to one core when taskset is there): the
# beam look at the window's 2x scale, 1280x960 over the 640x480 screen. 5 repetitions, medians.
# Goals: one refresh of a 99-record shape composed over the screen at most 4 ms, and the decay
# of a layer lit all over, composed, at most 4 ms; the deposit alone is reported.
#   bench/beam.sh [BIN_FOLDER]   (default build/release/bin; builds nothing; beam_bench is taken
#   from the bench_bin folder beside BIN_FOLDER, or VEX_BENCH_BIN)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/summary.sh"
folder="${1:-$here/../build/release/bin}"
bench_bin="$(bench_binaries "$folder")"
[ -x "$bench_bin/beam_bench" ] || { echo "no $bench_bin/beam_bench (needs libbenchmark-dev)" >&2; exit 2; }
pin=()
command -v taskset >/dev/null && pin=(taskset -c "$(( $(nproc) - 1 ))")
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
"${pin[@]}" "$bench_bin/beam_bench" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_out="$out" --benchmark_out_format=json

python3 - "$out" <<'PY'
import json, sys

figures = {
    "BM_BeamShapeRefreshAndCompose": ("beam view, 99-record shape at 2x, refresh + compose", 4000),
    "BM_BeamFullScreenDecayAndCompose": ("beam view, full-screen decay at 2x + compose", 4000),
    "BM_BeamShapeDeposit": ("beam view, 99-record shape at 2x, deposit alone", None),
    "BM_BeamFade": ("beam view, fade of the 2x layer alone", None),
    "BM_BeamCompose": ("beam view, composition at 2x alone", None),
}
scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
with open(sys.argv[1]) as f:
    runs = json.load(f)["benchmarks"]
medians = {r["run_name"]: r for r in runs if r.get("aggregate_name") == "median"}

def show(us):
    return "%.2f ms" % (us / 1000)

for name, (what, goal) in figures.items():
    run = medians[name]
    t = run["real_time"] * scale[run["time_unit"]]
    goal_text, verdict = ("<= " + show(goal), "met" if t <= goal else "MISSED") if goal else ("-", "-")
    print("RESULT\t%s\t%s\t%s\t%s" % (what, show(t), goal_text, verdict))
PY
