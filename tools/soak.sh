#!/usr/bin/env bash
# Soak: plays generated input (keys, pauses, menu clicks, names that
# Shift_JIS cannot hold, resizes) with every invariant checked after every
# tick. The top ten starts at score 0, so that almost every game ends in the
# name dialog.
#
#   tools/soak.sh [TICKS [SEED [BUILD]]]     (defaults: 1000000, 1, build)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TICKS="${1:-1000000}"
SEED="${2:-1}"
BUILD="${3:-$ROOT/build}"
WORK="$(mktemp -d "${TMPDIR:-/tmp}/reppora-soak-XXXXXX")"
trap '[[ -n "${SOAK_KEEP:-}" ]] || rm -rf "$WORK"' EXIT

mkdir "$WORK/game"
ln -s "$BUILD/game/assets" "$WORK/game/assets"
{
  printf '\x8f\x87\x88\xca\x95\x5c\r\n'            # 順位表
  for _ in $(seq 10); do printf 'soak\r\n'; done
  for _ in $(seq 10); do printf ' 0 \r\n'; done
  printf ' 5145 \r\n 5070 \r\n 0 \r\n'
} > "$WORK/game/ポルタン.dat"

"$BUILD/tools/soak/make_soak_demo" "$TICKS" "$SEED" > "$WORK/soak.demo"
echo "soak: $TICKS ticks, seed $SEED, $(grep -c . "$WORK/soak.demo") demo lines"
status=0
# The game keeps its settings, lock and runtime files in the soak's own folder.
mkdir -p "$WORK/home/config" "$WORK/home/data" "$WORK/tmp" "$WORK/runtime" && chmod 700 "$WORK/runtime"
HOME=$WORK/home XDG_CONFIG_HOME=$WORK/home/config XDG_DATA_HOME=$WORK/home/data XDG_RUNTIME_DIR=$WORK/runtime \
  TMPDIR=$WORK/tmp QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$BUILD/game/reppora" --dir "$WORK/game" \
  --timedemo "$WORK/soak.demo" --check-invariants --dump "$WORK/dump.jsonl" --sound-log "$WORK/sound.log" \
  > "$WORK/out.txt" 2> "$WORK/err.txt" || status=$?
grep -v -e '^demo: tick [0-9]*: no name dialog' -e 'XDG_RUNTIME_DIR' -e 'propagateSizeHints' "$WORK/err.txt" >&2 || true
cat "$WORK/out.txt"
ran=$(sed -n 's/^\([0-9]*\) ticks in.*/\1/p' "$WORK/out.txt")
if [[ $status -ne 0 || "$ran" != "$TICKS" ]]; then
  echo "soak: FAILED (exit $status, $ran of $TICKS ticks)" >&2
  exit 1
fi
games=$(grep -c ' effect 20.wav$' "$WORK/sound.log" || true)
entered=$(grep -c 'name dialog' "$WORK/err.txt" || true)
echo "soak: passed: $games games ended, $(( $(grep -c ' name ' "$WORK/soak.demo") - entered )) names entered;" \
  "saved top ten: $(iconv -f CP932 -t UTF-8 "$WORK/game/ポルタン.dat" | sed -n '2,11p' | tr -d '\r' | paste -sd'|')"
