#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The version check on small trees: CMake's version against the changelog's and the metainfo's.
set -uo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/scripts/check_version.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# name | project() line | changelog's first line | newest metainfo release | expected
while IFS='|' read -r name project changelog release expected; do
  tree="$work/$name"
  mkdir -p "$tree/debian" "$tree/packaging"
  printf 'cmake_minimum_required(VERSION 3.25)\n%s\n' "$project" >"$tree/CMakeLists.txt"
  printf '%s\n\n  * Version.\n' "$changelog" >"$tree/debian/changelog"
  printf '<component>\n  <releases>\n    <release version="%s" date="2027-01-01"/>\n    <release version="0.9.0" date="2026-01-01"/>\n  </releases>\n</component>\n' \
    "$release" >"$tree/packaging/org.example.pythagore.metainfo.xml"
  if "$check" "$tree" >/dev/null 2>&1; then got=pass; else got=fail; fi
  if [ "$got" != "$expected" ]; then
    echo "FAIL $name: the check said $got, expected $expected" >&2
    failures=$((failures + 1))
  fi
done <<'CASES'
all_agree|project(pythagore VERSION 1.2.3 LANGUAGES CXX)|pythagore (1.2.3) unstable; urgency=medium|1.2.3|pass
changelog_newer|project(pythagore VERSION 1.2.3 LANGUAGES CXX)|pythagore (1.2.4) unstable; urgency=medium|1.2.3|fail
changelog_older|project(pythagore VERSION 1.2.3 LANGUAGES CXX)|pythagore (1.2) unstable; urgency=medium|1.2.3|fail
debian_revision|project(pythagore VERSION 1.2.3 LANGUAGES CXX)|pythagore (1.2.3-2) unstable; urgency=medium|1.2.3|pass
epoch_and_revision|project(pythagore VERSION 1.2.3 LANGUAGES CXX)|pythagore (1:1.2.3-1) unstable; urgency=medium|1.2.3|pass
metainfo_behind|project(pythagore VERSION 1.2.3 LANGUAGES CXX)|pythagore (1.2.3) unstable; urgency=medium|1.2.2|fail
project_without_version|project(pythagore LANGUAGES CXX)|pythagore (1.2.3) unstable; urgency=medium|1.2.3|fail
CASES

exit $((failures > 0))
