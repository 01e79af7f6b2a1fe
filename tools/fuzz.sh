#!/usr/bin/env bash
# Runs one fuzz target of the sanitizer build from its committed corpus.
#
#   tools/fuzz.sh TARGET [SECONDS [BUILD]]    TARGET: data_file, demo, options, replay, match_replay
#
# New inputs go to a folder of their own (kept for a longer run with
# FUZZ_KEEP=DIR); a crash leaves its input in the current directory and
# fails the run.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TARGET="$1"
SECONDS_TO_RUN="${2:-60}"
BUILD="${3:-$ROOT/build-sanitize}"
if [[ -n "${FUZZ_KEEP:-}" ]]; then
  WORK="$FUZZ_KEEP"
  mkdir -p "$WORK"
else
  WORK="$(mktemp -d "${TMPDIR:-/tmp}/reppora-fuzz-XXXXXX")"
  trap 'rm -rf "$WORK"' EXIT
fi
status=0
"$BUILD/tests/fuzz/fuzz_$TARGET" "$WORK" "$ROOT/tests/fuzz/corpus/$TARGET" -max_total_time="$SECONDS_TO_RUN" \
  -max_len=4096 -timeout=10 -print_final_stats=1 > "$WORK/fuzz.log" 2>&1 || status=$?
if [[ $status -ne 0 ]]; then
  tail -n 60 "$WORK/fuzz.log"
  echo "fuzz $TARGET: FAILED (exit $status)" >&2
  exit 1
fi
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$WORK/fuzz.log")
echo "fuzz $TARGET: $runs inputs in $SECONDS_TO_RUN s, no finding; corpus $(ls "$WORK" | grep -vc '^fuzz.log$') new inputs"
