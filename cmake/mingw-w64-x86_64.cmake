# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compilation for 64-bit Windows with Debian's mingw-w64 (POSIX threads variant, which
# std::thread and Qt need). Used both for building Qt itself and for building the course.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PYTHA_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PYTHA_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PYTHA_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${PYTHA_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${PYTHA_MINGW_TRIPLET}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${PYTHA_MINGW_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries and headers come only from the mingw sysroot and the prefixes given on the command
# line (the Windows Qt); programs (moc, rcc, uic, cmake helpers) come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${PYTHA_MINGW_TRIPLET})
# PYTHA_QT_PREFIX: the Qt built for Windows that the course links with.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PYTHA_QT_PREFIX)
if(PYTHA_QT_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH "${PYTHA_QT_PREFIX}")
  list(APPEND CMAKE_PREFIX_PATH "${PYTHA_QT_PREFIX}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The host's pkg-config files (xcb, fontconfig...) describe Linux libraries: never use them.
set(ENV{PKG_CONFIG_LIBDIR} "/nonexistent")
set(ENV{PKG_CONFIG_PATH} "")

# Tests built for Windows run under Wine, with Qt's variables passed through (see the script).
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../tests/support/wine-run.sh")
