#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the course and runs the whole test suite
# offscreen: the Release build, its Debian package (made by dpkg-buildpackage, which
# builds and tests the course again with Debian's hardened flags, then checked: files,
# lintian, hardening, desktop entry, metadata, manual pages, guide, the unpacked program
# under Xvfb, and a second build that must be byte-identical), the same tests built with
# AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzzer for a short run, and
# the Windows program under Wine (the Windows suite of its tests, or all of them with
# PYTHA_WINDOWS_TESTS=all; its installer, the installed program and its uninstall;
# PYTHA_WINDOWS=0 leaves it out).
# Exits non-zero when any test fails.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
pytha_install_packages "${PYTHA_PACKAGING_PACKAGES[@]}" "${PYTHA_PACKAGE_CHECK_PACKAGES[@]}" || exit 1

export QT_QPA_PLATFORM=offscreen
# A report of UndefinedBehaviorSanitizer ends the test or the fuzzer that made it, with its stack.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
FUZZ_SECONDS=${PYTHA_FUZZ_SECONDS:-60}
failed=()

run_ctest() {  # <label> <build dir> [ctest options...]
  local label=$1 dir=$2; shift 2
  echo "== Tests ($label)"
  if ! (cd "$dir" && ctest --output-on-failure -j "$PYTHA_JOBS" --timeout 600 "$@"); then
    failed+=("$label")
  fi
}
# The tests whose checks look at drawn pixels, run once more with Qt's plain code paths, those of a
# processor without AVX or SSE4: tests/support/cpu_features_off.cpp (x86-64 only) turns off the
# features named in QT_NO_CPU_FEATURE, which Qt 6.4 alone does not.
DRAWING_TESTS='^(course_icon_matches_committed|course_icon_tolerance_test|gp0ctl_view_test|ge0ctl_test|shell_forms_test|screen_reader_test)$'

if pytha_build "$PYTHA_ROOT/build/release"; then
  run_ctest "Release" "$PYTHA_ROOT/build/release"
  plain_paths="$PYTHA_ROOT/build/release/tests/libcpu_features_off.so"
  if [ -f "$plain_paths" ]; then
    LD_PRELOAD="$plain_paths" QT_NO_CPU_FEATURE="avx2 avx sse4.2 sse4.1 ssse3" \
      run_ctest "Release, dessins sans AVX ni SSE4" "$PYTHA_ROOT/build/release" -R "$DRAWING_TESTS"
  fi
  echo "== Paquet Debian"
  if ! { "$PYTHA_ROOT/scripts/package.sh" &&
         "$PYTHA_ROOT/tests/package/check_package.sh" "$PYTHA_ROOT"/build/package/pythagore_*.deb; }; then
    failed+=("paquet Debian")
  fi
else
  failed+=("compilation Release")
fi

# Built at -O1 with line tables only (-g1): what the sanitizers check is the same, their reports
# still name each frame's file and line, and the build takes about 40 % less time than at -O2 -g.
sanitize_flags="-O1 -g1 -DNDEBUG"
if pytha_build "$PYTHA_ROOT/build/sanitize" -DPYTHA_SANITIZE=ON -DPYTHA_BENCH=OFF \
     -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$sanitize_flags" \
     -DCMAKE_C_FLAGS_RELWITHDEBINFO="$sanitize_flags"; then
  run_ctest "ASan+UBSan" "$PYTHA_ROOT/build/sanitize"
else
  failed+=("compilation ASan+UBSan")
fi

# Fuzzers: every target under fuzz/ runs FUZZ_SECONDS on a copy of its corpus, PYTHA_JOBS of them
# at a time (each fuzzer runs on one core). Built with line tables only, as the sanitizer build.
run_fuzzer() {  # <name> <binary>: 0 when the fuzzer ran its time without a report
  local name=$1 bin=$2 dir=$PYTHA_ROOT/fuzz/$1 work
  work=$(mktemp -d)
  cp -r "$dir/corpus/." "$work/" 2>/dev/null || true
  if (cd "$work" && ASAN_OPTIONS=detect_leaks=1 "$bin" -max_total_time="$FUZZ_SECONDS" \
        -print_final_stats=1 "$work" >"$work/log" 2>&1); then
    echo "== Fuzzer $name (${FUZZ_SECONDS} s) : $(grep -E 'stat::number_of_executed_units' "$work/log")"
    rm -rf "$work"
    return 0
  fi
  echo "== Fuzzer $name (${FUZZ_SECONDS} s) : ÉCHEC"
  tail -n 40 "$work/log"
  rm -rf "$work"
  return 1
}
if ls "$PYTHA_ROOT"/fuzz/*/CMakeLists.txt >/dev/null 2>&1; then
  fuzz_flags="-O2 -gline-tables-only -DNDEBUG"
  fuzz_targets=()
  for dir in "$PYTHA_ROOT"/fuzz/*/; do fuzz_targets+=("fuzz_$(basename "$dir")"); done
  # Only the fuzzers and what they link: the rest of the program is not built a third time.
  if CC=clang CXX=clang++ cmake -S "$PYTHA_ROOT" -B "$PYTHA_ROOT/build/fuzz" -DPYTHA_FUZZ=ON \
       -DPYTHA_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$fuzz_flags" \
       -DCMAKE_C_FLAGS_RELWITHDEBINFO="$fuzz_flags" >/dev/null &&
     cmake --build "$PYTHA_ROOT/build/fuzz" -j "$PYTHA_JOBS" --target "${fuzz_targets[@]}"; then
    # Each fuzzer leaves its outcome in a file of its own, read once all have ended.
    outcomes=$(mktemp -d)
    for dir in "$PYTHA_ROOT"/fuzz/*/; do
      name=$(basename "$dir")
      bin="$PYTHA_ROOT/build/fuzz/fuzz/$name/fuzz_$name"
      [ -x "$bin" ] || continue
      while [ "$(jobs -rp | wc -l)" -ge "$PYTHA_JOBS" ]; do sleep 1; done
      echo "ÉCHEC" >"$outcomes/$name"
      { run_fuzzer "$name" "$bin" && echo "ok" >"$outcomes/$name"; } &
    done
    wait
    for outcome in "$outcomes"/*; do
      [ -e "$outcome" ] || continue
      [ "$(cat "$outcome")" = ok ] || failed+=("fuzzer $(basename "$outcome")")
    done
    rm -rf "$outcomes"
  else
    failed+=("compilation fuzz")
  fi
fi

# The Windows program: built with the Qt cached by scripts/windows.sh, checked under Wine.
if [ "${PYTHA_WINDOWS:-1}" != 0 ]; then
  echo "== Windows (Wine)"
  windows_tests=--tests
  [ "${PYTHA_WINDOWS_TESTS:-}" = all ] && windows_tests=--all-tests
  if "$PYTHA_ROOT/scripts/windows.sh" "$windows_tests"; then
    if ! { pytha_install_packages "${PYTHA_WINE_CHECK_PACKAGES[@]}" &&
           "$PYTHA_ROOT/tests/windows/check_windows.sh" "$PYTHA_ROOT"; }; then
      failed+=("Windows sous Wine")
    fi
  else
    failed+=("compilation Windows")
  fi
fi

if [ ${#failed[@]} -eq 0 ]; then
  echo "RÉSUMÉ : tous les tests ont réussi (Release, paquet Debian, ASan+UBSan, fuzzers, Windows)."
  exit 0
fi
echo "RÉSUMÉ : ÉCHEC — ${failed[*]}"
exit 1
