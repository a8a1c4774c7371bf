#!/usr/bin/env bash
# Times the round trip of a full ROM image of shapes through the editor's bank and back, and
# prints each run's wall time and peak memory (the maximum resident set size GNU time reports):
#   - vexrip on 78 shapes of 99 records each, random lengths 1 to 255, angles and colours: the
#     slowest search, since most records that short vectors make have no exact point;
#   - vexpack --into with the bank and map vexrip made, which rips every shape again to see
#     that none changed, and gives the image back byte for byte (checked).
# Goals: each run under 1 s and under 64 MiB.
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
