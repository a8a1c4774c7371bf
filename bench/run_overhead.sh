#!/usr/bin/env bash
# What ./run adds to a program's own time when nothing changed: `./run vexmap` (a console program
# that prints its table and ends) against build/release/bin/vexmap itself, taking turns, RUNS
# times each (default 21) after one unmeasured ./run (which builds vexmap if needed). Prints the
# medians and their difference, and checks that ./run printed exactly what the program prints
# (nothing of the build). Goals: under 0.2 s added; nothing of the build printed.
#   bench/run_overhead.sh [RUNS]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/summary.sh"
runs="${1:-21}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$here/../run" vexmap >/dev/null

python3 - "$here/.." "$work" "$runs" <<'PY'
import os, statistics, subprocess, sys, time

root, work, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
commands = {"./run vexmap": [os.path.join(root, "run"), "vexmap"],
            "vexmap": [os.path.join(root, "build", "release", "bin", "vexmap")]}

def timed(argv):
    start = time.perf_counter()
    done = subprocess.run(argv, capture_output=True, cwd=work)
    return time.perf_counter() - start, done

times = {name: [] for name in commands}
outputs = {}
for _ in range(runs):
    for name, argv in commands.items():
        seconds, done = timed(argv)
        if done.returncode != 0:
            sys.exit("%s failed with status %d" % (name, done.returncode))
        times[name].append(seconds)
        outputs[name] = (done.stdout, done.stderr)
with_run, alone = statistics.median(times["./run vexmap"]), statistics.median(times["vexmap"])
added = with_run - alone
print("./run vexmap median %.3f s, vexmap alone %.3f s: ./run adds %.3f s (%d runs each)"
      % (with_run, alone, added, runs))
extra = outputs["./run vexmap"][1].decode(errors="replace").splitlines()
same = outputs["./run vexmap"][0] == outputs["vexmap"][0] and not extra
print("./run printed %d lines besides the program's own output" % len(extra))
print("RESULT\t./run time added, nothing changed\t%.3f s\t< 0.2 s\t%s"
      % (added, "met" if added < 0.2 else "MISSED"))
print("RESULT\t./run lines of the build, nothing changed\t%d\t0\t%s"
      % (len(extra), "met" if same else "MISSED"))
PY
