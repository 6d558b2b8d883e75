#!/usr/bin/env bash
# Measures the left column of pyth2, ex11, ex31 and ex33 on the real program under Xvfb, from
# outside (the accessibility bus and a screenshot of each screen), at each screen size given.
# Usage: tools/screen_measure/run.sh <display number> <out folder> 800x600 1366x768 ...
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
display=":$1"; out="$2"; shift 2
mkdir -p "$out"
for size in "$@"; do
  # The server of the previous size may still be going away.
  for _ in $(seq 100); do [ -e "/tmp/.X${display#:}-lock" ] || break; sleep 0.1; done
  Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY="$display"
  for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
  eval "$(dbus-launch --sh-syntax)"
  openbox >/dev/null 2>&1 &
  wm=$!
  (cd "$root/resources/lessons" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb \
     "$root/build/release/src/pythagore" >/dev/null 2>&1) &
  program=$!
  mkdir -p "$out/$size"
  /usr/bin/python3 "$root/tools/screen_measure/measure.py" "$out/$size" pyth2 ex11 ex31 ex33 > "$out/$size.jsonl" || true
  kill "$program" "$wm" "$DBUS_SESSION_BUS_PID" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  cat "$out/$size.jsonl"
done
