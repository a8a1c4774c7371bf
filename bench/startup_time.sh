#!/usr/bin/env bash
# Start-up time of the graphical programs (vexdraw, vexdraw16, vexview, vexview10) under Xvfb:
# from just before the process is spawned to the end of its first present, which the window
# backend marks in VEX_LATENCY_LOG ("first present at T", T on CLOCK_MONOTONIC, the clock read
# here before the spawn). The baseline is bare_window (a bare SDL program that does the same
# first-frame work: a resizable window, a streaming texture filled through a palette, a scaled
# present). Five rounds, each one unmeasured run per program and then RUNS runs of each (default
# 9), the programs and the baseline taking turns; a round's ratio is a program's median over the baseline's median.
# Goals: each program's median time at most 150 ms; its ratio at most 1.15 as the median of the
# five rounds and at most 1.2 in every round.
#   bench/startup_time.sh [BIN_FOLDER] [RUNS]   (default build/release/bin; builds nothing;
#   bare_window is taken from the bench_bin folder beside BIN_FOLDER, or VEX_BENCH_BIN)
# SDL_RENDER_DRIVER chooses the renderer as for the programs (default: SDL's own choice).
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
VEX_BIN="$(cd "${1:-$here/../build/release/bin}" && pwd)"
runs="${2:-9}"
source "$here/../tests/e2e/lib.sh"
source "$here/summary.sh"
e2e_start_xvfb

bench_bin="$(cd "$(bench_binaries "$VEX_BIN")" && pwd)" || e2e_fail "no benchmark binaries folder"
python3 - "$VEX_BIN" "$E2E_TMP" "$runs" "$bench_bin" <<'PY' || e2e_fail "start-up measurement failed"
import os, signal, statistics, sys, time

bin_folder, work, runs, bench_folder = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
programs = ["vexdraw", "vexdraw16", "vexview", "vexview10"]
baseline = "bare_window"
goal_ms = 150.0
goal_ratio = 1.2
renderer = os.environ.get("SDL_RENDER_DRIVER") or "default"

def first_present_ms(program):
    """Milliseconds from the spawn to the end of the first present."""
    log = os.path.join(work, "latency.txt")
    open(log, "w").close()
    env = dict(os.environ, VEX_LATENCY_LOG=log)
    null = os.open(os.devnull, os.O_RDWR)
    start = time.clock_gettime(time.CLOCK_MONOTONIC) * 1000.0
    folder = bench_folder if program == baseline else bin_folder
    pid = os.posix_spawn(os.path.join(folder, program), [program], env,
                         file_actions=[(os.POSIX_SPAWN_DUP2, null, 0),
                                       (os.POSIX_SPAWN_DUP2, null, 1),
                                       (os.POSIX_SPAWN_DUP2, null, 2)])
    os.close(null)
    try:
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            with open(log) as lines:
                for line in lines:
                    if line.startswith("first present at "):
                        return float(line.split()[3]) - start
            time.sleep(0.002)
        sys.exit("%s: no first present within 10 s" % program)
    finally:
        os.kill(pid, signal.SIGKILL)
        os.waitpid(pid, 0)

rounds = 5
goal_median_ratio = 1.15
everyone = [baseline] + programs
times = {program: [] for program in everyone}
ratios = {program: [] for program in programs}
os.chdir(work)
for round in range(rounds):
    for program in everyone:
        first_present_ms(program)  # warms the caches
    measured = {program: [] for program in everyone}
    for _ in range(runs):  # in turn, so that the machine's load counts alike
        for program in everyone:
            measured[program].append(first_present_ms(program))
    medians = {}
    for program in everyone:
        times[program] += measured[program]
        medians[program] = statistics.median(measured[program])
    for program in programs:
        ratios[program].append(medians[program] / medians[baseline])
    print("round %d: bare window %.1f ms; ratios %s" % (round + 1, medians[baseline],
          ", ".join("%s %.2f" % (p, ratios[p][-1]) for p in programs)))

base_median, base_worst = statistics.median(times[baseline]), max(times[baseline])
print("%-11s median %6.1f ms, worst %6.1f ms over %d runs (renderer %s)"
      % (baseline, base_median, base_worst, len(times[baseline]), renderer))
print("RESULT\tstart-up, bare SDL window (%s renderer)\tmedian %.1f ms, worst %.1f ms\t-\t-"
      % (renderer, base_median, base_worst))
for program in programs:
    median, worst = statistics.median(times[program]), max(times[program])
    print("%-11s median %6.1f ms, worst %6.1f ms over %d runs (renderer %s)"
          % (program, median, worst, len(times[program]), renderer))
    print("RESULT\tstart-up, %s (%s renderer)\tmedian %.1f ms, worst %.1f ms\t<= %.0f ms\t%s"
          % (program, renderer, median, worst, goal_ms, "met" if median <= goal_ms else "MISSED"))
    ratio_median, ratio_worst = statistics.median(ratios[program]), max(ratios[program])
    met = ratio_median <= goal_median_ratio and ratio_worst <= goal_ratio
    print("RESULT\tstart-up ratio, %s / bare SDL window, %d rounds (%s renderer)\t"
          "median %.2f, worst %.2f\tmedian <= %.2f, each <= %.1f\t%s"
          % (program, rounds, renderer, ratio_median, ratio_worst, goal_median_ratio, goal_ratio,
             "met" if met else "MISSED"))
PY
