#!/usr/bin/env bash
# Builds the game for /usr in build-package/ and makes a Debian package of it
# with CPack: reppora_<version>_<arch>.deb, and its debugging symbols in
# reppora-dbgsym_<version>_<arch>.deb, in the source folder. Only what the
# package holds is built, with Debian's hardening flags. Install it with
# `sudo apt-get install ./reppora_*.deb`, which brings its dependencies.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build-package"
# CPack cannot read file names beyond ASCII (れっぽら.mid) in the C locale,
# which is what a container or a CI job starts with.
export LC_ALL=C.UTF-8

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
rm -f "$BUILD"/reppora_*.deb
(cd "$BUILD" && cpack -G DEB >/dev/null)
deb=$(ls "$BUILD"/reppora_*.deb)

# The debugging symbols of the stripped executable, found by its build id,
# in the package Debian's own tools would make of them.
exe=$BUILD/game/reppora
id=$(readelf -n "$exe" | awk '/Build ID:/ { print $3 }')
version=$(dpkg-deb -f "$deb" Version)
arch=$(dpkg-deb -f "$deb" Architecture)
tree=$BUILD/dbgsym
rm -rf "$tree"
mkdir -p "$tree/DEBIAN" "$tree/usr/lib/debug/.build-id/${id:0:2}" "$tree/usr/share/doc"
objcopy --only-keep-debug --compress-debug-sections "$exe" "$tree/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug"
chmod 0644 "$tree/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug"
ln -s reppora "$tree/usr/share/doc/reppora-dbgsym"
cat >"$tree/DEBIAN/control" <<CONTROL
Package: reppora-dbgsym
Source: reppora
Version: $version
Architecture: $arch
Maintainer: $(dpkg-deb -f "$deb" Maintainer)
Installed-Size: $(du -sk "$tree/usr" | cut -f1)
Depends: reppora (= $version)
Section: debug
Priority: optional
Auto-Built-Package: debug-symbols
Build-Ids: $id
Description: debug symbols for reppora
CONTROL
(cd "$tree" && find usr -type f -exec md5sum {} + | sort -k2 >DEBIAN/md5sums)
chmod -R u+rwX,go+rX,go-w "$tree"
dbgsym=$BUILD/reppora-dbgsym_${version}_$arch.deb
dpkg-deb --root-owner-group -Zxz -b "$tree" "$dbgsym" >/dev/null

rm -f "$ROOT"/reppora_*.deb "$ROOT"/reppora-dbgsym_*.deb
cp "$deb" "$dbgsym" "$ROOT/"
ls "$ROOT"/reppora_*.deb "$ROOT"/reppora-dbgsym_*.deb
