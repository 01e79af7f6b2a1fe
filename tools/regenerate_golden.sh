#!/usr/bin/env bash
# Rewrites the golden dumps and frames of the golden replay from the current
# build. Run it only when a change of behaviour is intended, and say so in the
# commit that carries the new files.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
GOLDEN="$ROOT/tests/e2e/golden"
GAME="$ROOT/build/game"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# A program directory of its own with the shipped data file, as the test uses.
mkdir "$WORK/game"
ln -s "$GAME/assets" "$WORK/game/assets"
cp "$ROOT/assets/ポルタン.dat" "$WORK/game/"

source "$GOLDEN/ticks.sh"
rm -rf "$GOLDEN/frames" "$GOLDEN/dumps.jsonl"
QT_QPA_PLATFORM=offscreen "$GAME/reppora" --dir "$WORK/game" --timedemo "$GOLDEN/game.demo" \
  --dump "$GOLDEN/dumps.jsonl" --dump-ticks "$DUMP_TICKS" \
  --frames "$GOLDEN/frames" --frame-ticks "$FRAME_TICKS"

# The seeded computer-vs-computer match.
VERSUS="$GOLDEN/versus"
source "$VERSUS/ticks.sh"
rm -rf "$VERSUS/frames" "$VERSUS/dumps.jsonl" "$VERSUS/sound.log"
QT_QPA_PLATFORM=offscreen "$GAME/reppora" --dir "$WORK/game" --timedemo "$VERSUS/match.demo" \
  --mode "$MODE" --seed "$SEED" --dump "$VERSUS/dumps.jsonl" --dump-ticks "$DUMP_TICKS" \
  --sound-log "$VERSUS/sound.log" --frames "$VERSUS/frames" --frame-ticks "$FRAME_TICKS"
