#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check_package.sh <pythagore_<version>_<arch>.deb>
# Checks the course's Debian package: its files, its control fields, lintian (no error), the
# desktop entry and the AppStream metadata, then the program of the unpacked package started from
# an empty folder, "Enoncé" opened from its menu by the keyboard and its lesson text read through
# the accessibility bus. Exits non-zero on the first failure.
set -euo pipefail
deb=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
id=org.example.pythagore
fail() { echo "check_package: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "-- contents"
expected=(
  ./usr/bin/pythagore
  ./usr/share/applications/$id.desktop
  ./usr/share/doc/pythagore/changelog.gz
  ./usr/share/doc/pythagore/copyright
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=(./usr/share/icons/hicolor/${size}x${size}/apps/$id.png)
done
expected+=(
  ./usr/share/man/man1/pythagore.1.gz
  ./usr/share/metainfo/$id.metainfo.xml
  ./usr/share/pythagore/lessons/pythagore1.rtf
  ./usr/share/pythagore/lessons/pythagore2.rtf
  ./usr/share/pythagore/lessons/pythagore3.rtf
  ./usr/share/pythagore/lessons/rpythagore2.rtf
)
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort >"$work/files"
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
diff -u "$work/expected" "$work/files" || fail "the package's files differ from the list above"
dpkg-deb -c "$deb" | awk '$2 != "root/root" { bad = 1 } END { exit bad }' || fail "a file not owned by root"

[ "$(dpkg-deb -f "$deb" Package)" = pythagore ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = 1.0.0 ] || fail "version"
depends=$(dpkg-deb -f "$deb" Depends)
for need in fonts-liberation fonts-dejavu-core libqt6widgets6 libqt6gui6 libc6; do
  [[ ", $depends," == *", $need"[\ ,]* ]] || fail "Depends lacks $need: $depends"
done

echo "-- lintian"
status=0
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian reports an error"

dpkg-deb -x "$deb" "$work/root"
echo "-- desktop-file-validate, appstreamcli validate"
desktop-file-validate "$work/root/usr/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$id.metainfo.xml" || fail "AppStream metadata"
gzip -t "$work/root/usr/share/man/man1/pythagore.1.gz" "$work/root/usr/share/doc/pythagore/changelog.gz"
man --warnings -E UTF-8 -l "$work/root/usr/share/man/man1/pythagore.1.gz" 2>"$work/man.log" >/dev/null
[ ! -s "$work/man.log" ] || { cat "$work/man.log" >&2; fail "the manual page has errors"; }

echo "-- the unpacked program, from an empty folder, under Xvfb"
"$here/lesson_from_menu.sh" "$work/root/usr/bin/pythagore" >"$work/lesson.txt" \
  || { cat "$work/lesson.txt"; fail "the lesson text was not shown"; }
echo "lesson pane of pyth2 read through the accessibility bus: $(head -n 1 "$work/lesson.txt") ($(wc -c <"$work/lesson.txt") bytes)"
echo "check_package: the package is sound"
