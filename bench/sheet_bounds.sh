#!/usr/bin/env bash
# Times vexsheet on the largest inputs it takes and prints each run's wall time and peak memory
# (the maximum resident set size GNU time reports):
#   - a full 64 KiB address space of one-record shapes (16384 starts, of which 4096 are drawn),
#     as SVG and as PNG;
#   - one address given again and again with --at on 64 KiB of records without the end flag, as
#     PNG: address 0 65535 times (each walk runs to the end of the image, until the bound on
#     records stops them) and the last record 26000 times, about as many as one argument of
#     128 KiB holds (4096 cells of one record are drawn).
# Goals: each run at most 5 s and at most 200 MiB.
#
#   bench/sheet_bounds.sh [BIN_FOLDER]    (default: build/release/bin of this checkout)
#
# It builds nothing: build the Release programs first, for example
#   cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release && cmake --build build/release -j8
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/summary.sh"
bench_programs "${1:-}" vexsheet
bench_needs /usr/bin/time python3

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 - "$work" <<'PY'
import sys
work = sys.argv[1]
# A line of 10 px to the right with the end flag: every record starts a shape.
open(work + "/ends.bin", "wb").write(bytes([0xFF, 0x0B, 0xFF, 0x00]) * 16384)
# A move of 1 px up without the end flag: a walk from anywhere runs to the end of the image.
open(work + "/no_ends.bin", "wb").write(bytes([0x00, 0x01, 0x00, 0x00]) * 16384)
open(work + "/at_first.txt", "w").write(",".join(["0"] * 65535))
open(work + "/at_last.txt", "w").write(",".join(["FFFC"] * 26000))
PY

# measure WHAT ARGUMENTS...: one run, its figures printed and kept as RESULT lines.
measure() {
  local what="$1"
  shift
  /usr/bin/time -f '%e %M' -o "$work/time.txt" "$bin/vexsheet" "$@" 2>"$work/err.txt" || {
    echo "vexsheet failed on $what:" >&2
    cat "$work/err.txt" >&2
    exit 2
  }
  read -r seconds kib <"$work/time.txt"
  local mib=$((kib / 1024)) size
  size="$(stat -c %s "${@: -1}")"
  printf '%-40s %6s s %6s MiB   output %s bytes\n' "$what" "$seconds" "$mib" "$size"
  local time_verdict=MISSED memory_verdict=MISSED
  awk -v s="$seconds" 'BEGIN { exit !(s <= 5) }' && time_verdict=met
  [ "$mib" -le 200 ] && memory_verdict=met
  bench_result "vexsheet $what time" "$seconds s" "at most 5 s" "$time_verdict"
  bench_result "vexsheet $what memory" "$mib MiB" "at most 200 MiB" "$memory_verdict"
}

measure "64 KiB of shapes, SVG" "$work/ends.bin" "$work/ends.svg"
measure "64 KiB of shapes, PNG" "$work/ends.bin" "$work/ends.png"
measure "65535 x --at 0, PNG" --at "$(cat "$work/at_first.txt")" "$work/no_ends.bin" "$work/at.png"
measure "26000 x --at FFFC, PNG" --at "$(cat "$work/at_last.txt")" "$work/no_ends.bin" "$work/at.png"
