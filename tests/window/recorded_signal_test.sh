#!/usr/bin/env bash
# A session recorded with --record and ended by SIGTERM in the middle of a
# game: the recording ends with its quit, and vexa-replay on it gives the
# live run's console, vexa.dat and F12 screenshot; --verify finds no game
# claimed and none finished.
# Usage: bash recorded_signal_test.sh path/to/vexa [path/to/vexa-replay]
set -euo pipefail

vexa=$(realpath "$1")
replay=$(realpath "${2:-$(dirname "$vexa")/vexa-replay}")
here=$(dirname "$(realpath "$0")")
source "$here/lib/xvfb.bash"
source "$here/lib/play.bash"
source "$here/lib/recording.bash"
start_watchdog 150

start_xvfb
start_vexa signal --record session.vexa
timeout 5 xdotool windowfocus --sync "$window" || fail "the window takes no focus"
select_item 0
"$python" "$here/lib/keys_at.py" 0:down:Return 60:up:Return 300:down:Down 700:up:Down
shoot diving
kill -TERM "$vexa_pid"
expect_normal_exit "the session ended by SIGTERM"
[[ "$(tail -n1 "$run/session.vexa")" == *" quit" ]] || fail "the recording has no quit"
replay_and_compare signal
verify_claims signal 0  # the game cut off by the quit claims nothing

echo "recorded signal test passed"
