#!/usr/bin/env bash
# Esc stops a playback at once, leaving the normal way, long before the
# recording would have ended.
# Usage: bash playback_stop_test.sh path/to/vexa [path/to/vexa-replay]
set -euo pipefail

vexa=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
recordings=$here/../fixtures/recordings
source "$here/lib/xvfb.bash"
source "$here/lib/play.bash"
start_watchdog 120

start_xvfb
start_vexa stopped --play "$recordings/window.vexa"
timeout 5 xdotool windowfocus --sync "$window" || fail "the window takes no focus"
press Escape
await_normal_end "the playback stopped by Esc" 5

echo "playback stop test passed"
