#!/usr/bin/env bash
# Installs the built game into a temporary prefix, checks what landed there
# and plays the golden game from the installed executable, without --dir: the
# game finds its pictures and sounds in share/games/reppora, and the demo,
# though its score enters the top ten, works on a temporary copy of the
# player's data folder, leaves the folder as it was and takes the copy away;
# in English too, with the installed translation.
#
#   install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
share=share/games/reppora
for f in games/reppora $share/assets/sheet0.png $share/assets/marked9.png $share/assets/sheet10.png $share/assets/marked10.png $share/assets/icon.png \
  $share/れっぽら.mid $share/kaiten.wav $share/落下.wav $share/消える.wav $share/20.wav $share/ポルタン.dat \
  $share/translations/reppora_en.qm \
  share/man/man6/reppora.6.gz share/doc/reppora/changelog.Debian.gz share/doc/reppora/README.md.gz \
  share/applications/io.github.reppora.Reppora.desktop share/metainfo/io.github.reppora.Reppora.metainfo.xml \
  share/icons/hicolor/48x48/apps/reppora.png share/icons/hicolor/256x256/apps/reppora.png \
  share/icons/hicolor/scalable/apps/reppora.svg share/doc/reppora/copyright; do
  [[ -f $prefix/$f ]] || fail "missing $f"
done
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/io.github.reppora.Reppora.metainfo.xml" >/dev/null \
    || fail "appstreamcli does not accept the metainfo"
fi
version=$("$prefix/games/reppora" --version)
[[ $version == "reppora "* ]] || fail "--version"
zcat "$prefix/share/man/man6/reppora.6.gz" | grep -q "^\.TH REPPORA 6 .* \"$version\"" || fail "the manual page is not of $version"

# The player's home; the installed folder is left as it is.
export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy TMPDIR=$work/tmp XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$TMPDIR" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
folder=$XDG_DATA_HOME/reppora
# Every name, size, mode and time stamp in a folder, and every file's sum.
snapshot() { (cd "$1" && find . -exec stat -c '%n %s %a %Y.%y' {} + | sort && find . -type f -exec md5sum {} + | sort); }
# The golden game, whose score of 345 enters the top ten. Relative paths are
# the player's, though the game makes its own folder current.
play() {
  (cd "$work" && "$prefix/games/reppora" --timedemo "$2/tests/e2e/golden/game.demo" --dump dump.jsonl \
    --dump-ticks 150,6221 --frames frames --frame-ticks 150 >out.txt 2>err.txt) \
    || fail "the installed game failed: $(cat "$work/err.txt")"
  [[ -f $work/frames/000150.png ]] || fail "no frame in $work/frames"
  grep -q '"hiScore":\[345,' "$work/dump.jsonl" || fail "the game did not enter the top ten: $(tail -c 300 "$work/dump.jsonl")"
  grep -q "message:" "$work/err.txt" && fail "a message came up: $(cat "$work/err.txt")"
  [[ -z $(ls -A "$TMPDIR") ]] || fail "the demo left $(ls -A "$TMPDIR") in TMPDIR"
  rm -rf "$work/frames" "$work/dump.jsonl"
}
before=$(cd "$prefix" && find . -type f -exec md5sum {} + | sort)

# The player has never played: the demo starts from the installed default
# and makes no data folder.
play "$@"
[[ ! -e $folder ]] || fail "the demo made $folder"

# A player with a top ten and a replay of their own.
mkdir -p "$folder/replays"
cp "$prefix/$share/ポルタン.dat" "$folder/"
chmod u+w "$folder/ポルタン.dat"
printf 'reppora 1\n' >"$folder/replays/01.txt"
records=$(snapshot "$folder")
play "$@"
[[ $(snapshot "$folder") == "$records" ]] || fail "the demo changed $folder"

# In English the installed game finds its translation.
(cd "$work" && "$prefix/games/reppora" --language en --timedemo "$2/tests/e2e/golden/game.demo" >out.txt 2>err.txt) \
  || fail "the installed game failed in English: $(cat "$work/err.txt")"
grep -q "cannot load" "$work/err.txt" && fail "in English: $(cat "$work/err.txt")"

after=$(cd "$prefix" && find . -type f -exec md5sum {} + | sort)
[[ $before == "$after" ]] || fail "the game wrote into its installed folder"
echo "installed game played from $prefix"
