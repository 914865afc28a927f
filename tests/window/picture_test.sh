#!/usr/bin/env bash
# The window keeps showing the game through what a desktop does to it: a
# capture tool reading it eight times in a row, three resizes (larger,
# smaller than 2x, back), and F11 to fullscreen and back. After each, the
# picture still changes, and its panel matches vexa's own F12 screenshot
# of the same moment.
# Usage: bash picture_test.sh path/to/vexa [path/to/vexa-replay]
set -euo pipefail

vexa=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/lib/xvfb.bash"
source "$here/lib/play.bash"
start_watchdog 300

picture() { "$python" "$lib/window_picture.py" "$@"; }
dump() { xwd -id "$window" -silent >"$work/$1.xwd" || fail "xwd could not read the window"; }

# Waits until the window manager has made the window the size asked for:
# exactly W H, or narrower than W with "narrower W".
await_size() {
  local deadline=$((SECONDS + 10)) WIDTH HEIGHT
  while ((SECONDS < deadline)); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    if [[ $1 == narrower ]]; then ((WIDTH < $2)) && return 0; else ((WIDTH == $1 && HEIGHT == $2)) && return 0; fi
    sleep 0.1
  done
  fail "the window stayed ${WIDTH}x$HEIGHT, not $*"
}

# Waits until vexa has drawn the window at its present size. Until vexa has
# taken the window's configure event and presented a frame laid out anew,
# the window shows what the server kept of the old picture: a reading of it
# then saw the game stopped, on a machine slow enough.
await_fitted() {
  local deadline=$((SECONDS + 15)) why
  while ((SECONDS < deadline)); do
    dump fitted
    why=$(picture fits "$work/fitted.xwd" 2>&1) && return 0
    sleep 0.1
  done
  fail "$1: the picture was never laid out for the window: $why"
}

# The game goes on: the water changes from one reading of the window to a
# later one. Then the window, read before and after an F12: the screenshot
# taken between the two must show the panel of one of them. The diver
# bobbing at the surface can flick KYSLIK between two values faster than
# that, so a few tries are allowed.
check_live() {
  local after=$1 png="$run/vexa-0001.png" status shot_deadline deadline=$((SECONDS + 10))
  dump first
  until dump second && picture changed "$work/first.xwd" "$work/second.xwd"; do
    ((SECONDS < deadline)) || fail "$after: the picture stopped"
    sleep 0.1
  done
  # The weapon's value changes every 10 frames until it is full (1000
  # frames): on a slow machine the two dumps match the screenshot only once
  # the panel holds still.
  deadline=$((SECONDS + 120))
  while ((SECONDS < deadline)); do
    dump before
    xdotool key F12
    shot_deadline=$((SECONDS + 10))
    until [[ -f "$png" ]] && screen complete "$png"; do
      ((SECONDS < shot_deadline)) || break
      sleep 0.02
    done
    screen complete "$png" || fail "$after: no screenshot"
    dump after
    status=0
    picture panel "$work/before.xwd" "$png" "$work/after.xwd" || status=$?
    rm -f "$png"
    ((status == 0)) && { echo "$after: live"; return 0; }
  done
  fail "$after: the window's panel never matched the game's"
}

mkdir -p "$work/shots"
start_xvfb
# A resize or fullscreen switch that moves the keyboard focus must not open
# the pause box: this test is about the picture.
printf '[window]\npause_on_focus_loss = false\n' >"$work/vexa.toml"
start_vexa picture --config "$work/vexa.toml"
xdotool mousemove --window "$window" 100 100
timeout 5 xdotool windowfocus --sync "$window" || fail "the window takes no focus"

press_until Return "the game's surface line" "${surface_line[@]}"
xdotool keydown Up  # the diver stays at the surface and never drowns
check_live "the start of the game"

for _ in $(seq 8); do import -window "$window" "$work/capture.png"; done
check_live "eight captures"

for size in "1500 1100" "900 700" "1280 960"; do
  # shellcheck disable=SC2086
  xdotool windowsize --sync "$window" $size || fail "resize to $size"
  # shellcheck disable=SC2086
  await_size $size
  await_fitted "a resize to $size"
  check_live "a resize to $size"
done

xdotool key F11
await_size 1600 1200
await_fitted "F11 to fullscreen"
check_live "F11 to fullscreen"
xdotool key F11
await_size narrower 1600
await_fitted "F11 back"
check_live "F11 back"

xdotool keyup Up
press_until Escape "the pause box" "${pause_box[@]}"
shoot paused
# The paused frame stays: the window shows it once vexa has presented it.
deadline=$((SECONDS + 10))
until dump paused && picture same "$work/paused.xwd" "$work/shots/paused.png" >"$work/paused.txt"; do
  ((SECONDS < deadline)) || fail "the pause box is not the game's: $(cat "$work/paused.txt")"
  sleep 0.1
done
press Escape
# Back at the surface the oxygen stays full, so the panel holds still
# between the dumps around the screenshot, as in the checks above.
xdotool keydown Up
check_live "the pause box closed"

kill -TERM "$vexa_pid"
expect_normal_exit "SIGTERM in the game"
echo "picture test passed"
