#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the pupil waits for, measured side by side in one run on a Release build, against the
# course's targets: every window's opening (BM_OpenWindow/<form>, at most 30 ms), the table of
# contents painted after the program starts (at most 300 ms, from outside, under Xvfb) and the
# program's peak memory after every form opened once from its menu (at most 120 MB, also from
# outside), and, side by side with a bare Qt window with one button (tools' bare_window), the
# program's peak memory at the painted table of contents (at most 1.5 times the bare window's)
# and its start-up time (at most 1.3 times; the same bare window as large as the screen is given
# too). Prints a Markdown table and fails when a figure misses its target.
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
bare=$build/tools/startup_timer/bare_window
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

out=$(cd "$root/resources/lessons" && xvfb-run -a -s "$screen" "$timer" --every-form --against "$bare" "$program" 20 2>/dev/null)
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

# "yardstick: median 52.0 ms, peak memory median 27.6 MB over 20 runs; the course: start-up 1.30 x, peak memory 1.46 x (medians)"
small=$(grep '^yardstick:' <<<"$out")
full=$(grep '^yardstick (full screen):' <<<"$out")
field() { sed -n "s/.*$1 \([0-9.]*\) $2.*/\1/p" <<<"$3"; }
bareMs=$(field 'yardstick: median' ms "$small")
bareMb=$(field 'peak memory median' MB "$small")
timeRatio=$(field 'start-up' x "$small")
memoryRatio=$(field 'peak memory' 'x (medians)' "$small")
fullMs=$(field 'median' ms "$full")
fullRatio=$(field 'start-up' x "$full")
within() { awk -v r="${1:-1e9}" -v t="$2" 'BEGIN { exit !(r <= t) }'; }
memoryMark='' timeMark=''
within "$memoryRatio" 1.5 || { fail=1; memoryMark=' **(dépassé)**'; }
within "$timeRatio" 1.3 || { fail=1; timeMark=' **(dépassé)**'; }
echo "| Mémoire de pointe au sommaire / fenêtre Qt nue avec un bouton (${bareMb:-?} Mo), médianes | ≤ 1,5 × | ${memoryRatio:-?} ×$memoryMark |"
echo "| Démarrage / fenêtre Qt nue avec un bouton (${bareMs:-?} ms), médianes | ≤ 1,3 × | ${timeRatio:-?} ×$timeMark |"
echo "| Démarrage / la même fenêtre en plein écran (${fullMs:-?} ms), médianes | — | ${fullRatio:-?} × |"

line=$(cd "$root/resources/lessons" && QT_QPA_PLATFORM=offscreen "$memory" peakMemoryAfterEveryFormOnce 2>&1 | grep 'peak memory')
mb=$(sed -n 's/.*once: \([0-9.]*\) MB.*/\1/p' <<<"$line")
echo "| Même mesure dans le test de mémoire, hors écran (avec la calculatrice et « A propos ») | ≤ 120 Mo | ${mb:-?} Mo |"
awk -v m="${mb:-1e9}" 'BEGIN { exit !(m <= 120) }' || fail=1
exit $fail
