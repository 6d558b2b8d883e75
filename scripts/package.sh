#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the course's Debian package the Debian way: dpkg-buildpackage on a copy of the
# committed sources (git archive) unpacked under build/package/, so that nothing is written
# outside the clone. Installs what the build needs first (debian/control's Build-Depends).
# Result: build/package/pythagore_<version>_<arch>.deb (and its -dbgsym, .buildinfo, .changes).
#
#   PYTHA_PACKAGE_DIR   where to build (default build/package, inside the clone)
#   PYTHA_PACKAGE_COMMIT the commit to package (default HEAD; uncommitted changes are left out,
#                       with a warning)
#   DEB_BUILD_OPTIONS   passed on (nocheck: the tests are neither built nor run);
#                       parallel=<PYTHA_JOBS> is added
# SOURCE_DATE_EPOCH is the commit's date, so that two builds of one commit are byte-identical.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
pytha_install_packages "${PYTHA_PACKAGING_PACKAGES[@]}"

out=${PYTHA_PACKAGE_DIR:-$PYTHA_ROOT/build/package}
case $(realpath -m "$out")/ in
  "$PYTHA_ROOT"/build/*) ;;
  *) echo "package.sh : PYTHA_PACKAGE_DIR doit être dans $PYTHA_ROOT/build." >&2; exit 1 ;;
esac
commit=$(git -C "$PYTHA_ROOT" rev-parse --verify "${PYTHA_PACKAGE_COMMIT:-HEAD}^{commit}")
if [ -z "${PYTHA_PACKAGE_COMMIT:-}" ] && [ -n "$(git -C "$PYTHA_ROOT" status --porcelain --untracked-files=no)" ]; then
  echo "package.sh : attention, les modifications non validées ne sont pas dans le paquet (commit $(git -C "$PYTHA_ROOT" rev-parse --short HEAD))." >&2
fi
export SOURCE_DATE_EPOCH=$(git -C "$PYTHA_ROOT" log -1 --format=%ct "$commit")

version=$(sed -n '1s/^pythagore (\([^)]*\)).*/\1/p' "$PYTHA_ROOT/debian/changelog")
src="$out/pythagore-${version%%-*}"
rm -rf "$src" "$out"/pythagore_* "$out"/pythagore-dbgsym_* "$out/build.log"
mkdir -p "$src"
git -C "$PYTHA_ROOT" archive --format=tar "$commit" | tar -x -C "$src"
echo "$commit" >"$out/commit"

# The Build-Depends that are missing (apt-get build-dep reads debian/control of the copy).
if ! (cd "$src" && dpkg-checkbuilddeps) 2>/dev/null; then
  echo "Installation des dépendances de compilation du paquet"
  sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get build-dep -y -qq --no-install-recommends "$src"
fi

export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$PYTHA_JOBS"
echo "dpkg-buildpackage ($commit, DEB_BUILD_OPTIONS=$DEB_BUILD_OPTIONS) : journal dans $out/build.log"
if ! (cd "$src" && dpkg-buildpackage -us -uc -b) >"$out/build.log" 2>&1; then
  tail -n 60 "$out/build.log" >&2
  echo "package.sh : la fabrication du paquet a échoué (journal complet : $out/build.log)." >&2
  exit 1
fi
rm -rf "$src"
ls "$out"/pythagore_*.deb
