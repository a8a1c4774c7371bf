#!/usr/bin/env bash
# Times vexsvg beside the tools a user would otherwise reach for, on the files bench/svg_inputs.py
# writes, and prints each ratio beside its goal:
#   - a path of a million commands (a random walk, a smooth spiral) into a bank (with
#     --any-error: simplified into 100 points the spiral is no longer itself): at most twice
#     rsvg-convert's time to render the same file (shapely's simplification of the walk, in the
#     same steps of tolerance, is shown beside it);
#   - drawings of 100 to 100,000 elements (refused: too many points for one shape; with
#     --each-group and with --outline, converted): each at most twice rsvg-convert's time;
#   - the peak memory of an editor's drawing into a bank: at most 1.3 times that of a parse-only
#     run of the same file (xmllint --noout);
#   - small files that once took minutes (large arcs, huge cubics, a large file of arcs, a style
#     sheet of 200,000 classes, a curve retraced 20,000 times, 50,000 steps inside one pixel):
#     each under a second.
# Times are the best of three runs. The tools come from Debian (scripts/setup.sh bench installs
# them: librsvg2-bin, libxml2-utils, python3-shapely).
#
#   bench/svg_vs_tools.sh [BIN_FOLDER]    (default: build/release/bin of this checkout)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/summary.sh"
bench_programs "${1:-}" vexsvg
bash "$here/../scripts/setup.sh" bench
python=/usr/bin/python3  # Debian's, which has shapely

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$python" "$here/svg_inputs.py" "$work"

# best COMMAND...: the best wall time of three runs (seconds) and the peak memory of the last
# (KiB), as "SECONDS KIB"; the command's exit status does not matter (refusals are measured too).
best() {
  local most=999999 seconds kib
  for _ in 1 2 3; do
    /usr/bin/time -f '%e %M' -o "$work/time.txt" "$@" >/dev/null 2>&1 || true
    read -r seconds kib < <(tail -n 1 "$work/time.txt")  # after a "exited with" line
    most="$(awk -v a="$most" -v b="$seconds" 'BEGIN { print (b < a ? b : a) }')"
  done
  echo "$most $kib"
}

# ratio WHAT OURS THEIRS GOAL: OURS / THEIRS printed and kept with its verdict.
ratio() {
  local figure verdict=MISSED
  figure="$(awk -v a="$2" -v b="$3" 'BEGIN { printf "%.2f", (b > 0 ? a / b : a / 0.01) }')"
  awk -v r="$figure" -v g="$4" 'BEGIN { exit !(r <= g) }' && verdict=met
  printf '%-52s %6s s / %6s s = %5s (goal at most %s)\n' "$1" "$2" "$3" "$figure" "$4"
  bench_result "$1" "$figure" "at most $4" "$verdict"
}

rsvg() { rsvg-convert -o "$work/out.png" "$1"; }

for drawing in walk spiral; do
  read -r ours _ < <(best "$bin/vexsvg" --any-error "$work/$drawing.svg" "$work/out.g80")
  read -r theirs _ < <(best rsvg-convert -o "$work/out.png" "$work/$drawing.svg")
  ratio "vexsvg / rsvg-convert, million-command $drawing" "$ours" "$theirs" 2
done
read -r shapely _ < <(best "$python" "$here/svg_shapely.py" "$work/walk.svg")
printf '%-52s %6s s (shown beside, no goal)\n' "shapely, simplifying the million-command walk" "$shapely"
bench_result "shapely simplifying the million-command walk" "$shapely s"

for n in 100 1000 10000 100000; do
  read -r theirs _ < <(best rsvg-convert -o "$work/out.png" "$work/elements$n.svg")
  for mode in "" --each-group --outline; do
    if [ "$mode" = --outline ]; then
      read -r ours _ < <(best "$bin/vexsvg" --outline "$work/elements$n.svg")
    else
      read -r ours _ < <(best "$bin/vexsvg" $mode "$work/elements$n.svg" "$work/out.g80")
    fi
    ratio "vexsvg${mode:+ $mode} / rsvg-convert, $n elements" "$ours" "$theirs" 2
  done
done

read -r _ ours < <(best "$bin/vexsvg" "$work/editor.svg" "$work/out.g80")
read -r _ theirs < <(best xmllint --noout "$work/editor.svg")
figure="$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.2f", a / b }')"
verdict=MISSED
awk -v r="$figure" 'BEGIN { exit !(r <= 1.3) }' && verdict=met
printf '%-52s %6s KiB / %6s KiB = %5s (goal at most 1.3)\n' \
  "vexsvg / xmllint --noout peak memory, editor's drawing" "$ours" "$theirs" "$figure"
bench_result "vexsvg / xmllint --noout peak memory, editor's drawing" "$figure" "at most 1.3" "$verdict"

for small in arcs100 arcs400 cubics10 cubics100 arcs_large classes retrace jitter; do
  for mode in "" --outline; do
    if [ "$mode" = --outline ]; then
      read -r seconds kib < <(best "$bin/vexsvg" --outline "$work/$small.svg")
    else
      read -r seconds kib < <(best "$bin/vexsvg" "$work/$small.svg" "$work/out.g80")
    fi
    verdict=MISSED
    awk -v s="$seconds" 'BEGIN { exit !(s < 1) }' && verdict=met
    printf '%-52s %6s s %7s MiB (goal under 1 s)\n' "vexsvg${mode:+ $mode}, $small.svg" "$seconds" "$((kib / 1024))"
    bench_result "vexsvg${mode:+ $mode} $small.svg time" "$seconds s" "under 1 s" "$verdict"
  done
done
