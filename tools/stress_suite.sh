#!/usr/bin/env bash
# Runs the test suite N times in a row while stress-ng keeps every core busy,
# and prints the failures per test and the time of each run.
#
#   bash tools/stress_suite.sh N [--phase normal|sanitize|both] [--cores LIST] [--no-load] [-- CTEST ARGS]
#
# normal: the suite of build/ (the README's test command); sanitize: the
# sanitizer build's suite (tools/sanitize.sh, which builds it first); both:
# one after the other in every round (the default). --cores runs the suite
# under `taskset -c LIST` (for example 0,1) while the load stays on every
# core. Arguments after -- go to ctest (for example -R RealWindow).
# Ends with 0 when every run passed.
set -uo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

usage() { sed -n '2,12p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//' >&2; exit 2; }

[[ $# -ge 1 && $1 =~ ^[0-9]+$ && $1 -ge 1 ]] || usage
runs=$1
shift
phase=both cores="" load=1 ctest_args=()
while (($#)); do
  case $1 in
    --phase) phase=${2:-}; shift 2 ;;
    --cores) cores=${2:-}; shift 2 ;;
    --no-load) load=0; shift ;;
    --) shift; ctest_args=("$@"); break ;;
    *) usage ;;
  esac
done
case $phase in
  normal) phases=(normal) ;;
  sanitize) phases=(sanitize) ;;
  both) phases=(normal sanitize) ;;
  *) usage ;;
esac

logs=$(mktemp -d "${TMPDIR:-/tmp}/reppora-stress-XXXXXX")
stress_pid=""
keep_logs=0
cleanup() {
  [[ -n $stress_pid ]] && kill "$stress_pid" 2>/dev/null && wait "$stress_pid" 2>/dev/null
  ((keep_logs)) || rm -rf "$logs"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

if ((load)); then
  command -v stress-ng >/dev/null || { echo "stress-ng is missing: it is no part of the suite, so tools/setup.sh leaves it out; apt-get install stress-ng" >&2; exit 2; }
  # One CPU worker per core, running until the script ends.
  stress-ng --cpu "$(nproc)" --cpu-method matrixprod --quiet &
  stress_pid=$!
fi

pin=()
[[ -n $cores ]] && pin=(taskset -c "$cores")

run_phase() {
  case $1 in
    normal) "${pin[@]}" ctest --test-dir "$ROOT/build" --output-on-failure -j 8 "${ctest_args[@]}" ;;
    sanitize) "${pin[@]}" bash "$ROOT/tools/sanitize.sh" "${ctest_args[@]}" ;;
  esac
}

declare -A failures=()
declare -A failed_runs=()
summary=()
for ((round = 1; round <= runs; ++round)); do
  for p in "${phases[@]}"; do
    log="$logs/$p-$round.txt"
    start=$(date +%s%N)
    run_phase "$p" >"$log" 2>&1
    rc=$?
    tenths=$((($(date +%s%N) - start) / 100000000))
    # ctest lists each failed test as "  NUMBER - NAME (REASON)".
    failed=$(sed -n '/The following tests FAILED:/,$p' "$log" | sed -n 's/^[[:space:]]*[0-9]\+ - \(.*\) (\(.*\))$/\1 (\2)/p')
    count=0
    while IFS= read -r t; do
      [[ -z $t ]] && continue
      failures[$t]=$((${failures[$t]:-0} + 1))
      count=$((count + 1))
    done <<<"$failed"
    [[ $rc -ne 0 ]] && failed_runs[$p]=$((${failed_runs[$p]:-0} + 1))
    tests=$(sed -n 's/.*tests passed, [0-9]\+ tests failed out of \([0-9]\+\)/\1/p' "$log" | tail -1)
    line=$(printf "%-8s run %d/%d: %5d.%d s, %d of %s tests failed, exit %d" "$p" "$round" "$runs" $((tenths / 10)) $((tenths % 10)) \
      "$count" "${tests:-?}" "$rc")
    summary+=("$line")
    echo "$line"
    if [[ $rc -ne 0 && $count -eq 0 ]]; then
      echo "  the run failed before or outside its tests; its last lines:"
      tail -n 15 "$log" | sed 's/^/    /'
    fi
  done
done

echo
echo "load: $( ((load)) && echo "stress-ng on all $(nproc) cores" || echo none); suite on cores: ${cores:-all}"
printf '%s\n' "${summary[@]}"
if ((${#failures[@]} == 0)); then
  echo "no test failed"
else
  echo "failures per test:"
  for t in "${!failures[@]}"; do printf '  %3d  %s\n' "${failures[$t]}" "$t"; done | sort -rn
fi
if ((${#failed_runs[@]})); then
  keep_logs=1
  echo "the runs' output: $logs"
fi
((${#failed_runs[@]} == 0))
