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
start_watchdog 100

picture() { python3 "$here/lib/window_picture.py" "$@"; }
dump() { xwd -id "$window" -silent >"$work/$1.xwd" || fail "xwd could not read the window"; }

# The window, read before and after an F12: the screenshot taken between
# the two must show the panel of one of them. The diver bobbing at the
# surface can flick KYSLIK between two values faster than that, so a few
# tries are allowed.
check_live() {
  local after=$1 png="$run/vexa-0001.png" status
  sleep 0.3  # a frame or two to settle, as a player would glance at it
  dump first
  # A loaded machine may hold the game back for a moment; a picture that
  # stopped stays stopped for all of these glances.
  for glance in $(seq 8); do
    sleep 0.4
    dump second
    picture changed "$work/first.xwd" "$work/second.xwd" && break
    ((glance < 8)) || fail "$after: the picture stopped"
    echo "$after: the picture still after $glance glances"
  done
  for _ in $(seq 12); do
    dump before
    xdotool key F12
    for _ in $(seq 100); do
      [[ -f "$png" ]] && screen complete "$png" && break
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

press_until Return "the game's surface line" FFFFFF 400 0 100 639 100
xdotool keydown Up  # the diver stays at the surface and never drowns
check_live "the start of the game"

for _ in $(seq 8); do import -window "$window" "$work/capture.png"; done
check_live "eight captures"

for size in "1500 1100" "900 700" "1280 960"; do
  # shellcheck disable=SC2086
  xdotool windowsize --sync "$window" $size || fail "resize to $size"
  check_live "a resize to $size"
done

xdotool key F11
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
((WIDTH == 1600 && HEIGHT == 1200)) || fail "F11 left the window at ${WIDTH}x$HEIGHT"
check_live "F11 to fullscreen"
xdotool key F11
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
((WIDTH < 1600)) || fail "F11 did not leave fullscreen"
check_live "F11 back"

xdotool keyup Up
press_until Escape "the pause box" 5555FF 1000 219 0 419 30
dump paused
shoot paused
picture same "$work/paused.xwd" "$work/shots/paused.png" || fail "the pause box is not the game's"
press Escape
sleep 0.3
check_live "the pause box closed"

kill -TERM "$vexa_pid"
expect_normal_exit "SIGTERM in the game"
echo "picture test passed"
