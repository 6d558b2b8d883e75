#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The course's version is said once, in CMakeLists.txt's project(); the program (--version) and
# the manual pages take it from there. What must repeat it is checked here: the newest entry of
# debian/changelog (the package's version; its Debian revision, if any, left out) and the newest
# release of the AppStream metadata. Fails, saying which differs, when one does not agree.
# Usage: scripts/check_version.sh [tree]   (default: this clone)
set -euo pipefail
tree=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$tree"

project=$(sed -n 's/^project(pythagore VERSION \([0-9][0-9.]*\)[ )].*/\1/p' CMakeLists.txt)
[ -n "$project" ] || { echo "no version in CMakeLists.txt's project()" >&2; exit 1; }

changelog=$(sed -n '1s/^pythagore (\([^)]*\)).*/\1/p' debian/changelog)
changelog=${changelog#*:}      # epoch
changelog=${changelog%-*}      # Debian revision
metainfo=$(grep -o -m 1 '<release version="[^"]*"' packaging/org.example.pythagore.metainfo.xml \
  | sed 's/.*version="\([^"]*\)"/\1/')

status=0
for pair in "debian/changelog:$changelog" "packaging/org.example.pythagore.metainfo.xml:$metainfo"; do
  if [ "${pair#*:}" != "$project" ]; then
    echo "${pair%%:*} says « ${pair#*:} », CMakeLists.txt says $project" >&2
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "version $project everywhere"
exit "$status"
