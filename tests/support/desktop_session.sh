# SPDX-License-Identifier: GPL-3.0-or-later
# desktop_session.sh: sourced by the scripts that run the course on a desktop of their own.
#
#   desktop_start [--display N] [--size WxH] [--wm]
#       Starts an X server (Xvfb) on display N (default: the first free number from 99 on) at
#       the size WxH (default 1366x768), waits until it answers, starts a session bus of its own
#       (dbus-launch; the accessibility bus is started on it when a program asks) and, with --wm,
#       the window manager openbox when installed, waited for too. Exports DISPLAY and the bus'
#       address; $desktop_dir is a fresh folder for logs, removed by desktop_stop.
#   desktop_spawn <command...>
#       Runs the command in the background as part of the desktop, stopped with it.
#   desktop_stop
#       Stops exactly the processes started above, by their ids, and removes $desktop_dir.
#       Also run on exit.
# Messages start with $desktop_name (default: the script's name).

desktop_name=${desktop_name:-$(basename "$0" .sh)}
desktop_pids=()
desktop_dir=

desktop_stop() {
  local pid
  for pid in "${desktop_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${desktop_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  desktop_pids=()
  [ -z "$desktop_dir" ] || rm -rf "$desktop_dir"
  desktop_dir=
}
trap desktop_stop EXIT

desktop_spawn() {
  "$@" &
  desktop_pids+=($!)
}

desktop_start() {
  local display="" size=1366x768 wm=0 xvfb
  while [ $# -gt 0 ]; do
    case $1 in
      --display) display=$2; shift 2 ;;
      --size) size=$2; shift 2 ;;
      --wm) wm=1; shift ;;
      *) echo "desktop_start: unknown option $1" >&2; return 2 ;;
    esac
  done
  desktop_dir=$(mktemp -d)
  if [ -z "$display" ]; then
    display=99
    while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do display=$((display + 1)); done
  else
    # A server of ours that was just stopped may still be going away.
    for _ in $(seq 100); do [ -e "/tmp/.X${display}-lock" ] || break; sleep 0.1; done
  fi
  Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp >"$desktop_dir/xvfb.log" 2>&1 &
  xvfb=$!
  desktop_pids+=("$xvfb")
  export DISPLAY=":$display"
  for _ in $(seq 100); do
    kill -0 "$xvfb" 2>/dev/null || break
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
  done
  if ! kill -0 "$xvfb" 2>/dev/null || ! xdotool getdisplaygeometry >/dev/null 2>&1; then
    echo "$desktop_name: Xvfb did not start" >&2
    cat "$desktop_dir/xvfb.log" >&2
    return 1
  fi

  eval "$(dbus-launch --sh-syntax)"
  desktop_pids+=("$DBUS_SESSION_BUS_PID")

  # A window manager, as on a pupil's desktop: it gives the focus back to a window when a
  # dialog closes. Waited for, or a program's first window could be lost in between.
  if [ "$wm" -eq 1 ] && command -v openbox >/dev/null; then
    openbox >"$desktop_dir/wm.log" 2>&1 &
    desktop_pids+=($!)
    for _ in $(seq 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
      sleep 0.1
    done
  fi
}
