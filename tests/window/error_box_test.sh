#!/usr/bin/env bash
# A vexa.dat that cannot be read (a directory of that name) ends vexa with
# its console line and exit status either way; started with no terminal
# (standard input and error not one, no controlling terminal: setsid), it
# also shows the error in a message box and ends when the player closes it;
# started on a terminal, it shows none and ends at once.
# Usage: bash error_box_test.sh path/to/vexa [path/to/vexa-replay]
set -euo pipefail

vexa=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/lib/xvfb.bash"
start_watchdog 120

start_xvfb

# The message box's window: a dialog named VEXA. Its name is UTF-8 only,
# which xdotool's --name never matches, so every window is looked at.
message_box() {
  local id props
  for id in $(xdotool search --class ''); do
    props=$(xprop -id "$id" _NET_WM_NAME _NET_WM_WINDOW_TYPE 2>/dev/null) || continue
    [[ $props == *'_NET_WM_NAME(UTF8_STRING) = "VEXA"'*_NET_WM_WINDOW_TYPE_DIALOG* ]] &&
      echo "$id" && return 0
  done
  return 1
}

# Waits up to 20 s for the message box; sets box.
await_message_box() {
  local deadline=$((SECONDS + 20))
  until box=$(message_box); do
    ((SECONDS < deadline)) || fail "no message box"
    kill -0 "$vexa_pid" 2>/dev/null || fail "vexa ended without showing a box"
    sleep 0.1
  done
}
said="Runtime error 21 at LoadHighScores."

# From a menu entry: the box, with the line already written.
run="$work/menu"
mkdir -p "$run/vexa.dat"
(cd "$run" && exec setsid "$vexa" </dev/null >stdout 2>stderr) &
vexa_pid=$!
await_message_box
grep -qxF "$said" "$run/stdout" || fail "the console line before the box"
eval "$(xdotool getwindowgeometry --shell "$box")"
((WIDTH % 640 != 0 || HEIGHT % 480 != 0)) || fail "the window shown is the game's: ${WIDTH}x$HEIGHT"
xdotool windowactivate --sync "$box"
xdotool key --window "$box" Return
await_end "the box closed" 15
((status == 21)) || fail "exit status $status with the box"
[[ "$(tail -n1 "$run/stdout")" == "$said" ]] || fail "the console: $(cat "$run/stdout")"

# From a terminal (script's): the line alone, and no wait.
run="$work/terminal"
mkdir -p "$run/vexa.dat"
status=0
(cd "$run" && timeout 20 script -qefc "$(printf '%q' "$vexa")" /dev/null >stdout 2>&1 </dev/null) ||
  status=$?
((status == 21)) || fail "exit status $status on a terminal"
grep -qF "$said" "$run/stdout" || fail "the console on a terminal: $(cat "$run/stdout")"
if message_box >/dev/null; then fail "a box with a terminal"; fi

echo "error box test passed"
