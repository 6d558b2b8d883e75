#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test built for Windows under Wine (ctest's emulator for a Windows build). Wine hands
# the program the environment except Qt's own variables (QT_*), which the tests set: each goes
# as PYTHA_QT_* and the test puts it back before its application is made
# (wine_test_environment.cpp). Qt Test's report is written to a file (under Wine a program's
# standard output may not reach ctest) and shown once the test ends.
set -u
while IFS= read -r -d '' entry; do
  name=${entry%%=*}
  case $name in
    QT_*) export "PYTHA_$name=${entry#*=}" ;;
  esac
done < <(env -0)
report=$(mktemp "${TMPDIR:-/tmp}/wine-test.XXXXXX")
trap 'rm -f "$report"' EXIT
wine "$@" -o "$report,txt"
status=$?
cat "$report"
exit $status
