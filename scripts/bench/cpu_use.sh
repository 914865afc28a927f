#!/usr/bin/env bash
# CPU use and peak memory of the real vexa under Xvfb: 10 s in a running game
# at the default speed, then 10 s waiting in the pause box, each measured from
# /proc/PID/stat (user + system ticks) as a percentage of one core.
# Usage: scripts/bench/cpu_use.sh [path/to/vexa] [seconds]
# (SDL_FRAMEBUFFER_ACCELERATION=1 compares presenting through SDL's renderer; XVFB_SCREEN=800x600x24
# leaves room only for a window at 1x; VEXA_ARGS gives vexa options, and with --fullscreen openbox
# runs as the window manager that makes the window cover the screen:
# XVFB_SCREEN=1366x768x24 VEXA_ARGS="--fullscreen --scale fill" scripts/bench/cpu_use.sh.)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/common.bash"
vexa=$(realpath "${1:-$here/../../build/default/vexa}")
seconds=${2:-10}
work=$(mktemp -d)
xvfb_pid=""
vexa_pid=""
wm_pid=""
read -r -a vexa_args <<<"${VEXA_ARGS:-}"
cleanup() {
  if [[ -n "$vexa_pid" ]] && kill -0 "$vexa_pid" 2>/dev/null; then kill -KILL "$vexa_pid"; fi
  if [[ -n "$wm_pid" ]] && kill -0 "$wm_pid" 2>/dev/null; then kill "$wm_pid"; fi
  if [[ -n "$xvfb_pid" ]] && kill -0 "$xvfb_pid" 2>/dev/null; then kill "$xvfb_pid"; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

open_display "$work" "${XVFB_SCREEN:-}" || { cat "$work/xvfb.log" >&2; exit 1; }
if [[ " ${vexa_args[*]} " == *" --fullscreen "* ]]; then
  start_window_manager "$work" || { cat "$work/openbox.log" >&2; exit 1; }
fi

(cd "$work" && exec "$vexa" "${vexa_args[@]}" >stdout 2>stderr) &
vexa_pid=$!
window=$(timeout 20 xdotool search --sync --name '^VEXA$' | head -n1)
xdotool windowfocus --sync "$window"
sleep 1

# The game polls held keys once a frame: a key is held long enough to be seen.
key() {
  xdotool keydown "$1"
  sleep 0.2
  xdotool keyup "$1"
}
ticks() {  # utime + stime of vexa, in clock ticks
  awk '{ print $14 + $15 }' "/proc/$vexa_pid/stat"
}
measure() {  # measure LABEL: CPU share over the next $seconds seconds
  local before after hz
  hz=$(getconf CLK_TCK)
  before=$(ticks)
  sleep "$seconds"
  after=$(ticks)
  awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" -v l="$1" \
    'BEGIN { printf "%s: %.1f %% of a core (%d ticks in %d s)\n", l, 100 * t / hz / s, t, s }'
}

key Return  # NOVA GAMESA
sleep 1
xdotool keydown Up  # the diver stays at the surface: no box stops the game
measure "game at the default speed"
xdotool keyup Up
key Escape  # the pause box
sleep 1
measure "waiting in the pause box"
echo "peak resident (VmHWM): $(awk '/VmHWM/ { print $2, $3 }' "/proc/$vexa_pid/status")"
key Return  # ends the game; the name entry waits
sleep 1
measure "waiting in the name entry"
kill -TERM "$vexa_pid"
wait "$vexa_pid" || true
vexa_pid=""
