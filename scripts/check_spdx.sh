#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source, script or CMake file of the tree does not open with the
# licence line: "// SPDX-License-Identifier: GPL-3.0-or-later" for C and C++,
# "# SPDX-License-Identifier: GPL-3.0-or-later" for shell, Python and CMake
# (on the line after "#!" when the file has one).
# Usage: scripts/check_spdx.sh [tree]   (default: this clone)
set -euo pipefail

tree=${1:-$(cd "$(dirname "$0")/.." && pwd)}
licence='SPDX-License-Identifier: GPL-3.0-or-later'
cd "$tree"

# A clone lists its own files (new ones too, before they are committed); an
# unpacked source tree (git archive, dpkg-buildpackage) is walked, leaving out
# build folders.
list_files() {
  if git rev-parse --show-toplevel >/dev/null 2>&1 \
      && [ "$(git rev-parse --show-toplevel)" = "$(pwd -P)" ]; then
    git ls-files -z --cached --others --exclude-standard
  else
    find . \( -name .git -o -name 'build' -o -name 'build-*' -o -name 'obj-*' \
              -o -path './debian/.debhelper' -o -path './debian/tmp' \
              -o -path './debian/pythagore' \) -prune \
           -o -type f -printf '%P\0'
  fi
}

missing=0
checked=0
while IFS= read -r -d '' f; do
  [ -f "$f" ] || continue
  case "$f" in
    *.cpp|*.cc|*.c|*.h|*.hpp) style='//' ;;
    *.sh|*.py|*.cmake|CMakeLists.txt|*/CMakeLists.txt) style='#' ;;
    *) if [ "$(head -c 2 "$f")" = '#!' ]; then style='#'; else continue; fi ;;
  esac
  first=$(sed -n 1p "$f")
  if [ "$style" = '#' ] && [ "${first:0:2}" = '#!' ]; then
    first=$(sed -n 2p "$f")
  fi
  checked=$((checked + 1))
  if [ "$first" != "$style $licence" ]; then
    echo "no licence line at the top: $f" >&2
    missing=$((missing + 1))
  fi
done < <(list_files)

if [ "$checked" -eq 0 ]; then
  echo "no source file found under $tree" >&2
  exit 1
fi
if [ "$missing" -ne 0 ]; then
  echo "$missing of $checked files lack \"$licence\" at the top" >&2
  exit 1
fi
echo "$checked files carry \"$licence\""
