#!/usr/bin/env bash
# screen_reader_walk.sh <program> [ex11|ex34 ...]
# Starts <program> in the lessons' folder under its own X server (Xvfb, window manager openbox),
# with a session bus and the accessibility bus, and plays ex11 and ex34 to their last step with
# the keyboard only, reading the windows through the accessibility bus as a screen reader does
# (screen_reader_walk.py), which prints what a screen reader hears. PYTHA_DISPLAY picks the display
# number (default: the first free one from 99 on). Exits non-zero when a step fails.
set -euo pipefail
program=$(realpath "$1")
shift
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
lessons=$(realpath "$here/../../resources/lessons")

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

display=${PYTHA_DISPLAY:-99}
if [ -z "${PYTHA_DISPLAY:-}" ]; then
  while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do display=$((display + 1)); done
fi
Xvfb ":$display" -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=":$display"
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "screen_reader_walk: Xvfb did not start" >&2; exit 1; }

eval "$(dbus-launch --sh-syntax)"
pids+=("$DBUS_SESSION_BUS_PID")
# A window manager, as on a pupil's desktop: it gives the focus back to the exercise when a dialog
# closes. The program starts once it is ready, or its first window could be lost in between.
if command -v openbox >/dev/null; then
  openbox >"$work/wm.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
fi

(cd "$lessons" && exec env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program") \
  >"$work/program.log" 2>&1 &
pids+=($!)

status=0
/usr/bin/python3 "$here/screen_reader_walk.py" "$@" || status=$?
if [ "$status" -ne 0 ]; then
  [ -n "${PYTHA_WALK_PICTURE:-}" ] && import -window root "$PYTHA_WALK_PICTURE"
  echo "screen_reader_walk: the program's output:" >&2
  cat "$work/program.log" >&2
fi
exit "$status"
