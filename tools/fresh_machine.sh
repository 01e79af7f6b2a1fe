#!/usr/bin/env bash
# Runs the README's two commands on a machine that has nothing but a minimal
# Debian 12: a root made with debootstrap, a clean clone of this checkout's
# HEAD copied into it, and each command run there exactly as the README
# writes it, with the empty environment a container or a CI job has (no
# LANG, no terminal, no sudo). The game's command plays a timedemo of the
# golden game off screen in place of a window, since no display is there.
#
#   sudo bash tools/fresh_machine.sh [WORK_DIR]
#
# WORK_DIR (default: a new folder under /var/tmp) holds the root and the two
# logs, play.log and test.log; it is removed at the end unless KEEP=1. Needs
# root, debootstrap and a reachable Debian mirror (MIRROR, by default
# deb.debian.org). Ends with 0 when both commands passed.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
MIRROR=${MIRROR:-http://deb.debian.org/debian}

[[ $(id -u) -eq 0 ]] || { echo "fresh_machine.sh makes a Debian root with debootstrap and chroot: run it as root" >&2; exit 2; }
command -v debootstrap >/dev/null || { echo "debootstrap is missing: apt-get install debootstrap" >&2; exit 2; }

work=${1:-$(mktemp -d /var/tmp/reppora-fresh-XXXXXX)}
mkdir -p "$work"
work=$(cd "$work" && pwd)
chroot_dir=$work/root
mounted=()

cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
  [[ ${KEEP:-0} == 1 ]] || rm -rf --one-file-system "$chroot_dir"
}
trap cleanup EXIT

mount_into() {
  mkdir -p "$chroot_dir$2"
  mount "${@:3}" "$1" "$chroot_dir$2"
  mounted+=("$chroot_dir$2")
}

readme_command() {
  # The README opens with its two commands in a code block: play first, test second.
  awk '/^```/ { n++; next } n == 1 { print }' "$ROOT/README.md" | sed -n "${1}p"
}

step() { printf '%s  %s\n' "$(date +%H:%M:%S)" "$*"; }

started=$(date +%s)
step "debootstrap bookworm into $chroot_dir"
debootstrap --variant=minbase bookworm "$chroot_dir" "$MIRROR" >"$work/debootstrap.log" 2>&1 \
  || { tail -20 "$work/debootstrap.log" >&2; exit 1; }

step "a clean clone of $(git -C "$ROOT" rev-parse --short HEAD)"
git clone -q --no-hardlinks "$ROOT" "$chroot_dir/src/reppora"

mount_into proc /proc -t proc
mount_into sysfs /sys -t sysfs
mount_into /dev /dev --rbind
mount_into tmpfs /dev/shm -t tmpfs
mount_into tmpfs /tmp -t tmpfs
cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf"

# The environment a container starts with: a path, and nothing else.
in_root() {
  chroot "$chroot_dir" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/bash -c "cd /src/reppora && $1" </dev/null
}

play=$(readme_command 1)
test=$(readme_command 2)
[[ $play == *build/game/reppora ]] || { echo "the README's first command is not the game's: $play" >&2; exit 1; }
# No display is there: the game plays the golden game's demo off screen.
play_timedemo="${play%build/game/reppora}QT_QPA_PLATFORM=offscreen build/game/reppora --timedemo tests/e2e/golden/game.demo"

status=0
step "play: $play_timedemo"
if in_root "$play_timedemo" >"$work/play.log" 2>&1; then
  step "play passed: $(tail -1 "$work/play.log")"
else
  status=1
  step "play FAILED; the end of $work/play.log:"
  tail -30 "$work/play.log"
fi

step "test: $test"
if in_root "$test" >"$work/test.log" 2>&1; then
  step "test passed: $(grep -E 'tests passed' "$work/test.log" | tr '\n' ' ')"
else
  status=1
  step "test FAILED; the end of $work/test.log:"
  grep -E '\*\*\*|tests passed|FAIL' "$work/test.log" | tail -40
fi

step "done in $(( ($(date +%s) - started) / 60 )) min $(( ($(date +%s) - started) % 60 )) s; logs in $work"
exit $status
