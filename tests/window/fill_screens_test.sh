#!/usr/bin/env bash
# On screens where the largest whole factor leaves the picture at most two
# thirds of the height (1366 x 768, 1280 x 720, 1600 x 900), the first
# window opens at the largest 4:3 size that fits, filled sharply, and F11
# fills the whole screen the same way; a scale the player chose keeps whole
# factors in fullscreen too.
# Usage: bash fill_screens_test.sh path/to/vexa [path/to/vexa-replay]
set -euo pipefail

vexa=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/lib/xvfb.bash"
source "$here/lib/play.bash"
start_watchdog 180

# Waits until the window is SIZE (WxH) and shows the F12 shot of the same
# frame filled sharply; xwd ARGS say what is read (the window, or -root).
await_filled() {
  local size=$1 deadline=$((SECONDS + 15))
  until [[ "$(xdotool getwindowgeometry "$window")" == *"Geometry: $size"* ]] &&
    shoot filled && xwd "${@:2}" -silent >"$work/filled.xwd" &&
    screen fill-centres "$work/shots/filled.png" "$work/filled.xwd" >"$work/fill.txt" 2>&1; do
    ((SECONDS < deadline)) || fail "$size: not filled: $(cat "$work/fill.txt" 2>/dev/null)"
    sleep 0.2
  done
  cat "$work/fill.txt"
}

# A game paused: a frame that stays.
pause_game() {
  xdotool mousemove --window "$window" 100 100
  timeout 5 xdotool windowfocus --sync "$window" || fail "the window takes no focus"
  press_until Return "the game's surface line" "${surface_line[@]}"
  press_until Escape "the pause box" "${pause_box[@]}"
}

for case in 1366x768:960x720 1280x720:900x675 1600x900:1124x843; do
  screen_size=${case%:*} first=${case#*:}
  start_xvfb "${screen_size}x24"
  rm -rf "$HOME/.local/state"  # each screen's first window
  start_vexa "first-$screen_size"
  pause_game
  await_filled "$first" -id "$window"
  xdotool key --window "$window" F11
  await_filled "$screen_size" -root
  kill -TERM "$vexa_pid"
  wait "$vexa_pid" || fail "$screen_size: exit status $?"
  vexa_pid=""
  if [[ $screen_size != 1600x900 ]]; then
    for pid in "${helper_pids[@]}" "$xvfb_pid"; do kill "$pid"; done
    wait "${helper_pids[@]}" "$xvfb_pid" 2>/dev/null || true
    helper_pids=()
  fi
done

# --scale 1 on the last screen: fullscreen shows 640 x 480, centred on black.
start_vexa chosen --scale 1 --fullscreen
pause_game
deadline=$((SECONDS + 15))
until xwd -id "$window" -silent >"$work/whole.xwd" &&
  "$python" "$lib/window_picture.py" fits "$work/whole.xwd" >"$work/whole.txt" 2>&1 &&
  [[ "$(xdotool getwindowgeometry "$window")" == *"Geometry: 1600x900"* ]]; do
  ((SECONDS < deadline)) || fail "--scale 1 in fullscreen: $(cat "$work/whole.txt")"
  sleep 0.2
done
shoot whole
"$python" "$lib/window_picture.py" same "$work/whole.xwd" "$work/shots/whole.png" ||
  fail "--scale 1 in fullscreen is not the frame at 1x"
kill -TERM "$vexa_pid"
wait "$vexa_pid" || fail "--scale 1: exit status $?"
vexa_pid=""

echo "fill screens test passed"
