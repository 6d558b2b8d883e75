#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the course in Release (the tree of the start and test
# commands) and makes its Debian package build/package/pythagore_<version>_<arch>.deb.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
pytha_install_packages "${PYTHA_PACKAGING_PACKAGES[@]}"
pytha_build "$PYTHA_ROOT/build/release"

out="$PYTHA_ROOT/build/package"
mkdir -p "$out"
rm -f "$out"/pythagore_*.deb
if ! (cd "$PYTHA_ROOT/build/release" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1); then
  cat "$out/cpack.log" >&2
  echo "package.sh : la fabrication du paquet a échoué." >&2
  exit 1
fi
rm -rf "$out/_CPack_Packages"
ls "$out"/pythagore_*.deb
