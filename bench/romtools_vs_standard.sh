#!/usr/bin/env bash
# Times vexhex, vexlist and vexprobe against xxd and od -An -tx1 on a 64 KiB image and a 16 MiB
# file of random bytes, best of several runs each with the output sent to /dev/null, and prints
# the times, the ratios to xxd and od, and each program's peak memory: VmHWM from
# /proc/PID/status, read in one more run that is stopped (ptrace) just before the process exits.
# (The rusage of the finished child is no good here: it also counts the spawning Python's pages.)
# Goals: on the 16 MiB file each tool takes at most half the time of xxd, and its peak memory is
# no more than 512 KiB (its buffers) above its peak on the 64 KiB image. Then, on the 16 MiB file,
# each tool against `cat` of a file holding that tool's output (the least that writing the same
# text costs), medians of 7 runs taken in turn: vexprobe at most 3 times, the others reported.
#
#   bench/romtools_vs_standard.sh [BIN_FOLDER]    (default: build/release/bin of this checkout)
#
# It builds nothing: build the Release programs first, for example
#   cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release && cmake --build build/release -j8
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/summary.sh"
bench_programs "${1:-}" vexhex vexlist vexprobe
bench_needs xxd od python3

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
head -c 65536 /dev/urandom >"$work/image64k.bin"
head -c 16777216 /dev/urandom >"$work/random16m.bin"

python3 - "$bin" "$work" <<'PY'
import ctypes, os, signal, sys, time

bin_folder, work = sys.argv[1], sys.argv[2]
files = [("64 KiB image", "image64k.bin", 15), ("16 MiB file", "random16m.bin", 5)]

libc = ctypes.CDLL(None, use_errno=True)
libc.ptrace.argtypes = [ctypes.c_long, ctypes.c_long, ctypes.c_void_p, ctypes.c_void_p]
libc.ptrace.restype = ctypes.c_long
PTRACE_TRACEME, PTRACE_CONT, PTRACE_SETOPTIONS = 0, 7, 0x4200
PTRACE_O_TRACEEXIT, PTRACE_EVENT_EXIT = 0x40, 6

def best_time(argv, answers, runs):
    """Best wall time in seconds over `runs` runs."""
    best = float("inf")
    for _ in range(runs):
        stdin = os.open(answers if answers else os.devnull, os.O_RDONLY)
        stdout = os.open(os.devnull, os.O_WRONLY)
        start = time.perf_counter()
        pid = os.posix_spawnp(argv[0], argv, os.environ,
                              file_actions=[(os.POSIX_SPAWN_DUP2, stdin, 0),
                                            (os.POSIX_SPAWN_DUP2, stdout, 1)])
        _, status = os.waitpid(pid, 0)
        best = min(best, time.perf_counter() - start)
        os.close(stdin)
        os.close(stdout)
        if os.waitstatus_to_exitcode(status) != 0:
            sys.exit("%s failed with status %d" % (" ".join(argv), os.waitstatus_to_exitcode(status)))
    return best

def peak_kib(argv, answers):
    """VmHWM of one run, read at its exit stop; None when tracing is not allowed."""
    pid = os.fork()
    if pid == 0:
        os.dup2(os.open(answers if answers else os.devnull, os.O_RDONLY), 0)
        os.dup2(os.open(os.devnull, os.O_WRONLY), 1)
        if libc.ptrace(PTRACE_TRACEME, 0, None, None) != 0:
            os._exit(127)
        os.execvp(argv[0], argv)
    _, status = os.waitpid(pid, 0)
    if not os.WIFSTOPPED(status):
        return None
    libc.ptrace(PTRACE_SETOPTIONS, pid, None, ctypes.c_void_p(PTRACE_O_TRACEEXIT))
    libc.ptrace(PTRACE_CONT, pid, None, None)
    peak = None
    while True:
        _, status = os.waitpid(pid, 0)
        if os.WIFEXITED(status) or os.WIFSIGNALED(status):
            return peak
        signal_number = os.WSTOPSIG(status)
        if status >> 8 == signal.SIGTRAP | (PTRACE_EVENT_EXIT << 8):
            with open("/proc/%d/status" % pid) as lines:
                peak = next(int(line.split()[1]) for line in lines if line.startswith("VmHWM:"))
            signal_number = 0
        libc.ptrace(PTRACE_CONT, pid, None, ctypes.c_void_p(signal_number))

print("%-13s %-10s %10s %9s %9s %10s" % ("file", "program", "best s", "/ xxd", "/ od", "peak KiB"))
ratios, peaks = {}, {}
for label, name, runs in files:
    path = os.path.join(work, name)
    answers = os.path.join(work, name + ".answers")
    with open(answers, "w") as typed:
        typed.write(path + " 0\n")
    programs = [
        ("xxd", ["xxd", path], None),
        ("od", ["od", "-An", "-tx1", path], None),
        ("vexhex", [os.path.join(bin_folder, "vexhex"), path], None),
        ("vexlist", [os.path.join(bin_folder, "vexlist"), path], None),
        ("vexprobe", [os.path.join(bin_folder, "vexprobe")], answers),
    ]
    times = {tool: best_time(argv, typed, runs) for tool, argv, typed in programs}
    for tool, argv, typed in programs:
        peak = peak_kib(argv, typed)
        ratios[label, tool] = times[tool] / times["xxd"]
        peaks[label, tool] = peak
        print("%-13s %-10s %10.4f %9.3f %9.3f %10s" % (label, tool, times[tool],
              times[tool] / times["xxd"], times[tool] / times["od"],
              peak if peak is not None else "n/a"))

def median_times(argv_pairs, runs):
    """Median wall times of the commands, run in turn `runs` times (so that load counts alike)."""
    times = [[] for _ in argv_pairs]
    for _ in range(runs):
        for k, (argv, answers) in enumerate(argv_pairs):
            times[k].append(best_time(argv, answers, 1))
    return [sorted(t)[len(t) // 2] for t in times]

path = os.path.join(work, "random16m.bin")
answers = path + ".answers"
print()
print("%-10s %12s %12s %9s" % ("program", "median s", "cat output s", "/ cat"))
over_cat = {}
for tool, argv, typed in [("vexhex", [os.path.join(bin_folder, "vexhex"), path], None),
                          ("vexlist", [os.path.join(bin_folder, "vexlist"), path], None),
                          ("vexprobe", [os.path.join(bin_folder, "vexprobe")], answers)]:
    output = os.path.join(work, tool + ".out")
    with open(output, "wb") as sink, open(typed or os.devnull, "rb") as source:
        pid = os.posix_spawn(argv[0], argv, os.environ,
                             file_actions=[(os.POSIX_SPAWN_DUP2, source.fileno(), 0),
                                           (os.POSIX_SPAWN_DUP2, sink.fileno(), 1)])
        os.waitpid(pid, 0)
    tool_s, cat_s = median_times([(argv, typed), (["cat", output], None)], 7)
    over_cat[tool] = tool_s / cat_s
    print("%-10s %12.4f %12.4f %9.2f" % (tool, tool_s, cat_s, tool_s / cat_s))

for tool in ("vexhex", "vexlist", "vexprobe"):
    if tool == "vexprobe":
        print("RESULT\tvexprobe time / cat of its output, 16 MiB file (medians of 7)\t%.2f\t<= 3\t%s"
              % (over_cat[tool], "met" if over_cat[tool] <= 3 else "MISSED"))
    else:
        print("RESULT\t%s time / cat of its output, 16 MiB file (medians of 7)\t%.2f\t-\t-"
              % (tool, over_cat[tool]))
    ratio = ratios["16 MiB file", tool]
    print("RESULT\t%s time / xxd time, 16 MiB file\t%.3f\t<= 0.5\t%s"
          % (tool, ratio, "met" if ratio <= 0.5 else "MISSED"))
    small, large = peaks["64 KiB image", tool], peaks["16 MiB file", tool]
    if small is None or large is None:
        print("RESULT\t%s peak memory, 64 KiB -> 16 MiB\tn/a (no ptrace)\tconstant\t-" % tool)
    else:
        print("RESULT\t%s peak memory, 64 KiB -> 16 MiB\t%d -> %d KiB\tconstant\t%s"
              % (tool, small, large, "met" if large - small <= 512 else "MISSED"))
PY
