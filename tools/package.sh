#!/usr/bin/env bash
# Builds the game for /usr in build-package/ and makes a Debian package of it
# with CPack: reppora_<version>_<arch>.deb, and its debugging symbols in
# reppora-dbgsym_<version>_<arch>.ddeb, in the source folder. Only what the
# package holds is built, with Debian's hardening flags. Install it with
# `sudo apt-get install ./reppora_*.deb`, which brings its dependencies.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build-package"

# Needs what tools/setup.sh installs, and dpkg-dev for the build flags and
# the package's dependencies.
if ! command -v dpkg-shlibdeps >/dev/null; then
  SUDO=""
  [[ $(id -u) -ne 0 ]] && SUDO="sudo"
  $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends dpkg-dev
fi

flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
CXXFLAGS="$(flags CXXFLAGS) $(flags CPPFLAGS)" LDFLAGS="$(flags LDFLAGS)" \
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
jobs=$(nproc)
((jobs > 8)) && jobs=8
cmake --build "$BUILD" -j "$jobs" --target reppora reppora_assets reppora_sounds reppora_package_docs
(cd "$BUILD" && cpack -G DEB >/dev/null)
rm -f "$ROOT"/reppora_*.deb "$ROOT"/reppora-dbgsym_*.ddeb
cp "$BUILD"/reppora_*.deb "$BUILD"/reppora-dbgsym_*.ddeb "$ROOT/"
ls "$ROOT"/reppora_*.deb "$ROOT"/reppora-dbgsym_*.ddeb
