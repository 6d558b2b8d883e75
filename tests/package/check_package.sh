#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check_package.sh <pythagore_<version>_<arch>.deb>
# Checks the course's Debian package, as made by scripts/package.sh: its files, its control
# fields, lintian (--pedantic, every tag shown: no error, no warning, no info that is not
# overridden), the hardening of the program, the desktop entry, the AppStream metadata, the
# manual pages and the teacher's guide, the licence lines of the sources, then the program of the
# unpacked package: --version and --help with no display, and under Xvfb from an empty folder,
# "Enoncé" opened from its menu by the keyboard, its lesson text and its French context menu
# read through the accessibility bus. Last, the package is made a second time from the same
# commit in another folder (without the tests) and must be byte for byte the same.
# Exits non-zero on the first failure.
set -euo pipefail
deb=$(realpath "$1")
debdir=$(dirname "$deb")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
clone=$(cd "$here/../.." && pwd)
id=org.example.pythagore
fail() { echo "check_package: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "-- contents"
expected=(
  ./usr/bin/pythagore
  ./usr/share/applications/$id.desktop
  ./usr/share/doc-base/pythagore.pythagore-guide-enseignant
  ./usr/share/doc/pythagore/changelog.gz
  ./usr/share/doc/pythagore/copyright
  ./usr/share/doc/pythagore/guide-enseignant.html
)
for picture in $(/usr/bin/python3 "$clone/packaging/make_guide.py" --pictures "$clone/README.md"); do
  expected+=(./usr/share/doc/pythagore/images/$picture)
done
for size in 16 22 24 32 48 64 128 256; do
  expected+=(./usr/share/icons/hicolor/${size}x${size}/apps/$id.png)
done
expected+=(
  ./usr/share/lintian/overrides/pythagore
  ./usr/share/man/fr/man1/pythagore.1.gz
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

version=$(sed -n 's/^project(pythagore VERSION \([0-9][0-9.]*\)[ )].*/\1/p' "$clone/CMakeLists.txt")
[ "$(dpkg-deb -f "$deb" Package)" = pythagore ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version), CMake says $version"
depends=$(dpkg-deb -f "$deb" Depends)
for need in fonts-liberation fonts-dejavu-core qt6-translations-l10n libqt6widgets6 libqt6gui6 libc6; do
  [[ ", $depends," == *", $need"[\ ,]* ]] || fail "Depends lacks $need: $depends"
done
"$clone/scripts/check_version.sh" "$clone" || fail "the version is not the same everywhere"

echo "-- lintian --pedantic -I -E"
changes=("$debdir"/pythagore_"$version"_*.changes)
target=$deb
[ -e "${changes[0]}" ] && target=${changes[0]}
lintian --pedantic -I -E --tag-display-limit 0 "$target" >"$work/lintian.log" 2>&1 || true
grep -v 'running with root privileges' "$work/lintian.log" || true
! grep -qE '^[EWIPX]: ' "$work/lintian.log" || fail "lintian reports a tag that is not overridden"

dpkg-deb -x "$deb" "$work/root"
program="$work/root/usr/bin/pythagore"
echo "-- hardening"
# grep reads the whole listing (not -q): with pipefail, a grep that stops at its first match
# would make the listing's writer die of SIGPIPE and the check fail at random.
readelf -dW "$program" | grep 'BIND_NOW' >/dev/null || fail "no BIND_NOW"
readelf -hW "$program" | grep 'Type: *DYN' >/dev/null || fail "not a position-independent executable"
readelf -lW "$program" | grep 'GNU_RELRO' >/dev/null || fail "no RELRO"
nm -D "$program" | grep ' __stack_chk_fail' >/dev/null || fail "no stack protector"
! readelf -SW "$program" | grep '\.comment' || fail "a .comment section is left"
# FORTIFY turns a call into its _chk form only where the size is known when compiling; the
# flag itself is checked on every compilation of the build.
if [ -e "$debdir/build.log" ]; then
  compiles=$(grep -cE '/usr/bin/c\+\+ .* -o [^ ]+\.o -c /' "$debdir/build.log" || true)
  fortified=$(grep -E '/usr/bin/c\+\+ .* -o [^ ]+\.o -c /' "$debdir/build.log" | grep -c -- '-D_FORTIFY_SOURCE=2' || true)
  [ "$compiles" -gt 0 ] && [ "$compiles" -eq "$fortified" ] || fail "FORTIFY on $fortified of $compiles compilations"
  echo "BIND_NOW, PIE, RELRO, stack protector; -D_FORTIFY_SOURCE=2 on all $compiles compilations"
fi
! grep -aq "$clone" "$program" || fail "the build path is written in the program"

echo "-- desktop-file-validate, appstreamcli validate, man"
desktop-file-validate "$work/root/usr/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$id.metainfo.xml" || fail "AppStream metadata"
gzip -t "$work/root/usr/share/doc/pythagore/changelog.gz"
for page in man/fr/man1 man/man1; do
  gzip -t "$work/root/usr/share/$page/pythagore.1.gz"
  man --warnings -E UTF-8 -l "$work/root/usr/share/$page/pythagore.1.gz" 2>"$work/man.log" >"$work/man.txt"
  [ ! -s "$work/man.log" ] || { cat "$work/man.log" >&2; fail "the manual page $page has errors"; }
  grep -q "/usr/share/doc/pythagore/guide-enseignant.html" "$work/man.txt" \
    || fail "the manual page $page does not name the teacher's guide"
done
grep -q 'guide-enseignant.html' "$work/root/usr/share/metainfo/$id.metainfo.xml" \
  || fail "the AppStream metadata does not name the teacher's guide"

echo "-- the teacher's guide"
/usr/bin/python3 "$here/check_guide.py" "$work/root/usr/share/doc/pythagore/guide-enseignant.html" \
  || fail "the teacher's guide"

echo "-- licence lines"
"$clone/scripts/check_spdx.sh" "$clone" || fail "a source without its SPDX line"

echo "-- --version and --help of the unpacked program, with no display"
"$clone/tests/shell/program_options_test.sh" "$program" "$version" || fail "--version or --help"
env -u DISPLAY "$program" --version | head -n 1

echo "-- the unpacked program, from an empty folder, under Xvfb"
"$here/lesson_from_menu.sh" "$program" >"$work/lesson.txt" \
  || { cat "$work/lesson.txt"; fail "the lesson text or its French context menu was not shown"; }
echo "lesson pane of pyth2 read through the accessibility bus: $(head -n 1 "$work/lesson.txt") ($(wc -c <"$work/lesson.txt") bytes)"
grep '^menu contextuel' "$work/lesson.txt" || true

echo "-- reproducible: a second build of the same commit, elsewhere, later, without the tests"
commit=$(cat "$debdir/commit" 2>/dev/null) || fail "no $debdir/commit: make the package with scripts/package.sh"
again="$debdir/again"
PYTHA_PACKAGE_DIR="$again" PYTHA_PACKAGE_COMMIT="$commit" DEB_BUILD_OPTIONS=nocheck \
  "$clone/scripts/package.sh" >/dev/null || fail "the second build failed (log in $again/build.log)"
for made in "$debdir"/pythagore*_"$version"_*.deb; do
  name=$(basename "$made")
  cmp "$made" "$again/$name" || fail "$name differs between the two builds"
  echo "$name: identical ($(sha256sum <"$made" | cut -c1-16))"
done
rm -rf "$again"
echo "check_package: the package is sound"
