# SPDX-License-Identifier: GPL-3.0-or-later
# Shared set-up of the start and test commands: installs what is missing from
# Debian's packages, then configures and builds one build tree.
# Sourced, not run.

PYTHA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# Parallel build and test jobs: PYTHA_JOBS from the environment when it is a whole number of at
# least 1, otherwise every core.
if ! [[ ${PYTHA_JOBS:-} =~ ^[1-9][0-9]*$ ]]; then
  [ -n "${PYTHA_JOBS:-}" ] && echo "PYTHA_JOBS=« ${PYTHA_JOBS} » n'est pas un nombre de tâches : toutes les unités de calcul sont utilisées." >&2
  PYTHA_JOBS=$(nproc 2>/dev/null || echo 2)
fi

# Debian packages the build, the tests and the program need.
PYTHA_PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libx11-dev libxcb1-dev xvfb
  libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-dejavu-core fonts-liberation
  qt6-translations-l10n
)

# What scripts/package.sh needs to make the Debian package (dpkg-buildpackage, debhelper, git
# archive; the package's own Build-Depends are installed from debian/control), and what the test
# command needs to check it.
PYTHA_PACKAGING_PACKAGES=(dpkg-dev debhelper git)
PYTHA_PACKAGE_CHECK_PACKAGES=(
  lintian desktop-file-utils appstream man-db binutils python3
  xvfb xdotool dbus-x11 at-spi2-core python3-pyatspi
)

pytha_install_packages() {
  local missing=()
  local p
  for p in "${PYTHA_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installation des paquets manquants : ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# pytha_build <build dir> [cmake options...]
pytha_build() {
  local dir=$1; shift
  cmake -S "$PYTHA_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  cmake --build "$dir" -j "$PYTHA_JOBS"
}

# What scripts/windows.sh needs: the mingw-w64 cross-compiler, the tools that unpack and build
# Debian's qt6-base source package for Windows, NSIS for the installer, and the files shipped
# beside the program (Qt's French translation, the fonts the forms lay out with).
PYTHA_WINDOWS_PACKAGES=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  dpkg-dev ninja-build perl python3 xz-utils
  nsis zip
  qt6-translations-l10n fonts-liberation fonts-dejavu-core
)
# What the test command needs to run the Windows program and its tests under Wine.
PYTHA_WINE_CHECK_PACKAGES=(wine wine64 xvfb openbox xdotool imagemagick tesseract-ocr tesseract-ocr-fra unzip)

# Adds a source line (deb-src) for each archive of the system's Debian sources, so that
# `apt-get source` finds the sources of the packages that are installed.
pytha_enable_deb_src() {
  local sources=/etc/apt/sources.list.d/debian.sources
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  if [ -f "$sources" ]; then
    sed 's/^Types: deb$/Types: deb-src/' "$sources" | "${sudo[@]}" tee /etc/apt/sources.list.d/pythagore-deb-src.sources >/dev/null
  elif [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | "${sudo[@]}" tee /etc/apt/sources.list.d/pythagore-deb-src.list >/dev/null
  fi
  "${sudo[@]}" apt-get update -qq
}
