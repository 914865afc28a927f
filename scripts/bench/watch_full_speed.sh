#!/usr/bin/env bash
# How long the window takes to watch a ten-minute session as fast as it
# goes, which is what going back to a game near its end costs: the session
# of session_script.sh recorded by vexa_record_session, ] pressed four
# times, timed until vexa ends by itself. Three runs.
# Usage: scripts/bench/watch_full_speed.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$here/../../build/default}")
vexa=$build/vexa
tests=$here/../../tests/window
source "$tests/lib/xvfb.bash"
source "$tests/lib/play.bash"
start_watchdog 600

mkdir -p "$work/record"
"$here/session_script.sh" 10 >"$work/session.replay"
(cd "$work/record" && "$build/bench/vexa_record_session" "$work/session.replay" \
  "$work/session.vexa" >/dev/null)
start_xvfb
for attempt in 1 2 3; do
  start_vexa "fast$attempt" --play "$work/session.vexa"
  timeout 5 xdotool windowfocus --sync "$window"
  started=$(now_ms)
  for _ in 1 2 3 4; do press bracketright 0.05; done
  await_normal_end "run $attempt" 120
  echo "run $attempt: $(($(now_ms) - started)) ms"
done
