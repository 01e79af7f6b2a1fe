#!/usr/bin/env bash
# Installs the built game into a temporary prefix, checks what landed there
# and plays a short demo from the installed executable, without --dir: the
# game finds its pictures and sounds in share/reppora, and its data file is
# made in the user's data folder from the installed default.
#
#   install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
for f in bin/reppora share/reppora/assets/sheet0.png share/reppora/assets/marked9.png share/reppora/assets/icon.png \
  share/reppora/れっぽら.mid share/reppora/kaiten.wav share/reppora/落下.wav share/reppora/消える.wav \
  share/reppora/20.wav share/reppora/ポルタン.dat \
  share/applications/io.github.reppora.Reppora.desktop share/metainfo/io.github.reppora.Reppora.metainfo.xml \
  share/icons/hicolor/48x48/apps/reppora.png share/icons/hicolor/256x256/apps/reppora.png \
  share/icons/hicolor/scalable/apps/reppora.svg share/doc/reppora/copyright; do
  [[ -f $prefix/$f ]] || fail "missing $f"
done
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/io.github.reppora.Reppora.metainfo.xml" >/dev/null \
    || fail "appstreamcli does not accept the metainfo"
fi
[[ $("$prefix/bin/reppora" --version) == "reppora "* ]] || fail "--version"

# The player's home; the installed folder is left as it is.
export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy TMPDIR=$work
mkdir -p "$HOME"
printf '10 down space\n12 up space\n200 close\n' >"$work/game.demo"
before=$(cd "$prefix" && find . -type f -exec md5sum {} + | sort)
# Relative paths are the player's, though the game makes its own folder current.
(cd "$work" && "$prefix/bin/reppora" --timedemo game.demo --dump dump.jsonl --dump-ticks 150 --frames frames \
  --frame-ticks 150 >out.txt 2>err.txt) || fail "the installed game failed: $(cat "$work/err.txt")"
[[ -f $work/frames/000150.png ]] || fail "no frame in $work/frames"
grep -q '"mode":1' "$work/dump.jsonl" || fail "no game was played: $(cat "$work/dump.jsonl")"
grep -q "message:" "$work/err.txt" && fail "a message came up: $(cat "$work/err.txt")"
data=$XDG_DATA_HOME/reppora/ポルタン.dat
[[ -f $data ]] || fail "no data file in $XDG_DATA_HOME/reppora"
head -c 6 "$data" | iconv -f SHIFT_JIS -t UTF-8 | grep -q 順位表 || fail "the data file is not the game's"
after=$(cd "$prefix" && find . -type f -exec md5sum {} + | sort)
[[ $before == "$after" ]] || fail "the game wrote into its installed folder"
echo "installed game played from $prefix"
