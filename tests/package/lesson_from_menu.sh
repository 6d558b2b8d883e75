#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# lesson_from_menu.sh <program> [screenshot.png]
# Starts <program> from an empty working folder under its own X server (Xvfb), with a session
# bus and the accessibility bus, opens "Théorème de Pythagore" > "Enoncé" from its menu by the
# keyboard and reads the lesson text through the accessibility bus (open_lesson.py). With a
# second argument, also saves a picture of the screen then. Exits non-zero unless the lesson
# text is shown.
set -euo pipefail
program=$(realpath "$1")
picture=${2:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/desktop_session.sh"

desktop_start --size 1366x768
work=$desktop_dir
mkdir "$work/empty"
desktop_spawn env -C "$work/empty" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" \
  >"$work/program.log" 2>&1

status=0
/usr/bin/python3 "$here/open_lesson.py" || status=$?
[ -n "$picture" ] && import -window root "$picture"
if [ "$status" -ne 0 ]; then
  echo "lesson_from_menu: the program's output:" >&2
  cat "$work/program.log" >&2
fi
[ -z "$(ls -A "$work/empty")" ] || { echo "lesson_from_menu: the program wrote into its working folder" >&2; status=1; }
exit "$status"
