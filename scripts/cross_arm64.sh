#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the course's Debian package for arm64 on an amd64 Debian 12 machine and runs the
# arm64 program's offscreen tests under qemu-user. Not part of the test command: run it by hand.
#
# The build happens in a Debian 12 chroot of its own, build/cross-arm64/root (made once with
# debootstrap, then reused), so that the machine's own packages are left alone: multiarch
# installs a library's amd64 and arm64 copies only at the same version, and a chroot made from
# Debian's archive today has both at its newest, where the host may be behind.
# In the chroot: the arm64 architecture, Debian's cross toolchain (crossbuild-essential-arm64),
# qemu-user-static, the package's Build-Depends for arm64 (Qt's arm64 development packages
# through multiarch), then `dpkg-buildpackage -a arm64` on a git archive copy. debian/rules runs
# the tests through qemu when it finds qemu-aarch64-static (CMAKE_CROSSCOMPILING_EMULATOR), but
# for those that bound a wall-clock time. When a test fails, the failures are listed and the
# package is still finished from the same build (nocheck, no clean) so that it can be looked
# at; the script then exits non-zero.
# Result: build/cross-arm64/pythagore_<version>_arm64.deb and build/cross-arm64/build.log.
#
#   PYTHA_CROSS_MIRROR   Debian mirror (default http://deb.debian.org/debian)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
[ "$(id -u)" -eq 0 ] || { echo "cross_arm64.sh : à lancer en root (debootstrap, chroot)." >&2; exit 1; }
pytha_install_packages debootstrap

mirror=${PYTHA_CROSS_MIRROR:-http://deb.debian.org/debian}
out="$PYTHA_ROOT/build/cross-arm64"
root="$out/root"
mkdir -p "$out"
step() { echo "== $(date -u +%H:%M:%S) $*"; }

mounted=()
unmount_all() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}" 2>/dev/null || true; done
}
trap unmount_all EXIT
bind() {  # <host path> <path in the chroot>
  mkdir -p "$root$2"
  mount --bind "$1" "$root$2"
  mounted+=("$root$2")
}
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

start=$(date +%s)
if [ ! -x "$root/usr/bin/apt-get" ] || [ ! -e "$root/.pytha-ready" ]; then
  step "debootstrap bookworm (amd64) dans $root"
  rm -rf "$root"
  debootstrap --variant=buildd --arch=amd64 bookworm "$root" "$mirror" >"$out/debootstrap.log" 2>&1 \
    || { tail -n 30 "$out/debootstrap.log" >&2; exit 1; }
  touch "$root/.pytha-ready"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"; mounted+=("$root/proc")
bind /dev /dev
bind /dev/pts /dev/pts

step "architecture arm64, chaîne croisée, qemu-user-static"
in_root dpkg --add-architecture arm64
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  crossbuild-essential-arm64 qemu-user-static >"$out/apt.log" 2>&1 \
  || { tail -n 30 "$out/apt.log" >&2; exit 1; }

version=$(sed -n '1s/^pythagore (\([^)]*\)).*/\1/p' "$PYTHA_ROOT/debian/changelog")
commit=$(git -C "$PYTHA_ROOT" rev-parse HEAD)
src="/build/pythagore-${version%%-*}"
rm -rf "$root/build"
mkdir -p "$root$src"
git -C "$PYTHA_ROOT" archive --format=tar "$commit" | tar -x -C "$root$src"

step "Build-Depends pour arm64 (Qt arm64 par multiarch)"
if ! in_root env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq --no-install-recommends \
       -a arm64 "$src" >>"$out/apt.log" 2>&1; then
  tail -n 40 "$out/apt.log" >&2
  echo "cross_arm64.sh : les dépendances arm64 ne s'installent pas à côté des amd64 (journal : $out/apt.log)." >&2
  exit 1
fi

step "dpkg-buildpackage -a arm64 ($commit)"
build_start=$(date +%s)
status=0
in_root env -C "$src" SOURCE_DATE_EPOCH="$(git -C "$PYTHA_ROOT" log -1 --format=%ct "$commit")" \
  DEB_BUILD_OPTIONS="parallel=$PYTHA_JOBS" dpkg-buildpackage -a arm64 -us -uc -b \
  >"$out/build.log" 2>&1 || status=$?
build_end=$(date +%s)
grep -E '^ *[0-9]+% tests passed|tests failed out of|Total Test time|^\s+[0-9]+ - .*\(Failed|Timeout\)' \
  "$out/build.log" || true
if [ "$status" -ne 0 ]; then
  if grep -q 'tests failed out of' "$out/build.log"; then
    step "des tests ont échoué : le paquet est fini sans eux (nocheck, sans nettoyage)"
    in_root env -C "$src" SOURCE_DATE_EPOCH="$(git -C "$PYTHA_ROOT" log -1 --format=%ct "$commit")" \
      DEB_BUILD_OPTIONS="nocheck parallel=$PYTHA_JOBS" dpkg-buildpackage -a arm64 -nc -us -uc -b \
      >"$out/finish.log" 2>&1 || { tail -n 40 "$out/finish.log" >&2; exit 1; }
  else
    tail -n 40 "$out/build.log" >&2
    echo "cross_arm64.sh : la construction croisée a échoué (journal : $out/build.log)." >&2
    exit 1
  fi
fi
rm -f "$out"/pythagore*_arm64.*
cp "$root/build"/pythagore*_arm64.* "$out/"
file "$root$src"/obj-aarch64-linux-gnu/src/pythagore
dpkg-deb -f "$out/pythagore_${version}_arm64.deb" Package Version Architecture
echo "le programme arm64 sous qemu : $("$root/usr/bin/qemu-aarch64-static" -L "$root" \
  "$root$src"/obj-aarch64-linux-gnu/src/pythagore --version | head -n 1)"
echo "durées : construction et tests $(( (build_end - build_start) / 60 )) min, en tout $(( ($(date +%s) - start) / 60 )) min (PYTHA_JOBS=$PYTHA_JOBS)"
exit "$status"
