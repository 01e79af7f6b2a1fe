#!/usr/bin/env bash
# Makes the Debian package from the build (CPack, as tools/package.sh does,
# without its hardened rebuild) in a temporary folder and has Debian's own
# checker look at it: no error and no warning, the manual page, the
# copyright, the changelog and the README where Debian wants them, and every
# installed file or folder that the manual page names in the package.
#
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$1
# CPack cannot read file names beyond ASCII (れっぽら.mid) in the C locale,
# which is what a container or a CI job starts with.
export LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v lintian >/dev/null || fail "lintian is not installed (bash tools/setup.sh installs it)"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.txt" 2>&1 \
  || fail "cpack: $(cat "$work/cpack.txt")"
deb=$(ls "$work"/out/reppora_*.deb)
contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for f in ./usr/games/reppora ./usr/share/games/reppora/ポルタン.dat ./usr/share/games/reppora/れっぽら.sf2 ./usr/share/games/reppora/れっぽら.pcm \
  ./usr/share/man/man6/reppora.6.gz \
  ./usr/share/doc/reppora/copyright ./usr/share/doc/reppora/changelog.Debian.gz \
  ./usr/share/doc/reppora/README.md.gz; do
  grep -qx -- "$f" <<<"$contents" || fail "the package holds no $f"
done
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/man/man6/reppora.6.gz | zcat >"$work/reppora.6"
named=$(grep -o '/usr/[^ \\]*' "$work/reppora.6" | sort -u)
[[ -n $named ]] || fail "the manual page names no installed file"
for f in $named; do
  grep -qx -- ".$f" <<<"$contents" || fail "the manual page names $f, which the package does not hold"
done
# The sound opens SDL_mixer and FluidSynth itself, where dpkg-shlibdeps
# cannot see them.
depends=$(dpkg-deb -f "$deb" Depends)
for p in libsdl2-mixer-2.0-0 libfluidsynth3; do
  grep -qE "(^|, )$p( |,|$)" <<<"$depends" || fail "the package does not depend on $p: $depends"
done
# The music's sound font is part of Debian's GPL-2 General MIDI font. The
# copyright is read whole first: grep -q would close the pipe at its match,
# and tar and dpkg-deb, killed writing into it, fail the pipeline.
copyright=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/reppora/copyright)
grep -q '^License: GPL-2$' <<<"$copyright" || fail "the copyright does not give the music's sound font its licence"
# lintian leaves a file in its temporary folder at every run: this one.
TMPDIR=$work lintian --fail-on error,warning "$deb" >"$work/lintian.txt" 2>&1 || fail "lintian: $(grep -v 'root privileges' "$work/lintian.txt")"
echo "lintian accepts $(basename "$deb")"
