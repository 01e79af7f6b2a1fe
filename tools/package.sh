#!/usr/bin/env bash
# Builds the game for /usr in build-package/ and makes a Debian package of it
# with CPack: reppora_<version>_<arch>.deb in the source folder. Install it
# with `sudo apt-get install ./reppora_*.deb`, which brings its dependencies.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build-package"

# Needs what tools/setup.sh installs, and dpkg-shlibdeps for the package's
# dependencies.
if ! command -v dpkg-shlibdeps >/dev/null; then
  SUDO=""
  [[ $(id -u) -ne 0 ]] && SUDO="sudo"
  $SUDO apt-get install -y -qq --no-install-recommends dpkg-dev
fi

cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
jobs=$(nproc)
((jobs > 8)) && jobs=8
cmake --build "$BUILD" -j "$jobs" --target reppora reppora_assets reppora_sounds
(cd "$BUILD" && cpack -G DEB >/dev/null)
rm -f "$ROOT"/reppora_*.deb
cp "$BUILD"/reppora_*.deb "$ROOT/"
ls "$ROOT"/reppora_*.deb
