#!/usr/bin/env bash
# Makes the README's pictures in docs/ from the golden replay through the
# harness: the title, play with the companion talking, and the ranking, each
# frame doubled in size with crisp pixels (ImageMagick).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/game"
for f in "$ROOT"/build/game/*; do ln -s "$f" "$work/game/"; done
rm "$work/game/ポルタン.dat"
cp "$ROOT/assets/ポルタン.dat" "$work/game/"
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$ROOT/build/game/reppora" --dir "$work/game" \
  --timedemo "$ROOT/tests/e2e/golden/game.demo" --frames "$work/frames" --frame-ticks 25,1200,6219 >/dev/null 2>&1
mkdir -p "$ROOT/docs"
for shot in title:000025 play:001200 ranking:006219; do
  convert "$work/frames/${shot#*:}.png" -filter point -resize 200% -strip "$ROOT/docs/${shot%%:*}.png"
done
ls "$ROOT"/docs/*.png
