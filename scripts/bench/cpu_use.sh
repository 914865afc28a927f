#!/usr/bin/env bash
# CPU use and peak memory of the real vexa under Xvfb: 10 s in a running game
# at the default speed, then 10 s waiting in the pause box and in the name
# entry, each measured from /proc/PID/task/*/schedstat (the time its threads
# ran) as a percentage of one core. Then, in rounds, the same build's game with its
# game controller subsystem left closed (VEXA_CONTROLLERS_CLOSED, a switch
# for measuring only) beside a game with it open, so that what the subsystem
# costs comes as a ratio in the same minute.
# Usage: scripts/bench/cpu_use.sh [path/to/vexa] [seconds] [rounds]
# (SDL_FRAMEBUFFER_ACCELERATION=1 compares presenting through SDL's renderer; XVFB_SCREEN=800x600x24
# leaves room only for a window at 1x; VEXA_ARGS gives vexa options, and with --fullscreen openbox
# runs as the window manager that makes the window cover the screen:
# XVFB_SCREEN=1366x768x24 VEXA_ARGS="--fullscreen --scale fill" scripts/bench/cpu_use.sh.)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/common.bash"
vexa=$(realpath "${1:-$here/../../build/default/vexa}")
seconds=${2:-10}
rounds=${3:-2}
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

start_vexa() {  # start_vexa [VAR=VALUE...]: vexa in its window, focused, at the menu
  (cd "$work" && exec env "$@" "$vexa" "${vexa_args[@]}" >stdout 2>stderr) &
  vexa_pid=$!
  local window
  window=$(timeout 20 xdotool search --sync --name '^VEXA$' | head -n1)
  xdotool windowfocus --sync "$window"
  sleep 1
}
stop_vexa() {
  kill -TERM "$vexa_pid"
  wait "$vexa_pid" || true
  vexa_pid=""
}

# The game polls held keys once a frame: a key is held long enough to be seen.
key() {
  xdotool keydown "$1"
  sleep 0.2
  xdotool keyup "$1"
}
cpu_ms() {  # the time vexa's threads have run, in ms (schedstat: finer than the 10 ms ticks)
  cat /proc/"$vexa_pid"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { printf "%d", ns / 1e6 }'
}
measured=0
measure() {  # measure LABEL: CPU share over the next $seconds seconds; the ms run in $measured
  local before after
  before=$(cpu_ms)
  sleep "$seconds"
  after=$(cpu_ms)
  measured=$((after - before))
  awk -v t="$measured" -v s="$seconds" -v l="$1" \
    'BEGIN { printf "%s: %.2f %% of a core (%d ms run in %d s)\n", l, t / s / 10, t, s }'
}
measure_game() {  # measure_game LABEL
  key Return  # NOVA GAMESA
  sleep 1
  xdotool keydown Up  # the diver stays at the surface: no box stops the game
  measure "$1"
  xdotool keyup Up
}

start_vexa
measure_game "game at the default speed"
key Escape  # the pause box
sleep 1
measure "waiting in the pause box"
echo "peak resident (VmHWM): $(awk '/VmHWM/ { print $2, $3 }' "/proc/$vexa_pid/status")"
key Return  # ends the game; the name entry waits
sleep 1
measure "waiting in the name entry"
stop_vexa

open_ms=0
closed_ms=0
for ((round = 1; round <= rounds; ++round)); do
  start_vexa VEXA_CONTROLLERS_CLOSED=1
  measure_game "round $round: game, the controller subsystem closed"
  closed_ms=$((closed_ms + measured))
  stop_vexa
  start_vexa
  measure_game "round $round: game, the controller subsystem open"
  open_ms=$((open_ms + measured))
  stop_vexa
done
awk -v o="$open_ms" -v c="$closed_ms" -v r="$rounds" \
  'BEGIN { printf "the game with the controller subsystem open over closed: %.2f times (%d ms run against %d over %d rounds)\n", (c ? o / c : 0), o, c, r }'
