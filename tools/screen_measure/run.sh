#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the left column of pyth2, ex11, ex31 and ex33 on the real program under Xvfb, from
# outside (the accessibility bus and a screenshot of each screen), at each screen size given.
# Usage: tools/screen_measure/run.sh <display number> <out folder> 800x600 1366x768 ...
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$root/tests/support/desktop_session.sh"
display="$1"; out="$2"; shift 2
mkdir -p "$out"
for size in "$@"; do
  desktop_start --display "$display" --size "$size" --wm
  desktop_spawn env -C "$root/resources/lessons" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb \
    "$root/build/release/src/pythagore" >/dev/null 2>&1
  mkdir -p "$out/$size"
  /usr/bin/python3 "$root/tools/screen_measure/measure.py" "$out/$size" pyth2 ex11 ex31 ex33 > "$out/$size.jsonl" || true
  desktop_stop
  cat "$out/$size.jsonl"
done
