#!/usr/bin/env bash
# What the pupil waits for, measured side by side in one run on a Release build, against the
# course's targets: every window's opening (BM_OpenWindow/<form>, at most 30 ms), the table of
# contents painted after the program starts (at most 300 ms, from outside, under Xvfb) and the
# peak memory after opening every form once (at most 120 MB). Prints a Markdown table.
#
#   bench/course_figures.sh [build folder]      (default: build/release)
#
# Needs xvfb (xvfb-run) for the start-up and memory figures; the build must have the benchmarks
# (libbenchmark-dev) and startup_timer (libx11-dev).
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
bench=$build/bench/figure_bench
timer=$build/tools/startup_timer/startup_timer
program=$build/src/pythagore
memory=$build/tests/course/course_memory_test
screen="-screen 0 1920x1080x24"
fail=0

echo "| Mesure | Cible | Résultat |"
echo "|---|---|---|"

json=$(mktemp)
QT_QPA_PLATFORM=offscreen "$bench" --benchmark_filter='BM_OpenWindow' --benchmark_format=json \
  --benchmark_min_time=0.2 >"$json" 2>/dev/null
python3 - "$json" <<'PY' || fail=1
import json, sys
data = json.load(open(sys.argv[1]))
bad = False
for b in data["benchmarks"]:
    ms = b["real_time"] if b.get("time_unit") == "ms" else b["real_time"] / 1e6
    ok = ms <= 30
    bad |= not ok
    print(f"| `{b['name']}` | ≤ 30 ms | {ms:.1f} ms{'' if ok else ' **(dépassé)**'} |")
sys.exit(1 if bad else 0)
PY
rm -f "$json"

startup=$(cd "$root/resources/lessons" && xvfb-run -a -s "$screen" "$timer" "$program" 20 2>/dev/null | tail -n 1)
median=$(sed -n 's/.*median \([0-9.]*\) ms.*/\1/p' <<<"$startup")
worst=$(sed -n 's/.*worst \([0-9.]*\) ms.*/\1/p' <<<"$startup")
peak=$(sed -n 's/.*peak memory at most \([0-9.]*\) MB.*/\1/p' <<<"$startup")
echo "| Sommaire affiché après le démarrage (médiane de 20, pire) | ≤ 300 ms | ${median:-?} ms, pire ${worst:-?} ms |"
echo "| Mémoire de pointe au sommaire | — | ${peak:-?} Mo |"
awk -v w="${worst:-1e9}" 'BEGIN { exit !(w <= 300) }' || fail=1

for platform in offscreen xcb; do
  if [ $platform = xcb ]; then
    line=$(cd "$root/resources/lessons" && QT_QPA_PLATFORM=xcb xvfb-run -a -s "$screen" "$memory" peakMemoryAfterEveryFormOnce 2>&1 | grep 'peak memory')
  else
    line=$(cd "$root/resources/lessons" && QT_QPA_PLATFORM=offscreen "$memory" peakMemoryAfterEveryFormOnce 2>&1 | grep 'peak memory')
  fi
  mb=$(sed -n 's/.*once: \([0-9.]*\) MB.*/\1/p' <<<"$line")
  echo "| Mémoire de pointe après chaque fenêtre ouverte une fois ($platform) | ≤ 120 Mo | ${mb:-?} Mo |"
  awk -v m="${mb:-1e9}" 'BEGIN { exit !(m <= 120) }' || fail=1
done
exit $fail
