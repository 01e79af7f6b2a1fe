#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, then configures and
# builds with CMake. Safe to run again: it only installs what is missing.
set -euo pipefail

PACKAGES=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins
  libsdl2-mixer-dev libfluidsynth-dev libxcb1-dev timgm6mb-soundfont
  fonts-motoya-l-maruberi fonts-vlgothic
  libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb openbox xdotool wmctrl imagemagick x11-utils x11-xserver-utils
  appstream lintian dpkg-dev qt6-translations-l10n qt6-tools-dev qt6-l10n-tools
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  SUDO=""
  if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null; then
      {
        echo "tools/setup.sh: Debian packages are missing, and without sudo it cannot install them."
        echo "Install them as root, then run the command again:"
        echo "  su -c 'apt-get update && apt-get install -y --no-install-recommends ${missing[*]}'"
      } >&2
      exit 1
    fi
    SUDO="sudo"
  fi
  export DEBIAN_FRONTEND=noninteractive
  # Another apt run on the machine holds the lock for a while; wait for it.
  $SUDO apt-get -o DPkg::Lock::Timeout=600 update -qq
  $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
fi

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cmake -S "$ROOT" -B "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# A compiler of Qt code takes up to 1 GB: no more jobs than the free memory holds.
jobs=$(awk -v cores="$(nproc)" '/MemAvailable/ { j = int($2 / 1048576); print (j < 1 ? 1 : (j < cores ? j : cores)) }' /proc/meminfo)
cmake --build "$ROOT/build" -j "$jobs"
