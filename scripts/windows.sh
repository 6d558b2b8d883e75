#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the course for 64-bit Windows on Debian, from Debian's packages and our sources only:
#   1. Qt for Windows (static, widgets only) from Debian's qt6-base source package, cross-built
#      with mingw-w64 once into ${XDG_CACHE_HOME:-$HOME/.cache}/pythagore/ (keyed by Qt's
#      version, the compiler's version and the configure options; later runs reuse it);
#   2. the course with cmake/mingw-w64-x86_64.cmake, in build/windows/course;
#   3. build/windows/pythagore-<version>-win64.zip (the program folder, runnable from anywhere)
#      and build/windows/pythagore-<version>-setup.exe (NSIS installer, silent with /S).
# Options: --qt-only (stop after step 1), --tests (also build the Windows suite of the tests: the
# engine's, the platform's and three forms', listed below), --all-tests (also build every test).
# PYTHA_JOBS sets the number of parallel build jobs.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

qt_only=0
with_tests=0
for arg in "$@"; do
  case $arg in
    --qt-only) qt_only=1 ;;
    --tests) with_tests=1 ;;
    --all-tests) with_tests=2 ;;
    *) echo "usage : $0 [--qt-only] [--tests | --all-tests]" >&2; exit 2 ;;
  esac
done

pytha_install_packages "${PYTHA_WINDOWS_PACKAGES[@]}"

# --- 1. Qt for Windows -------------------------------------------------------------------------
# The host's Qt tools (moc, rcc, uic) build the Windows Qt and the course: the Windows Qt must
# be the very same version.
qt_deb_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_version=${qt_deb_version%%+*}
qt_version=${qt_version%%-*}
toolchain=$PYTHA_ROOT/cmake/mingw-w64-x86_64.cmake
qt_options=(
  -release -static -static-runtime -xplatform win32-g++ -qt-host-path /usr
  -nomake examples -nomake tests
  -no-opengl -no-dbus -no-icu -no-feature-tabletevent
  -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-xml
  -no-feature-printsupport
  -qt-zlib -qt-libpng -no-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
  # What the course does not use is not built: a first build on two cores takes long enough.
  -no-feature-vulkan -no-feature-gif -no-feature-jpeg -no-feature-movie
  -no-feature-pdf -no-feature-textodfwriter -no-feature-textmarkdownreader
  -no-feature-textmarkdownwriter -no-feature-systemtrayicon -no-feature-sessionmanager
  -no-feature-process -no-feature-sharedmemory -no-feature-systemsemaphore
  -no-feature-graphicsview -no-feature-mdiarea -no-feature-dockwidget -no-feature-calendarwidget
  -no-feature-datetimeedit -no-feature-colordialog -no-feature-fontdialog -no-feature-filedialog
  -no-feature-wizard -no-feature-undocommand -no-feature-undostack -no-feature-undogroup
  -no-feature-undoview -no-feature-lcdnumber -no-feature-dial -no-feature-fontcombobox
  -no-feature-keysequenceedit -no-feature-splashscreen
)
compiler_version=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
qt_key=$(printf '%s\n' "$qt_deb_version" "$compiler_version" "${qt_options[@]}" | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/pythagore
QT_PREFIX=$cache/qt-$qt_version-win64-$qt_key

build_qt() {
  mkdir -p "$cache"
  local work
  work=$(mktemp -d "$cache/qt-build.XXXXXX")
  # The partial build is removed whatever happens; the prefix appears only once complete.
  trap 'rm -rf "$work"' EXIT
  echo "== Qt $qt_deb_version pour Windows : construction dans $QT_PREFIX (une seule fois)"
  local start=$SECONDS
  if ! (cd "$work" && apt-get source --download-only "qt6-base=$qt_deb_version") >"$work/source.log" 2>&1; then
    pytha_enable_deb_src
    (cd "$work" && apt-get source --download-only "qt6-base=$qt_deb_version") >"$work/source.log" 2>&1 ||
      { cat "$work/source.log" >&2; return 1; }
  fi
  # apt has checked the files against the archive's signed index; dpkg-source checks them
  # against the .dsc while unpacking and applies Debian's patches.
  dpkg-source -x "$work"/qt6-base_*.dsc "$work/src" >"$work/unpack.log" 2>&1 ||
    { cat "$work/unpack.log" >&2; return 1; }
  mkdir "$work/build"
  (cd "$work/build" &&
    "$work/src/configure" -prefix "$QT_PREFIX.partial" "${qt_options[@]}" -- \
      -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) >"$work/configure.log" 2>&1 ||
    { tail -n 60 "$work/configure.log" >&2; return 1; }
  echo "   configuration : $((SECONDS - start)) s"
  cmake --build "$work/build" --parallel "$PYTHA_JOBS" >"$work/build.log" 2>&1 ||
    { grep -B5 -A20 -m3 'error' "$work/build.log" | head -n 80 >&2; return 1; }
  rm -rf "$QT_PREFIX.partial"
  cmake --install "$work/build" >"$work/install.log" 2>&1 || { tail -n 30 "$work/install.log" >&2; return 1; }
  mv "$QT_PREFIX.partial" "$QT_PREFIX"
  echo "   Qt pour Windows construit en $((SECONDS - start)) s avec $PYTHA_JOBS tâches"
  rm -rf "$work"
  trap - EXIT
}

if [ -f "$QT_PREFIX/lib/cmake/Qt6/Qt6Config.cmake" ]; then
  echo "== Qt pour Windows : $QT_PREFIX (en cache)"
else
  build_qt
fi
[ $qt_only -eq 1 ] && exit 0

# --- 2. The course for Windows -----------------------------------------------------------------
out=$PYTHA_ROOT/build/windows
version=$(sed -n 's/^project(pythagore VERSION \([0-9.]*\).*/\1/p' "$PYTHA_ROOT/CMakeLists.txt")
mkdir -p "$out"

# The icon is drawn on this machine by tools/course_icon, built for it.
start=$SECONDS
cmake -S "$PYTHA_ROOT" -B "$out/host" -DCMAKE_BUILD_TYPE=Release -DPYTHA_MODULES=text -DPYTHA_BENCH=OFF >/dev/null
cmake --build "$out/host" --target course_icon -j "$PYTHA_JOBS" >/dev/null
mkdir -p "$out/icon"
"$out/host/tools/course_icon/course_icon" --ico "$out/icon/pythagore.ico"

cmake -S "$PYTHA_ROOT" -B "$out/course" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DPYTHA_QT_PREFIX="$QT_PREFIX" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_EXE_LINKER_FLAGS="-static" -DPYTHA_BENCH=OFF \
  -DPYTHA_WINDOWS_ICON="$out/icon/pythagore.ico" >/dev/null
# The Windows suite: the engine's tests, those of what differs on Windows (the platform interface,
# the window that cannot be moved, the shipped fonts, Qt's French, the command line, the screen
# sizes), and three forms with figures, plane and space. Each test program links a static Qt, so
# building all of them costs more than the rest of the course on two cores: --all-tests does.
windows_suite=(
  tst_figure_reader tst_figure_values tst_runtime_lines tst_figure_model tst_figure_allocations
  tst_figure_pinned tst_construction_kinds tst_figure_bounds tst_figure_numerics tst_name_runs
  space_model_test rtf_reader_test text_test spoken_numbers_test
  windows_test window_move_windows_test windows_fonts_test qt_translations_test command_line_test
  screen_sizes_test
  pyth2_test theorem_exercise_test ex33_test
)
# What check_windows.sh runs: "all", or the names of the suite's ctest tests (screen_sizes_test
# runs as one test per screen size).
rm -f "$out/course/windows-tests"
case $with_tests in
  1) cmake --build "$out/course" -j "$PYTHA_JOBS" --target pythagore "${windows_suite[@]}"
     printf '%s\n' "${windows_suite[@]}" | sed 's/^screen_sizes_test$/screen_sizes_[0-9x]*/' \
       >"$out/course/windows-tests" ;;
  2) cmake --build "$out/course" -j "$PYTHA_JOBS"
     echo all >"$out/course/windows-tests" ;;
  *) cmake --build "$out/course" --target pythagore -j "$PYTHA_JOBS" ;;
esac
echo "== Programme Windows construit en $((SECONDS - start)) s"

# --- 3. The program folder, the zip and the installer -------------------------------------------
folder=Pythagore-$version
stage=$out/stage/$folder
rm -rf "$out/stage"
cmake --install "$out/course" --prefix "$stage" --strip >/dev/null

zip_file=$out/pythagore-$version-win64.zip
rm -f "$zip_file"
(cd "$out/stage" && TZ=UTC zip -q -r -X "$zip_file" "$folder")

# What the uninstaller removes: the installed files one by one, then their folders, deepest first.
(cd "$stage" &&
  find . -type f | sort | sed 's#^\./##; s#/#\\#g; s#.*#  Delete "$INSTDIR\\&"#' &&
  find . -mindepth 1 -type d | sort -r | sed 's#^\./##; s#/#\\#g; s#.*#  RMDir "$INSTDIR\\&"#') >"$stage.files.nsh"
setup=$out/pythagore-$version-setup.exe
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DICON="$out/icon/pythagore.ico" -DOUTFILE="$setup" \
  "$PYTHA_ROOT/packaging/windows/pythagore.nsi"
echo "== $(du -h "$zip_file" | cut -f1) $zip_file"
echo "== $(du -h "$setup" | cut -f1) $setup"
