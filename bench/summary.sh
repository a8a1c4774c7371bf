# Shared by the benchmark scripts: one line per figure in a fixed form that bench/run_all.sh
# collects into its summary table. Source it.
#   bench_result WHAT FIGURE [GOAL VERDICT]   VERDICT: met, MISSED or - (reported only)
bench_result() {
  printf 'RESULT\t%s\t%s\t%s\t%s\n' "$1" "$2" "${3:--}" "${4:--}"
}
