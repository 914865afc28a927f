#!/usr/bin/env bash
# A whole session from a game controller alone (SDL's virtual joystick) in
# the real window on a private Xvfb with openbox: the played-window case of
# tests_sdl that records it and checks that the recording holds only a
# keyboard's keys and replays to the same games and table, run here in an
# X11 window instead of SDL's dummy driver.
# Usage: bash pad_session_test.sh path/to/vexa [path/to/vexa-replay]
set -euo pipefail

vexa=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/lib/xvfb.bash"
start_watchdog 300

tests_sdl="$(dirname "$vexa")/tests/tests_sdl"
[[ -x "$tests_sdl" ]] || fail "no $tests_sdl beside vexa"
start_xvfb
mkdir -p "$work/session"
(cd "$work/session" && VEXA_PLAYED_VIDEO_DRIVER=x11 exec "$tests_sdl" \
  --gtest_filter='PlayedWindowTest.AWholeSessionFromAControllerAloneRecordsAndReplaysExactly' \
  >stdout 2>stderr) &
vexa_pid=$!
timeout 20 xdotool search --sync --name '^VEXA$' >/dev/null || fail "no window titled VEXA"
await_end "the session" 120
((status == 0)) || fail "the session: exit status $status"
grep -q '^\[  PASSED  \] 1 test\.' "$work/session/stdout" || fail "the session: the case did not run"
echo "a whole session from the controller in the X11 window: recorded and replayed"
