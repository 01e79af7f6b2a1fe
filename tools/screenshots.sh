#!/usr/bin/env bash
# Makes the README's pictures in docs/ from the golden replay through the
# harness: the title, play with the companion talking, and the ranking, in
# Japanese and in English (NAME-en.png), and the end of the golden match in
# English, each frame doubled in size with crisp pixels (ImageMagick).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/game"
for f in "$ROOT"/build/game/*; do ln -s "$f" "$work/game/"; done
rm "$work/game/ポルタン.dat"
# shoot LANGUAGE SUFFIX: the three screens of the golden game in a language.
shoot() {
  cp "$ROOT/assets/ポルタン.dat" "$work/game/"
  rm -rf "$work/game/replays" "$work/frames"
  QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$ROOT/build/game/reppora" --dir "$work/game" --language "$1" \
    --timedemo "$ROOT/tests/e2e/golden/game.demo" --frames "$work/frames" --frame-ticks 25,1200,6219 >/dev/null 2>&1
  for shot in title:000025 play:001200 ranking:006219; do
    convert "$work/frames/${shot#*:}.png" -filter point -resize 200% -strip "$ROOT/docs/${shot%%:*}$2.png"
  done
}
mkdir -p "$ROOT/docs"
shoot ja ""
shoot en -en
# The golden match in English, at its end.
rm -rf "$work/frames"
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$ROOT/build/game/reppora" --dir "$work/game" --language en \
  --timedemo "$ROOT/tests/e2e/golden/versus/match.demo" --mode computer-vs-computer:normal:hard --seed 3 \
  --frames "$work/frames" --frame-ticks 5302 >/dev/null 2>&1
convert "$work/frames/005302.png" -filter point -resize 200% -strip "$ROOT/docs/versus-en.png"
ls "$ROOT"/docs/*.png
