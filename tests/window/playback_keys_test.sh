#!/usr/bin/env bash
# --play shows a whole recorded session again, from its own table, with the
# player's keys held and pressed all along: it must end by itself with
# KONIEC, saying what the session said, leaving the vexa.dat it found as it
# was. Only F11 and F12, the window's keys, still work.
# Usage: bash playback_keys_test.sh path/to/vexa [path/to/vexa-replay]
set -euo pipefail

vexa=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
recordings=$here/../fixtures/recordings
source "$here/lib/xvfb.bash"
start_watchdog 180

start_xvfb
# A table the recording's own (none) must not be mixed with.
mkdir -p "$work/watch"
cp "$recordings/page.vexa.dat" "$work/watch/vexa.dat"
start_vexa watch --play "$recordings/window.vexa"
timeout 5 xdotool windowfocus --sync "$window" || fail "the window takes no focus"
xdotool keydown Right
started=$SECONDS
shot=no
while kill -0 "$vexa_pid" 2>/dev/null && ((SECONDS - started < 45)); do
  xdotool keydown Return sleep 0.05 keyup Return keydown Up sleep 0.05 keyup Up
  if [[ $shot == no ]] && ((SECONDS - started >= 3)); then
    xdotool key F12
    shot=yes
  fi
  sleep 0.5  # the player's pace
done
xdotool keyup Right
wait "$vexa_pid" || fail "--play: exit status $?"
vexa_pid=""
cmp -s "$run/stdout" "$recordings/window.console.txt" ||
  fail "--play: the console differs from the session's: $(cat "$run/stdout")"
[[ "$(cd "$run" && ls)" == $'stderr\nstdout\nvexa-0001.png\nvexa.dat' ]] || fail "--play left $(ls "$run")"
cmp -s "$run/vexa.dat" "$recordings/page.vexa.dat" || fail "--play changed the vexa.dat it found"
echo "the session took $(grep -c '' "$recordings/window.vexa") lines; played back in $((SECONDS - started)) s"

echo "playback keys test passed"
