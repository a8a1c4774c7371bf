# Shared by the benchmark scripts: one line per figure in a fixed form that bench/run_all.sh
# collects into its summary table, and the running of the parts and the summary. Source it.
#   bench_result WHAT FIGURE [GOAL VERDICT]   VERDICT: met, MISSED or - (reported only)
bench_result() {
  printf 'RESULT\t%s\t%s\t%s\t%s\n' "$1" "$2" "${3:--}" "${4:--}"
}

# bench_programs FOLDER PROGRAM...: sets `bin` to the programs' folder (FOLDER, or build/release/bin
# of this checkout when FOLDER is empty) as an absolute path, after checking that each PROGRAM is
# built there; ends the script with status 2 otherwise.
bench_programs() {
  local folder="${1:-$(dirname "${BASH_SOURCE[0]}")/../build/release/bin}" program
  shift
  bin="$(cd "$folder" 2>/dev/null && pwd)" || {
    echo "no such folder: $folder (build the Release programs first)" >&2
    exit 2
  }
  for program in "$@"; do
    [ -x "$bin/$program" ] || { echo "missing $bin/$program (build the Release programs first)" >&2; exit 2; }
  done
}

# bench_needs TOOL...: ends the script with status 2 naming the first TOOL that is not installed.
bench_needs() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "this benchmark needs $tool" >&2; exit 2; }
  done
}

# The folder of the benchmark binaries (redraw_bench, bare_window) of the build whose programs are
# in BIN_FOLDER: the bench_bin folder beside it, or VEX_BENCH_BIN when set.
bench_binaries() {
  echo "${VEX_BENCH_BIN:-$1/../bench_bin}"
}

# The parts that failed, by their command lines.
bench_failed=()

# bench_run LOG COMMAND...: runs one benchmark, its output shown as it comes and appended to LOG
# for the summary. A part that fails (whatever its output) is named at once and kept in
# bench_failed; the status tested is the command's own, not that of the filter after it.
bench_run() {
  local log="$1"
  shift
  echo "=== $*"
  "$@" 2>&1 | tee -a "$log" | { grep -v '^RESULT' || true; }
  local status=${PIPESTATUS[0]}
  if [ "$status" != 0 ]; then
    echo "*** FAILED (status $status): $*"
    bench_failed+=("$*")
  fi
}

# bench_summary LOG: the table of every RESULT line in LOG (figure, goal, verdict), then the parts
# that failed; returns 1 when one did.
bench_summary() {
  echo
  echo "Summary"
  grep '^RESULT' "$1" | cut -f2- | awk -F '\t' '
    { what[NR] = $1; figure[NR] = $2; goal[NR] = $3; verdict[NR] = $4
      if (length($1) > w1) w1 = length($1); if (length($2) > w2) w2 = length($2)
      if (length($3) > w3) w3 = length($3) }
    END { for (i = 1; i <= NR; i++)
            printf "%-" w1 "s  %-" w2 "s  %-" w3 "s  %s\n", what[i], figure[i], goal[i], verdict[i] }'
  [ ${#bench_failed[@]} -eq 0 ] && return 0
  echo
  echo "FAILED benchmarks (their figures are missing above):"
  printf '  %s\n' "${bench_failed[@]}"
  return 1
}
