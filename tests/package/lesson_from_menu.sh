#!/usr/bin/env bash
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

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own: the first free number from 99 on.
display=99
while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=":$display"
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "lesson_from_menu: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }

# A session bus of our own; the accessibility bus is started on it when the program asks.
eval "$(dbus-launch --sh-syntax)"
pids+=("$DBUS_SESSION_BUS_PID")

mkdir "$work/empty"
(cd "$work/empty" && exec env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program") \
  >"$work/program.log" 2>&1 &
pids+=($!)

status=0
/usr/bin/python3 "$here/open_lesson.py" || status=$?
[ -n "$picture" ] && import -window root "$picture"
if [ "$status" -ne 0 ]; then
  echo "lesson_from_menu: the program's output:" >&2
  cat "$work/program.log" >&2
fi
[ -z "$(ls -A "$work/empty")" ] || { echo "lesson_from_menu: the program wrote into its working folder" >&2; status=1; }
exit "$status"
