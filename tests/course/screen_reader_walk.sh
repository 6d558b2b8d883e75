#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# screen_reader_walk.sh <program> [ex11|ex34|pyth2|rpyt1|ex21|ex32|calc|ex33|menus ...]
# Starts <program> in the lessons' folder under its own X server (Xvfb, window manager openbox),
# with a session bus and the accessibility bus, and plays the windows named (by default ex11 and
# ex34 to their last step) with the keyboard only, reading the windows through the accessibility bus as a screen reader does
# (screen_reader_walk.py), which prints what a screen reader hears. PYTHA_DISPLAY picks the display
# number (default: the first free one from 99 on). Exits non-zero when a step fails.
set -euo pipefail
program=$(realpath "$1")
shift
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
lessons=$(realpath "$here/../../resources/lessons")
source "$here/../support/desktop_session.sh"

# The window manager gives the focus back to the exercise when a dialog closes.
desktop_start ${PYTHA_DISPLAY:+--display "$PYTHA_DISPLAY"} --size 1366x768 --wm
desktop_spawn env -C "$lessons" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" \
  >"$desktop_dir/program.log" 2>&1

status=0
/usr/bin/python3 "$here/screen_reader_walk.py" "$@" || status=$?
if [ "$status" -ne 0 ]; then
  [ -n "${PYTHA_WALK_PICTURE:-}" ] && import -window root "$PYTHA_WALK_PICTURE"
  echo "screen_reader_walk: the program's output:" >&2
  cat "$desktop_dir/program.log" >&2
fi
exit "$status"
