#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The lesson pane on texts that ask for much layout, checked from outside: for each case, the
# real program is started at 1920x1080 or the size given (openbox) in a folder whose
# pythagore1.rtf is that text, Introduction is opened from the table of contents by the
# keyboard, and check.py reads through the accessibility bus how long the pane took to show its
# text or its notice, what it shows, and how much processor time the program still takes once
# the window is there. A screenshot of each case is left in the output folder.
#
#   tools/lesson_text_check/run.sh <program> <output folder> [display number] [screen size]
# The cases take turns on the display given and the one 50 above it, so that one server can go
# away while the next starts.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=$(realpath "$1")
out=$(mkdir -p "$2" && realpath "$2")
display=${3:-}
size=${4:-1920x1080}
desktop_name=lesson_text_check
source "$here/../../tests/support/desktop_session.sh"
lesson="$here/../../resources/lessons/pythagore1.rtf"

# name, then a Python expression for the file's bytes
cases=(
  "huge-font-100KB|h(288) + b'Pythagore ' * 10000 + b'}'"
  "huge-font-70KB|h(288) + b'Pythagore ' * 7000 + b'}'"
  "long-word-1MB|h(24) + (b'Pythagore' * 116000)[:1048000] + b'}'"
  "long-word-300KB|h(24) + b'Pythagore' * 33000 + b'}'"
  "first-400-bytes|open('$lesson', 'rb').read(400)"
  "braces-200000|b'{\\\\rtf1' + b'{' * 200000"
  "lesson|open('$lesson', 'rb').read()"
)
turn=0
for entry in "${cases[@]}"; do
  name=${entry%%|*}
  display_now=
  [ -n "$display" ] && display_now=$((display + 50 * (turn % 2)))
  turn=$((turn + 1))
  folder=$(mktemp -d)
  python3 -c "
h = lambda fs: b'{\\\\rtf1\\\\ansi\\\\deff0{\\\\fonttbl{\\\\f0 Arial;}}\\\\fs%d ' % fs
open('$folder/pythagore1.rtf', 'wb').write(${entry#*|})"
  desktop_start ${display_now:+--display "$display_now"} --size "$size" --wm
  export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  (cd "$folder" && exec "$program") >"$desktop_dir/program.log" 2>&1 &
  desktop_pids+=($!)
  /usr/bin/python3 "$here/check.py" "$name" "$!" "$out/$name.png" | tee -a "$out/results.txt"
  desktop_stop
  rm -rf "$folder"
done
