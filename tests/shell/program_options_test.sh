#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# program_options_test.sh <pythagore> <version> [emulator...]
# The program itself answers --version and --help with no display to open: with no X server
# and Qt asked for xcb, it prints on the standard output, nothing on the standard error, and
# ends with 0. A cross-built program runs through the emulator given after the version.
set -uo pipefail
program=$1
version=$2
shift 2
emulator=("$@")
failures=0
for option in --version --help; do
  out=$(mktemp) err=$(mktemp)
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 60 "${emulator[@]}" "$program" "$option" >"$out" 2>"$err"
  status=$?
  case $option in
    --version) want="pythagore $version" ;;
    --help) want="Utilisation : pythagore [--help | --version]" ;;
  esac
  if [ "$status" -ne 0 ] || [ "$(head -n 1 "$out")" != "$want" ] || [ -s "$err" ]; then
    echo "FAIL $option: status $status, first line « $(head -n 1 "$out") », stderr « $(cat "$err") »" >&2
    failures=$((failures + 1))
  fi
  rm -f "$out" "$err"
done
exit $((failures > 0))
