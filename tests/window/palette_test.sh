#!/usr/bin/env bash
# A colour-vision palette in the real window: the paused game is shown in
# the palette's colours, F12's picture of it is the same, and none of the
# game's own colours that the palette replaces is left on the screen.
# Usage: bash palette_test.sh path/to/vexa [path/to/vexa-replay]
set -euo pipefail

vexa=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/lib/xvfb.bash"
source "$here/lib/play.bash"
start_watchdog 120

picture() { "$python" "$lib/window_picture.py" "$@"; }
whole=(0 0 639 479)

# Deuteranopia's colours for the obstacles' stripes (2) and the pause box
# (9), as docs/palettes.md lists them.
stripes=004433
box=9977FF

start_xvfb
printf 'palette = "deuteranopia"\n[window]\npause_on_focus_loss = false\n' >"$work/vexa.toml"
start_vexa palette --config "$work/vexa.toml"
xdotool mousemove --window "$window" 100 100
timeout 5 xdotool windowfocus --sync "$window" || fail "the window takes no focus"

press_until Return "the game's surface line" "${surface_line[@]}"
press_until Escape "the pause box in the palette" "$box" 1000 219 0 419 30
shoot paused
deadline=$((SECONDS + 10))
until xwd -id "$window" -silent >"$work/paused.xwd" &&
  picture same "$work/paused.xwd" "$work/shots/paused.png" >"$work/paused.txt"; do
  ((SECONDS < deadline)) || fail "the window is not F12's picture: $(cat "$work/paused.txt")"
  sleep 0.1
done
(($(screen count "$work/shots/paused.png" "$stripes" "${whole[@]}") > 0)) ||
  fail "no obstacle stripes in the palette's colour"
for replaced in 00AA00 5555FF 55FF55 FFFF55; do
  count=$(screen count "$work/shots/paused.png" "$replaced" "${whole[@]}")
  ((count == 0)) || fail "$count pixels still in the game's $replaced"
done

press Escape
kill -TERM "$vexa_pid"
expect_normal_exit "SIGTERM in the game"
echo "palette test passed"
