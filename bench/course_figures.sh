#!/usr/bin/env bash
# What the pupil waits for, measured side by side in one run on a Release build, against the
# course's targets: every window's opening (BM_OpenWindow/<form>, at most 30 ms), the table of
# contents painted after the program starts (at most 300 ms, from outside, under Xvfb) and the
# program's peak memory after every form opened once from its menu (at most 120 MB, also from
# outside). Prints a Markdown table and fails when a figure misses its target.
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

while read -r name ms; do
  ok=$(awk -v t="$ms" 'BEGIN { print (t <= 30) ? 1 : 0 }')
  [ "$ok" = 1 ] || fail=1
  echo "| \`$name\` | ≤ 30 ms | $ms ms$([ "$ok" = 1 ] || echo ' **(dépassé)**') |"
done < <(QT_QPA_PLATFORM=offscreen "$bench" --benchmark_filter='BM_OpenWindow' --benchmark_min_time=0.2 2>/dev/null |
           awk '$1 ~ /^BM_OpenWindow\// && $3 == "ms" { printf "%s %.1f\n", $1, $2 }')

out=$(cd "$root/resources/lessons" && xvfb-run -a -s "$screen" "$timer" --every-form "$program" 20 2>/dev/null)
startup=$(tail -n 1 <<<"$out")
median=$(sed -n 's/.*median \([0-9.]*\) ms.*/\1/p' <<<"$startup")
worst=$(sed -n 's/.*worst \([0-9.]*\) ms.*/\1/p' <<<"$startup")
peak=$(sed -n 's/.*peak memory at most \([0-9.]*\) MB.*/\1/p' <<<"$startup")
every=$(sed -n 's/^every form: 15 windows .*peak memory then \([0-9.]*\) MB.*/\1/p' <<<"$out")
echo "| Sommaire dessiné après le démarrage (médiane de 20 essais, pire essai) | ≤ 300 ms | ${median:-?} ms, pire ${worst:-?} ms |"
echo "| Mémoire de pointe du programme au sommaire | — | ${peak:-?} Mo |"
echo "| Mémoire de pointe du programme après chaque fenêtre ouverte une fois par le menu | ≤ 120 Mo | ${every:-?} Mo |"
awk -v w="${worst:-1e9}" 'BEGIN { exit !(w <= 300) }' || fail=1
awk -v m="${every:-1e9}" 'BEGIN { exit !(m <= 120) }' || fail=1

line=$(cd "$root/resources/lessons" && QT_QPA_PLATFORM=offscreen "$memory" peakMemoryAfterEveryFormOnce 2>&1 | grep 'peak memory')
mb=$(sed -n 's/.*once: \([0-9.]*\) MB.*/\1/p' <<<"$line")
echo "| Même mesure dans le test de mémoire, hors écran (avec la calculatrice et « A propos ») | ≤ 120 Mo | ${mb:-?} Mo |"
awk -v m="${mb:-1e9}" 'BEGIN { exit !(m <= 120) }' || fail=1
exit $fail
