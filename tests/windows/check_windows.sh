#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Windows program under Wine on a private Xvfb display, after
# `scripts/windows.sh --tests` (or --all-tests):
#   1. the tests built for Windows (ctest, each test run by tests/support/wine-run.sh): the Windows
#      suite, or every test after --all-tests;
#   2. the installer run silently (/S) into a fresh Wine prefix; the program started from its
#      Start-menu shortcut's target; "Théorème de Pythagore" > "Enoncé" opened from the keyboard;
#      the lesson pane of the screenshot read back by OCR (its first words, "À toi");
#   3. the silent uninstall, after which Program Files holds nothing of the course.
# Screenshots and logs go to build/windows/check/. Exits non-zero when a check fails.
# Usage: tests/windows/check_windows.sh [<repository>]
set -uo pipefail
root=$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/../..}" && pwd)
out=$root/build/windows
check=$out/check
rm -rf "$check"
mkdir -p "$check"
jobs=${PYTHA_JOBS:-2}
failures=()

export WINEDEBUG=-all
# No Mono and no Gecko: the course needs neither, and Wine would offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX
xvfb_pid=
cleanup() {
  for prefix in "$check/prefix-tests" "$check/prefix-install"; do
    [ -d "$prefix" ] && WINEPREFIX=$prefix timeout 30 wineserver -k 2>/dev/null
  done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
}
trap cleanup EXIT

# A display of its own: Xvfb picks a free number and tells it.
exec 5> >(cat >"$check/display")
Xvfb -displayfd 5 -screen 0 1920x1080x24 -nolisten tcp >"$check/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$check/display" ] && break; sleep 0.2; done
[ -s "$check/display" ] || { echo "Xvfb ne démarre pas"; exit 1; }
export DISPLAY=:$(head -n1 "$check/display")
openbox >/dev/null 2>&1 &

visible_window() {  # <title pattern> <tries>: the first visible window of that title, polled every 0.5 s
  local id= _
  for _ in $(seq "$2"); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
    [ -n "$id" ] && break
    sleep 0.5
  done
  echo "$id"
}

new_prefix() {  # <folder>: a fresh 64-bit Wine prefix
  WINEPREFIX=$1
  rm -rf "$1"
  timeout 300 wineboot -i >"$1.log" 2>&1 && timeout 120 wineserver -w
}

# --- 1. The tests built for Windows ---------------------------------------------------------------
echo "== Tests Windows sous Wine"
new_prefix "$check/prefix-tests" || failures+=("préfixe Wine des tests")
# Left out under Wine: the 3840 x 2160 layout run, whose largest boxes are measured with the offscreen
# plugin's FreeType engine, which a Windows build of Qt hints fully (wider digits than Debian's and
# than the Windows font engine a pupil's machine uses); the shipped faces under the windows plugin
# are checked by windows_fonts_test, and the five other screen sizes run here.
built=$(cat "$out/course/windows-tests" 2>/dev/null)
only=()
if [ -z "$built" ]; then
  echo "aucun test construit pour Windows : lancer d'abord scripts/windows.sh --tests"
  failures+=("tests Windows absents")
elif [ "$built" != all ]; then
  only=(-R "^($(paste -sd'|' "$out/course/windows-tests"))\$")
fi
if [ -z "$built" ]; then
  :
elif ! (cd "$out/course" && ctest -j "$jobs" --timeout 600 --output-on-failure "${only[@]}" \
          -E '^screen_sizes_3840x2160$' >"$check/ctest.log" 2>&1); then
  grep -E 'Failed|Timeout|tests passed|FAIL!' "$check/ctest.log" | head -40
  failures+=("tests Windows")
else
  grep -E 'tests passed' "$check/ctest.log"
fi
timeout 60 wineserver -k 2>/dev/null

# --- 2. The installer, the installed program ------------------------------------------------------
echo "== Installation silencieuse, programme installé"
setup=$(ls "$out"/pythagore-*-setup.exe 2>/dev/null | head -n1)
new_prefix "$check/prefix-install" || failures+=("préfixe Wine de l'installation")
program_files=$WINEPREFIX/drive_c/Program\ Files
installed=$program_files/Pythagore
if [ -z "$setup" ]; then
  failures+=("installateur absent")
elif ! timeout 300 wine "$setup" /S || ! timeout 120 wineserver -w || [ ! -f "$installed/pythagore.exe" ]; then
  failures+=("installation silencieuse")
else
  du -sh "$installed" | sed 's/^/   installé : /'
  # The Start-menu entry, and the program it starts.
  shortcut=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Pythagore.lnk
  target=
  if [ -f "$shortcut" ]; then
    # The target's full path is stored in the shortcut in plain characters.
    target=$(strings "$shortcut" | grep -m1 -E '^[A-Za-z]:\\.*\\pythagore\.exe$')
  fi
  if [ -z "$target" ]; then
    failures+=("raccourci du menu Démarrer")
  else
    echo "   raccourci : $target"
    # Started from another folder: the program finds its lesson texts beside itself.
    (cd "$check" && exec timeout 300 wine "$target" >"$check/program.log" 2>&1) &
    wine_pid=$!
    window=$(visible_window '^SOMMAIRE$' 120)
    if [ -z "$window" ]; then
      failures+=("fenêtre du programme installé")
    else
      sleep 2
      import -window root "$check/sommaire.png"
      xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
      # Alt puts the focus on the menu bar, Down opens its first menu, "Théorème de Pythagore",
      # on its first item; "Enoncé" is the third.
      for key in alt Down Down; do xdotool key --clearmodifiers $key; sleep 0.5; done
      import -window root "$check/menu.png"
      for key in Down Return; do xdotool key --clearmodifiers $key; sleep 0.5; done
      lesson=$(visible_window '^PYTHAGORE 2$' 60)
      sleep 2
      import -window root "$check/enonce.png"
      # The lesson window alone, scaled up 3 times for the OCR.
      shot=$check/enonce.png
      [ -n "$lesson" ] && import -window "$lesson" "$check/enonce-window.png" 2>/dev/null && shot=$check/enonce-window.png
      convert "$shot" -colorspace Gray -resize 300% "$check/enonce-x3.png"
      tesseract "$check/enonce-x3.png" "$check/enonce" -l fra >/dev/null 2>&1
      if [ -z "$lesson" ]; then
        failures+=("fenêtre « Enoncé »")
      elif ! grep -qiE '(À|A) toi' "$check/enonce.txt" 2>/dev/null; then
        echo "   texte lu : $(head -c 300 "$check/enonce.txt" 2>/dev/null | tr '\n' ' ')"
        failures+=("texte de la leçon (OCR)")
      else
        echo "   texte lu : $(grep -m1 -iE '(À|A) toi' "$check/enonce.txt")"
      fi
    fi
    timeout 60 wineserver -k 2>/dev/null
    wait "$wine_pid" 2>/dev/null || true
  fi

  # --- 3. The silent uninstall ---------------------------------------------------------------------
  echo "== Désinstallation silencieuse"
  if ! timeout 300 wine "$installed/desinstaller.exe" /S || ! timeout 120 wineserver -w; then
    failures+=("désinstallation silencieuse")
  fi
  # The uninstaller runs from a copy of itself: wait until it is done.
  for _ in $(seq 60); do [ -e "$installed" ] || break; sleep 0.5; done
  if [ -e "$installed" ] || ls "$program_files" | grep -qi pythagore ||
     [ -e "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Pythagore.lnk" ]; then
    find "$program_files" -ipath '*pythagore*' | head
    failures+=("restes après la désinstallation")
  fi
fi

if [ ${#failures[@]} -ne 0 ]; then
  echo "Windows sous Wine : ÉCHEC — ${failures[*]} (journaux : $check)"
  exit 1
fi
echo "Windows sous Wine : tout a réussi (captures : $check)"
