#!/usr/bin/env bash
# Ticks per second of the game executable replaying the golden game with
# ticks back to back (drawing, text and presenting included), five runs.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
mkdir "$WORK/game"
ln -s "$ROOT/build/game/assets" "$WORK/game/assets"
for run in 1 2 3 4 5; do
  cp "$ROOT/assets/ポルタン.dat" "$WORK/game/"
  QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$ROOT/build/game/reppora" --dir "$WORK/game" \
    --timedemo "$ROOT/tests/e2e/golden/game.demo" 2>/dev/null
done
