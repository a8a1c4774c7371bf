#!/usr/bin/env bash
# Start-up time of the graphical programs (vexdraw, vexdraw16, vexview, vexview10) under Xvfb:
# from just before the process is spawned to the end of its first present, which the window
# backend marks in VEX_LATENCY_LOG ("first present at T", T on CLOCK_MONOTONIC, the clock read
# here before the spawn). One unmeasured run first, then RUNS runs each (default 15); prints the
# median and the worst. Goal: at most 150 ms, judged on the median. The baseline is bare_window
# (a bare SDL window: create, clear, present), measured alike in the same run; each program's
# median over the baseline's is the start-up ratio, goal at most 1.2.
#   bench/startup_time.sh [BIN_FOLDER] [RUNS]   (default build/release/bin; builds nothing)
# SDL_RENDER_DRIVER chooses the renderer as for the programs (default: SDL's own choice).
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
VEX_BIN="$(cd "${1:-$here/../build/release/bin}" && pwd)"
runs="${2:-15}"
source "$here/../tests/e2e/lib.sh"
source "$here/summary.sh"
e2e_start_xvfb

python3 - "$VEX_BIN" "$E2E_TMP" "$runs" <<'PY' || e2e_fail "start-up measurement failed"
import os, signal, statistics, sys, time

bin_folder, work, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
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
    pid = os.posix_spawn(os.path.join(bin_folder, program), [program], env,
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

def measure(program):
    first_present_ms(program)  # warms the caches
    times = [first_present_ms(program) for _ in range(runs)]
    median, worst = statistics.median(times), max(times)
    print("%-11s median %6.1f ms, worst %6.1f ms over %d runs (renderer %s)"
          % (program, median, worst, runs, renderer))
    return median, worst

os.chdir(work)
base_median, base_worst = measure(baseline)
print("RESULT\tstart-up, bare SDL window (%s renderer)\tmedian %.1f ms, worst %.1f ms\t-\t-"
      % (renderer, base_median, base_worst))
for program in programs:
    median, worst = measure(program)
    print("RESULT\tstart-up, %s (%s renderer)\tmedian %.1f ms, worst %.1f ms\t<= %.0f ms\t%s"
          % (program, renderer, median, worst, goal_ms, "met" if median <= goal_ms else "MISSED"))
    ratio = median / base_median
    print("RESULT\tstart-up ratio, %s / bare SDL window (%s renderer)\t%.2f\t<= %.1f\t%s"
          % (program, renderer, ratio, goal_ratio, "met" if ratio <= goal_ratio else "MISSED"))
PY
