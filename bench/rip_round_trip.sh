#!/usr/bin/env bash
# Times the round trip of a full ROM image of shapes through the editor's bank and back, and
# prints each run's wall time and peak memory (the maximum resident set size GNU time reports):
#   - vexrip on 78 shapes of 99 records each, random lengths 1 to 255, angles and colours: the
#     slowest search, since most records that short vectors make have no exact point;
#   - vexpack --into with the bank and map vexrip made, which matches every shape's points to
#     those the map carries, and gives the image back byte for byte (checked); then with one
#     point of one shape moved, which rewrites the two records at it (checked).
# Then vexrip and each vexpack --into are timed over repeated runs with a clock in nanoseconds
# (GNU time counts in 10 ms), the median taken, and each vexpack --into set against a plain
# vexpack of the same bank, timed the same way.
# Goals: each run under 1 s and under 64 MiB; vexpack --into at most 10 times a plain pack.
#
#   bench/rip_round_trip.sh [BIN_FOLDER]    (default: build/release/bin of this checkout)
#
# It builds nothing: build the Release programs first, for example
#   cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release && cmake --build build/release -j8
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/summary.sh"
bench_programs "${1:-}" vexrip vexpack
bench_needs /usr/bin/time python3 cmp

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 - "$work" <<'PY'
import random, sys
random.seed(2025)
image = bytearray()
for shape in range(78):
    for k in range(99):
        flags = random.randrange(128) | (0x80 if k == 98 else 0)
        image += bytes([flags, random.randint(1, 255), random.randrange(256), random.randrange(4)])
open(sys.argv[1] + "/rom.bin", "wb").write(image)
PY

# measure WHAT PROGRAM ARGUMENTS...: one run, its figures printed and kept as RESULT lines.
measure() {
  local what="$1" program="$2"
  shift 2
  (cd "$work" && /usr/bin/time -f '%e %M' -o time.txt "$bin/$program" "$@" >out.txt 2>err.txt) || {
    echo "$program failed on $what:" >&2
    cat "$work/err.txt" >&2
    exit 2
  }
  read -r seconds kib <"$work/time.txt"
  local mib=$((kib / 1024))
  printf '%-46s %6s s %6s MiB\n' "$what" "$seconds" "$mib"
  local time_verdict=MISSED memory_verdict=MISSED
  awk -v s="$seconds" 'BEGIN { exit !(s < 1) }' && time_verdict=met
  [ "$mib" -lt 64 ] && memory_verdict=met
  bench_result "$what time" "$seconds s" "under 1 s" "$time_verdict"
  bench_result "$what memory" "$mib MiB" "under 64 MiB" "$memory_verdict"
}

measure "vexrip, 78 shapes of 99 random records" vexrip rom.bin rom.g80 rom.map
tail -n 1 "$work/out.txt"
measure "vexpack --into, the same shapes unchanged" vexpack --into rom.bin --map rom.map rom.g80 out.bin
cmp -s "$work/rom.bin" "$work/out.bin" || { echo "the image did not come back byte for byte" >&2; exit 2; }
echo "the image came back byte for byte"

# One point of shape 40 moved a pixel: only its two records change.
python3 - "$work" <<'PY'
import sys
lines = open(sys.argv[1] + "/rom.g80", newline="").read().split("\r\n")
at = 0
for shape in range(40):
    at += 1 + 3 * int(lines[at])
lines[at + 1 + 3 * 50] = str(int(lines[at + 1 + 3 * 50]) + 1)
open(sys.argv[1] + "/moved.g80", "w", newline="").write("\r\n".join(lines))
PY
measure "vexpack --into, one point moved" vexpack --into rom.bin --map rom.map moved.g80 moved.bin
changed=$({ cmp -l "$work/rom.bin" "$work/moved.bin" || true; } | awk '{ print int(($1 - 1) / 4) }' | sort -u | wc -l)
[ "$changed" -le 2 ] || { echo "one moved point changed $changed records" >&2; exit 2; }
echo "one moved point changed $changed records"

# median_seconds RUNS PROGRAM ARGUMENTS...: the median wall time of RUNS runs, in seconds.
median_seconds() {
  local runs="$1" program="$2"
  shift 2
  local times=() start end
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    (cd "$work" && "$bin/$program" "$@" >/dev/null 2>&1)
    end=$(date +%s%N)
    times+=($((end - start)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { printf "%.4f", t[int((NR + 1) / 2)] / 1e9 }'
}

runs=21
rip=$(median_seconds $runs vexrip rom.bin again.g80 again.map)
plain=$(median_seconds $runs vexpack rom.g80 plain.bin plain.inc)
into=$(median_seconds $runs vexpack --into rom.bin --map rom.map rom.g80 out.bin out.inc)
edited=$(median_seconds $runs vexpack --into rom.bin --map rom.map moved.g80 moved.bin moved.inc)
# The medians of vexrip and vexpack --into against the goal of a second; the plain pack is the
# measure of the ratios below.
for figure in "vexrip, 78 shapes of 99 random records:$rip" "plain vexpack of the same bank:$plain" \
  "vexpack --into, unchanged:$into" "vexpack --into, one point moved:$edited"; do
  printf '%-46s %8s s (median of %d)\n' "${figure%%:*}" "${figure##*:}" "$runs"
  if [ "${figure%%:*}" = "plain vexpack of the same bank" ]; then
    bench_result "${figure%%:*}, median of $runs" "${figure##*:} s"
  else
    verdict=MISSED
    awk -v s="${figure##*:}" 'BEGIN { exit !(s < 1) }' && verdict=met
    bench_result "${figure%%:*}, median of $runs" "${figure##*:} s" "under 1 s" "$verdict"
  fi
done
for figure in "unchanged:$into" "one point moved:$edited"; do
  ratio=$(awk -v a="${figure##*:}" -v b="$plain" 'BEGIN { printf "%.1f", a / b }')
  verdict=MISSED
  awk -v r="$ratio" 'BEGIN { exit !(r <= 10) }' && verdict=met
  bench_result "vexpack --into, ${figure%%:*}, against a plain pack" "${ratio} times" \
    "at most 10 times" "$verdict"
done
